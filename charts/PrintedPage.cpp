/*
 * Gives each footer line its words. Captions come from the page's captions, the night and the
 * three figures from the analysis page's texts, and the version from the page. Start and End are
 * cut to their first kTimeOfDay characters.
 */
#include "charts/PrintedPage.h"

namespace dormivo {

namespace {

// A range entry's first ten characters are its bracketed time of day.
constexpr int kTimeOfDay = 10;

} // namespace

QString footerLineText(const PrintedPage& page, FooterText line) {
    const ChartCaptions& captions = page.captions;
    const FooterTexts& texts = page.texts;
    switch (line) {
    case FooterText::NightCaption:
        return captions.nightSelection;
    case FooterText::Night:
        return texts.nightText;
    case FooterText::StartCaption:
        return captions.startTime;
    case FooterText::Start:
        // QString::left returns the whole string when it is shorter than ten characters, so a
        // short or empty entry passes through unchanged.
        return texts.startText.left(kTimeOfDay);
    case FooterText::EndCaption:
        return captions.endTime;
    case FooterText::End:
        return texts.endText.left(kTimeOfDay);
    case FooterText::TasCaption:
        return captions.totalActualSnoringTime;
    case FooterText::Tas:
        return texts.tasText;
    case FooterText::TpaCaption:
        return captions.totalPillowActionTime;
    case FooterText::Tpa:
        return texts.tpaText;
    case FooterText::ErCaption:
        return captions.effectiveness;
    case FooterText::Er:
        return texts.erText;
    case FooterText::Version:
        return page.versionLine;
    }
    // This is reached only for a value that is none of the named lines, and it gives an empty
    // string.
    return {};
}

} // namespace dormivo

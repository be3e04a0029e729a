#include "charts/FooterTexts.h"

#include "analysis/AnalysisFlow.h"

namespace dormivo {

// The file's texts are Latin-1; the figures are plain ASCII.
FooterTexts footerTexts(const RangeTexts& texts) {
    return {QString::fromLatin1(texts.night),         QString::fromLatin1(texts.start),
            QString::fromLatin1(texts.end),           QString::fromStdString(texts.totals.tas),
            QString::fromStdString(texts.totals.tpa), QString::fromStdString(texts.totals.er)};
}

} // namespace dormivo

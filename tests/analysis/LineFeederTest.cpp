/*
 * Checks LineFeeder: it must hand the same lines to its sink however a stream is cut into pieces,
 * and clip each line to its limit. finish must keep or drop an unterminated last line as asked.
 * Once the sink answers false, the feeder must stop delivering until reset.
 */
#include "analysis/LineFeeder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace dormivo {
namespace {

using Lines = std::vector<std::string>;

// Feeds the text in pieces and collects the lines as their reader sees them:
// without line feeds and no longer than maxLine.
Lines feed(const std::string& text, std::size_t piece, std::size_t maxLine, bool keep) {
    Lines lines;
    // The sink may receive several lines in one call, or a line with its line feed, so it splits
    // at each line feed and clips to maxLine itself. Returning true asks for more.
    const LineSink sink = [&](const char* begin, const char* end) {
        while (begin < end) {
            const char* lf = static_cast<const char*>(std::memchr(begin, '\n', end - begin));
            const auto length = static_cast<std::size_t>((lf ? lf : end) - begin);
            lines.emplace_back(begin, std::min(length, maxLine));
            begin = lf ? lf + 1 : end;
        }
        return true;
    };
    LineFeeder feeder(maxLine);
    // The text goes in as consecutive pieces of piece bytes, the last one possibly shorter.
    for (std::size_t at = 0; at < text.size(); at += piece)
        feeder.push(text.data() + at, std::min(piece, text.size() - at), sink);
    // finish hands on an unterminated last line only when keep is true.
    feeder.finish(keep, sink);
    return lines;
}

TEST(LineFeeder, HandsOnWholeLinesWhateverThePieces) {
    struct Case {
        const char* name;
        std::string text;
        bool keep;
        Lines lines;
    };
    const Case cases[] = {
        {"plain lines", "ab\ncd\r\n", true, {"ab", "cd\r"}},
        {"last line without line feed, kept", "ab\ncd", true, {"ab", "cd"}},
        {"last line without line feed, dropped", "ab\ncd", false, {"ab"}},
        {"a long line", "ab\n0123456789\ncd\n", true, {"ab", "01234567", "cd"}},
        {"a long last line, kept", "ab\n0123456789", true, {"ab", "01234567"}},
        {"a long last line, dropped", "ab\n0123456789", false, {"ab"}},
        {"a line of exactly the limit", "01234567\nab\n", true, {"01234567", "ab"}},
        {"no line feed at all", "0123456789abcdef", true, {"01234567"}},
        {"empty lines", "\n\nab\n", true, {"", "", "ab"}},
        {"empty", "", true, {}},
    };
    for (const auto& c : cases) {
        // These piece sizes cut the text at many places, including around the limit of 8, and
        // every cut must give the same lines.
        for (const std::size_t piece : {1u, 2u, 3u, 5u, 8u, 9u, 64u}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            // With a limit of 8, "0123456789" arrives as "01234567", and the rest of that line up
            // to its line feed is dropped. A "\r" stays part of its line.
            EXPECT_EQ(feed(c.text, piece, 8, c.keep), c.lines);
        }
    }
}

TEST(LineFeeder, StopsWhenTheSinkSaysSo) {
    std::size_t calls = 0;
    const LineSink sink = [&](const char*, const char*) {
        ++calls;
        return false;
    };
    LineFeeder feeder(8);
    EXPECT_FALSE(feeder.push("a\nb", 3, sink));
    EXPECT_FALSE(feeder.push("\nc\n", 3, sink));
    feeder.finish(true, sink);
    // The sink refused at its first call, so neither the second push nor finish called it again.
    EXPECT_EQ(calls, 1u);
    // A new stream starts afresh.
    feeder.reset();
    // After reset the feeder delivers again, so "d" reaches the sink.
    EXPECT_FALSE(feeder.push("d\n", 2, sink));
    EXPECT_EQ(calls, 2u);
}

} // namespace
} // namespace dormivo

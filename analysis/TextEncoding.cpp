/*
 * Converts Latin-1 text to UTF-8, and keeps a path that is already valid UTF-8 while reading any
 * other path as Latin-1. It also escapes text as JSON string literals and CSV fields. The UTF-8
 * check is used only by pathToUtf8.
 */
#include "analysis/TextEncoding.h"

#include <cstdio>

namespace dormivo {

namespace {

// Checks each lead byte against the ranges of one- to four-byte sequences. Each continuation byte
// must have the 10xxxxxx form.
bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        if (c < 0x80)
            extra = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        // i + extra must still be a valid index, so a lead byte at the end without its
        // continuation bytes fails.
        if (i + extra >= text.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

} // namespace

std::string latin1ToUtf8(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // Each byte from 0x80 up becomes two bytes, e.g. 0xE9 gives 0xC3 then 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string pathToUtf8(std::string_view path) {
    return isUtf8(path) ? std::string(path) : latin1ToUtf8(path);
}

void appendJsonString(std::string& out, std::string_view utf8) {
    out += '"';
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    out += '"';
}

void appendCsvField(std::string& out, std::string_view utf8) {
    // Only a comma, a quote or a line end forces quoting. Inside the quotes each quote is doubled,
    // so a"b becomes "a""b".
    if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += utf8;
        return;
    }
    out += '"';
    for (char ch : utf8) {
        if (ch == '"')
            out += '"';
        out += ch;
    }
    out += '"';
}

} // namespace dormivo

/*
 * Renders a StatisticsTable whose columns are periods and whose rows are statistics, some of them
 * for the nights with or without a journal tag. The text form pads every column to its widest
 * entry by UTF-8 character count. JSON turns each column into an object holding the untagged rows'
 * keyed values, then the tagged rows grouped by tag and side. CSV transposes the table into one
 * line per column, with a header built from the rows' keys. Each writer appends to out and expects
 * every row to hold one cell per column.
 */
#include "tools/report/StatsFormats.h"

#include "tools/report/TextEncoding.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace dormivo {

namespace {

// Characters, not bytes, of UTF-8 text, for lining up columns.
std::size_t width(const std::string& utf8) {
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so the two bytes of "é"
    // count as one.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }));
}

// Text already as wide as to, or wider, gets no spaces; min keeps the subtraction from wrapping.
void pad(std::string& out, const std::string& text, std::size_t to) {
    out += text;
    out.append(to - std::min(to, width(text)), ' ');
}

// Numbers as the shortest text that reads back as the same value.
std::string numberText(double value) {
    // to_chars without a format gives the shortest round-trip form, so 0.1 becomes "0.1"; 32
    // characters exceed the longest such form of a double.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// A variant alternative other than integer, double or string becomes JSON null.
void appendJsonValue(std::string& out, const StatisticsValue& value) {
    if (std::holds_alternative<std::int64_t>(value))
        out += std::to_string(std::get<std::int64_t>(value));
    else if (std::holds_alternative<double>(value))
        out += numberText(std::get<double>(value));
    else if (std::holds_alternative<std::string>(value))
        appendJsonString(out, std::get<std::string>(value));
    else
        out += "null";
}

// The CSV counterpart: any other alternative becomes an empty field.
std::string csvValue(const StatisticsValue& value) {
    if (std::holds_alternative<std::int64_t>(value))
        return std::to_string(std::get<std::int64_t>(value));
    if (std::holds_alternative<double>(value))
        return numberText(std::get<double>(value));
    if (std::holds_alternative<std::string>(value))
        return std::get<std::string>(value);
    return {};
}

std::string dateOrEmpty(const std::optional<CivilDate>& date) {
    return date ? date->text() : std::string();
}

void appendJsonDate(std::string& out, const std::optional<CivilDate>& date) {
    if (date)
        appendJsonString(out, date->text());
    else
        out += "null";
}

// first is shared across calls, so the values of several rows join into one object with one comma
// between each pair.
void appendJsonMembers(std::string& out, const std::vector<KeyedValue>& values, bool& first) {
    for (const KeyedValue& v : values) {
        out += first ? "" : ", ";
        first = false;
        appendJsonString(out, v.key);
        out += ": ";
        appendJsonValue(out, v.value);
    }
}

} // namespace

void writeStatsText(std::string& out, const std::string& file, const StatisticsTable& table) {
    out += "statistics of " + pathToUtf8(file) + '\n';
    std::size_t labelWidth = 0;
    for (const StatisticsRow& row : table.rows)
        labelWidth = std::max(labelWidth, width(row.label));
    std::vector<std::size_t> widths;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        // A column is as wide as its widest title, date or cell.
        std::size_t w = std::max({width(table.columns[c].title),
                                  width(dateOrEmpty(table.columns[c].days.first)),
                                  width(dateOrEmpty(table.columns[c].days.last))});
        for (const StatisticsRow& row : table.rows)
            w = std::max(w, width(row.cells[c].text));
        widths.push_back(w);
    }
    const auto line = [&](const std::string& label, auto cellOf) {
        std::string text;
        pad(text, label, labelWidth);
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            text += "  ";
            pad(text, cellOf(c), widths[c]);
        }
        // Trailing spaces are cut, so an empty last cell leaves no padding at the end of the line.
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        out += text + '\n';
    };
    // Three heading lines (period titles, first days, last days), then one line per row.
    line("", [&](std::size_t c) { return table.columns[c].title; });
    line("", [&](std::size_t c) { return dateOrEmpty(table.columns[c].days.first); });
    line("", [&](std::size_t c) { return dateOrEmpty(table.columns[c].days.last); });
    for (const StatisticsRow& row : table.rows)
        line(row.label, [&](std::size_t c) { return row.cells[c].text; });
}

void writeStatsJson(std::string& out, const std::string& file, std::size_t nights,
                    const StatisticsTable& table) {
    out += "{\"file\": ";
    appendJsonString(out, pathToUtf8(file));
    out += ", \"nights\": " + std::to_string(nights) + ", \"tags\": [";
    for (std::size_t t = 0; t < table.tags.size(); ++t) {
        out += t == 0 ? "" : ", ";
        appendJsonString(out, table.tags[t]);
    }
    out += "],\n \"periods\": [";
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const StatisticsColumn& column = table.columns[c];
        out += c == 0 ? "\n  {\"period\": " : ",\n  {\"period\": ";
        appendJsonString(out, column.key);
        out += ", \"title\": ";
        appendJsonString(out, column.title);
        out += ", \"from\": ";
        appendJsonDate(out, column.days.first);
        out += ", \"to\": ";
        appendJsonDate(out, column.days.last);
        // Starts false because the from and to members were already written, so even the first
        // value member needs its comma.
        bool first = false;
        for (const StatisticsRow& row : table.rows) {
            if (!row.tag)
                appendJsonMembers(out, row.cells[c].values, first);
        }
        out += ",\n   \"tags\": [";
        for (std::size_t t = 0; t < table.tags.size(); ++t) {
            out += t == 0 ? "{\"tag\": " : ", {\"tag\": ";
            appendJsonString(out, table.tags[t]);
            for (const bool with : {true, false}) {
                out += with ? ", \"with\": {" : ", \"without\": {";
                bool firstMember = true;
                for (const StatisticsRow& row : table.rows) {
                    // A row's optional tag equals t only when it is present, so untagged rows
                    // never land under a tag.
                    if (row.tag == t && row.withTag == with)
                        appendJsonMembers(out, row.cells[c].values, firstMember);
                }
                out += '}';
            }
            out += '}';
        }
        out += "]}";
    }
    // Without columns the array stays "[]" on one line.
    out += table.columns.empty() ? "]}\n" : "\n ]}\n";
}

void writeStatsCsv(std::string& out, const StatisticsTable& table) {
    std::vector<std::string> header = {"period", "title", "from", "to"};
    std::vector<std::vector<std::string>> lines(table.columns.size());
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const StatisticsColumn& column = table.columns[c];
        lines[c] = {column.key, column.title, dateOrEmpty(column.days.first),
                    dateOrEmpty(column.days.last)};
    }
    for (const StatisticsRow& row : table.rows) {
        // A tag's values are named for it and for its side.
        const std::string prefix =
            row.tag ? table.tags[*row.tag] + (row.withTag ? ".with." : ".without.") : "";
        // Keys come from the first cell only, so the lines line up with the header only when each
        // column's cell holds the same keys in the same order; a row without cells adds no header
        // field.
        for (const KeyedValue& v :
             row.cells.empty() ? std::vector<KeyedValue>{} : row.cells.front().values)
            header.push_back(prefix + v.key);
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            for (const KeyedValue& v : row.cells[c].values)
                lines[c].push_back(csvValue(v.value));
        }
    }
    const auto write = [&](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out += ',';
            appendCsvField(out, fields[i]);
        }
        out += '\n';
    };
    write(header);
    for (const auto& fields : lines)
        write(fields);
}

} // namespace dormivo

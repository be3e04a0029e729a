#pragma once

#include <QFont>
#include <QPointF>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QPaintDevice;
class QPainter;

namespace dormivo {

// A table of texts on paper, drawn a slice of rows at a time so that it runs
// over as many pages as it needs, its heading row on each.
class PageTable {
public:
    // `titles` may be empty (no heading row); each row has a text for each
    // column (UTF-8); numbers read better set to the right.
    PageTable(std::vector<std::string> titles, std::vector<std::vector<std::string>> rows,
              std::vector<bool> alignRight);

    // Sizes the columns for `font` on `device`: each as wide as its widest
    // text; a `stretch` column takes what is left of `width`, or gives up
    // what is missing (down to a quarter of its own width; a text longer than
    // its column is cut short with an ellipsis).
    void layOut(const QFont& font, const QPaintDevice* device,
                std::optional<std::size_t> stretch = std::nullopt, double width = 0);

    std::size_t rows() const { return rows_.size(); }
    double rowHeight() const { return rowHeight_; }
    double headingHeight() const { return titles_.empty() ? 0 : rowHeight_; }
    double width() const;
    // The rows that fit below the heading row in `height` (at least one).
    std::size_t rowsFitting(double height) const;
    // Draws the heading row and rows first .. first + count - 1 from `at`.
    void draw(QPainter& painter, QPointF at, std::size_t first, std::size_t count) const;

private:
    std::vector<std::string> titles_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<bool> alignRight_;
    std::vector<double> widths_;
    QFont font_;
    QFont bold_;
    double rowHeight_ = 0;
    double padding_ = 0;
};

} // namespace dormivo

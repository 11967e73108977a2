#pragma once
// The page of the text preview: header lines as they are, the fields of every data line in
// right-aligned columns (each as wide as its widest field plus 20 pixels), numbers in green and
// everything else in red, in a fixed-pitch font. Only the visible lines are painted, so a
// record of tens of thousands of lines scrolls as quickly as a short one.

#include <QAbstractScrollArea>
#include <vector>

#include "model/text_table_parse.h"

namespace vamora::ui {

class TextPreviewView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TextPreviewView(QWidget* parent = nullptr);

    /// Shows a parsed table (an empty one shows a blank page).
    void setTable(const TextTable* table);
    /// Column widths in pixels of the shown table (for tests and the horizontal scroll range).
    const std::vector<int>& columnWidths() const { return widths_; }

    static const QColor kNumber;
    static const QColor kNotNumber;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateScrollBars();

    const TextTable* table_ = nullptr;
    std::vector<int> widths_;
    int headerWidth_ = 0;
};

}  // namespace vamora::ui

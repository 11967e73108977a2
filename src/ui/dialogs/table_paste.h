#pragma once
// "Paste" of the joint and member tables: the clipboard's text goes through the text preview
// in its joints or members mode; "Import " applies the split lines to the model as one undo
// step (the tables follow the document by themselves).

#include <QHBoxLayout>
#include <QWidget>

#include "ui/dialogs/text_preview_dialog.h"
#include "ui/window_parts.h"

namespace vamora::ui {

/// Opens the preview of the clipboard's text (window-modal over `parent`, deleted on close) and
/// returns it; with no text on the clipboard reports "The clipboard contains no text!" and
/// returns nullptr. `mode` is Joints or Members.
TextPreviewDialog* PasteTable(WindowParts& parts, QWidget* parent, TextPreviewDialog::Mode mode);

/// Puts a "&Paste" button (btnPaste) for `mode` at the front of a table's button row.
void AddPasteButton(WindowParts& parts, QWidget* table, QHBoxLayout* row,
                    TextPreviewDialog::Mode mode);

}  // namespace vamora::ui

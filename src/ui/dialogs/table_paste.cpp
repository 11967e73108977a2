/*
 * Wires a table's Paste button to a preview of the clipboard's text. When the preview is accepted,
 * its split lines become one undoable Structure edit of the document, joints or members according
 * to the preview's mode. The preview is opened without blocking and deletes itself on close, so
 * the accept handler runs later from the event loop.
 */
#include "ui/dialogs/table_paste.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

#include "model/table_paste.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

TextPreviewDialog* PasteTable(WindowParts& parts, QWidget* parent, TextPreviewDialog::Mode mode) {
    ProjectDocument& doc = *parts.document;
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty()) {
        doc.messages().error("The clipboard contains no text!");
        return nullptr;
    }
    // Parented to `parent` and deleted on close, so the returned pointer is only valid until the
    // window closes.
    auto* preview = new TextPreviewDialog(mode, text, doc.messages(), parent);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // The table and the replace choice are copied into the edit lambda, so the edit does not read
    // from the dialog once it has closed; `doc` is captured by reference and must outlive the
    // preview.
    QObject::connect(preview, &QDialog::accepted, preview, [preview, &doc] {
        const TextTable table = preview->table();
        const bool replace = preview->replaceExisting();
        if (preview->mode() == TextPreviewDialog::Mode::Joints)
            doc.apply(
                QObject::tr("Paste Joints"), EditKind::Structure,
                [table, replace](TModel& m, Messages&) { return PasteJoints(m, table, replace); });
        else
            doc.apply(QObject::tr("Paste Members"), EditKind::Structure,
                      [table, replace](TModel& m, Messages& msg) {
                          return PasteMembers(m, table, replace, msg);
                      });
    });
    preview->open();
    return preview;
}

void AddPasteButton(WindowParts& parts, QWidget* table, QHBoxLayout* row,
                    TextPreviewDialog::Mode mode) {
    auto* paste = new QPushButton(QObject::tr("&Paste"), table);
    paste->setObjectName(QStringLiteral("btnPaste"));
    paste->setToolTip(mode == TextPreviewDialog::Mode::Joints
                          ? QObject::tr("Paste joints from the clipboard")
                          : QObject::tr("Paste members from the clipboard"));
    // Index 0 puts the button before every widget already in the row.
    row->insertWidget(0, paste);
    // `parts` is captured by reference, so the WindowParts must outlive the button; `table`
    // becomes the preview's parent.
    QObject::connect(paste, &QPushButton::clicked, table,
                     [&parts, table, mode] { PasteTable(parts, table, mode); });
}

}  // namespace vamora::ui

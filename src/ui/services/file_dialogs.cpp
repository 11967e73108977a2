/*
 * Turns the core's file-dialog requests into Qt dialogs. QtNameFilter rewrites a
 * "Description|pattern;pattern" filter into Qt's "Description (pattern pattern)" form.
 * DialogFileChooser returns a FileChooser closure that opens an open or save dialog and reports
 * the chosen path, or nothing on cancel.
 */
#include "ui/services/file_dialogs.h"

#include <QFileDialog>

namespace vamora::ui {

// Example: "Frames (*.frm)|*.frm;*.txt" becomes "Frames (*.frm *.txt)", since any parenthesised
// part of the description is dropped before the patterns are added. A filter without '|' passes
// through unchanged.
QString QtNameFilter(const std::string& filter) {
    const QString f = QString::fromStdString(filter);
    const int bar = f.indexOf(QLatin1Char('|'));
    if (bar < 0) return f;
    QString description = f.left(bar);
    const QString patterns = f.mid(bar + 1).split(QLatin1Char(';')).join(QLatin1Char(' '));
    const int paren = description.indexOf(QLatin1Char('('));
    if (paren >= 0) description = description.left(paren).trimmed();
    return description + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

// The parent is held by pointer-to-pointer and dereferenced only when the closure runs, so the
// chooser can be built before the window exists.
FileChooser DialogFileChooser(QWidget** parent) {
    return [parent](const FileDialogRequest& r) -> std::optional<std::string> {
        const QString filter = QtNameFilter(r.filter);
        const QString dir = QString::fromStdString(r.startDir);
        QString name;
        if (r.kind == FileDialogRequest::Kind::Open) {
            name = QFileDialog::getOpenFileName(*parent, QObject::tr("Open"), dir, filter);
        } else {
            QFileDialog dialog(*parent, QObject::tr("Save As"), dir, filter);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            // mid(1) drops the first character, so ".frm" gives "frm", which Qt appends when the
            // typed name has no suffix.
            dialog.setDefaultSuffix(QString::fromStdString(r.defaultExtension).mid(1));
            if (!r.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
            if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                name = dialog.selectedFiles().constFirst();
        }
        // A cancelled dialog leaves the name empty, which is reported as nullopt.
        if (name.isEmpty()) return std::nullopt;
        return name.toStdString();
    };
}

}  // namespace vamora::ui

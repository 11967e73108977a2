/*
 * Builds the picture-export dialog and, on OK, writes the current view to a picture file. The
 * constructor only sets up two size spin boxes and the button box. accept() asks the document's
 * file chooser for a save path, makes sure the name ends in a picture extension, and passes the
 * model, the view and the chosen size to WritePictureFile. The dialog closes only after the write
 * succeeds.
 */
#include "ui/dialogs/export_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>

#include "ui/document/project_document.h"
#include "ui/view/draw_adapter.h"

namespace vamora::ui {

ExportDialog::ExportDialog(WindowParts& parts, QWidget* parent) : QDialog(parent), parts_(parts) {
    setObjectName(QStringLiteral("dlgExportPicture"));
    setWindowTitle(tr("Export Picture"));
    auto* form = new QFormLayout(this);
    pictureWidth = new QSpinBox(this);
    pictureWidth->setObjectName(QStringLiteral("edtPictureWidth"));
    pictureWidth->setRange(16, 16000);
    pictureWidth->setValue(1600);
    pictureHeight = new QSpinBox(this);
    pictureHeight->setObjectName(QStringLiteral("edtPictureHeight"));
    pictureHeight->setRange(16, 16000);
    pictureHeight->setValue(1200);
    form->addRow(tr("Width (pixels)"), pictureWidth);
    form->addRow(tr("Height (pixels)"), pictureHeight);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ExportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ExportDialog::reject);
}

void ExportDialog::accept() {
    ProjectDocument& doc = *parts_.document;
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.filter = "Pictures (*.png *.svg *.pdf)|*.png;*.svg;*.pdf";
    request.defaultExtension = ".png";
    request.startDir = doc.settings().readString("LastDir").value_or("");
    request.confirmOverwrite = true;
    // A document without a chooser gives no name, as does a cancelled choice. In both cases, and
    // for an empty name, the dialog stays open with the chosen size.
    const auto name = doc.chooser() ? doc.chooser()(request) : std::nullopt;
    if (!name || name->empty()) return;
    QString path = QString::fromStdString(*name);
    const QString ext = QFileInfo(path).suffix().toLower();
    // The suffix check ignores case, so "A.SVG" is kept. Any other suffix gets ".png" added:
    // "plan" becomes "plan.png" and "plan.jpg" becomes "plan.jpg.png".
    if (ext != QLatin1String("png") && ext != QLatin1String("svg") && ext != QLatin1String("pdf"))
        path += QStringLiteral(".png");
    QString error;
    if (!WritePictureFile(path, doc.model(), *parts_.view, pictureWidth->value(),
                          pictureHeight->value(), error)) {
        // A failed write reports its error through the document's messages and leaves the dialog
        // open.
        doc.messages().error(error.toStdString());
        return;
    }
    QDialog::accept();
}

}  // namespace vamora::ui

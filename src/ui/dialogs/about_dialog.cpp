/*
 * Builds the About window: the program icon, a rich-text label holding the version and licence
 * text, and an OK button that accepts the dialog.
 */
#include "ui/dialogs/about_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/version.h"

namespace vamora::ui {

// Both placeholders are filled in one arg call, so a percent sign inside the version string cannot
// be taken as a placeholder.
QString AboutDialog::Text() {
    return QStringLiteral(
               "<h3>Vamora %1</h3>"
               "<p>Linear-elastic analysis of plane frames: static analysis, modal analysis "
               "and time history.</p>"
               "<p>%2 This program comes with no warranty.</p>")
        .arg(QString::fromLatin1(kVersion), QString::fromLatin1(kLicence));
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    // Fixed object names let findChild locate the dialog and its label.
    setObjectName(QStringLiteral("TfrmOProgramu2"));
    setWindowTitle(tr("About Vamora"));
    auto* layout = new QVBoxLayout(this);
    auto* icon = new QLabel(this);
    // The SVG icon is rendered at 64×64 pixels.
    icon->setPixmap(QIcon(QStringLiteral(":/icons/vamora.svg")).pixmap(64, 64));
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    auto* text = new QLabel(Text(), this);
    text->setObjectName(QStringLiteral("lblAbout"));
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    layout->addWidget(buttons);
    // The only button is OK, and it accepts the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

}  // namespace vamora::ui

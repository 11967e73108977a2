/*
 * Shared builders that give a new widget or layout its object name and starting state, for the
 * dialogs to place. Also derives the one decimal character used in number texts and opens bundled
 * help pages.
 */
#include "ui/dialogs/dialog_widgets.h"

#include <QLocale>
#include <QUrl>

#include "ui/dialogs/help_window.h"
#include "ui/dialogs/number_edit.h"

namespace vamora::ui {

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

NumberEdit* MakeNumberEdit(QWidget* parent, const char* name, bool allowMinus) {
    auto* e = new NumberEdit(parent, allowMinus);
    e->setObjectName(QString::fromLatin1(name));
    e->setText(QStringLiteral("0"));
    return e;
}

QGridLayout* DefinitionButtons(QWidget* define, QWidget* assign, QWidget* remove,
                               QWidget* deleteAll, QWidget* help, QWidget* ok) {
    auto* buttons = new QGridLayout;
    buttons->addWidget(define, 0, 0);
    buttons->addWidget(assign, 0, 1);
    buttons->addWidget(remove, 1, 0);
    buttons->addWidget(deleteAll, 1, 1);
    buttons->addWidget(help, 2, 0);
    buttons->addWidget(ok, 2, 1);
    return buttons;
}

char LocaleDecimalChar() {
    const QString p = QLocale().decimalPoint();
    // E.g. a ',' locale yields ','; a separator beyond ASCII or longer than one character falls
    // back to '.'.
    return p.size() == 1 && p.at(0).unicode() < 128 ? static_cast<char>(p.at(0).unicode()) : '.';
}

void ShowHelpPage(QWidget* parent, const char* page) {
    // Each call opens a new help window, freed when it is closed; the pages are read from the
    // qrc:/help/ resources.
    auto* window = new HelpWindow(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->browser()->setSource(QUrl(QStringLiteral("qrc:/help/") + QString::fromLatin1(page)));
    window->show();
}

}  // namespace vamora::ui

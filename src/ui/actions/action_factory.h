#pragma once
// One way to make the window's actions: an object name for tests and automation, a caption, a
// tooltip (also the status-bar hint), an icon from the program's resources and the key shown
// at the right edge of a menu item. Icon-only buttons take their accessible name from the
// caption.

#include <QAction>
#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

namespace vamora::ui {

inline QAction* MakeAction(QObject* parent, const char* objectName, const QString& caption,
                           const QString& hint, const char* icon = nullptr,
                           const QString& keyText = {}) {
    auto* a = new QAction(parent);
    a->setObjectName(QString::fromLatin1(objectName));
    // A key after a tab is shown at the right edge of the menu item without becoming a
    // shortcut: the window's key handler runs the keys, so they work wherever the focus is.
    a->setText(keyText.isEmpty() ? caption : caption + QLatin1Char('\t') + keyText);
    a->setIconText(caption.trimmed());
    a->setToolTip(hint);
    a->setStatusTip(hint);
    if (icon) a->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(icon))));
    return a;
}

/// The caption of an action without the key text.
inline QString Caption(const QAction* a) {
    return a->text().section(QLatin1Char('\t'), 0, 0);
}

/// Inserts `actions` into a menu or toolbar after the action named `after` (at the end when
/// it is not there), so a family places its items beside their neighbours.
inline void InsertAfter(QWidget* container, const char* after, const QList<QAction*>& actions) {
    if (!container) return;
    const QList<QAction*> items = container->actions();
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i]->objectName() == QLatin1String(after)) {
            container->insertActions(i + 1 < items.size() ? items[i + 1] : nullptr, actions);
            return;
        }
    container->addActions(actions);
}

}  // namespace vamora::ui

/*
 * Shows the study help as read-only plain text built from StudyHelpLines, one entry per line.
 * Every case-sensitive occurrence of each phrase from StudyHelpBoldPhrases is then set in bold.
 * The window filters mouse events on itself and on the text's viewport, so a left-button drag
 * moves it.
 */
#include "ui/study/study_help_window.h"

#include <QMouseEvent>
#include <QTextEdit>
#include <QVBoxLayout>

#include "report/study_text.h"

namespace vamora::ui {

StudyHelpWindow::StudyHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("StudyHelp"));
    setWindowTitle(tr("Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("memHelp"));
    text_->setAccessibleName(tr("Study mode instructions"));
    text_->setReadOnly(true);
    // With no text interaction, a press cannot select text or place a cursor.
    text_->setTextInteractionFlags(Qt::NoTextInteraction);
    QString plain;
    for (const std::string& line : StudyHelpLines())
        plain += QString::fromStdString(line) + QLatin1Char('\n');
    text_->setPlainText(plain);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (const std::string& phrase : StudyHelpBoldPhrases()) {
        QTextCursor c(text_->document());
        // Each find starts at the previous match's cursor, so the search moves forward through the
        // text; a null cursor means no match is left.
        for (;;) {
            c = text_->document()->find(QString::fromStdString(phrase), c,
                                        QTextDocument::FindCaseSensitively);
            if (c.isNull()) break;
            // The cursor returned by find selects the match, so the merge bolds exactly those
            // characters.
            c.mergeCharFormat(bold);
        }
    }
    layout->addWidget(text_);
    // The window is moved by a drag anywhere on it.
    text_->viewport()->installEventFilter(this);
    installEventFilter(this);
    resize(330, 470);
}

bool StudyHelpWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton) break;
            dragging_ = true;
            // grab_ is the pointer's offset from the frame's top-left corner. For example, a press
            // at (500,300) with the frame at (400,250) gives (100,50); a move to (520,310) then
            // places the window at (420,260).
            grab_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
            // Consuming the press keeps the text edit from also handling it.
            return true;
        }
        case QEvent::MouseMove:
            if (dragging_) {
                move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - grab_);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (dragging_) {
                dragging_ = false;
                return true;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vamora::ui

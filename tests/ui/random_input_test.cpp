// Random clicks, drags, wheel steps, keys and actions on the window, random input inside the
// dialogs they open, with message boxes and file dialogs answered at random from a fixed seed:
// the window survives them, and the project still saves and reopens byte for byte.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <random>

#include "model/collections.h"
#include "model/joints_members.h"
#include "model/recording_messages.h"
#include "test_registry.h"
#include "ui/actions/help_actions.h"
#include "window_fixture.h"

namespace vamora::uitest {

namespace {

// Answers every question at random.
class RandomMessages : public RecordingMessages {
public:
    explicit RandomMessages(std::mt19937& rng) : rng_(rng) {}
    bool askYesNo(const std::string& text) override {
        RecordingMessages::askYesNo(text);
        return rng_() % 2 == 0;
    }
    Answer askYesNoCancel(const std::string& text) override {
        RecordingMessages::askYesNoCancel(text);
        return static_cast<Answer>(rng_() % 3);
    }

private:
    std::mt19937& rng_;
};

// Qt's own print, page, file and font dialogs: their buttons open further system dialogs with
// event loops of their own, which no input of this test would end.
bool IsSystemDialog(const QWidget* w) {
    for (const char* name : {"QAbstractPrintDialog", "QPrintPreviewDialog", "QPageSetupDialog",
                             "QFileDialog", "QFontDialog", "QColorDialog"})
        if (w->inherits(name)) return true;
    return false;
}

// One random input inside `top` (a dialog or tool window): a button pressed, a field typed
// into, a list entry chosen, a table cell edited or a page changed.
void RandomInputInside(QWidget* top, std::mt19937& rng) {
    static const QStringList texts = {QStringLiteral("0"),      QStringLiteral("1"),
                                      QStringLiteral("-2.5"),   QStringLiteral("3,75"),
                                      QStringLiteral("abc"),    QStringLiteral("1e308"),
                                      QStringLiteral("100000"), QString()};
    std::vector<QWidget*> targets;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        // Only the window's own widgets, not those of a dialog it opened.
        if (!w->isVisible() || !w->isEnabled() || w->window() != top) continue;
        // The font chooser is the system's own modal dialog, out of this test's reach.
        if (w->objectName() == QLatin1String("btnFont")) continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
            qobject_cast<QTabBar*>(w))
            targets.push_back(w);
    }
    if (targets.empty()) return;
    QWidget* w = targets[rng() % targets.size()];
    const QString text = texts[int(rng() % texts.size())];
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->click();
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->selectAll();
        QTest::keyClicks(e, text);
        if (rng() % 2) QTest::keyClick(e, Qt::Key_Return);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        QTest::keyClick(c, rng() % 2 ? Qt::Key_Down : Qt::Key_Up);
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        if (tabs->count() > 0) tabs->setCurrentIndex(int(rng() % tabs->count()));
    } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        QAbstractItemModel* model = view->model();
        if (!model || model->rowCount() == 0 || model->columnCount() == 0) return;
        const QModelIndex at =
            model->index(int(rng() % model->rowCount()), int(rng() % model->columnCount()));
        view->scrollTo(at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(at).center());
        if (rng() % 2) {
            QTest::keyClicks(view->viewport(), text);
            QTest::keyClick(view->viewport(), Qt::Key_Return);
        }
    }
}

}  // namespace

class RandomInputTest : public QObject {
    Q_OBJECT

private slots:
    void randomInputEndsWithAProjectThatSavesAndReopensUnchanged_data() {
        QTest::addColumn<unsigned>("seed");
        // Three sequences; the last two once stalled in the system print dialog that the copy
        // dialog opens, before the test kept its input out of such dialogs.
        QTest::newRow("20261212") << 20261212u;
        QTest::newRow("47") << 47u;
        QTest::newRow("57") << 57u;
    }

    void randomInputEndsWithAProjectThatSavesAndReopensUnchanged() {
        // VAMORA_RANDOM_SEED replays one sequence (a failing seed, or new ones while exploring).
        QFETCH(unsigned, seed);
        std::mt19937 rng(qEnvironmentVariableIsSet("VAMORA_RANDOM_SEED")
                             ? unsigned(qEnvironmentVariableIntValue("VAMORA_RANDOM_SEED"))
                             : seed);
        QTemporaryDir dir;
        RandomMessages messages(rng);
        MemorySettings settings;
        settings.writeString("ProgramDataDir", dir.path().toStdString() + "/");
        // Every file the dialogs may name lies in the temporary folder: copies of two examples
        // and a new name.
        std::vector<std::string> files;
        for (const char* name : {"portal-frame.vmr", "simple-beam.vmr"}) {
            const QString copy = dir.filePath(QString::fromLatin1(name));
            QVERIFY(QFile::copy(QString::fromStdString(Example(name)), copy));
            QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            files.push_back(copy.toStdString());
        }
        files.push_back(dir.filePath(QStringLiteral("saved.vmr")).toStdString());
        ui::WindowServices services;
        services.messages = &messages;
        services.settings = &settings;
        services.chooseFile = [&](const FileDialogRequest&) -> std::optional<std::string> {
            if (rng() % 3 == 0) return std::nullopt;
            return files[rng() % files.size()];
        };
        ui::MainWindow window(services);
        window.resize(900, 640);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.openStartupFile(QString::fromStdString(files[0])));

        const std::vector<Qt::Key> keys = {
            Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_A,     Qt::Key_C,
            Qt::Key_D,      Qt::Key_E,      Qt::Key_F,      Qt::Key_G,     Qt::Key_H,
            Qt::Key_I,      Qt::Key_J,      Qt::Key_L,      Qt::Key_M,     Qt::Key_N,
            Qt::Key_P,      Qt::Key_R,      Qt::Key_S,      Qt::Key_T,     Qt::Key_W,
            Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Plus,   Qt::Key_Minus, Qt::Key_Up,
            Qt::Key_Down,   Qt::Key_Z,      Qt::Key_Y};
        const std::vector<Qt::KeyboardModifiers> modifiers = {
            Qt::NoModifier,
            Qt::NoModifier,
            Qt::NoModifier,
            Qt::ShiftModifier,
            Qt::ControlModifier,
            Qt::KeypadModifier,
            Qt::ControlModifier | Qt::KeypadModifier};
        std::vector<QAction*> actions;
        for (QAction* a : window.findChildren<QAction*>()) {
            const QString n = a->objectName();
            if (n.isEmpty() || n == QLatin1String("actFileExit")) continue;
            actions.push_back(a);
        }
        ui::StructureView* area = window.parts().area;
        auto randomPoint = [&] {
            return QPoint(int(rng() % std::max(1, area->width())),
                          int(rng() % std::max(1, area->height())));
        };

        for (int step = 0; step < 3000; ++step) {
            switch (rng() % 10) {
                case 0:
                case 1:
                    QTest::mouseClick(area, Qt::LeftButton, {}, randomPoint());
                    break;
                case 2: {
                    const Qt::MouseButton b = rng() % 2 ? Qt::LeftButton : Qt::MiddleButton;
                    QTest::mousePress(area, b, {}, randomPoint());
                    QTest::mouseMove(area, randomPoint());
                    QTest::mouseRelease(area, b, {}, randomPoint());
                    break;
                }
                case 3: {
                    const QPointF at = randomPoint();
                    QWheelEvent wheel(at, area->mapToGlobal(at), QPoint(),
                                      QPoint(0, rng() % 2 ? 120 : -120), Qt::NoButton,
                                      Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(area, &wheel);
                    break;
                }
                case 4:
                case 5:
                    QTest::keyClick(&window, keys[rng() % keys.size()],
                                    modifiers[rng() % modifiers.size()]);
                    break;
                case 6: {
                    QAction* a = actions[rng() % actions.size()];
                    if (a->isEnabled()) a->trigger();
                    break;
                }
                case 8:
                case 9:
                    // A burst of input inside the dialogs and tool windows opened on the way.
                    for (int k = int(rng() % 8); k >= 0; --k) {
                        QWidget* top = nullptr;
                        for (QWidget* w : QApplication::topLevelWidgets())
                            if (w != &window && w->isVisible() && !qobject_cast<QMenu*>(w) &&
                                !IsSystemDialog(w)) {
                                top = w;
                                break;
                            }
                        if (!top) break;
                        RandomInputInside(top, rng);
                    }
                    break;
                case 7:
                    // Dialogs and the help window opened on the way are accepted or dismissed.
                    for (QDialog* d : window.findChildren<QDialog*>())
                        if (d->isVisible()) rng() % 2 ? d->accept() : d->reject();
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (w != &window && w->isVisible() && !qobject_cast<QMenu*>(w)) w->close();
                    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
                    QCoreApplication::processEvents();
                    break;
            }
        }
        window.runner().waitForFinished();
        for (QDialog* d : window.findChildren<QDialog*>())
            d->reject();

        const std::string target = dir.filePath(QStringLiteral("final.vmr")).toStdString();
        const std::vector<std::uint8_t> bytes = SerializeProject(window.document().model());
        QVERIFY(!WriteProject(window.document().model(), target));
        RecordingMessages quiet;
        MemorySettings other;
        other.writeString("ProgramDataDir", dir.path().toStdString() + "/");
        ui::MainWindow reopened(ui::WindowServices{&quiet, &other, {}});
        QVERIFY(reopened.openStartupFile(QString::fromStdString(target)));
        QVERIFY(SerializeProject(reopened.document().model()) == bytes);
        QVERIFY(window.document().model().CountersConsistent());
    }
};

VAMORA_REGISTER_UI_TEST(RandomInputTest)

}  // namespace vamora::uitest

#include "random_input_test.moc"

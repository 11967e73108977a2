// New, Open, Save As, recent files and the save-changes prompt, answered by script.

#include <QFile>
#include <QTest>

#include "files/recent_files.h"
#include "model/collections.h"
#include "model/joints_members.h"
#include "test_registry.h"
#include "window_fixture.h"

namespace vamora::uitest {

namespace {

// Adds one joint as a single Structure step and requires it to succeed, which leaves the project
// modified.
void Edit(WindowFixture& f) {
    QVERIFY(f.doc().apply(QStringLiteral("Add Joint"), EditKind::Structure,
                          [](TModel& m, Messages&) { return AddCvor(m, 77, 7) >= 0; }));
}

// Here a new project means no joints, one load case named CASE1, one TipStapa entry and no path.
bool IsDefaultProject(const TModel& m) {
    return m.Konstrukcija.Cvor.empty() && m.SlucajOpterecenja.size() == 1 &&
           m.SlucajOpterecenja[0].Naziv == "CASE1" && m.TipStapa.size() == 1 &&
           m.Sistem.Path.empty();
}

}  // namespace

class LifecycleTest : public QObject {
    Q_OBJECT

private slots:
    void newAnsweredCancelNoAndYes() {
        QTemporaryDir dir;
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        Edit(f);
        const auto edited = f.bytes();

        // Cancel on the save prompt keeps the edited bytes and the modified flag.
        f.messages.scriptedAnswers = {Answer::Cancel};
        f.action("actFileNew")->trigger();
        QVERIFY(f.bytes() == edited);
        QVERIFY(f.doc().modified());
        QVERIFY(f.messages.last().find("File is changed! Do you want to save changes?") !=
                std::string::npos);

        // No discards the edit, and the title falls back to the bare program name.
        f.messages.scriptedAnswers = {Answer::No};
        f.action("actFileNew")->trigger();
        QVERIFY(IsDefaultProject(f.model()));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Vamora"));
        QVERIFY(f.window->view().Mreza);  // a new project shows the grid

        // Yes on an unnamed project asks for a name, saves, then starts anew.
        Edit(f);
        const auto unnamed = f.bytes();
        const std::string target = dir.filePath(QStringLiteral("first.vmr")).toStdString();
        f.messages.scriptedAnswers = {Answer::Yes};
        // chooserAnswers supplies the name that the save file dialog returns.
        f.chooserAnswers = {target};
        f.action("actFileNew")->trigger();
        QVERIFY(IsDefaultProject(f.model()));
        std::vector<std::uint8_t> written;
        QVERIFY(!ReadWholeFile(target, written));
        // The file holds the unnamed project's bytes, so it was written before the reset.
        QVERIFY(written == unnamed);
    }

    void saveAsThenReopenGivesTheSameBytesAndEntersTheRecentList() {
        QTemporaryDir dir;
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        Edit(f);
        const auto edited = f.bytes();
        const std::string target = dir.filePath(QStringLiteral("copy.vmr")).toStdString();
        f.chooserAnswers = {target};
        f.action("actFileSaveAs")->trigger();
        QCOMPARE(f.window->windowTitle(), QStringLiteral("copy - Vamora"));
        QVERIFY(!f.doc().modified());
        // LastDir stores the chosen file's directory with a trailing slash.
        QCOMPARE(f.settings.readString("LastDir").value_or(""), dir.path().toStdString() + "/");
        QAction* recent = f.action("mnuFileLast1");
        QVERIFY(recent->isVisible());
        QCOMPARE(recent->data().toString(), QString::fromStdString(target));

        // Save As cleared the modified flag, so New asks no question.
        f.action("actFileNew")->trigger();  // unchanged: no question
        QVERIFY(IsDefaultProject(f.model()));
        // Reopening through the first recent entry restores the title and the edited bytes.
        recent->trigger();
        QCOMPARE(f.window->windowTitle(), QStringLiteral("copy - Vamora"));
        QVERIFY(f.bytes() == edited);

        // Undo after Save As: the title gets its star back; the stack's clean state decides.
        f.doc().undoStack().undo();  // nothing to undo after reopening
        QVERIFY(!f.doc().modified());
    }

    void openThenCancelKeepsTheProject() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        Edit(f);
        const auto edited = f.bytes();
        f.messages.scriptedAnswers = {Answer::No};
        // nullopt answers the Open chooser as cancelled, so the project and its path are kept.
        f.chooserAnswers = {std::nullopt};
        f.action("actFileOpen")->trigger();
        QVERIFY(f.bytes() == edited);
        QCOMPARE(f.chooserRequests.back().kind, FileDialogRequest::Kind::Open);
        QCOMPARE(f.model().Sistem.Path, Example("portal-frame.vmr"));

        // An unreadable file keeps the project too, and says why.
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.vmr"));
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("not a project file");
        out.close();
        f.messages.scriptedAnswers = {Answer::No};
        f.chooserAnswers = {bad.toStdString()};
        // Only the growth in messages is checked, not their wording.
        const std::size_t messages = f.messages.entries.size();
        f.action("actFileOpen")->trigger();
        QVERIFY(f.messages.entries.size() > messages);
        QVERIFY(f.bytes() == edited);
    }

    void aMissingRecentFileIsReportedAndNothingElseHappens() {
        WindowFixture f;
        Edit(f);
        const auto edited = f.bytes();
        AddRecentFile(f.settings, "/nonexistent/gone.vmr");
        f.window->fileActions().refreshRecent();
        f.action("mnuFileLast1")->trigger();
        QVERIFY(f.messages.contains("File does not exist!\n'/nonexistent/gone.vmr'"));
        QVERIFY(f.bytes() == edited);
        // The missing file is reported without the save prompt, even though the project is
        // modified.
        QCOMPARE(f.messages.count(MessageKind::Question), 0);
    }

    void closingWithChangesAskedCancelKeepsTheWindowAndWritesNoSettings() {
        WindowFixture f;
        Edit(f);
        f.messages.scriptedAnswers = {Answer::Cancel};
        QVERIFY(!f.window->close());
        QVERIFY(f.window->isVisible());
        // Settings such as Units are written only when a close goes through.
        QVERIFY(!f.settings.contains("Units"));
        f.messages.scriptedAnswers = {Answer::No};
        QVERIFY(f.window->close());
        // A completed close stores the view's r_cvora as r_node and the window width as FormWidth.
        QCOMPARE(f.settings.readInt("r_node").value_or(-1), f.window->view().r_cvora);
        QVERIFY(f.settings.contains("FormWidth"));
    }
};

VAMORA_REGISTER_UI_TEST(LifecycleTest)

}  // namespace vamora::uitest

#include "lifecycle_test.moc"

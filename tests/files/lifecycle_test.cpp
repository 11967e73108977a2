// The project lifecycle: the save-changes prompt, New/Open/Save/Save As, recent files, titles.

#include <gtest/gtest.h>

#include <filesystem>

#include "files/file_io.h"
#include "files/files_test_support.h"
#include "files/project_lifecycle.h"
#include "files/project_writer.h"
#include "files/recent_files.h"
#include "model/recording_messages.h"

namespace vamora {
namespace {

using testing::ReadBytes;
using testing::RichModel;
using testing::ScratchDir;
using Outcome = LifecycleResult::Outcome;

// The lifecycle talks to this fixture's model, settings and messages, and to a fake file dialog
// that records each request and hands out the queued answers. Members are built in declaration
// order, so everything lc refers to exists before lc itself.
struct Fixture {
    ScratchDir dir;
    TModel model;
    MemorySettings settings;
    RecordingMessages messages;
    std::vector<FileDialogRequest> requests;
    std::vector<std::optional<std::string>> answers;  // file dialog answers, front first
    ProjectLifecycle lc{model, settings, messages, [this](const FileDialogRequest& r) {
                            requests.push_back(r);
                            // An empty queue answers as if the user had cancelled the dialog.
                            if (answers.empty()) return std::optional<std::string>();
                            auto a = answers.front();
                            answers.erase(answers.begin());
                            return a;
                        }};
    // Points the program's data folder at the scratch folder, so nothing is written elsewhere.
    Fixture() { settings.writeString("ProgramDataDir", dir.prefix()); }
    void changed() {
        // The rich project with the changed flag set, so any lifecycle step first asks whether to
        // save.
        model = RichModel();
        model.Sistem.Promjenjen = true;
    }
};

TEST(Lifecycle, TitleFollowsThePath) {
    // An empty path gives the bare title; otherwise folders and extension are dropped, with either
    // separator.
    EXPECT_EQ(WindowTitle(""), "Vamora");
    EXPECT_EQ(WindowTitle("/home/u/frame.vmr"), "frame - Vamora");
    EXPECT_EQ(WindowTitle("C:\\work\\frame.vmr"), "frame - Vamora");
    // The caption is the index, two spaces and the bare file name.
    EXPECT_EQ(RecentFileCaption(1, "/home/u/frame.vmr"), "1  frame");
}

TEST(Lifecycle, PromptAnswersDecideWhatHappens) {
    {  // Cancel: nothing happens.
        Fixture f;
        f.changed();
        f.model.Sistem.Path = f.dir.file("a.vmr");
        f.messages.scriptedAnswers = {Answer::Cancel};
        EXPECT_EQ(NewProject(f.lc).outcome, Outcome::Cancelled);
        // When the project has a path, it comes on its own line before the question.
        EXPECT_EQ(f.messages.last(),
                  f.dir.file("a.vmr") + "\nFile is changed! Do you want to save changes?");
        // The rich model's four joints are still there.
        EXPECT_EQ(f.model.Konstrukcija.Cvor.size(), 4u);
    }
    {  // No: the changes are dropped.
        Fixture f;
        f.changed();
        f.messages.scriptedAnswers = {Answer::No};
        EXPECT_TRUE(NewProject(f.lc).done());
        // Without a path only the question is shown.
        EXPECT_EQ(f.messages.last(), "File is changed! Do you want to save changes?");
        // The new project has no joints, and no dialog was opened because nothing was saved.
        EXPECT_TRUE(f.model.Konstrukcija.Cvor.empty());
        EXPECT_TRUE(f.requests.empty());
    }
    {  // Yes without a path: the save dialog, then the file and the recent list.
        // No answer is scripted here, so the prompt is taken as Yes, as the block's title says.
        Fixture f;
        f.changed();
        // Given without an extension; the check below expects ".vmr" to be appended.
        f.answers = {f.dir.file("named")};
        EXPECT_TRUE(NewProject(f.lc).done());
        ASSERT_EQ(f.requests.size(), 1u);
        EXPECT_EQ(f.requests[0].kind, FileDialogRequest::Kind::Save);
        EXPECT_TRUE(f.requests[0].confirmOverwrite);
        EXPECT_TRUE(std::filesystem::exists(f.dir.file("named.vmr")));
        // A successful save puts the file at the top of the recent list.
        EXPECT_EQ(f.settings.readString("LastFile1"), f.dir.file("named.vmr"));
        EXPECT_TRUE(f.model.Konstrukcija.Cvor.empty());
    }
    {  // Yes, but the save dialog is cancelled: the operation is abandoned.
        Fixture f;
        f.changed();
        // The dialog queue is empty, so the save dialog is cancelled and New is abandoned with the
        // model kept.
        EXPECT_EQ(NewProject(f.lc).outcome, Outcome::Cancelled);
        EXPECT_EQ(f.model.Konstrukcija.Cvor.size(), 4u);
    }
    {  // Yes, but the save fails: the changes are kept and the error shown.
        Fixture f;
        f.changed();
        // The folder "missing" does not exist, so the write fails.
        f.model.Sistem.Path = f.dir.file("missing/x.vmr");
        EXPECT_EQ(NewProject(f.lc).outcome, Outcome::Cancelled);
        EXPECT_EQ(f.messages.entries.back().kind, MessageKind::Error);
        EXPECT_TRUE(f.model.Sistem.Promjenjen);
        EXPECT_EQ(f.model.Konstrukcija.Cvor.size(), 4u);
    }
}

TEST(Lifecycle, OpenSetsPathAndLastDirAndCancelLeavesTheDefault) {
    Fixture f;
    ASSERT_FALSE(WriteProject(RichModel(), f.dir.file("frame.vmr")));
    f.settings.writeString("LastDir", "/start/");
    // The project is unchanged, so there is no prompt; the extra joint shows whether the model
    // gets reset.
    f.model.Konstrukcija.Cvor.push_back(TCvor(1, 1));  // unchanged project: no prompt
    // No dialog answer is queued, yet the model below is already the default one, unnamed: the
    // reset happens before the dialog.
    EXPECT_EQ(OpenProjectWithDialog(f.lc).outcome, Outcome::Cancelled);
    EXPECT_EQ(f.requests.back().startDir, "/start/");
    EXPECT_TRUE(f.requests.back().mustExist);
    EXPECT_TRUE(f.model.Konstrukcija.Cvor.empty());
    EXPECT_EQ(WindowTitle(f.model.Sistem.Path), "Vamora");

    f.answers = {f.dir.file("frame.vmr")};
    const LifecycleResult r = OpenProjectWithDialog(f.lc);
    EXPECT_TRUE(r.done());
    // A successful open also asks the caller to switch the grid off.
    EXPECT_TRUE(r.gridOff);
    EXPECT_EQ(f.model.Sistem.Path, f.dir.file("frame.vmr"));
    // LastDir becomes the opened file's folder with its trailing separator.
    EXPECT_EQ(f.settings.readString("LastDir"), f.dir.prefix());
    EXPECT_EQ(f.model.Konstrukcija.Cvor.size(), 4u);
    EXPECT_FALSE(f.settings.contains("LastFile1"));  // opening is not saving
    EXPECT_TRUE(f.messages.entries.empty());
}

TEST(Lifecycle, SaveWritesToPathAndSaveAsRenames) {
    Fixture f;
    f.changed();
    f.answers = {f.dir.file("one.vmr")};
    // Without a path Save takes the Save As route and uses the queued answer.
    EXPECT_TRUE(SaveProject(f.lc).done());  // no path yet: Save As
    EXPECT_EQ(f.model.Sistem.Path, f.dir.file("one.vmr"));
    EXPECT_FALSE(f.model.Sistem.Promjenjen);
    EXPECT_EQ(f.settings.readString("LastDir"), f.dir.prefix());

    f.model.Sistem.Promjenjen = true;
    f.model.Konstrukcija.Cvor[0].X = 0.5;
    EXPECT_TRUE(SaveProject(f.lc).done());
    // Still the single request from the first save: the stored path was reused.
    EXPECT_EQ(f.requests.size(), 1u);  // no dialog this time
    // The file holds exactly the current model, including the moved joint.
    EXPECT_EQ(ReadBytes(f.dir.file("one.vmr")), SerializeProject(f.model));

    // A failed Save As keeps the path and the changed flag.
    f.model.Sistem.Promjenjen = true;
    // A path in folders that do not exist, so the write fails and the message carries the platform
    // error.
    f.answers = {f.dir.file("no/such/two.vmr")};
    EXPECT_EQ(SaveProjectAs(f.lc).outcome, Outcome::Failed);
    EXPECT_EQ(f.model.Sistem.Path, f.dir.file("one.vmr"));
    EXPECT_TRUE(f.model.Sistem.Promjenjen);
    EXPECT_EQ(f.messages.last(), "Cannot create file " + f.dir.file("no/such/two.vmr") +
                                     ": No such file or directory");
}

TEST(Lifecycle, RecentFileMustExistAndStartupFileSetsThePath) {
    Fixture f;
    f.model.Konstrukcija.Cvor.push_back(TCvor(1, 1));
    // A missing recent file fails before any prompt or reset.
    EXPECT_EQ(OpenRecentFile(f.lc, f.dir.file("gone.vmr")).outcome, Outcome::Failed);
    EXPECT_EQ(f.messages.last(), "File does not exist!\n'" + f.dir.file("gone.vmr") + "'");
    EXPECT_EQ(f.model.Konstrukcija.Cvor.size(), 1u);  // nothing else happened

    // A file in the oldest accepted layout; an empty result means the write worked.
    ASSERT_FALSE(
        WriteFileAtomically(f.dir.file("old.vmr"), SerializeProjectLayout(RichModel(), 20)));
    EXPECT_TRUE(OpenStartupFile(f.lc, f.dir.file("old.vmr")).done());
    EXPECT_EQ(WindowTitle(f.model.Sistem.Path), "old - Vamora");
    EXPECT_TRUE(OpenRecentFile(f.lc, f.dir.file("old.vmr")).done());

    // A start-up file that cannot be read leaves the default project, unnamed.
    Fixture g;
    // Three bytes cannot be a project, so the open fails.
    ASSERT_FALSE(WriteFileAtomically(g.dir.file("bad.vmr"), {1, 2, 3}));
    EXPECT_EQ(OpenStartupFile(g.lc, g.dir.file("bad.vmr")).outcome, Outcome::Failed);
    EXPECT_TRUE(g.model.Sistem.Path.empty());
}

TEST(RecentFiles, ListRules) {
    struct Case {
        std::vector<std::string> saves;
        std::vector<std::string> list;  // newest first
    };
    // At most four entries survive, newest first; a path already in the list but not newest is
    // added again.
    const Case cases[] = {
        {{"A", "B", "A"}, {"A", "B", "A"}},  // only the newest entry counts as present
        {{"A", "A"}, {"A"}},
        {{"A", "B", "C", "D", "E"}, {"E", "D", "C", "B"}},
        {{"a", "A"}, {"A", "a"}},  // letter case matters
    };
    for (const auto& c : cases) {
        MemorySettings s;
        for (const auto& p : c.saves)
            AddRecentFile(s, p);
        const auto list = ReadRecentFiles(s);
        // The list has a fixed length; positions past the expected entries must be empty.
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (k < c.list.size())
                EXPECT_EQ(list[k], c.list[k]);
            else
                EXPECT_FALSE(list[k].has_value());
        }
    }
}

}  // namespace
}  // namespace vamora

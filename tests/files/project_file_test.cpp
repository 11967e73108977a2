// Project files: round trips, the older layouts, and every way an open can fail.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <functional>

#include "files/catalogue_files.h"
#include "files/files_test_support.h"
#include "files/project_file.h"
#include "files/project_open.h"
#include "files/project_writer.h"
#include "files/tagged_values.h"
#include "model/recording_messages.h"

namespace vamora {
namespace {

using testing::ReadBytes;
using testing::RichModel;
using testing::ScratchDir;
using testing::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

// Each open writes the given bytes to the same p.vmr, overwriting the last one. The data folder
// points at "data/" below the scratch folder, where catalogue files are expected.
struct OpenFixture {
    ScratchDir dir;
    MemorySettings settings;
    RecordingMessages messages;
    TModel model;
    OpenFixture() { settings.writeString("ProgramDataDir", dir.prefix() + "data/"); }
    OpenResult open(const Bytes& bytes) {
        const std::string path = dir.file("p.vmr");
        WriteBytes(path, bytes);
        return OpenProject(model, path, settings, messages);
    }
};

// What the default project holds, so a failed open can be recognised (the concrete data is
// not part of a new project: it stays as it was).
void ExpectDefaultProject(const TModel& m) {
    TModel expected;
    // Concrete data is not reset by a failed open, so it is copied over before comparing with a
    // fresh TModel.
    expected.BetEx = m.BetEx;
    EXPECT_EQ(SerializeProject(m), SerializeProject(expected));
    ASSERT_EQ(m.SlucajOpterecenja.size(), 1u);
    EXPECT_EQ(m.SlucajOpterecenja[0].Naziv, "CASE1");
    ASSERT_EQ(m.TipStapa.size(), 1u);
    EXPECT_EQ(m.TipStapa[0].NazivTipa, "TYPE1");
}

TEST(ProjectFile, RichModelRoundTripsThroughAFile) {
    OpenFixture f;
    const TModel rich = RichModel();
    const std::string path = f.dir.file("rich.vmr");
    // WriteProject returns an error text; none means it worked.
    ASSERT_FALSE(WriteProject(rich, path));
    const Bytes bytes = ReadBytes(path);
    EXPECT_EQ(SignatureOf(bytes.data(), bytes.size()), "VAMORA28");
    ASSERT_TRUE(OpenProject(f.model, path, f.settings, f.messages).ok) << f.messages.last();
    // Reading and writing again gives the identical bytes: nothing is lost or rounded.
    EXPECT_EQ(SerializeProject(f.model), bytes);
    EXPECT_TRUE(f.model.CountersConsistent());
    const TModel& m = f.model;
    // Index 1 is the rich model's own type; index 0 is the default one.
    EXPECT_EQ(m.TipStapa[1].NazivTipa, rich.TipStapa[1].NazivTipa);
    ASSERT_TRUE(m.TipStapa[1].ABpresjek.has_value());
    EXPECT_EQ(m.TipStapa[1].ABpresjek->Presjek, prTPresjek);
    EXPECT_EQ(m.Konstrukcija.Cvor[2].X, std::numeric_limits<double>::denorm_min());
    // -0.0 compares equal to 0.0, so only the sign bit shows whether the sign survived.
    EXPECT_TRUE(std::signbit(m.Konstrukcija.Cvor[3].csRotation));
    EXPECT_EQ(m.Konstrukcija.Stap[1].PridruzenoOpterecenje, (std::vector<int>{0, 1}));
    EXPECT_EQ(m.Opterecenje[2].NazivOpterecenja, std::string(300, 'P'));
    EXPECT_EQ(m.Sistem.sHeader[0], rich.Sistem.sHeader[0]);
    EXPECT_EQ(m.DinamickoOpterecenje[0].Value, (std::vector<double>{0, 1, -0.5}));
    EXPECT_EQ(m.Tacke.size(), 3u);
    EXPECT_TRUE(f.messages.entries.empty());
}

TEST(ProjectFile, OlderLayoutsLeaveTheDefaultsOfTheirMissingBlocks) {
    const TModel rich = RichModel();
    // The accepted layouts, oldest first; each newer one adds blocks at the end.
    for (int version : {20, 25, 26, 27, 28}) {
        SCOPED_TRACE(version);
        OpenFixture f;
        // Values unlike the rich ones, so a layout without concrete data shows them unchanged.
        f.model.BetEx.fi = 9.5;  // what a file without concrete data must keep
        f.model.BetEx.alfa = 0.5;
        ASSERT_TRUE(f.open(SerializeProjectLayout(rich, version)).ok) << f.messages.last();
        const TModel& m = f.model;
        EXPECT_EQ(m.Konstrukcija.Stap.size(), 3u);  // block A is always there
        EXPECT_EQ(m.KombOpterecenja[0].KoefSig, (std::vector<double>{1.35, 1.5}));
        // fi arrives with layout 25 but alfa only with 26, so the two need different thresholds.
        // The right-hand values below are what a layout without that block leaves: the TModel
        // defaults.
        EXPECT_EQ(m.BetEx.fi, version >= 25 ? 2.75 : 9.5);
        EXPECT_EQ(m.BetEx.alfa, version >= 26 ? 0.9 : 0.5);
        EXPECT_EQ(m.Masa.size(), version >= 26 ? 1u : 0u);
        EXPECT_EQ(m.Sistem.BrojModova, version >= 26 ? 3 : 4);
        EXPECT_EQ(m.Sistem.sHeaderAlign, version >= 26 ? 2 : 1);
        EXPECT_EQ(m.Konstrukcija.Cvor[1].PridruzeneMase.size(), version >= 26 ? 1u : 0u);
        EXPECT_EQ(m.DinamickoOpterecenje.size(), version >= 27 ? 1u : 0u);
        EXPECT_EQ(m.Sistem.BrTimeStep, version >= 27 ? 400 : 100);
        EXPECT_EQ(m.Sistem.TimeStep, version >= 27 ? 0.02 : 0.1);
        EXPECT_EQ(m.Sistem.DRatio, version >= 27 ? 0.07 : 0.05);
        EXPECT_EQ(m.Konstrukcija.Cvor[3].springRot, version >= 28 ? 1.0e5 : 0.0);
        EXPECT_EQ(m.Konstrukcija.Cvor[2].springX, version >= 28 ? 1.7976931348623157e308 : 0.0);
        EXPECT_TRUE(m.CountersConsistent());
        // The catalogue files exist (empty) only for layouts that carry block C.
        EXPECT_EQ(std::filesystem::exists(f.dir.prefix() + "data/~beton.cat"), version >= 26);
    }
}

TEST(ProjectFile, CataloguesOfOlderFilesAreExtracted) {
    OpenFixture f;
    ProjectCatalogues cat;
    // An eight-letter name, so its stored form shows how many letters are kept.
    cat.Beton = {{"MB30ABCD", {30, 2.05, 3.1e4, 0.2}}, {"C25", {25, 1, 2, 3}}};
    cat.Celik = {{"RA400/500-2", {400, 2.1e5, 1.15}}};
    ASSERT_TRUE(f.open(SerializeProjectLayout(RichModel(), 26, &cat)).ok) << f.messages.last();
    const Bytes beton = ReadBytes(f.model.Sistem.sFajlBeton);
    const Bytes celik = ReadBytes(f.model.Sistem.sFajlCelik);
    EXPECT_EQ(f.model.Sistem.sFajlBeton, f.dir.prefix() + "data/~beton.cat");
    // Two concrete records of 40 bytes: 8 for the name and four 8-byte doubles.
    ASSERT_EQ(beton.size(), 80u);
    // One steel record of 40 bytes: 16 for the name and three 8-byte doubles.
    ASSERT_EQ(celik.size(), 40u);
    // Concrete: length 6 of "MB30ABCD", its first six letters, a zero pad, doubles from 8.
    EXPECT_EQ(Bytes(beton.begin(), beton.begin() + 8), (Bytes{6, 'M', 'B', '3', '0', 'A', 'B', 0}));
    double v[4];
    // Copied out instead of cast, so alignment of the byte buffer does not matter.
    std::memcpy(v, beton.data() + 8, 32);
    EXPECT_EQ(v[0], 30.0);
    EXPECT_EQ(v[3], 0.2);
    // The second record starts at byte 40 with the length 3 of "C25".
    EXPECT_EQ(beton[40], 3);
    // Steel: length 9 of "RA400/500-2", nine letters, six zero pads, doubles from 16.
    EXPECT_EQ(Bytes(celik.begin(), celik.begin() + 16),
              (Bytes{9, 'R', 'A', '4', '0', '0', '/', '5', '0', '0', 0, 0, 0, 0, 0, 0}));
    double s[3];
    std::memcpy(s, celik.data() + 16, 24);
    EXPECT_EQ(s[1], 2.1e5);
    EXPECT_EQ(s[2], 1.15);

    // A project written by the program carries no catalogue: both files become empty.
    ASSERT_TRUE(f.open(SerializeProject(f.model)).ok);
    EXPECT_EQ(std::filesystem::file_size(f.dir.prefix() + "data/~beton.cat"), 0u);
    EXPECT_EQ(std::filesystem::file_size(f.dir.prefix() + "data/~celik.cat"), 0u);
}

TEST(ProjectFile, TemporarySectionFileIsRemovedAtTheEnd) {
    ScratchDir dir;
    testing::WriteBytes(dir.prefix() + "~Presjeci.prs", {1, 2, 3});
    // True only when the file was there and was removed; a missing file or an empty prefix gives
    // false.
    EXPECT_TRUE(RemoveTemporarySectionFile(dir.prefix()));
    EXPECT_FALSE(std::filesystem::exists(dir.prefix() + "~Presjeci.prs"));
    EXPECT_FALSE(RemoveTemporarySectionFile(dir.prefix()));  // nothing left: no error
    EXPECT_FALSE(RemoveTemporarySectionFile(""));
}

TEST(ProjectFile, ForeignSignatureIsRefusedAndTheModelUntouched) {
    // A newer version, a version that is not among the accepted layouts, and bytes that are no
    // project signature at all.
    for (const std::string sig : {"VAMORA29", "VAMORA21", "PK\x03\x04XYZW"}) {
        OpenFixture f;
        f.model.Konstrukcija.Cvor.push_back(TCvor(1, 2));  // must survive
        Bytes bytes = SerializeProject(RichModel());
        // The signature is eight bytes from offset 2.
        std::copy(sig.begin(), sig.end(), bytes.begin() + 2);
        const OpenResult r = f.open(bytes);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.signatureAccepted);
        EXPECT_EQ(f.model.Konstrukcija.Cvor.size(), 1u);
        ASSERT_EQ(f.messages.entries.size(), 1u);
        EXPECT_EQ(f.messages.entries[0].kind, MessageKind::Warning);
        EXPECT_EQ(f.messages.last(),
                  "Vamora 2.8 cannot open this file!\n\rFile signature is: " + sig);
    }
    OpenFixture f;
    // Five bytes: the two leading bytes and three letters of a signature, which the message shows
    // as read.
    EXPECT_FALSE(f.open({6, 8, 'V', 'A', 'M'}).ok);  // shorter than a signature
    EXPECT_EQ(f.messages.last(), "Vamora 2.8 cannot open this file!\n\rFile signature is: VAM");
}

// A file built from the rich project with one change.
struct Damage {
    const char* what;
    std::function<Bytes()> bytes;
    const char* reason = "";  // a part of the reason the message gives, where it matters
};

// Builds the rich project's file with joint 0's Rx stored as rx, re-encoded by TaggedWriter, so
// values too large or negative for a restraint reach the reader.
Bytes WithJointRestraint(std::int32_t rx) {
    TModel m = RichModel();
    Bytes good = SerializeProject(m);
    // Locate joint 0's Rx: serialise with a marker value and find the difference.
    m.Konstrukcija.Cvor[0].Rx = 77;
    Bytes marked = SerializeProject(m);
    std::size_t at = 0;
    // The first differing byte is taken as Rx's value, with its tag just before it.
    while (good[at] == marked[at])
        ++at;
    // Everything before the tag is kept.
    Bytes out(marked.begin(), marked.begin() + static_cast<long>(at) - 1);  // up to the tag
    TaggedWriter w;
    w.writeInt(rx);
    out.insert(out.end(), w.bytes().begin(), w.bytes().end());
    // Resumes after the old value, so the original Rx took one tag byte and one value byte.
    out.insert(out.end(), marked.begin() + static_cast<long>(at) + 1, marked.end());
    return out;
}

// Replaces the first real of value `from` (Extended) by the given tagged bytes.
Bytes ReplaceFirstReal(Bytes file, double from, const Bytes& with) {
    TaggedWriter w;
    w.writeReal(from);
    const Bytes& pattern = w.bytes();
    // The first match of the encoded pattern; the check below fails the test if it is absent.
    auto it = std::search(file.begin(), file.end(), pattern.begin(), pattern.end());
    EXPECT_NE(it, file.end());
    // erase returns the position where the new bytes go.
    it = file.erase(it, it + static_cast<long>(pattern.size()));
    file.insert(it, with.begin(), with.end());
    return file;
}

TEST(ProjectFile, DamagedFilesLeaveTheDefaultProjectAndTheMessage) {
    const Bytes good = SerializeProject(RichModel());
    // The layout-26 file ends where block D begins in the current layout, so its size plus seven
    // bytes cuts the file inside block D.
    const std::size_t blockD = SerializeProjectLayout(RichModel(), 26).size();
    const Damage cases[] = {
        {"truncated in block D",
         [&] { return Bytes(good.begin(), good.begin() + static_cast<long>(blockD) + 7); }},
        {"truncated in block E", [&] { return Bytes(good.begin(), good.end() - 3); }},
        {"restraint 300", [] { return WithJointRestraint(300); }},
        {"restraint -1", [] { return WithJointRestraint(-1); }},
        {"real where an integer is expected",
         [&] {
             // The joint count (4, tag 2) replaced by the real 4.0.
             Bytes b = good;
             TaggedWriter w;
             w.writeReal(4.0);
             // Bytes 10 and 11 hold the joint count's tag and value, right after the signature.
             b.erase(b.begin() + 10, b.begin() + 12);
             b.insert(b.begin() + 10, w.bytes().begin(), w.bytes().end());
             return b;
         }},
        {"member joint out of range",
         [] {
             TModel m = RichModel();
             // The rich project has joints 0..3, so 4 is one past the end.
             m.Konstrukcija.Stap[2].JJ = 4;
             return SerializeProject(m);
         }},
        {"member type out of range",
         [] {
             TModel m = RichModel();
             // Two member types, 0 and 1.
             m.Konstrukcija.Stap[0].BrTipaStapa = 2;
             return SerializeProject(m);
         }},
        {"load index out of range",
         [] {
             TModel m = RichModel();
             // Three loads, 0..2.
             m.Konstrukcija.Cvor[1].PridruzenoOpterecenje = {3};
             return SerializeProject(m);
         }},
        {"mass index out of range",
         [] {
             TModel m = RichModel();
             m.Konstrukcija.Stap[1].PridruzeneMase = {-1};
             return SerializeProject(m);
         }},
        {"load case out of range",
         [] {
             TModel m = RichModel();
             // Two cases, 0 and 1.
             m.Opterecenje[0].SlucajOpt = 2;
             return SerializeProject(m);
         }},
        {"huge joint count",
         [&] {
             Bytes b = good;
             const Bytes huge{4, 0xFF, 0xFF, 0xFF, 0x7F};
             // A wider tagged value replaces the two-byte joint count.
             b.erase(b.begin() + 10, b.begin() + 12);
             b.insert(b.begin() + 10, huge.begin(), huge.end());
             return b;
         }},
        {"bytes after block E",
         [&] {
             Bytes b = good;
             // One extra byte after the last block; the message counts it.
             b.push_back(0);
             return b;
         },
         "1 bytes after the end of the project at byte"},
        {"a newer block after an older layout's last one",
         [] {
             // A "VAMORA20" file followed by the blocks it does not have.
             Bytes b = SerializeProject(RichModel());
             // The signature occupies bytes 2..9, so bytes 8 and 9 are its version digits; the
             // file then claims layout 20 while carrying every later block.
             b[8] = '2';
             b[9] = '0';
             return b;
         },
         "bytes after the end of the project at byte"},
        {"string longer than any stored name",
         [] {
             TModel m = RichModel();
             // One byte more than the reader allows for any name.
             m.SlucajOpterecenja[0].Naziv = std::string(kMaxStringBytes + 1, 'A');
             return SerializeProject(m);
         },
         "load case name: string longer than"},
        {"negative combination count",
         [&] {
             Bytes b = good;
             b[17] = 0xFF;  // joints (2 bytes), members, cases, then combinations at 16..17
             return b;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenFixture f;
        // The model starts as the rich one, so leftovers from it or from a half-read would show in
        // the default check.
        f.model = RichModel();  // a damaged open must not leave a half-read or the old model
        const OpenResult r = f.open(c.bytes());
        EXPECT_FALSE(r.ok);
        // Every case passes the signature check; the failure lies in the content.
        EXPECT_TRUE(r.signatureAccepted);
        ExpectDefaultProject(f.model);
        ASSERT_EQ(f.messages.entries.size(), 1u);
        EXPECT_EQ(f.messages.entries[0].kind, MessageKind::Error);
        // The message names the file, its signature and then what is wrong.
        const std::string head = "Error during opening file!\r\n" + f.dir.file("p.vmr") +
                                 "\r\nVAMORA" + (c.bytes()[9] == '0' ? "20" : "28") + "\r\n";
        EXPECT_EQ(f.messages.last().rfind(head, 0), 0u) << f.messages.last();
        EXPECT_GT(f.messages.last().size(), head.size());
        // An empty reason always matches, since find of an empty string returns 0.
        EXPECT_NE(f.messages.last().find(c.reason), std::string::npos) << f.messages.last();
    }
}

TEST(ProjectFile, OtherNumericTagsForRealsAreAccepted) {
    OpenFixture f;
    // Tag 21 and eight bytes stand where the Extended real was; the next check shows the value
    // expected back.
    const Bytes asDouble = ReplaceFirstReal(SerializeProject(RichModel()), 0.05,
                                            {21, 0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xA9, 0x3F});
    ASSERT_TRUE(f.open(asDouble).ok) << f.messages.last();
    EXPECT_EQ(f.model.Sistem.KKontOpt, 0.05);
    // Tag 2 with a single byte, read as the integer the check below expects.
    const Bytes asInt8 = ReplaceFirstReal(SerializeProject(RichModel()), 0.05, {2, 0xFD});
    ASSERT_TRUE(f.open(asInt8).ok) << f.messages.last();
    EXPECT_EQ(f.model.Sistem.KKontOpt, -3.0);
}

TEST(ProjectFile, MissingDataFolderSettingFailsNewerLayoutsOnly) {
    OpenFixture f;
    f.settings.remove("ProgramDataDir");
    EXPECT_FALSE(f.open(SerializeProject(RichModel())).ok);
    ASSERT_EQ(f.messages.entries.size(), 2u);
    // The missing key is reported first, then the open error.
    EXPECT_EQ(f.messages.entries[0].text, "Missing RegKey: ProgramDataDir= ");
    EXPECT_EQ(f.messages.entries[1].text.rfind("Error during opening file!\r\n", 0), 0u);
    ExpectDefaultProject(f.model);
    // Layout 25 carries no catalogue block, so it opens without the data folder setting.
    EXPECT_TRUE(f.open(SerializeProjectLayout(RichModel(), 25)).ok);
}

TEST(ProjectFile, UnreadableFileReportsThePlatformError) {
    OpenFixture f;
    f.model.Konstrukcija.Cvor.push_back(TCvor(1, 2));
    EXPECT_FALSE(OpenProject(f.model, f.dir.file("absent.vmr"), f.settings, f.messages).ok);
    // The platform's own error text follows the path.
    EXPECT_EQ(f.messages.last(),
              "Cannot open file " + f.dir.file("absent.vmr") + ": No such file or directory");
    // The model is untouched when the file cannot even be opened.
    EXPECT_EQ(f.model.Konstrukcija.Cvor.size(), 1u);
}

TEST(ProjectFile, FailedSaveKeepsThePreviousFile) {
    ScratchDir dir;
    const std::string path = dir.file("keep.vmr");
    ASSERT_FALSE(WriteProject(RichModel(), path));
    const Bytes before = ReadBytes(path);
    // The folder becomes read-only: the temporary file cannot be created.
    std::filesystem::permissions(
        dir.file(""), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root ignores file permissions, so the check only runs for other users.
    if (::geteuid() != 0) {
        auto error = WriteProject(TModel{}, path);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find("Permission denied"), std::string::npos) << *error;
    }
    std::filesystem::permissions(dir.file(""), std::filesystem::perms::owner_all);
    // A target that cannot be replaced (a folder of that name) fails at the rename and leaves
    // no temporary file behind.
    std::filesystem::create_directory(dir.file("folder.vmr"));
    EXPECT_TRUE(WriteProject(TModel{}, dir.file("folder.vmr")).has_value());
    // The temporary file, named after the target with ".saving~", is removed when the rename
    // fails.
    EXPECT_FALSE(std::filesystem::exists(dir.file("folder.vmr.saving~")));
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_TRUE(WriteProject(TModel{}, dir.file("no/such/folder/x.vmr")).has_value());
    // Saving through a link replaces the linked file and keeps its permissions.
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::create_symlink(path, dir.file("link.vmr"));
    ASSERT_FALSE(WriteProject(RichModel(), dir.file("link.vmr")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.vmr")));
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Same rich model, written through the link, so the linked file holds the same bytes.
    EXPECT_EQ(ReadBytes(path), before);
    // A model the reader would refuse is not stored at all.
    TModel broken = RichModel();
    // Three joints remain, 0..2.
    broken.Konstrukcija.Cvor.pop_back();  // member 2 still ends at joint 3
    const auto error = WriteProject(broken, path);
    ASSERT_TRUE(error.has_value());
    // The writer runs the reader's range checks first and names the bad field.
    EXPECT_EQ(*error, "Cannot write file " + path +
                          ": the project cannot be stored (Stap[2].JJ: joint index 3 out of "
                          "range 0..2)");
    EXPECT_EQ(ReadBytes(path), before);
}

}  // namespace
}  // namespace vamora

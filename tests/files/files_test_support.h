/*
 * Builds the fixtures the file tests share. RichModel fills a TModel with edge-case reals,
 * non-ASCII text and cross-references between joints, members, loads, masses and cases, so round
 * trips and damage cases have real content to check. ScratchDir gives each test its own empty
 * temporary folder and deletes it afterwards, restoring owner permissions first. WriteBytes and
 * ReadBytes move whole file contents to and from byte vectors so files can be compared byte for
 * byte.
 */
#pragma once
// Shared pieces of the file tests: a project that uses every field of the file, a scratch
// folder, and byte helpers.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/model.h"

namespace vamora::testing {

/// A project that sets every value the file stores, with awkward reals and non-ASCII names.
inline TModel RichModel() {
    TModel m;
    m.Sistem.KKontOpt = 0.05;
    // TModel already holds one member type, so this one becomes index 1; the tests read it as
    // TipStapa[1] and treat a member type of 2 as out of range.
    TTipStapa ab;
    ab.NazivTipa =
        "GRED\xC4\x8C"
        "A";  // "GREDČA": one caron letter
    ab.E = 3.0e7;
    ab.A = 0.12;
    ab.I = 0.0016;
    ab.Tip = tipAB;
    TABPresjek s;
    s.Propisi = prEC;
    s.iB = 12;
    s.iC = 4;
    s.Sim = 1;
    s.Presjek = prTPresjek;
    s.b = 30.5;
    s.ZastSloj = 3.5;
    ab.ABpresjek = s;
    m.TipStapa.push_back(ab);
    m.Konstrukcija.Cvor = {TCvor(0, 0), TCvor(0, 4), TCvor(6, 4), TCvor(6, 0)};
    auto& c = m.Konstrukcija.Cvor;
    c[0].Rx = c[0].Ry = c[0].Rt = 1;
    c[3].Rx = c[3].Ry = 1;
    c[3].springRot = 1.0e5;
    // Negative zero compares equal to zero, so the round-trip test checks its sign bit to prove
    // the sign is kept.
    c[3].csRotation = -0.0;
    c[1].PridruzenoOpterecenje = {2};
    c[1].PridruzeneMase = {0};
    // The smallest denormal, a third, the largest finite double and the smallest normal double are
    // values that any rounding or range loss in the file format would change.
    c[2].X = std::numeric_limits<double>::denorm_min();
    c[2].Y = 1.0 / 3.0;
    c[2].springX = 1.7976931348623157e308;
    c[2].springY = 2.2250738585072014e-308;
    m.Konstrukcija.Stap = {TStap(0, 1, 0, 0), TStap(1, 2, 1, kReleaseMomentI),
                           TStap(2, 3, 0, kReleaseMomentJ)};
    m.Konstrukcija.Stap[1].PridruzenoOpterecenje = {0, 1};
    m.Konstrukcija.Stap[1].PridruzeneMase = {0};
    m.Konstrukcija.Stap[2].Aa1 = {12, 4};
    // Together with the default case this gives two cases, 0 and 1; SlucajOpt = 1 below refers to
    // this one, and the damage tests use 2 as out of range.
    m.SlucajOpterecenja.push_back(TSlucajOpterecenja("WIND"));
    m.KombOpterecenja.push_back({"COMB1", {1.35, 1.5}});
    TOpterecenje q;
    q.VrstaOpt = vrRasp;
    q.KoordPravac = 3;
    q.Polozaj = 2;
    q.X = q.Y = -10.0;
    q.l2 = 1;
    q.NazivOpterecenja = "Distributed";
    TOpterecenje t;
    t.VrstaOpt = vrTemp;
    t.X = 25;
    t.M = -0.1;
    t.NazivOpterecenja = "Temperature";
    TOpterecenje p;
    p.SlucajOpt = 1;
    p.KoordPravac = 1;
    p.X = 20;
    p.px = true;
    p.pt = true;
    // A 300-character name, compared in full after the round trip.
    p.NazivOpterecenja = std::string(300, 'P');
    m.Opterecenje = {q, t, p};
    TMasa mass;
    mass.NazivMase = "Point Mass";
    mass.Mx = mass.My = 12.5;
    mass.Irot = 0.25;
    m.Masa.push_back(mass);
    TDinamickoOpterecenje d;
    d.Naziv = "WIND";
    d.SlucajOpt = 1;
    d.Time = {0, 0.1, 0.2};
    d.Value = {0, 1, -0.5};
    m.DinamickoOpterecenje.push_back(d);
    m.Sistem.sHeader = {"Project \xE2\x82\xAC", ""};  // a euro sign
    m.Sistem.sHeaderAlign = 2;
    m.Sistem.BrojModova = 3;
    m.Sistem.BrTimeStep = 400;
    m.Sistem.TimeStep = 0.02;
    m.Sistem.DRatio = 0.07;
    m.Sistem.DinLoadType = 0;
    m.BetEx.fi = 2.75;
    m.BetEx.alfa = 0.9;
    // Counters are brought in line with the filled vectors; the open tests check
    // CountersConsistent afterwards.
    SyncCounters(m);
    // Three empty entries each; the round-trip test expects Tacke to come back with size 3.
    m.Tacke.assign(3, {});
    m.DinTacke.assign(3, {});
    return m;
}

/// A fresh folder under the system's temporary folder, removed at the end of the test.
class ScratchDir {
public:
    ScratchDir() {
        // Shared by every ScratchDir in the process; with the process id it keeps names distinct
        // across tests and parallel test processes.
        static std::atomic<int> counter{0};
        path_ =
            std::filesystem::temp_directory_path() /
            ("vamora-files-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Clears anything left under the same name before creating the folder.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        // A test may leave the folder read-only, so owner rights are added back before removal;
        // the error_code overloads keep the destructor from throwing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    /// The folder as a prefix with its trailing separator ("ProgramDataDir" style).
    std::string prefix() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    // Reads the whole file; a path that cannot be opened gives an empty vector.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
}

}  // namespace vamora::testing

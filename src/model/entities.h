#pragma once
// The entities of a plane-frame project: joints, members, member types, loads, load cases,
// combinations, masses, dynamic loads, concrete data and the record of the last modal run.
// Objects refer to each other only by 0-based index into the model's vectors.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/basic_types.h"

namespace vamora {

/// Kind of a static load.
enum TVrstaOpt : std::uint8_t {
    vrKonc = 0,  // point load
    vrRasp = 1,  // linearly varying distributed load
    vrPom = 2,   // support settlement
    vrTemp = 3,  // temperature load
};

/// Kind of a mass.
enum TVrstaMase : std::uint8_t {
    vrKoncM = 0,  // point mass
    vrRaspM = 1,  // distributed mass
};

/// Kind of a member-type section.
enum TTip : std::uint8_t {
    tipAB = 0,           // reinforced-concrete section described by ABpresjek
    tipProizvoljan = 1,  // general section given by A and I
};

/// Design code of a reinforced-concrete section.
enum TPropisi : std::uint8_t { prPBAB = 0, prEC = 1 };

/// Shape of a reinforced-concrete section.
enum TOblik : std::uint8_t { prPravougaoni = 0, prTPresjek = 1, prKruzni = 2 };

/// Calculation option of a reinforced-concrete section (never stored in the file).
enum TOpcije : std::uint8_t { opDimenzioniranje = 0, opGrMomenat = 1, opGrPresjecneSile = 2 };

/// Joint of the plane frame: position, restraints, springs, assigned loads and masses, results.
struct TCvor {
    double X = 0, Y = 0;  // m, Y upwards
    // Static results per result column (nodal system of the joint).
    TNiz u, v, fi;                            // m, m, rad
    TNiz ReaktSilaX, ReaktSilaY, ReaktSilaM;  // kN, kN, kNm
    // Mode-shape components per mode.
    TNiz modx, mody, modfi;
    // Dynamic displacements and reactions per time step.
    TNiz dinU, dinV, dinfi, dinRx, dinRy, dinRt;
    double csRotation = 0;                   // rad, rotation of the support axes
    double springX = 0;                      // kN/m along the (rotated) x axis; 0 = none
    double springY = 0;                      // kN/m along the (rotated) y axis
    double springRot = 0;                    // kNm/rad
    std::uint8_t Rx = 0, Ry = 0, Rt = 0;     // 1 = restrained
    std::vector<int> PridruzenoOpterecenje;  // indices into Opterecenje
    std::vector<int> PridruzeneMase;         // indices into Masa

    TCvor() = default;
    /// TCvor.Create(dX, dY): a free joint at (dX, dY).
    TCvor(double dX, double dY) : X(dX), Y(dY) {}

    /// Number of assigned loads.
    int BrOpterecenja() const { return static_cast<int>(PridruzenoOpterecenje.size()); }
    /// Number of assigned masses.
    int BrMasa() const { return static_cast<int>(PridruzeneMase.size()); }
};

/// Member of the plane frame: end joints, type, end releases, assigned loads, results.
struct TStap {
    TNizVektor6 tempF;           // fixed-end load vectors per load case
    TNizVektor6 Fres;            // end forces (section forces N,T,M at i then j) per result column
    TNizVektor6 dinFres;         // end forces per time step
    TNizVektor6 q;               // end displacements per result column
    TNizVektor6 dinq;            // end displacements per time step
    int JI = 0, JJ = 0;          // start and end joint
    std::uint8_t IndexVeza = 0;  // end-release mask (kRelease... bits)
    int BrTipaStapa = 0;         // index into TipStapa
    std::vector<int> PridruzenoOpterecenje;  // indices into Opterecenje
    std::vector<int> PridruzeneMase;         // indices into Masa
    TSipke Aa1, Aa2;                         // reinforcement of the lower and upper face

    TStap() = default;
    /// TStap.Create(CvorI, CvorJ, iTipSt, bIndVeza).
    TStap(int cvorI, int cvorJ, int iTipSt, std::uint8_t bIndVeza)
        : JI(cvorI), JJ(cvorJ), IndexVeza(bIndVeza), BrTipaStapa(iTipSt) {}

    int BrOpterecenja() const { return static_cast<int>(PridruzenoOpterecenje.size()); }
    int BrMasa() const { return static_cast<int>(PridruzeneMase.size()); }

    /// Member length in metres (joints must hold JI and JJ).
    double Len(const std::vector<TCvor>& cvor) const {
        const TCvor& a = cvor.at(static_cast<std::size_t>(JI));
        const TCvor& b = cvor.at(static_cast<std::size_t>(JJ));
        return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y));
    }
};

/// End-release bits of TStap::IndexVeza (a set bit: no force of that kind at that end).
inline constexpr std::uint8_t kReleaseAxialI = 128;
inline constexpr std::uint8_t kReleaseShearI = 64;
inline constexpr std::uint8_t kReleaseMomentI = 32;
inline constexpr std::uint8_t kReleaseAxialJ = 16;
inline constexpr std::uint8_t kReleaseShearJ = 8;
inline constexpr std::uint8_t kReleaseMomentJ = 4;
/// Release bit of local degree of freedom d (0..5).
inline constexpr std::uint8_t kReleaseBit[6] = {128, 64, 32, 16, 8, 4};

/// Reinforced-concrete section of a member type (dimensions in cm).
struct TABPresjek {
    double b = 40, b0 = 20, h = 60, h0 = 15;  // cm
    double d1 = 5, d2 = 5;                    // cm, reinforcement distances from the faces
    double ZastSloj = 4;                      // cm, concrete cover
    TPropisi Propisi = prPBAB;
    TOblik Presjek = prPravougaoni;
    TOpcije Opcije = opDimenzioniranje;
    std::int32_t iB = 0;   // concrete class index in the catalogue
    std::int32_t iC = 0;   // steel grade index in the catalogue
    std::int32_t Sim = 0;  // 1 = symmetric reinforcement
};

/// Member type: material and section.
struct TTipStapa {
    std::string NazivTipa = "TYPE1";  // upper case, at most 20 characters
    double E = 200000000.0;           // kN/m2
    double alpha = 0.000012;          // 1/K
    double A = 0.01;                  // m2
    double I = 0.0001;                // m4
    TTip Tip = tipProizvoljan;
    std::optional<TABPresjek> ABpresjek;  // present only when Tip == tipAB
};

/// Additional concrete data of the project.
struct TBetEx {
    double fi = 2.5, hi = 0.8, ecs = 0.0003, ast = 0.8, b1 = 1.0, b2 = 0.5, Pd = 0.8;
    double gamaC = 1.5, gamaS = 1.15, alfa = 0.85;
};

/// Static load definition; joints and members refer to it by index.
struct TOpterecenje {
    TVrstaOpt VrstaOpt = vrKonc;
    int KoordPravac = 0;                      // direction / coordinate-system code
    int Polozaj = 0;                          // 0 absolute, 1 relative, 2 on member
    int SlucajOpt = 0;                        // index of the load case
    bool px = false, py = false, pt = false;  // settlement: prescribed components
    double X = 0, Y = 0, M = 0;               // values (meaning by kind)
    double l1 = 0, l2 = 0;                    // positions a and b
    std::string NazivOpterecenja;
};

/// Load case.
struct TSlucajOpterecenja {
    std::string Naziv;
    TSlucajOpterecenja() = default;
    explicit TSlucajOpterecenja(std::string naz) : Naziv(std::move(naz)) {}
};

/// Load combination: one factor per load case.
struct TKombOpterecenja {
    std::string Naziv = "COMB1";
    std::vector<double> KoefSig = {1.0};
};

/// Mass definition (tonnes, t m2).
struct TMasa {
    std::string NazivMase;
    int Polozaj = 0;  // 0 absolute, 1 relative
    TVrstaMase VrstaMase = vrKoncM;
    double Mx = 0, My = 0;  // t
    double Irot = 0;        // t m2
    double l1 = 0, l2 = 0;
};

/// Dynamic load: a time function applied to the loads of one load case (or a ground motion).
struct TDinamickoOpterecenje {
    std::string Naziv;          // name of the load case it uses
    int SlucajOpt = 0;          // index of the static load case
    std::vector<double> Time;   // s
    std::vector<double> Value;  // function value at Time[k]
};

/// Record of the last modal analysis.
struct TModalResults {
    std::int32_t Iterations = 0;
    std::int32_t MFoundModes = 0;
    std::int32_t BrDodMod = 0;
    std::int32_t SSKMASA = 0;
    double MaxError = 0;
    std::vector<double> VALUES;  // eigenvalues omega^2 (1/s2)
    std::vector<double> M0;
    std::vector<double> K0;
};

/// Container of joints and members.
struct TKonstrukcija {
    std::vector<TCvor> Cvor;
    std::vector<TStap> Stap;
};

}  // namespace vamora

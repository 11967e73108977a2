// The input-data listing of the report: joints, members, sections, loads, load cases,
// combinations, masses and dynamic loads, in the display units of the project.

#include <algorithm>
#include <string>

#include "model/units.h"
#include "report/number_text.h"
#include "report/report_text.h"
#include "report/text_common.h"

namespace vamora {

namespace {

// Writes each input section as lines into `t`, converting stored values by the project's unit
// factors fL, fF and fM. `sep` is the decimal separator of every number it writes.
struct InputWriter {
    TextLines& t;
    const TModel& m;
    char sep;
    double fL, fF, fM;

    std::string fixed(double v, int p, int d) const { return FixedText(v, p, d, sep); }

    // An out-of-range load case index prints as an empty name.
    std::string caseName(int i) const {
        if (i < 0 || i >= static_cast<int>(m.SlucajOpterecenja.size())) return "";
        return m.SlucajOpterecenja[static_cast<std::size_t>(i)].Naziv;
    }

    // A tab and an entry number, the start of every numbered line. Built by appending rather
    // than as "\t" + std::to_string(i): GCC 12 at -O3 reports a false -Wrestrict overlap for
    // the literal-plus-temporary form.
    static std::string numbered(std::size_t i) {
        std::string out = "\t";
        out += std::to_string(i);
        return out;
    }

    // Joins with a comma and a blank: {2, 5, 7} gives "2, 5, 7", and an empty list gives an empty
    // string.
    static std::string joinIndices(const std::vector<int>& indices) {
        std::string out;
        for (std::size_t i = 0; i < indices.size(); ++i) {
            if (i > 0) out += ", ";
            out += std::to_string(indices[i]);
        }
        return out;
    }

    // Translational springs show in force per length and rotational springs in moment units. The
    // coordinate-system rotation is stored in radians and shown in degrees. Example in kN-cm: X =
    // 2.5 m prints 250.000, and a spring of 1000 kN/m prints 1.000e+01.
    void joints() {
        t.line("Coordinates of joints/supports");
        t.line(FormatText(
            "%10s    %10s   %10s   %5s   %5s   %5s   %10s   %10s   %10s   %10s",
            {"Joint", "X", "Y", "Rx", "Ry", "Rt", "SPRING.X", "SPRING.Y", "SPRING.ROT", "CS.ROT"},
            sep));
        const auto& cvor = m.Konstrukcija.Cvor;
        for (std::size_t j = 0; j < cvor.size(); ++j) {
            const TCvor& c = cvor[j];
            t.line(FormatText(
                "%10d    %10.3f   %10.3f   %5d   %5d   %5d   %10.3e   %10.3e   %10.3e   %10.2f",
                {static_cast<int>(j), c.X * fL, c.Y * fL, static_cast<int>(c.Rx),
                 static_cast<int>(c.Ry), static_cast<int>(c.Rt), c.springX * fF / fL,
                 c.springY * fF / fL, c.springRot * fM, c.csRotation * kDegPerRad},
                sep));
        }
        t.line();
        t.line();
    }

    void members() {
        t.line("Members");
        t.line("\tMember\tJoint I\tJoint J\tType\tReleases");
        const auto& stap = m.Konstrukcija.Stap;
        for (std::size_t i = 0; i < stap.size(); ++i) {
            const TStap& s = stap[i];
            std::string releases;
            bool released = false;
            // Each release bit that is set prints as 0 and each clear one as 1, in kReleaseBit
            // order; any set bit adds NOT FIXED.
            for (std::uint8_t bit : kReleaseBit) {
                const bool set = (s.IndexVeza & bit) != 0;
                releases += set ? '0' : '1';
                released = released || set;
            }
            // A member whose type index falls outside the type table prints an empty type name.
            const bool typeOk =
                s.BrTipaStapa >= 0 && s.BrTipaStapa < static_cast<int>(m.TipStapa.size());
            const std::string type =
                typeOk ? m.TipStapa[static_cast<std::size_t>(s.BrTipaStapa)].NazivTipa : "";
            t.line(numbered(i) + ": \t" + std::to_string(s.JI) + "\t" + std::to_string(s.JJ) +
                   "\t" + type + "\t" + releases + (released ? "\tNOT FIXED" : ""));
        }
        t.line();
        t.line();
    }

    void sections() {
        t.line("Cross Sections");
        for (std::size_t i = 0; i < m.TipStapa.size(); ++i) {
            const TTipStapa& tip = m.TipStapa[i];
            t.line(numbered(i) + ": " + tip.NazivTipa);
            // Area converts by fL squared, inertia by fL to the fourth, and the modulus by fF over
            // fL squared; the thermal coefficient alpha is printed as stored.
            t.line("\t\tA= " + ExponentText(tip.A * fL * fL, 4, 2, sep));
            t.line("\t\tI= " + ExponentText(tip.I * fL * fL * fL * fL, 4, 2, sep));
            t.line("\t\tE= " + fixed(tip.E * fF / (fL * fL), 12, 2));
            t.line("\t\talpha= " + ExponentText(tip.alpha, 2, 2, sep));
            t.line();
        }
        t.line();
        t.line();
    }

    void load(int i, const TOpterecenje& o) {
        static const char* const kKind[4] = {": Point Load ", ": Distributed Load ",
                                             ": Support Settlement ", ": Temperature "};
        const int kind = static_cast<int>(o.VrstaOpt);
        // The load kind picks its title; a kind outside the four titles prints only the colon.
        t.line(numbered(i) + (kind >= 0 && kind < 4 ? kKind[kind] : ": "));
        t.line("\t\tLoad Case: " + caseName(o.SlucajOpt));
        t.line("\t\tLoad Name: " + o.NazivOpterecenja);
        const double lf = o.Polozaj == 0 ? fL : 1.0;  // a relative position has no unit
        switch (o.VrstaOpt) {
            case vrKonc:
                // For a point load, a nonzero direction code means global axes.
                t.line(o.KoordPravac != 0 ? "\t\tCoordinate System: Global"
                                          : "\t\tCoordinate System: Local");
                t.line("\t\ta= " + fixed(o.l1 * lf, 12, 2) +
                       (o.Polozaj != 0 ? "\t Relative from Joint I" : "\t Absolute from Joint I"));
                t.line("\t\tForce X= " + fixed(o.X * fF, 12, 2));
                t.line("\t\tForce Y= " + fixed(o.Y * fF, 12, 2));
                t.line("\t\tMoment M= " + fixed(o.M * fM, 12, 2));
                t.line();
                break;
            case vrRasp: {
                static const char* const kDirection[6] = {"Local X",
                                                          "Local Y",
                                                          "Global X",
                                                          "Global Y",
                                                          "Global X Projection",
                                                          "Global Y Projection"};
                static const char* const kPosition[3] = {
                    "\t Absolute from Joint I", "\t Relative from Joint I", "\t On Member"};
                // Direction and position codes outside their tables print empty text after their
                // labels instead of indexing past the tables.
                const bool dirOk = o.KoordPravac >= 0 && o.KoordPravac < 6;
                const bool posOk = o.Polozaj >= 0 && o.Polozaj < 3;
                t.line(std::string("\t\tCoordinate System: ") +
                       (dirOk ? kDirection[o.KoordPravac] : ""));
                // Only position code 0 (absolute) scales a and b by fL; relative and on-member
                // positions print as stored.
                t.line("\t\ta= " + fixed(o.l1 * lf, 12, 2));
                t.line("\t\tb= " + fixed(o.l2 * lf, 12, 2) + (posOk ? kPosition[o.Polozaj] : ""));
                // p1 and p2 are intensities, so they convert by fF / fL.
                t.line("\t\tp1= " + fixed(o.X * fF / fL, 12, 2));
                t.line("\t\tp2= " + fixed(o.Y * fF / fL, 12, 2));
                t.line();
                break;
            }
            // Only the settlement directions flagged px, py and pt are listed. Displacements
            // convert by fL, while the rotation fi is printed as stored. The entry ends with two
            // empty lines instead of one.
            case vrPom:
                if (o.px) t.line("\t\tX= " + fixed(o.X * fL, 12, 3));
                if (o.py) t.line("\t\tY= " + fixed(o.Y * fL, 12, 3));
                if (o.pt) t.line("\t\tfi= " + fixed(o.M, 12, 3));
                t.line();
                t.line();
                break;
            case vrTemp:
                // Temperature and its gradient take no unit factor.
                t.line("\t\tto= " + fixed(o.X, 12, 2));
                t.line("\t\tdt/h= " + fixed(o.M, 12, 2));
                t.line();
                break;
            default:
                // An unknown load kind gets only the closing empty line.
                t.line();
                break;
        }
    }

    void loads() {
        t.line("Load");
        for (std::size_t i = 0; i < m.Opterecenje.size(); ++i)
            load(static_cast<int>(i), m.Opterecenje[i]);

        t.line("Load Applied on Joints");
        t.line("\tJoint\tApplied Loads");
        const auto& cvor = m.Konstrukcija.Cvor;
        // Only joints with at least one assigned load are listed, each with its load indices.
        for (std::size_t j = 0; j < cvor.size(); ++j)
            if (!cvor[j].PridruzenoOpterecenje.empty())
                t.line(numbered(j) + ": \t" + joinIndices(cvor[j].PridruzenoOpterecenje));
        t.line();
        t.line();
        t.line("Load Applied on Members");
        t.line("\tMember\tApplied Loads");
        const auto& stap = m.Konstrukcija.Stap;
        // Members are listed the same way, skipping those with no load.
        for (std::size_t i = 0; i < stap.size(); ++i)
            if (!stap[i].PridruzenoOpterecenje.empty())
                t.line(numbered(i) + ": \t" + joinIndices(stap[i].PridruzenoOpterecenje));
        t.line();
        t.line();
    }

    void casesAndCombinations() {
        t.line("Load Cases");
        for (std::size_t i = 0; i < m.SlucajOpterecenja.size(); ++i)
            t.line(numbered(i) + ": " + m.SlucajOpterecenja[i].Naziv);
        t.line();
        t.line();
        t.line("Load Combinations");
        for (std::size_t i = 0; i < m.KombOpterecenja.size(); ++i)
            t.line(numbered(i) + ": " + m.KombOpterecenja[i].Naziv + " = " +
                   CombinationFactorList(m, static_cast<int>(i), sep));
        t.line();
        t.line();
    }

    void masses() {
        t.line("Masses");
        for (std::size_t i = 0; i < m.Masa.size(); ++i) {
            const TMasa& mass = m.Masa[i];
            // Any kind other than point mass is listed as a distributed mass, with only its name.
            const bool point = mass.VrstaMase == vrKoncM;
            t.line(numbered(i) + (point ? ": Point Mass " : ": Distributed Mass "));
            t.line("\t\tMass Name: " + mass.NazivMase);
            if (point) {
                // The mass position and values are printed as stored, with no unit factor.
                t.line(
                    "\t\ta= " + fixed(mass.l1, 12, 2) +
                    (mass.Polozaj != 0 ? "\t Relative from Joint I" : "\t Absolute from Joint I"));
                t.line("\t\tMass X= " + fixed(mass.Mx, 12, 2));
                t.line("\t\tMass Y= " + fixed(mass.My, 12, 2));
                t.line("\t\tMoment Irot= " + fixed(mass.Irot, 12, 2));
            }
        }
        t.line();
        t.line();
        t.line("Masses Applied on Joints");
        t.line("\tJoint\tApplied Masses");
        const auto& cvor = m.Konstrukcija.Cvor;
        // Joints without assigned masses are left out.
        for (std::size_t j = 0; j < cvor.size(); ++j)
            if (!cvor[j].PridruzeneMase.empty())
                t.line(numbered(j) + ": \t" + joinIndices(cvor[j].PridruzeneMase));
        t.line();
        t.line();
    }

    void dynamicLoads() {
        // Without dynamic loads the whole section is left out, title included.
        if (m.DinamickoOpterecenje.empty()) return;
        t.line("Applied Dynamic Loads");
        t.line();
        t.line(std::string("\tDynamic Load Type: ") +
               (m.Sistem.DinLoadType != 0 ? "Ground Acceleration" : "Load"));
        t.line();
        for (std::size_t i = 0; i < m.DinamickoOpterecenje.size(); ++i) {
            const TDinamickoOpterecenje& d = m.DinamickoOpterecenje[i];
            t.line(numbered(i) + "  " + d.Naziv);
            t.line("\t\tTime History Function: ");
            t.line("\t\tTime\tValue");
            // Only as many points as both the Time and Value arrays hold are printed, so the extra
            // entries of a longer array are left out.
            const std::size_t n = std::min(d.Time.size(), d.Value.size());
            for (std::size_t p = 0; p < n; ++p)
                t.line("\t\t" + fixed(d.Time[p], 8, 3) + "\t" + fixed(d.Value[p], 8, 5));
        }
        // One empty line after the last function closes the listing (the functions follow each
        // other directly, as the masses do).
        t.line();
    }
};

}  // namespace

std::string InputDataText(const TModel& m, char decimalSeparator) {
    std::string out;
    TextLines t(out);
    // The unit factors are taken once from Sistem.Jedinice, and an index outside 0..3 gives
    // factors of 1; the sections then follow in a fixed order under a rule line and title.
    const int units = m.Sistem.Jedinice;
    InputWriter w{t,
                  m,
                  decimalSeparator,
                  LengthUnitFactor(units),
                  ForceUnitFactor(units),
                  MomentUnitFactor(units)};
    t.line(RuleLine('_'));
    t.line("Input Data ");
    t.line();
    w.joints();
    w.members();
    w.sections();
    w.loads();
    w.casesAndCombinations();
    w.masses();
    w.dynamicLoads();
    return out;
}

}  // namespace vamora

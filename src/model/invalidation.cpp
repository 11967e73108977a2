/*
 * Keeps the three result flags of TSistem in step with the arrays they cover: each setter stores
 * its flag and, on false, empties the matching results. Static invalidation always takes the
 * dynamic results with it and takes the modal ones on request. MarkEdited chooses which of these
 * run from the kind of edit.
 */
#include "model/invalidation.h"

namespace vamora {

void PostaviPromjenjeno(TModel& m, bool Omoguceno, bool SetModal) {
    m.Sistem.ProracunatSistem = Omoguceno;
    // With true only the flags change, and no arrays are touched.
    if (!Omoguceno) {
        for (TTackeNaStapu& t : m.Tacke)
            t.clear();
        for (TCvor& c : m.Konstrukcija.Cvor) {
            c.u.clear();
            c.v.clear();
            c.fi.clear();
            c.ReaktSilaX.clear();
            c.ReaktSilaY.clear();
            c.ReaktSilaM.clear();
        }
        for (TStap& s : m.Konstrukcija.Stap) {
            s.tempF.clear();
            s.Fres.clear();
            s.q.clear();
        }
    }
    if (SetModal) PostaviPromjenjenoModal(m, Omoguceno);
    // Dynamic results are dropped whenever static ones are, whatever SetModal says.
    if (!Omoguceno) Din_PostaviPromjenjeno(m, false);
}

void PostaviPromjenjenoModal(TModel& m, bool Omoguceno) {
    m.Sistem.ProracunatModalSistem = Omoguceno;
    if (Omoguceno) return;
    m.ModalResults.reset();
    for (TCvor& c : m.Konstrukcija.Cvor) {
        c.modx.clear();
        c.mody.clear();
        c.modfi.clear();
    }
}

void Din_PostaviPromjenjeno(TModel& m, bool Omoguceno) {
    m.Sistem.ProracunatDinSistem = Omoguceno;
    if (Omoguceno) return;
    for (TTackeNaStapu& t : m.DinTacke)
        t.clear();
    for (TCvor& c : m.Konstrukcija.Cvor) {
        c.dinU.clear();
        c.dinV.clear();
        c.dinfi.clear();
        c.dinRx.clear();
        c.dinRy.clear();
        c.dinRt.clear();
    }
    for (TStap& s : m.Konstrukcija.Stap) {
        s.dinFres.clear();
        s.dinq.clear();
    }
}

void MarkEdited(TModel& m, EditKind kind, bool setChanged) {
    switch (kind) {
        case EditKind::Structure:
            PostaviPromjenjeno(m, false, true);
            break;
        case EditKind::Loads:
            // SetModal is false here, so a load edit leaves the modal results current.
            PostaviPromjenjeno(m, false, false);
            break;
        case EditKind::Masses:
        case EditKind::ModeCount:
            // The time history is a superposition of the modes, so it goes with them.
            PostaviPromjenjenoModal(m, false);
            Din_PostaviPromjenjeno(m, false);
            break;
        case EditKind::DynamicLoads:
        case EditKind::TimeStepping:
            Din_PostaviPromjenjeno(m, false);
            break;
        // Nothing is cleared; only the changed mark below applies.
        case EditKind::NoResults:
            break;
    }
    if (setChanged) m.Sistem.Promjenjen = true;
}

}  // namespace vamora

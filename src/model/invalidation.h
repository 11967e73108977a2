#pragma once
// Discarding results that an edit made stale. Three flags of TSistem say which results are
// current; these routines are the only place that clears them and frees what they covered.
// The window reacts to the flags afterwards (menus, selectors, repaint).

#include "model/model.h"

namespace vamora {

/// Static results: ProracunatSistem := Omoguceno ("enabled": results current). With false the
/// static diagram points and every joint's and member's static result arrays are emptied, and the
/// dynamic results go too. With SetModal the modal results follow Omoguceno as well.
void PostaviPromjenjeno(TModel& m, bool Omoguceno, bool SetModal);

/// Modal results: ProracunatModalSistem := Omoguceno; with false ModalResults is freed and
/// every joint's mode-shape arrays are emptied.
void PostaviPromjenjenoModal(TModel& m, bool Omoguceno);

/// Dynamic results: ProracunatDinSistem := Omoguceno; with false the dynamic diagram points and
/// every joint's and member's time-history arrays are emptied.
void Din_PostaviPromjenjeno(TModel& m, bool Omoguceno);

/// What an edit touched, which decides the results it makes stale.
enum class EditKind {
    Structure,     // joints, supports, springs, members, releases, member types: all results
    Loads,         // static loads, cases, combinations: static and dynamic results
    Masses,        // mass assignments: modal and dynamic results
    DynamicLoads,  // dynamic loads and their type: dynamic results
    ModeCount,     // the number of modes to find: modal and dynamic results
    TimeStepping,  // time step, number of steps, damping ratio: dynamic results
    NoResults,     // saved with the project but read by no analysis (report header, a member
                   // type no member uses): the project is marked, every result stays
};

/// Clears the results an edit of this kind makes stale and, with `setChanged`, marks the
/// project as having unsaved changes. Every edit of the model ends here, so that New, Open and
/// Exit know to ask before discarding it.
void MarkEdited(TModel& m, EditKind kind, bool setChanged = true);

}  // namespace vamora

#pragma once
// Project-wide settings, counters, analysis flags and the selection.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vamora {

/// Settings, counters, analysis flags and selection of the project.
struct TSistem {
    // Counters (kept equal to the sizes of the model's vectors by the editing operations).
    int BrojOpterecenja = 0;   // static loads
    int BrojDinOpt = 0;        // dynamic loads
    int BrojMasa = 0;          // masses
    int BrojModova = 4;        // modes the modal analysis is to find
    int BrojSlucajevaOpt = 0;  // load cases (>= 1 in a valid project)
    int BrojKombOpt = 0;       // combinations
    int BrojTipova = 0;        // member types (>= 1 in a valid project)
    int BrTacNaSt = 4;         // diagram divisions per member, 4..20
    int BrAnSl = 0;            // static result columns = cases + combinations
    int BrTimeStep = 100;      // time steps of the time history
    int DinLoadType = 0;       // 0 "Load", 1 "Acceleration"
    // Drawing scales.
    double KKontOpt = 1.0, KKontMase = 1.0, KDef = 1.0;
    double KDijM = 1.0, KDijT = 1.0, KDijN = 1.0;
    double KMod = 1.0, KModRot = 1.0;
    double TimeStep = 0.1;  // s
    double DRatio = 0.05;   // damping ratio
    bool PrStaticOK = true, PrModalOK = true, PrDynaOK = true;
    bool ProracunatSistem = false;       // static results current
    bool ProracunatModalSistem = false;  // modal results current
    bool ProracunatDinSistem = false;    // dynamic results current
    std::string sFajlBeton, sFajlCelik;  // catalogue files extracted from the last project
    std::array<std::string, 2> sHeader;  // report header lines
    std::int32_t sHeaderAlign = 1;       // 1, 2 or 3
    std::int32_t Jedinice = 0;           // display unit system 0..3
    bool Promjenjen = false;             // unsaved changes
    std::string Path;                    // project file, empty when never saved
    std::int32_t iCurrentCvor = -1;
    std::int32_t iCurrentStap = -1;
    std::vector<std::int32_t> OznacenStap;  // selected members, in order of selection
    std::vector<std::int32_t> OznacenCvor;  // selected joints, in order of selection

    // Joint selection.
    void SelectCvor(int iCvor);
    void DeselectCvor(int iCvor);
    bool SelectedCvor(int iCvor) const;
    void ChangeStateCvor(int iCvor);
    void DeselectAllCvor();
    /// After joint iCvor was deleted: later indices move down, iCvor itself becomes -1.
    void RedNumbCvor(int iCvor);

    // Member selection (same rules on OznacenStap).
    void SelectStap(int iStap);
    void DeselectStap(int iStap);
    bool SelectedStap(int iStap) const;
    void ChangeStateStap(int iStap);
    void DeselectAllStap();
    void RedNumbStap(int iStap);
};

}  // namespace vamora

#pragma once
// What the selection dialog keeps from one use to the next: its row table, the options the user
// chose for each kind, the rubrics that were open, and the flags and figures of the last build.
// Its owner hands it in: the program makes one for its selection dialog, a test one of its own,
// so two states never see each other's rows, options or open rubrics. The program puts the
// per-kind options back to their defaults before each base load (ReinitialiserOptionsSelection,
// called from start-up).

#include "platform/rtl/Possede.h"
#include "rules/selection/TypesSelection.h"

#include <array>
#include <cstdint>
#include <memory>
#include <set>

namespace orv {

class TXiSelection;

struct TEtatSelection
{
    TEtatSelection();
    ~TEtatSelection();

    // Frees the row table and makes a new empty one.
    TXiSelection& RecreerTable();
    TXiSelection& Table() { return *XiSelection; }

    Possede<TXiSelection> XiSelection;
    TypeOptionsSelectionParGenre OptionsSelectionParGenre;
    std::set<uint32_t> RubriquesOuvertes;
    bool AucuneRessourceLibre = true;
    bool RappelerFicheSelection = false;
    uint32_t NombreRubriquesCreees = 0;
    // The rubrics of the last build: -1 letters, 0 none, else the family sorted by.
    int64_t FamilleDuTri = 0;
    std::array<uint32_t, 53> ExcedentsEffectifSemaines{};
};

// The defaults of the 13 per-kind records.
void InitialiserOptionsSelectionParGenre(TypeOptionsSelectionParGenre& AOptions);
// Puts the state's per-kind records back to their defaults and forgets the open rubrics.
void ReinitialiserOptionsSelection(TEtatSelection& AEtat);

} // namespace orv

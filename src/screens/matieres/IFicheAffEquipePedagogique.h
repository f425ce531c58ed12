#pragma once
// IFicheAffEquipePedagogique: what the printed team lists and the mail merges read of the teaching
// team screen shown: its list, whether it covers the whole year, and the teachers of its
// selected lines. Asked of the display's frame by QueryInterface.
//
// Threads: the user-interface thread only.

#include "core/objet/Interface.h"

#include <cstdint>
#include <vector>

namespace orv {

class TSXSkinListe;

struct IFicheAffEquipePedagogique : virtual IInterface
{
    ORV_INTERFACE("{3387159A-77F6-4D72-9B3B-12B370F18953}")
    virtual TSXSkinListe* ListeEquipe() = 0;
    // True: the whole year; false: the user's working weeks.
    virtual bool EquipeComplete() = 0;
    // The teachers of the selected lines, in selection order.
    virtual std::vector<uint32_t> ProfesseursSelectionnes() = 0;
};

} // namespace orv

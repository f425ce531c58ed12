#pragma once
// The extraction module as the Extract menu reaches it.

#include "display/menus/commandes/TypesCommandesMenus.h"

namespace orv {

class IExtractionMenus
{
public:
    virtual ~IExtractionMenus() = default;
    virtual void OuvrirDialogue(TypeDialogueExtraction ADialogue) = 0;
    // AMode: 0 all, 1 the selection, 2 remove it, 3 add it, 4 by presence.
    virtual void Extraire(TypeCibleExtraction ACible, int32_t AMode) = 0;
    // AMode: 0 replace, 1 add, 2 remove.
    virtual void ExtraireCours(TypeSourceCoursExtraits ASource, int32_t AMode) = 0;
    virtual void ExtraireElevesPresents() = 0;
    virtual void ExtraireEnseignantsMaxT1(bool AParCycle) = 0;
    // Resources of the selected courses, or of the selected service lines.
    virtual void ExtraireRessourcesDeSelection(bool ALignesServices) = 0;
    virtual void ExtraireRessourcesOccupeesPlusDe100() = 0;
    virtual void NommerFamille(int32_t ANumero) = 0;
    // 5: the unplaced courses.
    virtual void ChoisirFamille(int32_t ANumero) = 0;
};

} // namespace orv

#pragma once
// What the list print panels ask of the column manager of a list print: it defines the columns
// of the columns panel, copies their order and widths into its saved column infos when they
// change on screen, sorts, and answers the transfer control in which the user chooses and
// orders the printed columns.

#include "core/objet/Interface.h"

#include <cstdint>

namespace orv {

struct IGestionnaireColonnes : virtual IInterface
{
    ORV_INTERFACE("{5A477DBE-4F21-4FBA-A7F6-249F117F7B4D}")

    // The order, widths or page width on screen changed.
    virtual void ActualiserStructureInfosColonnes() = 0;
    // A column was moved: the transfer control is refilled in the new order.
    virtual void ActualiserSelectionColonnes() = 0;
    // The user changed sort levels in the titles (bit 1 << n for level n).
    virtual void TrierColonnes(uint8_t ATrisChanges) = 0;
    // The transfer control's down and up buttons moved an element.
    virtual void SelectionClickBoutonBas(uint32_t ANouvelElementInf, uint32_t ANouvelElementSup) = 0;
    virtual void SelectionClickBoutonHaut(uint32_t ANouvelElementInf, uint32_t ANouvelElementSup) = 0;
    virtual bool SelectionSurAutoriserBoutonBas() = 0;
    virtual bool SelectionSurAutoriserBoutonHaut() = 0;
    // The set of chosen columns changed.
    virtual void SelectionColonnesChange() = 0;
    // May this element pass from one side of the transfer control to the other?
    virtual bool SelectionColonnesSurRequetePassage(uint32_t AElement) = 0;

protected:
    ~IGestionnaireColonnes() = default;
};

} // namespace orv

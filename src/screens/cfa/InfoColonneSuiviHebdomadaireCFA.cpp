/*
 * Joins a column of the weekly follow-up lists to the callbacks its screen supplied. Data and
 * title cells take one shared drawing path that differs only by a flag, and edits take a second
 * path. Both copy the call's arguments into a parameter record, let the screen work on it, then
 * copy the results back to the caller.
 */
#include "screens/cfa/InfoColonneSuiviHebdomadaireCFA.h"

#include "controls/listes/OzMStringList.h"

#include <QString>

#include <utility>

namespace orv {

TInfoColonneSuiviHebdomadaireCFA::TInfoColonneSuiviHebdomadaireCFA(TypeColonneSuiviCFA AGenre, int32_t ALargeur,
                                                                   bool AEditable, TRappelsColonneSuiviCFA ARappels)
    : TInfoColonneOVClientGraphique(QString::fromUtf16(DefinitionColonneSuiviCFA(AGenre).Nom), ALargeur),
      FGenre(AGenre), FRappels(std::move(ARappels))
{
    Editable = AEditable;
}

void TInfoColonneSuiviHebdomadaireCFA::Dessiner(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState,
                                                bool ATitre)
{
    // Without a list canvas or a drawing callback the cell stays unpainted and ARect keeps its
    // value.
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas || !FRappels.Dessiner)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    FRappels.Dessiner(*this, *canevas, cellule, ATitre);
    // The screen may have changed the record, so the rectangle goes back to the caller only after
    // the callback.
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneSuiviHebdomadaireCFA::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect,
                                                       TListOzMDrawState AState)
{
    Dessiner(ACol, ARow, ARect, AState, false);
}

void TInfoColonneSuiviHebdomadaireCFA::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                            TListOzMDrawState AState)
{
    Dessiner(ACol, ARow, ARect, AState, true);
}

void TInfoColonneSuiviHebdomadaireCFA::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                                 TypeToucheDeValidation& AToucheFinale,
                                                                 bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
    // A read-only column, or one without an edit callback, ends the editing here instead of
    // letting it move on to the next cell.
    if (Editable && FRappels.Editer)
        FRappels.Editer(ACol, ARow, edition.ToucheFinale, edition.ContinuerEdition);
    else
        edition.ContinuerEdition = false;
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
}

} // namespace orv

// Named columns and the columns drawn and edited through functions.

#include "controls/listes/InfoColonne.h"

namespace orv {

TInfoColonne::TInfoColonne(const QString& ANom, int32_t ALargeur, const QString& ADefaultHintCelluleTitre)
    : DefaultHint(ADefaultHintCelluleTitre), Nom(ANom), Largeur(ALargeur)
{
}

TInfoColonne::TInfoColonne(const QString& ANom, int32_t ALargeur, int32_t ALargeurMM, const QString& ADefaultHintCelluleTitre)
    : DefaultHint(ADefaultHintCelluleTitre), Nom(ANom), Largeur(ALargeur), LargeurMM(ALargeurMM)
{
}

void TInfoColonneCallbacks::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    if (ProcedureDrawCell)
        ProcedureDrawCell(OzmStringList, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    if (ProcedureDrawCellTitre)
        ProcedureDrawCellTitre(OzmStringList, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    if (ProcedureDrawCellCreation)
        ProcedureDrawCellCreation(OzmStringList, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                      bool& AContinuer)
{
    if (ProcedureEdition)
        ProcedureEdition(OzmStringList, ACol, ARow, AToucheFinale, AContinuer);
}

} // namespace orv

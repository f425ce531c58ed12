/*
 * Makes the columns of the label list thin go-betweens: each keeps which word it stands for and
 * passes drawing and input to the page, adding itself or its plural flag to the call.
 */
#include "screens/parametres/traduction/InfoColonneOVParamModifTraduction.h"

#include "screens/parametres/traduction/FicheParametreModificationTraduction.h"

namespace orv {

// The role comes from the name alone: "NewSingulier" gives custom and singular, "OldPluriel"
// default and plural. The page is held by reference, so a column must not be used after it.
TInfoColonneOVParamModifTraduction::TInfoColonneOVParamModifTraduction(TFicheParametreModificationTraduction& AFiche,
                                                                       const QString& ANom, const QString& AHint,
                                                                       bool AEditable, int32_t ALargeur)
    : TSXInfoColonneClientGraphique(ANom, ALargeur, AHint), FFiche(AFiche),
      FNouveau(ANom.startsWith(QLatin1String("New"))), FPluriel(ANom.endsWith(QLatin1String("Pluriel")))
{
    Editable = AEditable;
}

void TInfoColonneOVParamModifTraduction::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect,
                                                         TListOzMDrawState AEtat)
{
    FFiche.DessinerCellule(*this, ACol, ARow, ARect, AEtat);
}

void TInfoColonneOVParamModifTraduction::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                              TListOzMDrawState)
{
    FFiche.DessinerCelluleTitre(*this, ACol, ARow, ARect);
}

void TInfoColonneOVParamModifTraduction::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                                   TypeToucheDeValidation& AToucheFinale,
                                                                   bool& AContinuerEdition)
{
    // One word at a time: the input never moves on to another cell.
    AContinuerEdition = false;
    // A default column opens no input and leaves AToucheFinale as it came.
    if (FNouveau)
        FFiche.EditerLibelle(ACol, ARow, FPluriel, AToucheFinale);
}

} // namespace orv

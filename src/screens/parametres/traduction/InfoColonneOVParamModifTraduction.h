#pragma once
// TInfoColonneOVParamModifTraduction: a column of the label customisation list. "OldSingulier"
// and "OldPluriel" show the default word (read only), "NewSingulier" and "NewPluriel" the
// custom word, typed in place. The title rows read "Singulier" / "Pluriel" over each pair and
// "Par défaut" / "Personnalisé" over each column. Drawing and editing go back to the page.
//
// Threads: the user-interface thread only.

#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"

#include <QString>

#include <cstdint>

namespace orv {

class TFicheParametreModificationTraduction;

class TInfoColonneOVParamModifTraduction : public TSXInfoColonneClientGraphique
{
public:
    TInfoColonneOVParamModifTraduction(TFicheParametreModificationTraduction& AFiche, const QString& ANom,
                                       const QString& AHint, bool AEditable, int32_t ALargeur);

    // A "New" column: the custom words.
    bool Nouveau() const { return FNouveau; }
    // A plural column.
    bool Pluriel() const { return FPluriel; }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

private:
    TFicheParametreModificationTraduction& FFiche;
    bool FNouveau = false;
    bool FPluriel = false;
};

} // namespace orv

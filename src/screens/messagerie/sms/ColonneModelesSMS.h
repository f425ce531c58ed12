#pragma once
// TColonneModelesSMS: the one column of the SMS dialog's template list: a recipient kind's title
// in bold across its line on the skin's second medium colour, a category's on its clear colour,
// and each template's label. Nothing is edited in it.
//
//   liste.AjouterColonne(FairePossede<TColonneModelesSMS>(table, liste, 230));
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"

#include <cstdint>

namespace orv {

class TSXSkinListe;
class TTableAffSMSType;

class TColonneModelesSMS : public TInfoColonneOVClientGraphique
{
public:
    // Both outlive the column.
    TColonneModelesSMS(const TTableAffSMSType& ATable, TSXSkinListe& AListe, int32_t ALargeur);

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;

private:
    const TTableAffSMSType& FTable;
    TSXSkinListe& FListe;
};

} // namespace orv

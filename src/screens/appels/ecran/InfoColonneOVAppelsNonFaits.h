#pragma once
// TInfoColonneOVAppelsNonFaits: a column of the list of calls not made. A group line is drawn in
// the list's colour of the first of two levels and shows its group's text in the grouping column;
// an occurrence row is drawn not editable.
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "screens/appels/tables/AppelsNonFaits.h"

namespace orv {

class TAffichageAppelsNonFaits;

class TInfoColonneOVAppelsNonFaits : public TInfoColonneOVClientGraphique
{
public:
    TInfoColonneOVAppelsNonFaits(TypeColonneAppelsNonFaits AGenre, TAffichageAppelsNonFaits& ATable, int32_t ALargeur);

    TypeColonneAppelsNonFaits Genre() const { return FGenre; }
    // "Enseignant", "Jour", "Promotion", "Matière", "Type", "Salle".
    static QString Titre(TypeColonneAppelsNonFaits AGenre);

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;

private:
    TypeColonneAppelsNonFaits FGenre;
    TAffichageAppelsNonFaits& FTable;
};

} // namespace orv

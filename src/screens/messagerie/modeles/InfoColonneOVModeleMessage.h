#pragma once
// TInfoColonneOVModeleMessage: what the columns of the letter-template list and of the
// SMS-template list share: the column named after its kind of cell (NomColonneCourrier), its
// title drawn from its catalogue entry, the creation row (the last fixed row, when the list
// creates) and the table rank of a grid row.
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/colonnes/InfosColonne.h"
#include "screens/messagerie/modeles/ColonnesCourrier.h"

#include <cstdint>

namespace orv {

class TInfoColonneOVModeleMessage : public TInfoColonneOVClientGraphique
{
public:
    TypeColonneCourrier Genre() const { return FGenre; }

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;

protected:
    TInfoColonneOVModeleMessage(TypeColonneCourrier AGenre, const TypeInfosColonne& AInfos, int32_t ALargeur,
                                bool AEditable);

    bool EstLigneCreation(int32_t ARow) const;
    // The table's rank of that grid row (0 or less on the fixed rows).
    int32_t RangDeLigne(int32_t ARow) const;

    TypeInfosColonne FInfosColonne;
    TypeColonneCourrier FGenre;
};

} // namespace orv

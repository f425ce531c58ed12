/*
 * Holds what the template columns need to place themselves in the grid: which row creates, which
 * table rank a row has, and how the title is drawn. Both row computations rest on the list's fixed
 * row count.
 */
#include "screens/messagerie/modeles/InfoColonneOVModeleMessage.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"
#include "screens/messagerie/modeles/InfoColonneOVListeLettresTypes.h"

namespace orv {

TInfoColonneOVModeleMessage::TInfoColonneOVModeleMessage(TypeColonneCourrier AGenre, const TypeInfosColonne& AInfos,
                                                         int32_t ALargeur, bool AEditable)
    : TInfoColonneOVClientGraphique(QString::fromLatin1(NomColonneCourrier(AGenre)), ALargeur, QString()),
      FInfosColonne(AInfos), FGenre(AGenre)
{
    Editable = AEditable;
}

bool TInfoColonneOVModeleMessage::EstLigneCreation(int32_t ARow) const
{
    // A single fixed row is the title, so creation needs at least two; with two, row 1 is the
    // creation row.
    return OzmStringList && (OzmStringList->OzMOptions() & AvecCreation) != 0 && OzmStringList->FixedRows() > 1
           && ARow == OzmStringList->FixedRows() - 1;
}

int32_t TInfoColonneOVModeleMessage::RangDeLigne(int32_t ARow) const
{
    // With two fixed rows, grid row 2 has rank 1 and the creation row rank 0.
    return ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
}

void TInfoColonneOVModeleMessage::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe&) {
        DessinerTitreColonne(canevas, ARect, FInfosColonne);
    });
}

} // namespace orv

/*
 * Repeats outside any painting the title choice a header makes, from the list's font and the
 * column's current width.
 */
#include "presentation/cellules/ColonneImprimee.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "presentation/cellules/TitreColonneLargeur.h"
#include "presentation/colonnes/InfosColonne.h"

#include <QFont>

namespace orv {

QString TitreImprimeDeColonne(const TInfoColonne& AColonne, const TypeInfosColonne& AInfos)
{
    if (AInfos.LibelleLong.isEmpty())
        return AColonne.Nom;
    const TOzMStringList* liste = AColonne.OzmStringList;
    if (!liste)
        return AInfos.LibelleLong;
    // The copy is made bold before measuring because DessinerTitreColonne also measures and draws
    // in bold; the list's own font stays unchanged.
    QFont police = liste->font();
    police.setBold(true);
    return ChoisirTitreSelonLargeur(police, liste->LargeurColonneParNom(AColonne.Nom), AInfos.LibelleCourt,
                                    AInfos.LibelleLong);
}

} // namespace orv

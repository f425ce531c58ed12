/*
 * Finds a list's column by name through the list's grid, where numbers start at 1 and a lower one
 * means that no column matched.
 */
#include "screens/impression/ficheliste/TextesColonnesListeEcran.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"

namespace orv {

const TInfoColonne* ColonneListeEcranDeNom(const TSXSkinListe* AListe, const QString& ANom)
{
    const TOzMStringList* grille = AListe ? AListe->Liste() : nullptr;
    if (!grille)
        return nullptr;
    const int32_t numero = grille->NumeroColonneParNom(ANom);
    return numero >= 1 ? grille->Colonne(numero) : nullptr;
}

} // namespace orv

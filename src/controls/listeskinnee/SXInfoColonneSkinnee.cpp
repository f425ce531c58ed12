/*
 * Gives a column's read-only cells the colour chosen by the list it belongs to.
 */
#include "controls/listeskinnee/SXInfoColonneSkinnee.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"

namespace orv {

int32_t TSXInfoColonneSkinnee::CouleurCelluleNonEditable() const
{
    return TSXSkinListe::GetCouleurNonEditable(OzmStringList);
}

} // namespace orv

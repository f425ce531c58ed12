/*
 * Translates between rows of a list and record numbers held in display order, with 0 as the answer
 * for no record.
 */
#include "screens/parametres/typologies/LignesNumerotees.h"

#include "controls/listeskinnee/SXSkinListe.h"

namespace orv {

uint32_t NumeroDeLigneDonnees(const std::vector<uint32_t>& ANumeros, uint32_t ALigne)
{
    return ALigne >= 1 && ALigne <= ANumeros.size() ? ANumeros[ALigne - 1] : 0;
}

uint32_t NumeroDeLigne(const TSXSkinListe& AListe, const std::vector<uint32_t>& ANumeros, int32_t ARow)
{
    const int32_t fixes = AListe.FixedRows();
    return ARow < fixes ? 0 : NumeroDeLigneDonnees(ANumeros, uint32_t(ARow - fixes + 1));
}

std::vector<uint32_t> NumerosSelectionnes(const TSXSkinListe& AListe, const std::vector<uint32_t>& ANumeros)
{
    std::vector<uint32_t> r;
    // Lines giving 0 are dropped, so the result may be shorter than the selection.
    for (int32_t i = 1; i <= AListe.NombreLignesSelectionnees(); ++i)
        if (const uint32_t n = NumeroDeLigneDonnees(ANumeros, AListe.LigneSelectionnee(i)))
            r.push_back(n);
    return r;
}

} // namespace orv

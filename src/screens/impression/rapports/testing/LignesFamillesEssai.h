#pragma once
// For the tests of the printed family-headed lists (the modules, the cursus): a family heading
// and one element under it, as their sources and worlds hand them.
//
//   Lignes = test::FamilleEtElementEssai<TLigneListeModuleImp, ColM>("Sciences", {{ColM::ColModuleCode, "MAT1"}});
//
// Threads: the test's.

#include <QString>

#include <cstddef>
#include <utility>
#include <vector>

namespace orv::test {

// A family heading (AFamille) and one element under it with its texts in the columns given.
template <class TLigne, class TColonne>
std::vector<TLigne> FamilleEtElementEssai(const QString& AFamille, const std::vector<std::pair<TColonne, QString>>& ATextes)
{
    TLigne famille;
    famille.EstFamille = true;
    famille.Rubriques = AFamille;
    TLigne element;
    for (const auto& [colonne, texte] : ATextes)
        element.Textes[size_t(colonne)] = texte;
    return {famille, element};
}

} // namespace orv::test

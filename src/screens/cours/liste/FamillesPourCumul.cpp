/*
 * Fills the family combo and a vector of family numbers side by side, so that a combo index read
 * later leads straight back to its family. What the screen remembers is the family's Ident, not
 * its number or its place in the combo, so each fill has to look that Ident up again among the
 * families.
 */
#include "screens/cours/liste/FamillesPourCumul.h"

#include "domain/matieres/Famille.h"
#include "platform/rtl/Locale.h"
#include "screens/cours/liste/MondeListeCours.h"
#include "timetable/base/BaseXiOV.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace orv {

void RemplirComboFamillesPourCumul(IMondeListeCours& AMonde, QComboBox& ACombo, std::vector<uint32_t>& AFamilles)
{
    TXiFamille& familles = *AMonde.Base().XiFamille();
    std::vector<std::pair<QString, uint32_t>> parNom;
    for (uint32_t f : familles.NumerosArticlesDuGenre(TypeGenreFamilles::GF_Cours))
        parNom.emplace_back(familles.Get(f).Nom, f);
    std::stable_sort(parNom.begin(), parNom.end(), [](const auto& A, const auto& B) {
        return AnsiCompareStr(A.first, B.first) < 0;
    });
    // Without this, clear, addItem and setCurrentIndex would emit index changes while the combo
    // and AFamilles are out of step.
    const QSignalBlocker silence(&ACombo);
    ACombo.clear();
    AFamilles.clear();
    const uint32_t ident = AMonde.IdentFamillePourCumul();
    int32_t index = -1;
    for (const auto& [nom, f] : parNom) {
        if (ident != 0 && familles.Get(f).Ident == ident)
            index = int32_t(AFamilles.size());
        AFamilles.push_back(f);
        ACombo.addItem(nom);
    }
    // Nothing remembered, or a remembered family no longer listed: the first one by name is stored
    // instead, or 0 if there is none.
    if (index < 0) {
        index = 0;
        AMonde.DefinirIdentFamillePourCumul(AFamilles.empty() ? 0 : familles.Get(AFamilles.front()).Ident);
    }
    ACombo.setCurrentIndex(AFamilles.empty() ? -1 : index);
}

bool ChoisirFamillePourCumul(IMondeListeCours& AMonde, const std::vector<uint32_t>& AFamilles, int32_t AIndex)
{
    if (AIndex < 0 || size_t(AIndex) >= AFamilles.size())
        return false;
    AMonde.DefinirIdentFamillePourCumul(AMonde.Base().XiFamille()->Get(AFamilles[size_t(AIndex)]).Ident);
    return true;
}

} // namespace orv

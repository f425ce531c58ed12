#pragma once
// TMondeImpressionMatierePersoProgramme: what the personalised subjects print asks, answered in
// the program over the subject screens' world of the open base: the subjects in the subject
// table's order that the user's data filtering lets through, the promotions' courses and
// personalised subjects, names and subject records, the promotions of a data choice in the
// promotions display's order and their counts, the user's choice of only the promotions'
// subjects, with the services of every list print. Everything is read at each call, so that one
// object serves the program's life across bases.
//
//   TMondeImpressionMatierePersoProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpMatierePerso fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "screens/impression/listes/ListeMatierePerso.h"
#include "screens/impression/listes/MondeImpressionMatierePerso.h"

#include <functional>

namespace orv {

class TMondeMatieresProgramme;

class TMondeImpressionMatierePersoProgramme final : public TMondeImpressionListeProgramme<IMondeImpressionMatierePerso>
{
public:
    // AMatieres answers the subject screens' world of the open base (null between bases);
    // ACatalogue may be null (no print then).
    TMondeImpressionMatierePersoProgramme(std::function<TMondeMatieresProgramme*()> AMatieres,
                                          IPtr<IDefinitionImpressionOV> ACatalogue);

    bool Disponible() const { return FServices.Disponible(); }

    const TContexteMatieresPerso& ContexteMatieresPerso() override { return FContexte; }
    std::vector<uint32_t> PromotionsDuChoix(TypeChoixDonneesImp AChoix) override;
    TypeDecompteDonneesImp DecomptePromotions() override;
    bool UniquementMatieresDesDiplomes() override;

private:
    std::function<TMondeMatieresProgramme*()> FMatieres;
    TContexteMatieresPerso FContexte;
};

} // namespace orv

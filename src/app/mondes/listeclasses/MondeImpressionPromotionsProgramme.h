#pragma once
// TMondeImpressionPromotionsProgramme: what the promotions list print dialog asks, answered in
// the program over the promotion list's world of the open base: its row table's context, the
// user's settings of the list (family grouping, partition rows, parts shown, sort column), the
// promotions selected in the promotion list shown (the primary list of the current display),
// the base's management by students and apprenticeship-centre mode, the current family's name,
// and the services of every list print (TMondeImpressionRessourcesProgramme). Everything is read at
// each call, so that one object serves the program's life across bases.
//
//   TMondeImpressionPromotionsProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpDiplomeListe fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionRessourcesProgramme.h"
#include "screens/impression/listes/MondeImpressionPromotions.h"

#include <functional>
#include <optional>

namespace orv {

class TMondeListeClasseProgramme;

// Made once, in the world's source file, where the list's world is known.
extern template class TMondeImpressionRessourcesProgramme<IMondeImpressionPromotions, TMondeListeClasseProgramme>;

class TMondeImpressionPromotionsProgramme final
    : public TMondeImpressionRessourcesProgramme<IMondeImpressionPromotions, TMondeListeClasseProgramme>
{
public:
    // AListe answers the promotion list's world of the open base (null between bases);
    // ACatalogue may be null (no print then).
    TMondeImpressionPromotionsProgramme(std::function<TMondeListeClasseProgramme*()> AListe,
                                        IPtr<IDefinitionImpressionOV> ACatalogue);

    TReglagesListePromotions Reglages() override;
    std::vector<uint32_t> PromotionsSelectionnees() const override;
    bool GestionParEleves() override;
    bool ModeCFA() override;
};

} // namespace orv

#pragma once
// TMondeImpressionSallesProgramme: what the rooms list print dialog asks, answered in the program
// over the room list's world of the open base: its row table's context, the user's settings of
// the list (family grouping, sort column), the rooms selected in the room list shown (the
// primary list of the current display) with its selected relations and family selection, whether sites are shown for rooms, the current family's
// name, and the services of every list print (TMondeImpressionRessourcesProgramme). Everything is read
// at each call, so that one object serves the program's life across bases.
//
//   TMondeImpressionSallesProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpSalleListe fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionRessourcesProgramme.h"
#include "screens/impression/listes/MondeImpressionSalles.h"

#include <functional>
#include <optional>

namespace orv {

class TMondeListeSalleProgramme;

// Made once, in the world's source file, where the list's world is known.
extern template class TMondeImpressionRessourcesProgramme<IMondeImpressionSalles, TMondeListeSalleProgramme>;

class TMondeImpressionSallesProgramme final
    : public TMondeImpressionRessourcesProgramme<IMondeImpressionSalles, TMondeListeSalleProgramme>
{
public:
    // AListe answers the room list's world of the open base (null between bases); ACatalogue may
    // be null (no print then).
    TMondeImpressionSallesProgramme(std::function<TMondeListeSalleProgramme*()> AListe, IPtr<IDefinitionImpressionOV> ACatalogue);

    TReglagesListeSalles Reglages() override;
    std::vector<uint32_t> SallesSelectionnees() const override;
    bool SitesAffiches() override;
};

} // namespace orv

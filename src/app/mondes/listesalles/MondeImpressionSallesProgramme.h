#pragma once
// TMondeImpressionSallesProgramme: what the rooms list print dialog asks, answered in the program
// over the room list's world of the open base: its row table's context, the user's settings of
// the list (family grouping, sort column), the rooms selected in the room list shown (the
// primary list of the current display) with its selected relations and family selection, whether sites are shown for rooms, the current family's
// name, and the services of every list print (TMondeImpressionListeProgramme). Everything is read
// at each call, so that one object serves the program's life across bases.
//
//   TMondeImpressionSallesProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpSalleListe fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "screens/impression/listes/MondeImpressionSalles.h"
#include "screens/listes/ressources/ContexteListesRessources.h"

#include <functional>

namespace orv {

class TMondeListeSalleProgramme;

class TMondeImpressionSallesProgramme final : public TMondeImpressionListeProgramme<IMondeImpressionSalles>
{
public:
    // AListe answers the room list's world of the open base (null between bases); ACatalogue may
    // be null (no print then).
    TMondeImpressionSallesProgramme(std::function<TMondeListeSalleProgramme*()> AListe, IPtr<IDefinitionImpressionOV> ACatalogue);

    bool Disponible() const { return FServices.Disponible(); }
    // The rooms selected in the list the current display shows (none when it shows no room
    // list). Tests hand another.
    std::function<std::vector<uint32_t>()> SelectionEcran;
    // The relations of its selected rows and its rooms selected under each sub-family, as the
    // room list keeps them for the program (none when the current display shows no room list).
    // Tests hand others.
    std::function<std::vector<uint32_t>()> RelationsEcran;
    std::function<IPtr<ISelectionFamille>()> ParFamilleEcran;

    // The list's context as it stands now, kept here while the row tables read it.
    const TContexteListesRessources& ContexteTable() override;
    TReglagesListeSalles Reglages() override;
    std::vector<uint32_t> SallesSelectionnees() const override;
    std::vector<uint32_t> RelationsSelectionnees() const override;
    IPtr<ISelectionFamille> SelectionParFamille() const override;
    bool SitesAffiches() override;
    QString NomFamilleCourante() override;

private:
    std::function<TMondeListeSalleProgramme*()> FListe;
    TContexteListesRessources FContexte;
};

} // namespace orv

#pragma once
// TMondeImpressionPromotionsProgramme: what the promotions list print dialog asks, answered in
// the program over the promotion list's world of the open base: its row table's context, the
// user's settings of the list (family grouping, partition rows, parts shown, sort column), the
// promotions selected in the promotion list shown (the primary list of the current display),
// the base's management by students and apprenticeship-centre mode, the current family's name,
// and the services of every list print (TMondeImpressionListeProgramme). Everything is read at
// each call, so that one object serves the program's life across bases.
//
//   TMondeImpressionPromotionsProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpDiplomeListe fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "screens/impression/listes/MondeImpressionPromotions.h"
#include "screens/listes/ressources/ContexteListesRessources.h"

#include <functional>

namespace orv {

class TMondeListeClasseProgramme;

class TMondeImpressionPromotionsProgramme final : public TMondeImpressionListeProgramme<IMondeImpressionPromotions>
{
public:
    // AListe answers the promotion list's world of the open base (null between bases);
    // ACatalogue may be null (no print then).
    TMondeImpressionPromotionsProgramme(std::function<TMondeListeClasseProgramme*()> AListe,
                                        IPtr<IDefinitionImpressionOV> ACatalogue);

    bool Disponible() const { return FServices.Disponible(); }
    // The promotions selected in the list the current display shows (none when it shows no
    // promotion list). Tests hand another.
    std::function<std::vector<uint32_t>()> SelectionEcran;
    // The relations of its selected rows and its promotions selected under each sub-family, as
    // the promotion list keeps them for the program (none when the current display shows no
    // promotion list). Tests hand others.
    std::function<std::vector<uint32_t>()> RelationsEcran;
    std::function<IPtr<ISelectionFamille>()> ParFamilleEcran;

    // The list's context as it stands now, kept here while the row tables read it.
    const TContexteListesRessources& ContexteTable() override;
    TReglagesListePromotions Reglages() override;
    std::vector<uint32_t> PromotionsSelectionnees() const override;
    std::vector<uint32_t> RelationsSelectionnees() const override;
    IPtr<ISelectionFamille> SelectionParFamille() const override;
    bool GestionParEleves() override;
    bool ModeCFA() override;
    QString NomFamilleCourante() override;

private:
    std::function<TMondeListeClasseProgramme*()> FListe;
    TContexteListesRessources FContexte;
};

} // namespace orv

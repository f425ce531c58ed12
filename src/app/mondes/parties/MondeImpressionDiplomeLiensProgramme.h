#pragma once
// TMondeImpressionDiplomeLiensProgramme: what the print of the links between the parts of
// promotions asks, answered in the program over the open base: the promotions, TD and options of
// a data choice in the order of the list on show and their counts, through the lists the
// printings read (made for each call); whether the base manages students; a resource's links as
// the links display builds them (ConstruireTablesLiens), named by the user's labels; the
// services of every list print (TMondeImpressionListeProgramme). Everything is read at each
// call, so that one object serves the program's life across bases.
//
//   TMondeImpressionDiplomeLiensProgramme monde(sources, catalogue, listes);
//   if (monde.Disponible()) TFicheImpDiplomeLiens fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/parties/MondeImpressionGroupePartiesProgramme.h"
#include "screens/impression/listes/MondeImpressionDiplomeLiens.h"

namespace orv {

class TMondeImpressionDiplomeLiensProgramme final : public TMondeImpressionListeProgramme<IMondeImpressionDiplomeLiens>
{
public:
    // ACatalogue may be null (no print then).
    TMondeImpressionDiplomeLiensProgramme(TSourcesImpressionParties ASources, IPtr<IDefinitionImpressionOV> ACatalogue,
                                          TFabriqueListesParties AListes);

    bool Disponible() const;

    std::vector<uint32_t> PromotionsDuChoix(TypeChoixDonneesImp AChoix) override;
    TDecompteLiensImp DecompteLiens() override;
    bool GestionParEleves() const override;
    std::optional<TLiensRessourceImp> LiensRessource(uint32_t ARessource, bool AAvecAutresClasses) override;
    QString NomDocument(uint32_t ARessource) const override;

private:
    // Null between bases.
    Possede<IListesImpression> CreerListes();

    TSourcesImpressionParties FSources;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    TFabriqueListesParties FListes;
};

} // namespace orv

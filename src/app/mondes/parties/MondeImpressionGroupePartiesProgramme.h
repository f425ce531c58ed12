#pragma once
// TMondeImpressionGroupePartiesProgramme: what the print of the parts of groupings asks,
// answered in the program over the open base: the groups of a data choice in the order of the
// list on show and the groupings each choice counts, through the lists the printings read (made
// for each call); a grouping's name by its code and name, its occupation over the user's
// display period as the user reads occupancies of groups, its head count and its parts as the
// groups' components screen lists them, each with its head count; the services of every list
// print (TMondeImpressionListeProgramme). Everything is read at each call, so that one object
// serves the program's life across bases.
//
//   TMondeImpressionGroupePartiesProgramme monde(sources, catalogue, listes);
//   if (monde.Disponible()) TFicheImpGroupeParties fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/listes/MondeImpressionGroupeParties.h"

#include <functional>

namespace orv {

class IListesImpression;
class TParametresUtilisateur;

// What the print reads of the open base (each null between bases).
struct TSourcesImpressionParties
{
    std::function<TBaseXiOV*()> Base;
    std::function<TParametresUtilisateur*()> Parametres;
    std::function<TCatalogueColonnes*()> Colonnes;
};

// The lists the printings read over a base and a user's settings (the program's answer sits
// above this library).
using TFabriqueListesParties =
    std::function<Possede<IListesImpression>(TBaseXiOV&, TParametresUtilisateur&, const TTrisImpression*)>;

class TMondeImpressionGroupePartiesProgramme final : public TMondeImpressionListeProgramme<IMondeImpressionGroupeParties>
{
public:
    // ACatalogue may be null (no print then).
    TMondeImpressionGroupePartiesProgramme(TSourcesImpressionParties ASources, IPtr<IDefinitionImpressionOV> ACatalogue,
                                           TFabriqueListesParties AListes);

    bool Disponible() const;

    std::vector<uint32_t> GroupesDuChoix(TypeChoixDonneesImp AChoix) override;
    TDecompteRegroupementsImp DecompteRegroupements() override;
    std::optional<TRegroupementImp> Regroupement(uint32_t AGroupe, bool AAvecCode) override;
    QString NomDocument(uint32_t AGroupe) const override;

private:
    // Null between bases.
    Possede<IListesImpression> CreerListes();

    TSourcesImpressionParties FSources;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    TFabriqueListesParties FListes;
};

} // namespace orv

#pragma once
// TMondeImpressionGroupesProgramme: what the groups list print dialog asks, answered in the
// program over the group list's world of the open base: its row table's context, the relations
// selected in the group list shown, whether groups are shown with their components, the counts
// of groupings, classes, TD and options of each data choice, and the services of every list
// print (TMondeImpressionListeProgramme). Everything is read at each call, so that one object
// serves the program's life across bases.
//
//   TMondeImpressionGroupesProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue, listes);
//   if (monde.Disponible()) TFicheImpGroupeListe fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/listes/MondeImpressionGroupes.h"

#include <functional>
#include <optional>

namespace orv {

class IListesImpression;
class TMondeListeGroupeProgramme;
class TParametresUtilisateur;

// The lists the counts read over a base and a user's settings (the program's answer sits above
// this library).
using TFabriqueListesGroupes =
    std::function<Possede<IListesImpression>(TBaseXiOV&, TParametresUtilisateur&, const TTrisImpression*)>;

class TMondeImpressionGroupesProgramme final : public TMondeImpressionListeProgramme<IMondeImpressionGroupes>
{
public:
    // AListe answers the group list's world of the open base (null between bases); ACatalogue
    // may be null (no print then).
    TMondeImpressionGroupesProgramme(std::function<TMondeListeGroupeProgramme*()> AListe, IPtr<IDefinitionImpressionOV> ACatalogue,
                                     TFabriqueListesGroupes AListes);

    bool Disponible() const { return FListes && FServices.Disponible(); }
    // The relations selected in the list the current display shows (none when it shows no group
    // list). Tests hand another.
    std::function<std::vector<uint32_t>()> SelectionEcran;

    const TContexteListesPersonnes& ContexteTable() override;
    std::vector<uint32_t> RelationsSelectionnees() const override;
    bool AvecComposantes() const override;
    TDecompteGroupesImp DecompteGroupes() override;
    // The columns of the group list the current display shows, as they stand (none without it).
    std::optional<TColonnesListeEcran> ColonnesListeEcran() override;
    const TSXSkinListe* ListeEcran() override;

private:
    std::function<TMondeListeGroupeProgramme*()> FListe;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    TFabriqueListesGroupes FListes;
};

} // namespace orv

#pragma once
// TMondeImpressionParentsProgramme: what the parents list print dialog asks, answered in the
// program over the parents list's world of the open base: its row table's context and the
// user's sort columns of the list, the parents selected in the parents list shown (the primary
// list of the current display), the user's column catalogue, and the services of every list
// print (TMondeImpressionListeEcranProgramme). Everything is read at each call, so that one object
// serves the program's life across bases.
//
//   TMondeImpressionParentsProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpParentListe fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeEcranProgramme.h"
#include "screens/impression/listes/MondeImpressionParents.h"

#include <functional>
#include <optional>

namespace orv {

class TMondeListeParentsProgramme;

class TMondeImpressionParentsProgramme final : public TMondeImpressionListeEcranProgramme<IMondeImpressionParents>
{
public:
    // AListe answers the parents list's world of the open base (null between bases); ACatalogue
    // may be null (no print then).
    TMondeImpressionParentsProgramme(std::function<TMondeListeParentsProgramme*()> AListe,
                                     IPtr<IDefinitionImpressionOV> ACatalogue);

    // A base is open with the parents list's world, the user's column catalogue and the print
    // catalogue: the dialog can be made.
    bool Disponible() const { return FServices.Disponible(); }
    // The parents selected in the list the current display shows (none when it shows no parents
    // list). Tests hand another.
    std::function<std::vector<uint32_t>()> SelectionEcran;

    const TContexteListesPersonnes& ContexteParents() override;
    TypeColonneParents ColonneTri1() override;
    TypeColonneParents ColonneTri2() override;
    std::vector<uint32_t> ParentsSelectionnes() const override;

private:
    std::function<TMondeListeParentsProgramme*()> FListe;
};

} // namespace orv

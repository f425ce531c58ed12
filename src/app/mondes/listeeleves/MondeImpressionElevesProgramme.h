#pragma once
// TMondeImpressionElevesProgramme: what the students list print dialog asks, answered in the
// program over the student list's world of the open base: its students and the user's grouping
// of them, the students selected in the students list shown (the primary list of the current
// display), the user's column catalogue, and the services of every list print
// (TMondeImpressionListeEcranProgramme). Everything is read at each call, so that one object serves
// the program's life across bases.
//
//   TMondeImpressionElevesProgramme monde([this] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpEleveListe fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeEcranProgramme.h"
#include "screens/impression/listes/MondeImpressionEleves.h"

#include <functional>
#include <optional>

namespace orv {

class TMondeFicheListeEtudiantsProgramme;

class TMondeImpressionElevesProgramme final : public TMondeImpressionListeEcranProgramme<IMondeImpressionEleves>
{
public:
    // AListe answers the student list's world of the open base (null between bases); ACatalogue
    // may be null (no print then).
    TMondeImpressionElevesProgramme(std::function<TMondeFicheListeEtudiantsProgramme*()> AListe,
                                    IPtr<IDefinitionImpressionOV> ACatalogue);

    // A base is open with the student list's world, the user's column catalogue and the print
    // catalogue: the dialog can be made.
    bool Disponible() const { return FServices.Disponible(); }
    // The students selected in the list the current display shows (none when it shows no
    // students list). Tests hand another.
    std::function<std::vector<uint32_t>()> SelectionEcran;

    IMondeListesEtudiants& Etudiants() override;
    TReglagesFamilleEleves ReglagesFamille() const override;
    std::vector<uint32_t> ElevesSelectionnes() const override;

private:
    std::function<TMondeFicheListeEtudiantsProgramme*()> FListe;
};

} // namespace orv

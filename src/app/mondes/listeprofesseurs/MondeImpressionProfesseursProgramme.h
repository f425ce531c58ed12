#pragma once
// TMondeImpressionProfesseursProgramme: what the teachers list print dialog asks, answered in the
// program over the teacher list's world of the open base: its row table's context, the user's
// settings of the list (family grouping, sort column), the teachers selected in the teacher list
// shown (the primary list of the current display), the base's apprenticeship-centre mode with
// the teacher list's period texts, whether the current display is the presence display, the
// current family's name, and the services of every list print (TMondeImpressionRessourcesProgramme).
// Everything is read at each call, so that one object serves the program's life across bases.
//
//   TMondeImpressionProfesseursProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpEnseignantListe fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionRessourcesProgramme.h"
#include "screens/impression/listes/MondeImpressionProfesseurs.h"

#include <functional>
#include <optional>

namespace orv {

class TMondeListeProfesseurProgramme;

// Made once, in the world's source file, where the list's world is known.
extern template class TMondeImpressionRessourcesProgramme<IMondeImpressionProfesseurs, TMondeListeProfesseurProgramme>;

class TMondeImpressionProfesseursProgramme final
    : public TMondeImpressionRessourcesProgramme<IMondeImpressionProfesseurs, TMondeListeProfesseurProgramme>
{
public:
    // AListe answers the teacher list's world of the open base (null between bases); ACatalogue
    // may be null (no print then).
    TMondeImpressionProfesseursProgramme(std::function<TMondeListeProfesseurProgramme*()> AListe,
                                         IPtr<IDefinitionImpressionOV> ACatalogue);

    TReglagesListeProfesseurs Reglages() override;
    std::vector<uint32_t> ProfesseursSelectionnes() const override;
    bool ModeCFA() override;
    TTextesPeriodeImpressionCFA TextesPeriodeCFA(uint32_t AProfesseur) override;
    bool AffichagePresence() override;
};

} // namespace orv

#pragma once
// TMondeImpressionProfesseursProgramme: what the teachers list print dialog asks, answered in the
// program over the teacher list's world of the open base: its row table's context, the user's
// settings of the list (family grouping, sort column), the teachers selected in the teacher list
// shown (the primary list of the current display), the base's apprenticeship-centre mode with
// the teacher list's period texts, whether the current display is the presence display, the
// current family's name, and the services of every list print (TMondeImpressionListeProgramme).
// Everything is read at each call, so that one object serves the program's life across bases.
//
//   TMondeImpressionProfesseursProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpEnseignantListe fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "screens/impression/listes/MondeImpressionProfesseurs.h"
#include "screens/listes/ressources/ContexteListesRessources.h"

#include <functional>

namespace orv {

class TMondeListeProfesseurProgramme;

class TMondeImpressionProfesseursProgramme final : public TMondeImpressionListeProgramme<IMondeImpressionProfesseurs>
{
public:
    // AListe answers the teacher list's world of the open base (null between bases); ACatalogue
    // may be null (no print then).
    TMondeImpressionProfesseursProgramme(std::function<TMondeListeProfesseurProgramme*()> AListe,
                                         IPtr<IDefinitionImpressionOV> ACatalogue);

    bool Disponible() const { return FServices.Disponible(); }
    // The teachers selected in the list the current display shows (none when it shows no teacher
    // list). Tests hand another.
    std::function<std::vector<uint32_t>()> SelectionEcran;
    // The relations of its selected rows and its teachers selected under each sub-family, as the
    // teacher list keeps them for the program (none when the current display shows no teacher
    // list). Tests hand others.
    std::function<std::vector<uint32_t>()> RelationsEcran;
    std::function<IPtr<ISelectionFamille>()> ParFamilleEcran;

    // The list's context as it stands now, kept here while the row tables read it.
    const TContexteListesRessources& ContexteTable() override;
    TReglagesListeProfesseurs Reglages() override;
    std::vector<uint32_t> ProfesseursSelectionnes() const override;
    std::vector<uint32_t> RelationsSelectionnees() const override;
    IPtr<ISelectionFamille> SelectionParFamille() const override;
    bool ModeCFA() override;
    TTextesPeriodeImpressionCFA TextesPeriodeCFA(uint32_t AProfesseur) override;
    bool AffichagePresence() override;
    QString NomFamilleCourante() override;

private:
    std::function<TMondeListeProfesseurProgramme*()> FListe;
    TContexteListesRessources FContexte;
};

} // namespace orv

#pragma once
// The user's set of unfolded rubrics of one family kind as his settings keep it, for the
// teacher and promotion lists: read when rubric rows are made, written (and the settings marked
// modified, so that they are saved) when a rubric folds, unfolds or goes. With it, the list's
// context also takes the user's other choices: display weeks, occupancy reading, labels and
// sort fields.
//
//   TRubriquesDeployeesParametres rubriques(parametres, TypeGenreFamilles::GF_Professeurs);
//   TContexteListesRessources c;
//   RenseignerContexteSelonParametres(c, parametres, rubriques, TypeGenreOccupation::GOccup_Professeur);
//   CompleterContexteListesRessources(c);
//
// The settings outlive the adapter, which outlives the lists given it.
// Threads: the user-interface thread only.

#include "screens/listes/ressources/ContexteListesRessources.h"

#include "domain/enums/Enumerations.h"

namespace orv {

class TParametresUtilisateur;

class TRubriquesDeployeesParametres : public IRubriquesDeployeesListe
{
public:
    TRubriquesDeployeesParametres(TParametresUtilisateur& AParametres, TypeGenreFamilles AGenre);

    void DefinirDeployee(uint32_t ANumeroRubrique, bool ADeployee) override;
    bool EstDeployee(uint32_t ANumeroRubrique) const override;

private:
    TParametresUtilisateur& FParametres;
    TypeGenreFamilles FGenre;
};

// The context's rubrics, display weeks, occupancy reading (the user's choice for that kind of
// resource), labels and sort fields from the user's settings (kept by reference: they outlive
// the lists).
void RenseignerContexteSelonParametres(TContexteListesRessources& AContexte, const TParametresUtilisateur& AParametres,
                                       TRubriquesDeployeesParametres& ARubriques, TypeGenreOccupation AGenreOccupation);

} // namespace orv

#pragma once
// TFicheEmailSelecProfesseur: "Choix des enseignants", the check-mark form on which the teachers
// a class's timetable is mailed to are ticked per class (TChoixProfesseursEmail holds the rows):
// a click on a teacher toggles him, on a class all its teachers; a click on a column's title
// ticks every row when none is, else unticks them all. "Valider" writes the chosen association;
// "Annuler" leaves it.
//
//   TChoixProfesseursEmail choix(disponibles, options.TableRessourceProfsSelectionnes, description);
//   TFicheEmailSelecProfesseur fiche(choix, proprietaire);
//   if (fiche.Executer() == TFicheSelectionAvecCoche::ResultatOk) ...
//
// Threads: the user-interface thread only.

#include "controls/selection/FicheSelectionAvecCoche.h"

#include <cstdint>

namespace orv {

class TChoixProfesseursEmail;

class TFicheEmailSelecProfesseur : public TFicheSelectionAvecCoche
{
public:
    // AChoix outlives the form.
    explicit TFicheEmailSelecProfesseur(TChoixProfesseursEmail& AChoix, QWidget* AParent = nullptr);

    // Shows the form modally; its modal result.
    int32_t Executer();

private:
    TChoixProfesseursEmail& FChoix;
};

} // namespace orv

/*
 * Adds to the shared planning world the two answers proper to the weekly planning: which resource
 * is selected, and how the course sheet is put back. The selection is read from the lists' state
 * at each call and checked against the base.
 */
#include "app/mondes/hebdo/MondePlanningHebdoProgramme.h"

#include "app/mondes/grille/MondePlanningGrillesProgrammeCorps.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "domain/ressources/Ressource.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

// Emits here the members whose bodies are in the Corps header; sources that include only the class
// header link against them.
template class TMondePlanningGrillesProgramme<IMondePlanningHebdo>;

TMondePlanningHebdoProgramme::TMondePlanningHebdoProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                           TContexteOperationsCoursProgramme& AOperations, TSourcesPlanningHebdo ASources)
    : TMondePlanningGrillesProgramme(ABase, AParametres, AOperations, std::move(ASources))
{
}

TypeRessourceEx TMondePlanningHebdoProgramme::RessourceSelectionnee()
{
    const TypeGenreListe genre = GenreListeCourante();
    const size_t i = size_t(genre);
    // The kind serves as an index, so one past the table is refused: with 10 entries, 9 is read
    // and 10 answers InvalideEx.
    if (i >= SelectionsDesListes().size())
        return CreerRessourceEx(TypeGenreRessourceEx::InvalideEx, 0);
    const uint32_t numero = SelectionsDesListes()[i].NoElementSelectionne;
    TypeRessource r;
    // Number 0 means no selection. The TryGet guards against a number the base does not hold; r is
    // needed only for that test.
    if (numero == 0 || !FBase.XiRessource()->TryGet(numero, r))
        return CreerRessourceEx(TypeGenreRessourceEx::InvalideEx, 0);
    return FBase.XiRessource()->GetRessourceEx(numero);
}

void TMondePlanningHebdoProgramme::RestaurerFicheCours()
{
    // A missing sheet skips only the toggle; the window is hidden in either case.
    if (TypeFicheCours* fiche = FOperations.FicheCours())
        fiche->BasculeListeCoursContenuCours();
    FOperations.Ecrans().MasquerFicheCours();
}

} // namespace orv

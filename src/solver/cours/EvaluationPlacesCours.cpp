/*
 * Links the place evaluation of a course to the extension dictionary: the registered object takes
 * the course under the base's cursor and hands it to EvaluerPlacesCours.
 */
#include "solver/cours/EvaluationPlacesCours.h"

#include "core/objet/DictionnaireExtensions.h"
#include "domain/cours/Cours.h"
#include "solver/contexte/ContexteMaster.h"
#include "solver/cours/EvaluerCours.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TEvaluationPlacesCours::EvaluerPlacesCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine,
                                                       TValPlaces& AValPlaces, TDiagnostics* ADiagnostics)
{
    const uint32_t cours = ABase.XiCours()->_Courant()->Numero();
    // Required by the call but dropped: without a best-place search, the outcome is in the two
    // tables.
    TypeEvaluationCours resultat;
    EvaluerPlacesCours(ABase, cours, ADomaine, &AValPlaces, ADiagnostics, false, false, false, 0,
                       TContexteMasterOV::PonderationsParDefaut(), resultat);
}

void EnregistrerEvaluationPlacesCours()
{
    TSingletonDictionnaireExtensions::AjouterExtension(IEvaluationPlacesCours::IID,
                                                       CreerPartage<TEvaluationPlacesCours>());
}

void RetirerEvaluationPlacesCours()
{
    // Goes by the same identifier as the registration.
    TSingletonDictionnaireExtensions::SupprimerExtension(IEvaluationPlacesCours::IID);
}

} // namespace orv

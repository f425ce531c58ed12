/*
 * Ties the two course print dialogs to their window classes and instantiates their registration
 * here, where both dialog types are complete.
 */
#include "app/mondes/listecours/ImpressionListeCours.h"

#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"
#include "app/mondes/listecours/MondeImpressionCoursProgramme.h"
#include "screens/impression/listecours/FicheImpCoursListe.h"
#include "screens/impression/listecours/FicheImpCoursObligatoire.h"

namespace orv {

// Stands before the instantiation below, because C++ requires a member's specialization to be
// declared first.
template <>
const TImpressionListeCours::TPlaces TImpressionListeCours::Places{{
    ClasseSeule(NomClasseFicheImpCoursListe),
    ClasseSeule(NomClasseFicheImpCoursObligatoire),
}};

template class TImpressionInscrite<TMondeImpressionCoursProgramme, TMondeListeCoursProgramme, TFicheImpCoursListe, TFicheImpCoursObligatoire>;

} // namespace orv

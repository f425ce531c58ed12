#pragma once
// The course list print dialogs in the program: their makers in the registry of print dialogs
// (the print catalogue's entries name them: the course list, "COURS.LISTE" under the key
// "ImpCoursListe", and the courses with a compulsory call of the call management,
// "GESTIONAPPELS.GESTIONAPPELS" under "ImpAbsCoursObligatoire"), over the world that answers
// them from the course list's world of the open base (TMondeImpressionCoursProgramme). Between
// bases, or before the user's column catalogue is there, the makers make nothing: the prints
// are then not offered.
//
//   FImpressionListeCours = FairePossede<TImpressionListeCours>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/ImpressionInscrite.h"

namespace orv {

class TFicheImpCoursListe;
class TFicheImpCoursObligatoire;
class TMondeImpressionCoursProgramme;
class TMondeListeCoursProgramme;

// Its entries and instantiation stand in the source.
using TImpressionListeCours = TImpressionInscrite<TMondeImpressionCoursProgramme, TMondeListeCoursProgramme, TFicheImpCoursListe, TFicheImpCoursObligatoire>;

} // namespace orv

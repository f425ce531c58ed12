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

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeImpressionCoursProgramme;
class TMondeListeCoursProgramme;
struct IDefinitionImpressionOV;

class TImpressionListeCours
{
public:
    // ARegistre outlives this object; ACatalogue may be null; AListe answers the course list's
    // world of the open base (null between bases).
    TImpressionListeCours(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                          std::function<TMondeListeCoursProgramme*()> AListe);
    ~TImpressionListeCours();

    TMondeImpressionCoursProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpressionCoursProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv

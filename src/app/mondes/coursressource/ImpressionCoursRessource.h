#pragma once
// The print dialog of the courses of a resource in the program: its entries in the print
// catalogue (the courses-of-a-resource displays of teachers, promotions, students and
// groupings, "PROFESSEURS.COURSRESSOURCE" under "ImpEnseignantCoursDeRess" and so on) and its
// maker in the registry of print dialogs, over the print world the display's world of the open
// base keeps. Between bases, or before the timetable print world is there, the maker makes
// nothing: the print is then not offered.
//
//   FImpressionCoursRessource = FairePossede<TImpressionCoursRessource>(registre, catalogue, famille, emploi);
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"

#include <functional>

namespace orv {

class TMondeCoursRessourceDeBase;
class TMondeImpressionEmploiProgramme;
struct IDefinitionImpressionOV;

class TImpressionCoursRessource
{
public:
    // ARegistre and AFamille outlive this object; ACatalogue may be null (nothing declared);
    // AEmploi answers the timetable print world (null between bases).
    TImpressionCoursRessource(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                              TMondeDeBase<TMondeCoursRessourceDeBase>& AFamille,
                              std::function<TMondeImpressionEmploiProgramme*()> AEmploi);

private:
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv

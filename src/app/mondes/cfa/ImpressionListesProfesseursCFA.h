#pragma once
// The apprenticeship-centre teacher print dialogs in the program: their entries in the print
// catalogue (the statutory base "PROFESSEURS.CFABASESTATUTAIRE" under the key
// "ImpEnseignantBaseAnnuStat", the annual recap "PROFESSEURS.CFARECAPANNUEL" under
// "ImpEnseignantRecapitulatifAnnuel", the weekly follow-up "PROFESSEURS.CFASUIVIHEBDO" under
// "ImpEnseignantRealiseParSemaine", all of the teachers' print kind) and their makers in the
// registry of print dialogs, over the world that answers them from the teacher lists' world of
// the open base (TMondeImpressionCFAProgramme). Between bases the makers make nothing: the
// prints are then not offered.
//
//   FImpressionCFA = FairePossede<TImpressionListesProfesseursCFA>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                  [&cfa] { return cfa.Monde(); });
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeImpressionCFAProgramme;
class TMondeListesProfesseursCFAProgramme;
class TRegistreFichesImpression;
struct IDefinitionImpressionOV;

class TImpressionListesProfesseursCFA
{
public:
    // ARegistre outlives this object; ACatalogue may be null (nothing declared then); AListes
    // answers the teacher lists' world of the open base (null between bases).
    TImpressionListesProfesseursCFA(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                    std::function<TMondeListesProfesseursCFAProgramme*()> AListes);
    ~TImpressionListesProfesseursCFA();
    TImpressionListesProfesseursCFA(const TImpressionListesProfesseursCFA&) = delete;
    TImpressionListesProfesseursCFA& operator=(const TImpressionListesProfesseursCFA&) = delete;

    TMondeImpressionCFAProgramme& Monde() const { return *FMonde; }

private:
    TRegistreFichesImpression& FRegistre;
    Possede<TMondeImpressionCFAProgramme> FMonde;
};

} // namespace orv

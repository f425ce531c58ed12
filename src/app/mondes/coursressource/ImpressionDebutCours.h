#pragma once
// The course-start print in the program: its maker in the registry of print dialogs under
// "TFicheImpDebutCours" (the catalogue opens it for "PROFESSEURS.DEBUTCOURS" and
// "CLASSES.DEBUTCOURS"), over a world (TMondeImpDebutCoursProgramme) that answers from the
// course-start display's world of the open base, the user's column catalogue, the lists of the
// timetable print world and the print catalogue. Between bases, or before the timetable print
// world is there, the maker makes nothing: the print is then not offered.
//
//   FImpressionDebutCours = FairePossede<TImpressionDebutCours>(registre, catalogue, *FEcransCoursRessource, emploi);
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeCoursRessourceDeBase;
class TMondeImpDebutCoursProgramme;
class TMondeImpressionEmploiProgramme;
struct IDefinitionImpressionOV;

class TImpressionDebutCours
{
public:
    // ARegistre and AFamille outlive this object; ACatalogue may be null (no print then);
    // AEmploi answers the timetable print world (null between bases).
    TImpressionDebutCours(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                          TMondeDeBase<TMondeCoursRessourceDeBase>& AFamille,
                          std::function<TMondeImpressionEmploiProgramme*()> AEmploi);
    ~TImpressionDebutCours();

    TMondeImpDebutCoursProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpDebutCoursProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv

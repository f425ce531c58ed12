#pragma once
// The information sheets' print dialogs in the program: the students' and the teachers' sheets,
// registered under "TFicheImpEleveFicheIdent" and "TFicheImpEnseignantFicheIdent" in the
// registry of print dialogs (the catalogue opens them for "ETUDIANTS.IDENTITE" and
// "PROFESSEURS.IDENTITE"), over the print world the identity family's world of the open base
// keeps. Between bases, or before the timetable print world is there, the maker makes nothing:
// the print is then not offered.
//
//   FImpressionFiches = FairePossede<TImpressionFichesRenseignement>(registre, identite, emploi, fabrique);
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "app/mondes/identite/FabriqueAppartenancesEleve.h"

#include <functional>

namespace orv {

class TMondeIdentiteProfesseurProgramme;
class TMondeImpressionEmploiProgramme;
class TRegistreFichesImpression;

class TImpressionFichesRenseignement
{
public:
    // ARegistre and AFamille outlive this object; AEmploi answers the timetable print world
    // (null between bases); AFabrique makes the students' memberships over a base.
    TImpressionFichesRenseignement(TRegistreFichesImpression& ARegistre,
                                   TMondeDeBase<TMondeIdentiteProfesseurProgramme>& AFamille,
                                   std::function<TMondeImpressionEmploiProgramme*()> AEmploi,
                                   TFabriqueAppartenancesEleve AFabrique);
    ~TImpressionFichesRenseignement();
    TImpressionFichesRenseignement(const TImpressionFichesRenseignement&) = delete;
    TImpressionFichesRenseignement& operator=(const TImpressionFichesRenseignement&) = delete;

private:
    TRegistreFichesImpression& FRegistre;
};

} // namespace orv

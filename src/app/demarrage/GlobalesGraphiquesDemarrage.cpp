/*
 * Ties two objects to two callbacks of the base environment: once the user parameters are read
 * Ouvrir runs, and releasing the global diagnostics runs Fermer. The globals object lives as long
 * as its owner and is only filled and emptied, whereas the current-articles object is created by
 * Ouvrir and destroyed by Fermer.
 */
#include "app/demarrage/GlobalesGraphiquesDemarrage.h"

#include "app/base/EnvironnementBaseClient.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "rules/extraction/ArticlesCourantsGlobaux.h"
#include "rules/extraction/GlobalesGraphiquesBase.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

TGlobalesGraphiquesDemarrage::TGlobalesGraphiquesDemarrage(TEnvironnementBaseClient& AEnvironnement)
    : FEnvironnement(AEnvironnement), FApresPrecedent(AEnvironnement.ApresParametresUtilisateur),
      FLibererPrecedent(AEnvironnement.LibererDiagnosticsGlobaux), FGlobales(FairePossede<TGlobalesGraphiquesBase>())
{
    // The earlier hook runs first on opening and last on closing, so its work encloses this one's.
    AEnvironnement.ApresParametresUtilisateur = [this](TParametresUtilisateur& AParametres) {
        if (FApresPrecedent)
            FApresPrecedent(AParametres);
        Ouvrir(AParametres);
    };
    AEnvironnement.LibererDiagnosticsGlobaux = [this] {
        Fermer();
        if (FLibererPrecedent)
            FLibererPrecedent();
    };
}

TGlobalesGraphiquesDemarrage::~TGlobalesGraphiquesDemarrage()
{
    // Both lambdas hold this object's address, so the saved hooks must replace them before it
    // dies.
    Fermer();
    FEnvironnement.ApresParametresUtilisateur = std::move(FApresPrecedent);
    FEnvironnement.LibererDiagnosticsGlobaux = std::move(FLibererPrecedent);
}

void TGlobalesGraphiquesDemarrage::Ouvrir(TParametresUtilisateur& AParametres)
{
    // Without time settings there is no number of places per week to size the globals with, so
    // nothing is created.
    TBaseXiOV& base = AParametres.Base();
    if (!base.ParametresTemps())
        return;
    FGlobales->InitialiserGlobalesGraphiquesBase(base, base.ParametresTemps()->PlacesParSemaine());
    FArticlesCourants = FairePossede<TArticlesCourantsGlobaux>(base);
}

void TGlobalesGraphiquesDemarrage::Fermer()
{
    FArticlesCourants.reset();
    FGlobales->LibererGlobalesGraphiquesBase();
}

} // namespace orv

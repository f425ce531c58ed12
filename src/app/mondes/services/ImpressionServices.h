#pragma once
// The service report dialogs in the program: the teacher, diploma, subject and room reports
// registered under their class names ("TFicheimpServiceEnseignant"…) in the registry of print
// dialogs (the catalogue opens them for the "SERVICE" displays of "PROFESSEURS", "CLASSES",
// "MATIERES" and "SALLES"), over a world that
// reads the services display of the report's genre the user is on, keeps each report's print list
// between dialogs and takes the report's services from the timetable print
// world of the open base. Away from that display, or between bases, the maker makes nothing: the
// print is then not offered.
//
//   FImpressionServices = FairePossede<TImpressionServices>(registre, [this] { return ImpressionsEmploi(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class IMondeImpressionEmploi;
class TMondeImpressionServicesProgramme;

class TImpressionServices
{
public:
    // ARegistre outlives this object; AEmploi answers the timetable print world (null between bases).
    TImpressionServices(TRegistreFichesImpression& ARegistre, std::function<IMondeImpressionEmploi*()> AEmploi);
    ~TImpressionServices();

private:
    Possede<TMondeImpressionServicesProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv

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

#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class IMondeImpressionEmploi;
class TMondeImpressionServicesProgramme;
class TRegistreFichesImpression;

class TImpressionServices
{
public:
    // ARegistre outlives this object; AEmploi answers the timetable print world (null between bases).
    TImpressionServices(TRegistreFichesImpression& ARegistre, std::function<IMondeImpressionEmploi*()> AEmploi);
    ~TImpressionServices();
    TImpressionServices(const TImpressionServices&) = delete;
    TImpressionServices& operator=(const TImpressionServices&) = delete;

private:
    TRegistreFichesImpression& FRegistre;
    Possede<TMondeImpressionServicesProgramme> FMonde;
};

} // namespace orv

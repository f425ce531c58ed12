#pragma once
// The iCalendar writer of the program's timetable printing: the calendars name promotions,
// parts and options as the connected user labels promotions on the grids, where the automatic
// export (run with no user at the screen) names them by their names.
//
//   TExportIcalClientOV ical(base, semaines, &rendu, dossier, false, true, false, true, client.LibellesAffichage());

#include "printing/ical/ExportIcal.h"
#include "timetable/visu/LibellesAffichage.h"

namespace orv {

class TExportIcalClientOV : public TExportIcalOV
{
public:
    // ALibellesUtilisateur: the connected user's label settings, copied.
    TExportIcalClientOV(TBaseXiOV& ABase, const TypeDomaine& ADomaine, const TRenduCoursOV* ARenduCours,
                        QString ARepertoire, bool AAvecDateCreation, bool AGestionFuseauHoraire, bool AEstEleve,
                        bool AIgnorerCalendrierVide, const TypeLibellesAffichage& ALibellesUtilisateur);

    // The user's label fields of promotions on the grids.
    TypeParametresAffichage GetParamAffichage() const override;

private:
    TypeLibellesAffichage FLibellesUtilisateur;
};

} // namespace orv

#pragma once
// The automatic iCalendar export of a base (handed in by the save or the settings screen that
// runs it): for each kind of timetable whose settings of the
// base ask for it (teachers, classes, rooms, students), the calendars of every resource of that
// kind are rewritten into the settings' folder when the base is saved or closed, with the
// course texts and file options of the print settings saved under that kind's key.
//
//   TContexteExportIcalAutomatique contexte;
//   contexte.LireReglagesImpression = [&](const QString& ACle) { return catalogue.Copie(ACle); };
//   ExporterIcalAutomatiqueTousGenres(base, TypeFrequenceImportExport::FE_Fermeture, false, contexte);
//
// The event journal says "Informations" for an export done and "Anomalie" for one that failed
// (then the error goes on to the caller of one genre); a kind without iCalendar export, whose
// export is inactive, or set to another frequency (or a timed one) is skipped and says nothing.

#include "platform/rtl/Possede.h"
#include "printing/ical/ExportIcal.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace orv {

class TBaseXiOV;
class TProprietes;

struct TContexteExportIcalAutomatique
{
    // A copy of the print settings saved under the key in the print catalogue; none when it
    // holds none (the options keep their defaults).
    std::function<Possede<TProprietes>(const QString& ACle)> LireReglagesImpression;
    // The zone of the base's times; empty for the system's.
    QByteArray FuseauHoraire;
    // The clock of the stamps; the current time when empty.
    THorlogeIcal Horloge;
    // The progress box each kind's export shows while it writes its calendars; none without.
    IProgression* Progression = nullptr;
};

// The key of the saved print settings of a kind ("ImpEnseignantAutoIcal"…); empty for the kinds
// without automatic iCalendar export.
QString CleReglagesExportIcalAutomatique(TypeGenreRessourceGrilleImp AGenre);

// AForcer runs the export whatever its settings say of activity and frequency (the settings
// screen's test). A failure is journalled, then raised.
void ExporterIcalAutomatiqueGenre(TBaseXiOV& ABase, TypeGenreRessourceGrilleImp AGenre,
                                  TypeFrequenceImportExport AFrequence, bool AForcer, const TContexteExportIcalAutomatique& AContexte = {});
// Every kind in order. A kind that fails is journalled and does not keep the others from
// running; nothing is raised, so that a save or a close goes on.
void ExporterIcalAutomatiqueTousGenres(TBaseXiOV& ABase, TypeFrequenceImportExport AFrequence, bool AForcer,
                                       const TContexteExportIcalAutomatique& AContexte = {});

} // namespace orv

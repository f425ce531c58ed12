#pragma once
// The scheduled text exports of a base: twelve slots, one per kind of data, each with its
// settings in the base (format file, folder, file name and extension, activation, trigger). At
// each closing or saving of the base every slot is decided in order: an inactive slot, one not
// due at that event, one whose trigger is a fixed hour or an interval (no event runs those) and
// one whose folder is not there are refused in the journal; a due slot is exported, every
// article of its kind, with the fields and options of its format file ("DefautExportAuto.xml"
// in its folder unless one is named; the kind's defaults when there is none), into folder +
// name + extension, and the journal says how it went. Nothing is asked; a slot that fails never
// stops the next ones.
//
//   DeclencherExportsAutomatiques(TypeFrequenceImportExport::FE_Fermeture, contexte);
//   DeclencherExportAutomatique(TypeExportAsciiAutomatique::teaCours,
//                               TypeFrequenceImportExport::FE_Enregistrement, true, contexte);   // "Exporter maintenant"
//
// Threads: the user-interface thread, inside the save or the closing of the base.

#include "timetable/parametres/ParametresParametresTaches.h"

#include <QString>

namespace orv {

struct TContexteEchangesAutomatiques;

// The format file a slot reads when it names none.
inline constexpr char KNomFormatExportAuto[] = "DefautExportAuto.xml";

// Every export slot in order, none forced; each slot's failure journalled, the next one run.
void DeclencherExportsAutomatiques(TypeFrequenceImportExport AFrequence, const TContexteEchangesAutomatiques& AContexte);
// Decides one slot and runs it when due (forced: whatever its activation and trigger); true when
// it ran to its end.
bool DeclencherExportAutomatique(TypeExportAsciiAutomatique ASlot, TypeFrequenceImportExport AFrequence, bool AForce,
                                 const TContexteEchangesAutomatiques& AContexte);
// One run of the slot with those settings, journalled; true when the file was written. A
// failure (a kind the base does not offer, an error of the run) is journalled, never raised.
bool ExecuterExportAutomatique(TypeExportAsciiAutomatique ASlot, const TParametresExportAutoASCII& AParametres,
                               const TContexteEchangesAutomatiques& AContexte);

// The format file of the settings: the one named, or the default one in the folder.
QString CheminFormatExportAutomatique(const TParametresExportAutoASCII& AParametres);
// The file written: the folder, then the name and extension.
QString CheminFichierExportAutomatique(const TParametresExportAutoASCII& AParametres);

} // namespace orv

#pragma once
// The scheduled text imports of a base: thirteen slots, one per kind of data, each with its
// settings in the base (format file, the file to import, activation, trigger). At each closing
// or saving of the base every slot is decided in order as the exports are (inactive, not due,
// a fixed hour or interval, a file that is not there: refused in the journal); a due slot
// imports its file with the mapping and options of its format file ("DefautImportAuto.xml" in
// the file's folder unless one is named), the lines refused written to the ".log" and ".err"
// files when the format asks for them, no report shown, and the display refreshed.
//
// The file is renamed before its lines are read ("eleves_en_cours_le__03_02_2026_14_05.txt")
// and, once the run is over, "…_traite_le_…" on success or "…_echec_le_…" on failure: a run
// that failed half-way never has its first lines imported again by the next save.
//
//   DeclencherImportsAutomatiques(TypeFrequenceImportExport::FE_Fermeture, contexte);
//
// Threads: the user-interface thread, inside the save or the closing of the base.

#include "timetable/parametres/ParametresParametresTaches.h"

#include <QDateTime>
#include <QString>

namespace orv {

struct TContexteEchangesAutomatiques;

// The format file a slot reads when it names none.
inline constexpr char KNomFormatImportAuto[] = "DefautImportAuto.xml";

// Every import slot in order, none forced; each slot's failure journalled, the next one run.
void DeclencherImportsAutomatiques(TypeFrequenceImportExport AFrequence, const TContexteEchangesAutomatiques& AContexte);
// Decides one slot, runs it when due and renames its file; true when it ran to its end.
bool DeclencherImportAutomatique(TypeImportAsciiAutomatique ASlot, TypeFrequenceImportExport AFrequence, bool AForce,
                                 const TContexteEchangesAutomatiques& AContexte);
// One run of the slot over its file, journalled, the file left as it is; true when the import
// ran to its end. A failure is journalled, never raised; the display is refreshed in both cases.
bool ExecuterImportAutomatique(TypeImportAsciiAutomatique ASlot, const TParametresImportAutoASCII& AParametres,
                               const TContexteEchangesAutomatiques& AContexte);

// The format file of the settings: the one named, or the default one beside the file to import.
QString CheminFormatImportAutomatique(const TParametresImportAutoASCII& AParametres);
// The file's new name in its folder: its name without its final extension, "_", the mark
// (AMarque: "traite_le_"...), "_", the moment as "dd_MM_yyyy_hh_mm", then the extension.
QString NomFichierImportMarque(const QString& AChemin, const QString& AMarque, const QDateTime& AInstant);

} // namespace orv

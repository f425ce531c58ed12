#pragma once
// The automatic SQL export of a base: when its settings are active and the moment is theirs
// (each closing of the base, or each save; the timed moments are not this export's), the script
// of the whole base is written as the settings' file in their folder, and the event journal
// says whether it was (source "Export", "Informations" or "Anomalie", title "Export automatique
// SQL"). Nothing is asked nor shown but a waiting box while the script is written.
//
//   TContexteExportAutoSQL contexte{netBase, version, creerPatience, journaux};
//   (void)ExecuterExportAutoSQL(taches->ExportAutoSQL(), TypeFrequenceImportExport::FE_Enregistrement, contexte);
//
// A folder that is not there is a failure, and nothing is written; a script that fails half-way
// leaves the earlier one whole (see TExportSQL). The base carries its settings, and a base may
// come from elsewhere: the script is written only to a place the user confirmed on this machine
// (LieuConfirme), under a plain file name, and replaces only a file that is itself a script of
// the program (it begins with the script's header); each refusal is journalled with its reason.
//
// Threads: the user-interface thread, inside the save or the closing of the base.

#include "core/objet/IPtr.h"
#include "platform/rtl/Statut.h"
#include "timetable/parametres/LieuTache.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TNetBase;
enum class TypeFrequenceImportExport : uint8_t;
struct IJournauxEvenements;
struct IProgression;
struct TParametresExportAutoSQL;

struct TContexteExportAutoSQL
{
    // The stored base whose script is written.
    TNetBase* NetBase = nullptr;
    // The program's full version text, in the script's header.
    QString Version;
    // The waiting box of the run, with its caption; none without.
    std::function<IPtr<IProgression>(const QString& ALibelle)> CreerPatience;
    // Where each run that was due is told; none: told nowhere.
    IJournauxEvenements* Journaux = nullptr;
    // The places the user confirmed on this machine; none: no script is written.
    TLieuConfirme LieuConfirme;
};

// Success when the moment was not the settings' or the script was written; the reason of a
// failure otherwise (also journalled).
TStatut ExecuterExportAutoSQL(const TParametresExportAutoSQL& AParametres, TypeFrequenceImportExport AMoment,
                              const TContexteExportAutoSQL& AContexte);

// The script's full path from the settings: the folder, then the file name.
QString CheminScriptSQL(const TParametresExportAutoSQL& AParametres);

} // namespace orv

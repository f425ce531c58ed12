#pragma once
// What the scheduled text exports and imports of a base are handed by the program (or a test):
// the kinds' context over the open base, the base's task settings they read each slot from, the
// journals each run and refusal is told to, the waiting box, the clock that dates an imported
// file, the hooks that hand a kind what it exports or imports of the user's work, and the
// refresh of the display after an import, and the places the user confirmed on this machine.
// Nothing is asked of the user.
//
//   TContexteEchangesAutomatiques contexte;
//   contexte.Types = TContexteTypesOV::DepuisBase(*base, false, false);
//   contexte.Taches = base->ParametresTaches();
//   contexte.Journaux = journaux.get();
//   DeclencherExportsAutomatiques(TypeFrequenceImportExport::FE_Enregistrement, contexte);

#include "core/objet/IPtr.h"
#include "exchange/ov/vues/ContexteTypesOV.h"
#include "timetable/parametres/LieuTache.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace orv {

class TExport;
class TImport;
class TOptionsFormatExportOV;
class TParametresParametresTaches;
struct IJournauxEvenements;
struct IProgression;

struct TContexteEchangesAutomatiques
{
    // The open base and its flags: which kinds a slot may run.
    TContexteTypesOV Types;
    // The slots' settings, read at each trigger; none: every slot is refused as inactive.
    const TParametresParametresTaches* Taches = nullptr;
    // Where each run and refusal is told; none: told nowhere.
    IJournauxEvenements* Journaux = nullptr;
    // The waiting box of a run, with its caption; none without.
    std::function<IPtr<IProgression>(const QString& ALibelle)> CreerPatience;
    // The moment an imported file is renamed with; the current time when empty.
    std::function<QDateTime()> Maintenant;
    // Hands the kind about to export what the program gives it (a scheduled run exports every
    // article); optional.
    std::function<void(TExport& AExport, TOptionsFormatExportOV& AOptions)> PreparerExport;
    // Hands the kind about to import what the program gives it (the user's weeks); optional.
    std::function<void(TImport& AImport)> PreparerImport;
    // The current display refreshed after each import run, success or failure; optional.
    std::function<void()> RafraichirAffichage;
    // The places the user confirmed on this machine for the base's tasks: an export writes, an
    // import reads and renames, only there; none: nothing runs (a base's settings come with the
    // base, from wherever it comes).
    TLieuConfirme LieuConfirme;

    QDateTime Instant() const { return Maintenant ? Maintenant() : QDateTime::currentDateTime(); }
};

} // namespace orv

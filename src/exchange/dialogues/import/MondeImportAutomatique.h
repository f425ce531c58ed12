#pragma once
// IMondeImportAutomatique: what the import dialog is handed beside its world in its automatic
// mode (the settings of the scheduled imports of the open base): each slot's settings as the
// base holds them, their storing through the base's task-settings service (its refusal answered
// with its reason, for the dialog to tell once), the slot's scheduled import run at once, and
// the chooser of the file to import (save-style: the file may be dropped later).
//
//   TFicheNewImport fiche(monde, mondeAuto);   // the automatic mode
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QString>

namespace orv {

class IMondeImportAutomatique
{
public:
    virtual ~IMondeImportAutomatique() = default;

    // A copy of the slot's settings; the defaults without a base.
    virtual TParametresImportAutoASCII ParametresImportAuto(TypeImportAsciiAutomatique ASlot) const = 0;
    // Stores the slot's settings; a failure with the service's reason.
    virtual TStatut EnregistrerParametresImportAuto(TypeImportAsciiAutomatique ASlot,
                                                    const TParametresImportAutoASCII& AParametres) = 0;
    // The slot's scheduled import run now, whatever its activation and trigger, its file renamed
    // after it; true when it ran to its end (the journal tells how it went).
    virtual bool ImporterMaintenant(TypeImportAsciiAutomatique ASlot) = 0;
    // The save-style chooser of the file to import: AChemin (its name) proposed in ADossier,
    // answered chosen; false when cancelled.
    virtual bool ChoisirFichierImportAuto(QString& AChemin, const QString& AFiltre, const QString& AExtension,
                                          const QString& ADossier, const QString& ATitre) = 0;
};

} // namespace orv

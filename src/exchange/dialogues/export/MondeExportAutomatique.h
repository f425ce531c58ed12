#pragma once
// IMondeExportAutomatique: what the export dialog is handed beside its world in its automatic
// mode (the settings of the scheduled exports of the open base): each slot's settings as the
// base holds them, their storing through the base's task-settings service (its refusal answered
// with its reason, for the dialog to tell once), the slot's scheduled export run at once, and
// the folder chooser.
//
//   TFicheNewExport fiche(monde, mondeAuto);   // the automatic mode
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QString>

namespace orv {

class IMondeExportAutomatique
{
public:
    virtual ~IMondeExportAutomatique() = default;

    // A copy of the slot's settings; the defaults without a base.
    virtual TParametresExportAutoASCII ParametresExportAuto(TypeExportAsciiAutomatique ASlot) const = 0;
    // Stores the slot's settings; a failure with the service's reason.
    virtual TStatut EnregistrerParametresExportAuto(TypeExportAsciiAutomatique ASlot,
                                                    const TParametresExportAutoASCII& AParametres) = 0;
    // The slot's scheduled export run now, whatever its activation and trigger; true when its
    // file was written (the journal tells how it went).
    virtual bool ExporterMaintenant(TypeExportAsciiAutomatique ASlot) = 0;
    // The folder chooser: ADossier proposed, answered chosen; false when cancelled.
    virtual bool ChoisirRepertoireExport(QString& ADossier, const QString& ATitre, const QString& ABouton) = 0;
};

} // namespace orv

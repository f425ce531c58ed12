#pragma once
// The program's scheduled text exports and imports over the open base: the context a run is
// handed (the base's kinds and task settings, the event journal, the skinned waiting box; an
// import's kind handed what the import dialog hands it, and the display refreshed after it),
// every slot decided at a closing or a save, one slot run at once, and the automatic worlds of
// the export and import dialogs (the slot's settings read from the base and stored through its
// task-settings service, whose refusal is answered with its reason; the skinned choosers).
//
//   DeclencherEchangesTexteProgramme(*base, false, TypeFrequenceImportExport::FE_Enregistrement);
//   TMondeExportAutoProgramme automatique(*base);
//   TFicheNewExport fiche(monde, automatique);
//
// Threads: the user-interface thread only.

#include "exchange/dialogues/export/MondeExportAutomatique.h"
#include "exchange/dialogues/import/MondeImportAutomatique.h"

namespace orv {

class TBaseXiOV;

// Every export (AImport false) or import slot of the base at that event.
void DeclencherEchangesTexteProgramme(TBaseXiOV& ABase, bool AImport, TypeFrequenceImportExport AFrequence);
// The slot run now, whatever its activation and trigger; true when it ran to its end.
bool ExporterMaintenantProgramme(TBaseXiOV& ABase, TypeExportAsciiAutomatique ASlot);
bool ImporterMaintenantProgramme(TBaseXiOV& ABase, TypeImportAsciiAutomatique ASlot);

class TMondeExportAutoProgramme : public IMondeExportAutomatique
{
public:
    // The base outlives the world.
    explicit TMondeExportAutoProgramme(TBaseXiOV& ABase) : FBase(ABase) {}

    TParametresExportAutoASCII ParametresExportAuto(TypeExportAsciiAutomatique ASlot) const override;
    TStatut EnregistrerParametresExportAuto(TypeExportAsciiAutomatique ASlot,
                                            const TParametresExportAutoASCII& AParametres) override;
    bool ExporterMaintenant(TypeExportAsciiAutomatique ASlot) override;
    bool ChoisirRepertoireExport(QString& ADossier, const QString& ATitre, const QString& ABouton) override;

private:
    TBaseXiOV& FBase;
};

class TMondeImportAutoProgramme : public IMondeImportAutomatique
{
public:
    // The base outlives the world.
    explicit TMondeImportAutoProgramme(TBaseXiOV& ABase) : FBase(ABase) {}

    TParametresImportAutoASCII ParametresImportAuto(TypeImportAsciiAutomatique ASlot) const override;
    TStatut EnregistrerParametresImportAuto(TypeImportAsciiAutomatique ASlot,
                                            const TParametresImportAutoASCII& AParametres) override;
    bool ImporterMaintenant(TypeImportAsciiAutomatique ASlot) override;
    bool ChoisirFichierImportAuto(QString& AChemin, const QString& AFiltre, const QString& AExtension,
                                  const QString& ADossier, const QString& ATitre) override;

private:
    TBaseXiOV& FBase;
};

} // namespace orv

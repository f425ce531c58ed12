#pragma once
// The automatic export to Lumerel, run when the base is saved or closed as its settings say:
// into the folder that Lumerel reads, or, when the settings give no folder and the main
// establishment a hosting number, as one zip uploaded to the hosted service. Every run that was
// due writes one entry in the event journal ("Export", "Informations" or "Anomalie", source
// "Export automatique LUMEREL"), the reason of a failure with it; nothing is shown unless the
// caller gives a way to show (a run from a dialog).
//
//   TContexteExportAutoLumerel c;  c.Base = &base;  c.Journaux = journaux;  c.Confirmer = question; ...
//   (void)DeclencherExportAutoLumerel(taches->ExportationAutoLumerel(), FrequenceEnregistrement, c);
//
// The hosted run remembers, per machine, the base it exported last ("BaseOV.ini", section
// "SectionLUMEREL", key "NomCompletBase"); exporting another base is asked first, and a refusal
// turns the automatic export off.
//
// Threads: the user-interface thread, inside the save or the closing of the base.
//
// `exchange/lumerel` is the export of the timetable to Lumerel: handed the base and a parameter
// record (period, weeks, what becomes of the groups, the version, the waiting box, the question to
// the user), it prepares the courses inside a simulation transaction with compacting locked (one
// course a week through the course service's split, a group of exactly the classes and parts of a
// course, found through an index of the groups by their components or made), builds the 25 files,
// rolls everything back on every path and answers a status that whoever asked tells once; the files
// go into a hidden temporary folder of the target and are moved into place only once all are
// written.

#include "core/objet/IPtr.h"
#include "core/objet/TypeVersion.h"
#include "exchange/lumerel/ServiceTransfertDBF.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <functional>

class QSettings;

namespace orv {

class TBaseXiOV;
struct ICollectionFluxImportExport;
struct IJournauxEvenements;
struct IVerificationsReseauLumerel;
struct TParametresExportAutoLumerel;

struct TContexteExportAutoLumerel
{
    TBaseXiOV* Base = nullptr;
    // The open base's full file name.
    QString NomCompletBase;
    TypeVersion Version;
    // The first day of the export; 0: today.
    TDateTime Aujourdhui;
    IJournauxEvenements* Journaux = nullptr;
    // Asks a Yes/No question under a title: true for Yes. None: No.
    std::function<bool(const QString& ATitre, const QString& AQuestion)> Confirmer;
    // Shows a message; none in an automatic run, which asks nothing more.
    std::function<void(const QString& AMessage)> Afficher;
    // Stores the settings (the tasks service); none: not stored.
    std::function<void(const TParametresExportAutoLumerel& AParametres)> EnregistrerParametres;
    // The main establishment's hosting number.
    QString NumeroHebergement;
    // "BaseOV.ini" of the configuration folder.
    QString FichierIni;
    TReglagesTransfertLumerel Transfert;
    IVerificationsReseauLumerel* Reseau = nullptr;
    // The installation's customer number and machine identification (two numbers joined by "$").
    QString NumeroClient;
    QString IdentificationMachine;
};

// AMoment: 0 on closing, 1 after a save. Success when nothing was due or the run succeeded.
TStatut DeclencherExportAutoLumerel(const TParametresExportAutoLumerel& AParametres, int32_t AMoment,
                                    const TContexteExportAutoLumerel& AContexte);
// The folder run, journalled.
TStatut ExporterAutoVersRepertoire(const TParametresExportAutoLumerel& AParametres,
                                   const TContexteExportAutoLumerel& AContexte);
// The flows of the hosted run; none when the question about another base was refused (the
// automatic export is then turned off); or the reason they could not be built.
TStatutOu<IPtr<ICollectionFluxImportExport>> PreparerExportHeberge(const TParametresExportAutoLumerel& AParametres,
                                                                   QSettings& AIni, const QString& ASuffixe,
                                                                   bool ASansQuestion,
                                                                   const TContexteExportAutoLumerel& AContexte);
// The hosted run: true when the zip was uploaded, false when nothing was sent without a failure
// (no network, the user declined, the other base refused); or the failure with its message. The
// outcome's message is shown through the context when there is a way to (a success only with
// AAfficherSucces).
TStatutOu<bool> ExporterVersServeurHeberge(const TParametresExportAutoLumerel& AParametres,
                                           const QString& ANumeroHebergement, bool AAfficherSucces,
                                           const TContexteExportAutoLumerel& AContexte);

} // namespace orv

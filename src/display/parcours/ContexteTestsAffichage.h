#pragma once
// What a run of the display tests works with: its folder, the open base (name and verifier),
// the window it resizes and photographs, the print catalogue, and its delays. The program hands
// its own; tests hand a temporary folder, a fake verifier and short delays.

#include "core/objet/IPtr.h"
#include "core/objet/TypeVersion.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace orv {

struct IDefinitionImpression;
struct IVerifiable;

struct TLimitesTestsAffichage
{
    int PeriodeMinuterieMs = 500;   // between two displays
    int PeriodeIdleMs = 100;        // the tool's idle handler while a display is processed
    int AttenteDialogueMs = 1000;   // a dialog is left open that long before it is handled
    int SommeilAnnulationMs = 1000; // the cancellation thread's sleep
    int DelaiSansIdleMs = 4000;     // no idle for that long: the foreground dialog is closed
    int AttenteSaisieMs = 1000;     // an in-place input is left open that long before it is cancelled
};

struct TContexteTestsAffichage
{
    // The folder of the trace and the screenshots.
    QString Dossier;
    // The open base's file; empty without a base.
    std::function<QString()> NomBase;
    // The open base's version (taken when the window is made); none without a base.
    std::function<TypeVersion()> VersionBase;
    // The open base's verifier, switched off during a run; none without a base.
    std::function<IVerifiable*()> Verificateur;
    // The window resized to each size and photographed; the tests window's own parent when nil.
    QPointer<QWidget> FichePrincipale;
    // Prints the display at that address into that PDF file; false when the catalogue cannot
    // print it. The program's prints the display shown through the registered print catalogue,
    // with its saved settings and no window.
    std::function<bool(const QString& AAdresse, const QString& ACheminPdf)> Imprimer;
    // Called once each display is shown, its step run (rows selected, controls clicked) and its
    // events processed, before its photo, with its address: what a caller checks on the screens
    // as a user then sees them (the screen tour). Empty: nothing.
    std::function<void(const QString& AAdresse)> ApresAffichage;
    TLimitesTestsAffichage Limites;
};

// "TestsMoteurAffichage" under the system's temporary folder.
QString DossierTestsAffichageParDefaut();
// The program's: the current base, the main window, and the display shown printed by ACatalogue
// with its saved settings and no window (null: nothing is printed).
TContexteTestsAffichage ContexteTestsAffichageProgramme(QWidget* AFichePrincipale, IPtr<IDefinitionImpression> ACatalogue);
// The settings window's test buttons reach the tests window, which prints through ACatalogue; the
// program installs its catalogue while it runs and null after.
void InstallerAccesTestsAffichage(IPtr<IDefinitionImpression> ACatalogue);

} // namespace orv

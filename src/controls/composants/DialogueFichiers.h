#pragma once
// TSXDialogueFichiers: the one way the program asks the user for files and folders. The open
// and save dialogs are Qt's own file dialog (never the platform's, so that the OK label and
// the check boxes of the save dialog with parameters show), the folder dialog Qt's folder
// mode of it. The PDF and calendar exports save into a default folder ("PDF", "ICAL" under
// the user's documents) prepared before the dialog and removed again when it stayed unused.
// A failure after the user chose is told by a message naming the folder or file; a cancel is
// silent. Nothing here goes through a shell.
//
//   QString dossier = options.DossierPdf, nom = QStringLiteral("Emploi du temps");
//   if (TSXDialogueFichiers::EnregistrerLeFichierSous(dossier, nom, true, "pdf", "pdf"))
//       ecrire(nom + ".pdf");

#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

namespace orv {

// The options of the file dialogs, as the callers give them.
enum TOpenOption : uint32_t
{
    ofReadOnly = 1u << 0,
    ofOverwritePrompt = 1u << 1,   // asks before replacing an existing file (save)
    ofHideReadOnly = 1u << 2,
    ofNoChangeDir = 1u << 3,
    ofAllowMultiSelect = 1u << 4,  // several files may be chosen (open)
    ofPathMustExist = 1u << 5,
    ofFileMustExist = 1u << 6,     // only an existing file may be chosen (open)
    ofCreatePrompt = 1u << 7,
    ofEnableSizing = 1u << 8,
};
using TOpenOptions = uint32_t;

class TSXDialogueFichiers
{
public:
    TSXDialogueFichiers() = delete;

    // A folder; ANomPath (initial folder) becomes the chosen one with a final "/". The current
    // directory changes only with AActualiseCurrentDir.
    static bool ChoisirRepertoire(QString& ANomPath, const QString& ATitre, const QString& ALabelButton,
                                  QWidget* AOwner, bool AActualiseCurrentDir);
    // AFilter as "Texte|*.a;*.b|Texte 2|*.c"; AExtension the suffix added to a name typed
    // without one; the title, initial folder and OK label only when not empty.
    static bool ChoisirFichier(QString& ANomFile, const QString& AFilter, const QString& AExtension,
                               const QString& AInitialRep, const QString& ATitre, const QString& ALabelButton,
                               TOpenOptions AOptions, QWidget* AOwner);
    static bool ChoisirFichiers(QStringList& AFiles, const QString& AFilter, const QString& AExtension,
                                const QString& AInitialRep, const QString& ATitre, const QString& ALabelButton,
                                TOpenOptions AOptions, QWidget* AOwner);
    static bool ChoisirFichierPourSauvegarde(QString& ANomFile, const QString& AFilter, const QString& AExtension,
                                             const QString& AInitialRep, const QString& ATitre,
                                             const QString& ALabelButton, TOpenOptions AOptions, QWidget* AOwner);
    // The save dialog with up to three check boxes (ANbParam of them shown) under AGBTitre;
    // confirmed, the flags take the boxes' states.
    static bool ChoisirFichierPourSauvegardeAvec3Parametres(
        QString& ANomFile, const QString& AFilter, const QString& AExtension, const QString& AGBTitre, int ANbParam,
        const QString& AParam1Titre, bool& AParam1Checked, const QString& AParam2Titre, bool& AParam2Checked,
        const QString& AParam3Titre, bool& AParam3Checked, const QString& AInitialRep, const QString& ATitre,
        TOpenOptions AOptions, QWidget* AOwner);

    // The default folder of a kind of export: the type, its letters a to z in capitals, under
    // the user's documents folder ("pdf" gives <documents>/PDF).
    static QString RepertoireFichierLocalParDefaut(const QString& ATypeFichier);
    // Makes ANomRepertoire exist: true when it was created here. A folder that cannot be made is
    // replaced by the type's default folder; when neither can, ANomRepertoire becomes empty.
    static bool PreparerRepertoire(QString& ANomRepertoire, const QString& ATypeFichier);

    // Saving one file: ANomFichier (a name) becomes the chosen path without its extension,
    // ANomRepertoire the chosen folder without a final "/". A prepared folder left unused is
    // removed again.
    static bool EnregistrerLeFichierSous(QString& ANomRepertoire, QString& ANomFichier, bool AConfirmationEcrasement,
                                         const QString& ATypeFichier, const QString& AExtension);
    // Saving files into a folder: ANomRepertoire becomes the chosen folder without a final "/".
    static bool EnregistrerLesFichiersDans(QString& ANomRepertoire, const QString& ATypeFichier,
                                           bool AActualiseCurrentDir);

    // Deletes a file that exists (a link is removed itself); true when something was removed.
    static bool SupprimerFichierExistant(const QString& ANomFichier);
    // Shows a local folder in the system's file manager.
    static void OuvertureExplorateur(const QString& ARepertoire);
};

} // namespace orv

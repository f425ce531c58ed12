#pragma once
// What the file targets ask the user and the desktop: where to save a PDF file, into which
// folder to write calendar files, and opening a folder in the file manager. The program's
// answer goes through the program's file dialogs; tests hand in answers.
//
//   IDialoguesCible& dialogues = DialoguesCibleSysteme();
//   if (dialogues.EnregistrerLeFichierSous(dossier, nom, true, "pdf", "pdf")) ...

#include <QString>

namespace orv {

class IDialoguesCible
{
public:
    virtual ~IDialoguesCible() = default;
    // One file: ANomFichier (a name) becomes the chosen path without its extension, ADossier the
    // chosen folder; false when the user cancelled.
    virtual bool EnregistrerLeFichierSous(QString& ADossier, QString& ANomFichier, bool AConfirmationEcrasement,
                                          const QString& ATypeFichier, const QString& AExtension) = 0;
    // Files into a folder: ADossier becomes the chosen one; false when the user cancelled. The
    // process's current folder does not change.
    virtual bool EnregistrerLesFichiersDans(QString& ADossier, const QString& ATypeFichier) = 0;
    virtual void OuvrirDossier(const QString& ADossier) = 0;
};

// The program's file dialogs and file manager.
IDialoguesCible& DialoguesCibleSysteme();

} // namespace orv

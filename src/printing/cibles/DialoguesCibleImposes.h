#pragma once
// TDialoguesCibleImposes: the file dialogs of a target answered by an imposed file when one is
// set, those it wraps otherwise. A print dialog that prints into a given PDF file without
// showing itself (the display tests) imposes the file for that run and clears it after.
//
//   TDialoguesCibleImposes dialogues(monde.Dialogues());
//   dialogues.Impose = QStringLiteral("/tmp/liste.pdf");   // the PDF target writes there
//
// Threads: the user-interface thread only.

#include "printing/cibles/DialoguesCible.h"

#include <QString>

namespace orv {

class TDialoguesCibleImposes final : public IDialoguesCible
{
public:
    // AAutres outlives this object.
    explicit TDialoguesCibleImposes(IDialoguesCible& AAutres) : FAutres(AAutres) {}

    // The imposed file's folder and its path without extension, no question asked.
    bool EnregistrerLeFichierSous(QString& ADossier, QString& ANomFichier, bool AConfirmationEcrasement,
                                  const QString& ATypeFichier, const QString& AExtension) override;
    // The imposed file's folder.
    bool EnregistrerLesFichiersDans(QString& ADossier, const QString& ATypeFichier) override;
    // No folder opened while a file is imposed.
    void OuvrirDossier(const QString& ADossier) override;

    // The file of the run; empty: the wrapped dialogs answer.
    QString Impose;

private:
    IDialoguesCible& FAutres;
};

} // namespace orv

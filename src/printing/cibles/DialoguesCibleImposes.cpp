/*
 * Answers from the imposed path when there is one and otherwise forwards the call unchanged.
 * Impose is read at each call, so setting or clearing it takes effect from the next question.
 */
#include "printing/cibles/DialoguesCibleImposes.h"

#include <QDir>
#include <QFileInfo>

namespace orv {

bool TDialoguesCibleImposes::EnregistrerLeFichierSous(QString& ADossier, QString& ANomFichier,
                                                      bool AConfirmationEcrasement, const QString& ATypeFichier,
                                                      const QString& AExtension)
{
    if (Impose.isEmpty())
        return FAutres.EnregistrerLeFichierSous(ADossier, ANomFichier, AConfirmationEcrasement, ATypeFichier, AExtension);
    const QFileInfo fichier(Impose);
    ADossier = fichier.absolutePath();
    // The name comes back as a full path: "/tmp/liste.pdf" gives "/tmp" and "/tmp/liste". Just the
    // last suffix goes, so "a.b.pdf" keeps "a.b".
    ANomFichier = QDir(ADossier).filePath(fichier.completeBaseName());
    return true;
}

bool TDialoguesCibleImposes::EnregistrerLesFichiersDans(QString& ADossier, const QString& ATypeFichier)
{
    if (Impose.isEmpty())
        return FAutres.EnregistrerLesFichiersDans(ADossier, ATypeFichier);
    ADossier = QFileInfo(Impose).absolutePath();
    return true;
}

void TDialoguesCibleImposes::OuvrirDossier(const QString& ADossier)
{
    if (Impose.isEmpty())
        FAutres.OuvrirDossier(ADossier);
}

} // namespace orv

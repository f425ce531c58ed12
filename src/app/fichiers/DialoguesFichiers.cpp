/*
 * Wraps Qt's static file dialogs: a manager filter goes through FiltreDialogue, and the caller's
 * AChoisi is written when a file was picked, so cancelling leaves it as it was.
 */
#include "app/fichiers/DialoguesFichiers.h"

#include "app/fichiers/NomsFichiersBase.h"

#include <QDir>
#include <QFileDialog>

namespace orv {

QString FiltreDialogue(const QString& AFiltre)
{
    // Qt separates patterns by spaces, so "Bases (*.a,*.b)|*.a,*.b" becomes "Bases (*.a *.b)"; a
    // comma in the label turns into a space too.
    return AFiltre.section(QLatin1Char('|'), 0, 0).replace(QLatin1Char(','), QLatin1Char(' '));
}

QString FiltreBasesDialogue()
{
    return FiltreBases();
}

bool ChoisirFichierPourSauvegardeQt(const QString& ATitre, const QString& AFiltre, const QString& ADossier,
                                    const QString& ANomPropose, QString& AChoisi)
{
    // Qt takes the folder and the proposed name as one path; without a name the folder alone sets
    // where the dialog opens.
    const QString depart = ANomPropose.isEmpty() ? ADossier : QDir(ADossier).filePath(ANomPropose);
    const QString choisi = QFileDialog::getSaveFileName(nullptr, ATitre, depart, FiltreDialogue(AFiltre));
    if (choisi.isEmpty())
        return false;
    AChoisi = choisi;
    return true;
}

bool ChoisirFichierQt(const QString& AFiltre, const QString& ANomPropose, QString& AChoisi)
{
    const QString choisi = QFileDialog::getOpenFileName(nullptr, QString(), ANomPropose, FiltreDialogue(AFiltre));
    if (choisi.isEmpty())
        return false;
    AChoisi = choisi;
    return true;
}

} // namespace orv

/*
 * Answers three requests with Qt file dialogs: a file to open, a file to save, and a file to save
 * with check boxes. Each method builds a fresh dialog, lets PreparerDialogueArchives apply what
 * the requests have in common, sets its own modes, then hands over to ExecuterDialogueArchives,
 * which blocks until the user answers. The caller's choice and box states are written only on
 * acceptance, so a cancel leaves them as they were.
 */
#include "app/archives/DialoguesArchives.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QStringList>
#include <QVBoxLayout>

namespace orv {

namespace {

// A dialog of the program's own look (not the desktop's), on the request.
void PreparerDialogueArchives(QFileDialog& ADialogue, const TDemandeFichier& ADemande)
{
    // The check boxes depend on this too: only Qt's own dialog has a widget layout to which they
    // can be added.
    ADialogue.setOption(QFileDialog::DontUseNativeDialog, true);
    ADialogue.setWindowTitle(ADemande.Titre);
    ADialogue.setNameFilters(FiltresDialogueArchives(ADemande.Filtre));
    const QFileInfo propose(ADemande.NomPropose);
    QString dossier = ADemande.DossierInitial;
    // The folder of a full proposed name wins over DossierInitial; "/x/y.zip" opens the dialog in
    // "/x".
    if (propose.isAbsolute())
        dossier = propose.absolutePath();
    // A folder that does not exist is ignored, and the dialog keeps its own starting folder.
    if (!dossier.isEmpty() && QDir(dossier).exists())
        ADialogue.setDirectory(dossier);
    if (!ADemande.NomPropose.isEmpty())
        ADialogue.selectFile(propose.fileName());
    if (!ADemande.ExtensionParDefaut.isEmpty())
        ADialogue.setDefaultSuffix(ADemande.ExtensionParDefaut);
}

bool ExecuterDialogueArchives(QFileDialog& ADialogue, QString& AChoisi)
{
    if (ADialogue.exec() != QDialog::Accepted || ADialogue.selectedFiles().isEmpty())
        return false;
    AChoisi = QDir::toNativeSeparators(ADialogue.selectedFiles().constFirst());
    return true;
}

} // namespace

QStringList FiltresDialogueArchives(const QString& AFiltre)
{
    const QStringList parties = AFiltre.split(QLatin1Char('|'));
    QStringList r;
    // Parts go in pairs, text then patterns. A last part without a partner is dropped, and an
    // empty filter gives an empty list.
    for (qsizetype i = 0; i + 1 < parties.size(); i += 2) {
        QString motifs = parties.at(i + 1);
        // Qt separates patterns with spaces: "Bases|*.orv;*.smp" becomes "Bases (*.orv *.smp)".
        motifs.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString texte = parties.at(i);
        // The text already shows its patterns ("Bases (*.orv)"): Qt reads them from it.
        r.append(texte.contains(QLatin1Char('(')) ? texte : texte + QStringLiteral(" (") + motifs + QLatin1Char(')'));
    }
    return r;
}

bool TDialoguesArchivesQt::ChoisirFichier(const TDemandeFichier& ADemande, QString& AChoisi)
{
    QFileDialog d;
    PreparerDialogueArchives(d, ADemande);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    return ExecuterDialogueArchives(d, AChoisi);
}

bool TDialoguesArchivesQt::ChoisirFichierPourSauvegarde(const TDemandeFichier& ADemande, QString& AChoisi)
{
    QFileDialog d;
    PreparerDialogueArchives(d, ADemande);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setOption(QFileDialog::DontConfirmOverwrite, !ADemande.ConfirmerEcrasement);
    return ExecuterDialogueArchives(d, AChoisi);
}

bool TDialoguesArchivesQt::ChoisirFichierPourSauvegardeAvec3Parametres(const TDemandeFichier& ADemande,
                                                                       TCasesDialogue& ACases, QString& AChoisi)
{
    QFileDialog d;
    PreparerDialogueArchives(d, ADemande);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setOption(QFileDialog::DontConfirmOverwrite, !ADemande.ConfirmerEcrasement);
    // The boxes go in a group under the dialog's own controls.
    std::array<QCheckBox*, 3> cases{};
    // With any other layout no box is made, the dialog still runs and the states stay unchanged.
    if (auto* grille = qobject_cast<QGridLayout*>(d.layout())) {
        auto* groupe = new QGroupBox(ACases.TitreGroupe, &d);
        auto* colonne = new QVBoxLayout(groupe);
        for (size_t i = 0; i < cases.size(); ++i) {
            // The slot stays null, which keeps the indexes of boxes, captions and states aligned.
            if (ACases.Libelles[i].isEmpty())
                continue;
            cases[i] = new QCheckBox(ACases.Libelles[i], groupe);
            cases[i]->setChecked(ACases.Etats[i]);
            colonne->addWidget(cases[i]);
        }
        grille->addWidget(groupe, grille->rowCount(), 0, 1, grille->columnCount());
    }
    if (!ExecuterDialogueArchives(d, AChoisi))
        return false;
    // The boxes belong to the dialog, which is still alive here although it has closed.
    for (size_t i = 0; i < cases.size(); ++i)
        if (cases[i])
            ACases.Etats[i] = cases[i]->isChecked();
    return true;
}

} // namespace orv

/*
 * Asks the user for files and folders through Qt's own file dialog and prepares where the program
 * saves. The Choisir methods configure a dialog, run it and write their reference arguments only
 * when the user accepts. The Enregistrer methods build on them: they first prepare a folder,
 * creating it if needed, let the user choose, remove the prepared folder if it went unused, test
 * that the choice can be written, and only then hand the result back. Deleting a file and opening
 * a folder on the desktop stand apart.
 */
#include "controls/composants/DialogueFichiers.h"

#include "controls/composants/Directory.h"
#include "controls/composants/Messages.h"
#include "controls/socle/MessageOzm.h"
#include "core/outils/Chaines.h"
#include "platform/rtl/Possede.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>

namespace orv {

namespace {

using namespace composants;

// "Texte|*.a;*.b|Texte 2|*.c" as Qt's filters "Texte (*.a *.b)", "Texte 2 (*.c)".
QStringList FiltresQt(const QString& AFiltre)
{
    // Parts go in pairs, so a last part without a partner is dropped; an empty text splits into
    // one empty part and gives no filter.
    const QStringList parties = AFiltre.split(QLatin1Char('|'));
    QStringList filtres;
    for (qsizetype i = 0; i + 1 < parties.size(); i += 2) {
        QString motifs = parties[i + 1];
        motifs.replace(QLatin1Char(';'), QLatin1Char(' '));
        filtres.append(parties[i] + QStringLiteral(" (") + motifs.trimmed() + QLatin1Char(')'));
    }
    return filtres;
}

QString SansPoint(const QString& AExtension)
{
    return AExtension.startsWith(QLatin1Char('.')) ? AExtension.mid(1) : AExtension;
}

// Shared setup of the open and save dialogs. Empty texts and an empty filter are skipped, which
// leaves Qt's defaults in place.
Possede<QFileDialog> CreerDialogue(QFileDialog::AcceptMode AMode, const QString& AFilter,
                                   const QString& AExtension, const QString& AInitialRep,
                                   const QString& ATitre, const QString& ALabelButton, TOpenOptions AOptions,
                                   QWidget* AOwner)
{
    auto dialogue = FairePossede<QFileDialog>(AOwner);
    // Qt's own dialog: the platform's one would show neither the OK label nor added controls.
    dialogue->setOption(QFileDialog::DontUseNativeDialog, true);
    dialogue->setAcceptMode(AMode);
    // Saving is decided first, so ofAllowMultiSelect and ofFileMustExist have no effect there: a
    // name that does not exist yet must be accepted.
    if (AMode == QFileDialog::AcceptSave) {
        dialogue->setFileMode(QFileDialog::AnyFile);
        dialogue->setOption(QFileDialog::DontConfirmOverwrite, (AOptions & ofOverwritePrompt) == 0);
    } else if (AOptions & ofAllowMultiSelect)
        dialogue->setFileMode(QFileDialog::ExistingFiles);
    else
        dialogue->setFileMode((AOptions & ofFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!ATitre.isEmpty())
        dialogue->setWindowTitle(ATitre);
    if (!AInitialRep.isEmpty())
        dialogue->setDirectory(AInitialRep);
    const QStringList filtres = FiltresQt(AFilter);
    if (!filtres.isEmpty())
        dialogue->setNameFilters(filtres);
    dialogue->setDefaultSuffix(SansPoint(AExtension));
    if (!ALabelButton.isEmpty())
        dialogue->setLabelText(QFileDialog::Accept, ALabelButton);
    return dialogue;
}

// ANomFile is written only on success, and gets the first selected path alone.
bool Executer(QFileDialog& ADialogue, QString& ANomFile)
{
    if (ADialogue.exec() != QDialog::Accepted || ADialogue.selectedFiles().isEmpty())
        return false;
    ANomFile = ADialogue.selectedFiles().constFirst();
    return true;
}

Qt::CaseSensitivity CasseChemins()
{
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

// Makes two spellings of a path comparable: absolute, with "." and ".." folded and no final slash.
// The work is on the text, so links are not followed.
QString CheminNet(const QString& AChemin)
{
    return QDir::cleanPath(QFileInfo(AChemin).absoluteFilePath());
}

// AChemin is ADossier or lies inside it ("/a/PDF2" does not lie in "/a/PDF").
bool EstDans(const QString& AChemin, const QString& ADossier)
{
    const QString chemin = CheminNet(AChemin);
    const QString dossier = CheminNet(ADossier);
    // The root keeps its slash when cleaned, so it gets no second one; "//" would not match the
    // paths inside it.
    return chemin.compare(dossier, CasseChemins()) == 0 ||
           chemin.startsWith(dossier.endsWith(QLatin1Char('/')) ? dossier : dossier + QLatin1Char('/'), CasseChemins());
}

// A folder prepared for the dialog and left unused is removed again (only when empty).
void RetirerDossierInutilise(bool ACree, const QString& ADossier, bool AConfirme, const QString& AChoisi)
{
    // With "/docs/PDF" made for the dialog, a choice of "/docs/PDF/A" keeps it, while a cancel or
    // a choice of "/tmp" removes it. A folder that was there before (ACree false) is left alone.
    if (ACree && QFileInfo::exists(ADossier) && (!AConfirme || !EstDans(AChoisi, ADossier)))
        QDir().rmdir(ADossier);
}

// The folder takes a new file: a probe file is made there and removed again.
bool DossierAccepteFichier(const QString& ADossier)
{
    if (!QFileInfo(ADossier).isDir())
        return false;
    // The X's become a unique name, so no file of the user is touched, and QTemporaryFile deletes
    // the probe on leaving the function.
    QTemporaryFile sonde(QDir(ADossier).filePath(QStringLiteral(".orvanel-XXXXXX")));
    return sonde.open();
}

// An existing file can be replaced when it opens for writing (nothing is written).
bool FichierRemplacable(const QString& AFichier)
{
    // Nothing to replace: whether a new file can be made is the folder test's question.
    if (!QFileInfo::exists(AFichier))
        return true;
    QFile fichier(AFichier);
    // Append matters: WriteOnly alone would empty the file on opening.
    return fichier.open(QIODevice::WriteOnly | QIODevice::Append);
}

// Shows the alert and returns false, so a caller can report and give up in one return.
bool Echec(const QString& AMessage)
{
    OzmMessage(true, AMessage, MsgTitreEchecEnregistrement(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    return false;
}

// Cuts slashes of both kinds, but stops at one character so that "/" remains the root.
QString SansSeparateurFinal(const QString& AChemin)
{
    QString chemin = AChemin;
    while (chemin.size() > 1 && (chemin.endsWith(QLatin1Char('/')) || chemin.endsWith(QLatin1Char('\\'))))
        chemin.chop(1);
    return chemin;
}

} // namespace

// On success ANomPath ends with a slash, whichever folder was chosen; on a cancel neither it nor
// the current directory changes.
bool TSXDialogueFichiers::ChoisirRepertoire(QString& ANomPath, const QString& ATitre, const QString& ALabelButton,
                                            QWidget* AOwner, bool AActualiseCurrentDir)
{
    auto dialogue = FairePossede<QFileDialog>(AOwner);
    dialogue->setOption(QFileDialog::DontUseNativeDialog, true);
    dialogue->setFileMode(QFileDialog::Directory);
    dialogue->setOption(QFileDialog::ShowDirsOnly, true);
    if (!ATitre.isEmpty())
        dialogue->setWindowTitle(ATitre);
    if (!ALabelButton.isEmpty())
        dialogue->setLabelText(QFileDialog::Accept, ALabelButton);
    if (!ANomPath.isEmpty())
        dialogue->setDirectory(ANomPath);
    QString choisi;
    if (!Executer(*dialogue, choisi))
        return false;
    if (!choisi.endsWith(QLatin1Char('/')))
        choisi += QLatin1Char('/');
    ANomPath = choisi;
    if (AActualiseCurrentDir)
        QDir::setCurrent(choisi);
    return true;
}

bool TSXDialogueFichiers::ChoisirFichier(QString& ANomFile, const QString& AFilter, const QString& AExtension,
                                         const QString& AInitialRep, const QString& ATitre,
                                         const QString& ALabelButton, TOpenOptions AOptions, QWidget* AOwner)
{
    // Multiple selection is masked out because Executer would return only the first file.
    auto dialogue = CreerDialogue(QFileDialog::AcceptOpen, AFilter, AExtension, AInitialRep, ATitre, ALabelButton,
                                  AOptions & ~ofAllowMultiSelect, AOwner);
    if (!ANomFile.isEmpty())
        dialogue->selectFile(ANomFile);
    return Executer(*dialogue, ANomFile);
}

bool TSXDialogueFichiers::ChoisirFichiers(QStringList& AFiles, const QString& AFilter, const QString& AExtension,
                                          const QString& AInitialRep, const QString& ATitre,
                                          const QString& ALabelButton, TOpenOptions AOptions, QWidget* AOwner)
{
    auto dialogue =
        CreerDialogue(QFileDialog::AcceptOpen, AFilter, AExtension, AInitialRep, ATitre, ALabelButton, AOptions, AOwner);
    if (dialogue->exec() != QDialog::Accepted)
        return false;
    AFiles = dialogue->selectedFiles();
    return true;
}

bool TSXDialogueFichiers::ChoisirFichierPourSauvegarde(QString& ANomFile, const QString& AFilter,
                                                       const QString& AExtension, const QString& AInitialRep,
                                                       const QString& ATitre, const QString& ALabelButton,
                                                       TOpenOptions AOptions, QWidget* AOwner)
{
    auto dialogue =
        CreerDialogue(QFileDialog::AcceptSave, AFilter, AExtension, AInitialRep, ATitre, ALabelButton, AOptions, AOwner);
    if (!ANomFile.isEmpty())
        dialogue->selectFile(ANomFile);
    return Executer(*dialogue, ANomFile);
}

// The caller's three flags set the boxes at the start and receive them back only when the user
// accepts.
bool TSXDialogueFichiers::ChoisirFichierPourSauvegardeAvec3Parametres(
    QString& ANomFile, const QString& AFilter, const QString& AExtension, const QString& AGBTitre, int ANbParam,
    const QString& AParam1Titre, bool& AParam1Checked, const QString& AParam2Titre, bool& AParam2Checked,
    const QString& AParam3Titre, bool& AParam3Checked, const QString& AInitialRep, const QString& ATitre,
    TOpenOptions AOptions, QWidget* AOwner)
{
    auto dialogue =
        CreerDialogue(QFileDialog::AcceptSave, AFilter, AExtension, AInitialRep, ATitre, QString(), AOptions, AOwner);
    if (!ANomFile.isEmpty())
        dialogue->selectFile(ANomFile);
    // The group of check boxes under the dialog's own controls; the dialog owns it.
    auto* groupe = FairePossede<QGroupBox>(AGBTitre, dialogue.get()).release();
    groupe->setObjectName(QStringLiteral("GBParametres"));
    auto* colonne = FairePossede<QVBoxLayout>(groupe).release();
    const std::array<const QString*, 3> titres{&AParam1Titre, &AParam2Titre, &AParam3Titre};
    const std::array<bool*, 3> coches{&AParam1Checked, &AParam2Checked, &AParam3Checked};
    std::array<QCheckBox*, 3> cases{};
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i] = FairePossede<QCheckBox>(*titres[i], groupe).release();
        cases[i]->setObjectName(QStringLiteral("CBParametre%1").arg(i + 1));
        cases[i]->setChecked(*coches[i]);
        // With ANbParam 2, boxes 0 and 1 are shown. A hidden box keeps its first state, so its
        // flag comes back unchanged.
        cases[i]->setVisible(static_cast<int>(i) < ANbParam);
        colonne->addWidget(cases[i]);
    }
    groupe->setVisible(ANbParam > 0);
    // Qt's dialog lays itself out in a grid; the group takes a new last row across its full width.
    if (auto* grille = qobject_cast<QGridLayout*>(dialogue->layout()))
        grille->addWidget(groupe, grille->rowCount(), 0, 1, grille->columnCount());
    if (!Executer(*dialogue, ANomFile))
        return false;
    for (size_t i = 0; i < cases.size(); ++i)
        *coches[i] = cases[i]->isChecked();
    return true;
}

QString TSXDialogueFichiers::RepertoireFichierLocalParDefaut(const QString& ATypeFichier)
{
    QString type = ATypeFichier;
    // Only a to z are raised, so "pdf" gives "PDF" and an accented letter stays as it is.
    for (QChar& c : type)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir(documents).filePath(type);
}

// True means that this call created the folder, which is what later allows its removal; false is
// no failure by itself. ANomRepertoire may come back changed to the default folder, or empty when
// neither could be made.
bool TSXDialogueFichiers::PreparerRepertoire(QString& ANomRepertoire, const QString& ATypeFichier)
{
    if (QFileInfo::exists(ANomRepertoire))
        return false;
    if (TDirectory::CreateDirectory(ANomRepertoire))
        return true;
    // The type's default folder instead; one the user already has is used as it is.
    ANomRepertoire = RepertoireFichierLocalParDefaut(ATypeFichier);
    if (QFileInfo::exists(ANomRepertoire))
        return false;
    if (TDirectory::CreateDirectory(ANomRepertoire))
        return true;
    ANomRepertoire.clear();
    return false;
}

// Works on copies, so both references keep their values on a cancel or a failed test. On success
// ANomFichier is the full path, without the extension if it ended with AExtension.
bool TSXDialogueFichiers::EnregistrerLeFichierSous(QString& ANomRepertoire, QString& ANomFichier,
                                                   bool AConfirmationEcrasement, const QString& ATypeFichier,
                                                   const QString& AExtension)
{
    QString dossier = ANomRepertoire;
    const bool cree = PreparerRepertoire(dossier, ATypeFichier);
    const QString titre = MsgEnregistrerFichiers() + QStringLiteral(" *") + AExtension + QLatin1Char(' ') + MsgSous() +
                          QStringLiteral(" :");
    const QString filtre = MsgFichiers() + QLatin1Char(' ') + ATypeFichier.toUpper() + QStringLiteral("|*") + AExtension;
    const TOpenOptions options = ofHideReadOnly | ofEnableSizing | (AConfirmationEcrasement ? ofOverwritePrompt : 0u);
    QString choisi = NomDeFichierValide(ANomFichier);
    // ATypeFichier serves as the default suffix. The folder gets its slash only when there is one,
    // since a lone "/" would open the root.
    const bool confirme = ChoisirFichierPourSauvegarde(choisi, filtre, ATypeFichier,
                                                       dossier.isEmpty() ? QString() : dossier + QLatin1Char('/'),
                                                       titre, QString(), options, nullptr);
    const QString dossierChoisi = confirme ? QFileInfo(choisi).absolutePath() : QString();
    // Done before the early return, so that a cancel cleans up as well.
    RetirerDossierInutilise(cree, dossier, confirme, dossierChoisi);
    if (!confirme)
        return false;
    if (!DossierAccepteFichier(dossierChoisi))
        return Echec(MsgDossierInaccessible(QDir::toNativeSeparators(dossierChoisi)));
    if (!FichierRemplacable(choisi))
        return Echec(MsgFichierInaccessible(QDir::toNativeSeparators(choisi)));
    // The extension goes only when the name ends with it; another one, or none, stays.
    const QString fin = QLatin1Char('.') + SansPoint(AExtension);
    // The dot is part of the comparison: "bilan.PDF" loses its end for ".pdf", "bilanpdf" does
    // not. It is cut after the tests above, which need the real file name.
    if (!SansPoint(AExtension).isEmpty() && choisi.endsWith(fin, Qt::CaseInsensitive))
        choisi.chop(fin.size());
    ANomRepertoire = dossierChoisi;
    ANomFichier = choisi;
    return true;
}

bool TSXDialogueFichiers::EnregistrerLesFichiersDans(QString& ANomRepertoire, const QString& ATypeFichier,
                                                     bool AActualiseCurrentDir)
{
    QString dossier = ANomRepertoire;
    const bool cree = PreparerRepertoire(dossier, ATypeFichier);
    // A second copy, because dossier must still name the prepared folder for the clean-up.
    QString choisi = dossier;
    const bool confirme = ChoisirRepertoire(choisi, MsgEnregistrerDans(), MsgValider(), nullptr, AActualiseCurrentDir);
    if (confirme)
        choisi = SansSeparateurFinal(choisi);
    RetirerDossierInutilise(cree, dossier, confirme, choisi);
    if (!confirme)
        return false;
    if (!DossierAccepteFichier(choisi))
        return Echec(MsgDossierInaccessible(QDir::toNativeSeparators(choisi)));
    ANomRepertoire = choisi;
    return true;
}

bool TSXDialogueFichiers::SupprimerFichierExistant(const QString& ANomFichier)
{
    // exists() follows links, so one whose target is gone also gives false here.
    if (ANomFichier.isEmpty() || !QFileInfo::exists(ANomFichier))
        return false;
    if (QFile::remove(ANomFichier))
        return true;
    // A link to a folder is removed as a folder, never what it points to.
    const QFileInfo info(ANomFichier);
    // A real folder fails the link test and is left in place.
    return info.isSymbolicLink() && info.isDir() && QDir().rmdir(ANomFichier);
}

// An empty path does nothing; a relative one is made absolute from the current directory.
void TSXDialogueFichiers::OuvertureExplorateur(const QString& ARepertoire)
{
    // A local folder only, handed to the desktop as a file URL: nothing reaches a shell.
    if (!ARepertoire.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(ARepertoire).absoluteFilePath()));
}

} // namespace orv

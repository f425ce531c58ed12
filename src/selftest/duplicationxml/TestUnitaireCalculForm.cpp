// The window "Duplication/XML".

#include "selftest/duplicationxml/TestUnitaireCalculForm.h"
#include "selftest/duplicationxml/OptionsDuplicationXML.h"

#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/GenerateurCorrespondance.h"
#include "selftest/lanceur/GUITestRunnerSarvex.h"
#include "selftest/regressionsxml/RoutinesBaseXML.h"
#include "selftest/regressionsxml/TestCreationBase.h"

#include "controls/composants/DialogueFichiers.h"
#include "controls/socle/MessageOzm.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "platform/system/FichierEntier.h"

#include <QAction>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace orv {
namespace {

// A document written into memory by AEcrire, then saved as a whole file: a failed write leaves
// the earlier file, never half a document.
template <class F>
void EcrireFichierEntier(const QString& AChemin, F AEcrire)
{
    // If AEcrire throws, the exception leaves from here before the target path has been touched.
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    AEcrire(tampon);
    tampon.close();
    // A refused save becomes an exception that carries the path and the cause, so callers need no
    // result to test.
    if (const TStatut statut = EnregistrerFichierEntier(AChemin, octets); !statut)
        throw EFCreateError(QStringLiteral("Impossible de créer %1 : %2").arg(AChemin, statut.Message()));
}

// The one shared window, not owned here: GetFenetreTestUnitaireCalcul sets it and the destructor
// clears it. Windows built directly are not recorded in it.
TTestUnitaireCalculForm* GFenetre = nullptr;

const QString FiltreXML = QStringLiteral("Fichier XML(*.xml)|*.xml");
const QString ExtXML = QStringLiteral("*.xml");

// Gives the first line of the warning boxes. Exceptions of the program's own hierarchy report
// their class, such as "EFOpenError"; others fall back to the general name.
QString NomClasseException(const std::exception& AE)
{
    // The pointer form of the cast yields null for a foreign exception instead of throwing another
    // one.
    if (const auto* e = dynamic_cast<const Exception*>(&AE))
        return QString::fromLatin1(e->NomClasse());
    return QStringLiteral("std::exception");
}

// The name with the other extension, in the same folder.
QString AvecExtension(const QString& AFichier, const QString& AExt)
{
    // Only the last suffix is replaced and AExt has to bring its own dot: "/x/lycee.v2.xml" with
    // ".orv" gives "/x/lycee.v2.orv".
    const QFileInfo f(AFichier);
    return f.dir().filePath(f.completeBaseName() + AExt);
}

} // namespace

// Builds the menus and the memo but sets no generator. Commands dereference FGenerateur without
// testing it, so SetGenerateurCorrespondance has to be called before one of them is chosen.
TTestUnitaireCalculForm::TTestUnitaireCalculForm(TEnvironnementDuplicationXML AEnvironnement, QWidget* AParent)
    : QWidget(AParent)
    , FEnvironnement(std::move(AEnvironnement))
{
    setWindowTitle(QStringLiteral("Duplication/XML"));
    setObjectName(QStringLiteral("TestUnitaireCalculForm"));
    resize(640, 420);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    FMenu = new QMenuBar(this);
    FMenu->setObjectName(QStringLiteral("TestUnitMenu1"));
    l->setMenuBar(FMenu);
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(QStringLiteral("TestUnitMemo1"));
    l->addWidget(FMemo);

    using H = void (TTestUnitaireCalculForm::*)();
    // Joins a menu entry to its method. The object name is more than a label: Commande searches by
    // it and SetBaseOpenClose lists four of them, so a renamed action has to be renamed there too.
    const auto commande = [this](QMenu* AMenu, const QString& ATexte, const char* ANom, H AHandler) {
        QAction* a = AMenu->addAction(ATexte);
        a->setObjectName(QLatin1String(ANom));
        // A command that fails tells it in a box: no exception leaves the window for the event loop.
        connect(a, &QAction::triggered, this, [this, AHandler] {
            try {
                (this->*AHandler)();
            } catch (const std::exception& e) {
                // The text has two parts, for example "EFOpenError :" and, on the next line,
                // "Impossible d'ouvrir" with the path and the system's reason.
                Avertir(NomClasseException(e) + QStringLiteral(" :\n") + QString::fromUtf8(e.what()));
            }
        });
    };
    QMenu* io = FMenu->addMenu(QStringLiteral("Import/Export XML"));
    commande(io, QStringLiteral("Importer XML"), "TestUnitImporterXML1Click", &TTestUnitaireCalculForm::TestUnitImporterXML1Click);
    commande(io, QStringLiteral("Exporter XML"), "TestUnitExporterXML1Click", &TTestUnitaireCalculForm::TestUnitExporterXML1Click);
    io->addSeparator();
    commande(io, QStringLiteral("Importer XML dans nouvelle Base"), "TestUnitImporterXMLdansnouvelleBase1Click",
             &TTestUnitaireCalculForm::TestUnitImporterXMLdansnouvelleBase1Click);
    commande(io, QStringLiteral("Creer Automatiquement XML sur Bases ..."), "TestUnitCreerAutomatiquementXMLsurBases1Click",
             &TTestUnitaireCalculForm::TestUnitCreerAutomatiquementXMLsurBases1Click);
    io->addSeparator();
    commande(io, QStringLiteral("Fermer"), "TestUnitFermer1Click", &TTestUnitaireCalculForm::TestUnitFermer1Click);
    QMenu* edition = FMenu->addMenu(QStringLiteral("Edition"));
    // The label tells the direction: the method behind it reads the memo as a document and imports
    // it.
    commande(edition, QStringLiteral("Importer Fenêtre"), "TestUnitExporterFentre1Click",
             &TTestUnitaireCalculForm::TestUnitExporterFentre1Click);
    commande(edition, QStringLiteral("Dupliquer Selection"), "TestUnitDupliquerSelection1Click",
             &TTestUnitaireCalculForm::TestUnitDupliquerSelection1Click);
    QMenu* tests = FMenu->addMenu(QStringLiteral("Tests"));
    commande(tests, QStringLiteral("Test Idempotence Lecture/Ecriture XML"), "TestUnitLectureEcritureXML1Click",
             &TTestUnitaireCalculForm::TestUnitLectureEcritureXML1Click);
    commande(tests, QStringLiteral("Verification Diagnostic d'une base XML"), "TestUnitCrationdeBaseTestDiagnostic1Click",
             &TTestUnitaireCalculForm::TestUnitCrationdeBaseTestDiagnostic1Click);
    commande(tests, QStringLiteral("Test Unitaires Diagnostics bases XML"), "TestUnitCreationBases1Click",
             &TTestUnitaireCalculForm::TestUnitCreationBases1Click);
    commande(tests, QStringLiteral("Anonymiser XML"), "TestUnitAnonymiserXML1Click",
             &TTestUnitaireCalculForm::TestUnitAnonymiserXML1Click);
    commande(tests, QStringLiteral("Creation Base/Selection Erreurs"), "TestUnitCreationBaseSelectionErreurs1Click",
             &TTestUnitaireCalculForm::TestUnitCreationBaseSelectionErreurs1Click);
    commande(tests, QStringLiteral("Selection à partir d'erreur"), "TestUnitSelectionpartirderreur1Click",
             &TTestUnitaireCalculForm::TestUnitSelectionpartirderreur1Click);
    commande(tests, QStringLiteral("Test Debug 1"), "TestUnitDebug11Click", &TTestUnitaireCalculForm::TestUnitDebug11Click);
}

// The test on this matters because a window built directly may die while the shared one is open,
// and must not unregister it. After the shared window has gone, the next request creates a new
// one.
TTestUnitaireCalculForm::~TTestUnitaireCalculForm()
{
    if (GFenetre == this)
        GFenetre = nullptr;
}

// AEnvironnement counts only when the window is created. If one is already open it is returned
// with the environment it was built with, and the argument is dropped.
TTestUnitaireCalculForm& TTestUnitaireCalculForm::GetFenetreTestUnitaireCalcul(TEnvironnementDuplicationXML AEnvironnement)
{
    if (!GFenetre) {
        // The window frees itself when it is closed.
        Possede<TTestUnitaireCalculForm> f = FairePossede<TTestUnitaireCalculForm>(std::move(AEnvironnement));
        // The attribute requires a window allocated on its own; the release below then leaves its
        // deletion to Qt, and GFenetre remains a mere observer.
        f->setAttribute(Qt::WA_DeleteOnClose);
        GFenetre = f.release();
    }
    return *GFenetre;
}

// Null when the shared window was not opened or has been closed since.
TTestUnitaireCalculForm* TTestUnitaireCalculForm::Instance()
{
    return GFenetre;
}

// Takes ownership and destroys the previous generator, so a pointer or reference taken from the
// old one must no longer be used.
void TTestUnitaireCalculForm::SetGenerateurCorrespondance(std::unique_ptr<TGenerateurCorrespondance> AGenerateur)
{
    FGenerateur = std::move(AGenerateur);
}

// Keeps the flag and the menus in step. FermerBaseOuverte relies on the flag to decide whether
// there is a base to close, so a change of state has to pass through here.
void TTestUnitaireCalculForm::SetBaseOpenClose(bool AIsOpen)
{
    FBaseOpen = AIsOpen;
    // These four work on the base that is open: its selection, or an import into it. The others
    // either close it first or do not depend on it.
    for (const char* nom : {"TestUnitExporterFentre1Click", "TestUnitDupliquerSelection1Click", "TestUnitExporterXML1Click",
                            "TestUnitImporterXML1Click"})
        if (QAction* a = Commande(QLatin1String(nom)))
            a->setEnabled(AIsOpen);
}

QAction* TTestUnitaireCalculForm::Commande(const QString& AHandler) const
{
    // The search goes down through the menus, which are children of the bar. An unknown name gives
    // null, which callers have to test.
    return FMenu->findChild<QAction*>(AHandler);
}

// The environment's folder wins, then the option, then the default. With no folder in the
// environment and "/srv/bases" in the option, the dialogs open on "/srv/bases".
QString TTestUnitaireCalculForm::DossierBasesTest() const
{
    if (!FEnvironnement.DossierBasesTest.isEmpty())
        return FEnvironnement.DossierBasesTest;
    // Read at each call and not stored in the window, so an edited option applies from the next
    // dialog on.
    const QString& reglage = OptionsDuplicationXML().DossierBasesTest;
    return reglage.isEmpty() ? DossierBasesTestParDefaut() : reglage;
}

QString TTestUnitaireCalculForm::DossierTemporaire() const
{
    return FEnvironnement.DossierTemporaire.isEmpty() ? QDir::tempPath() : FEnvironnement.DossierTemporaire;
}

// Every warning of the window passes through here, which lets a caller collect the messages
// instead of facing a modal box.
void TTestUnitaireCalculForm::Avertir(const QString& AMessage)
{
    if (FEnvironnement.Avertir)
        FEnvironnement.Avertir(AMessage);
    else
        (void)OzmMessage(false, AMessage, windowTitle(), TOzMMsgDlgType::MDTAlerte, MDBOK, this);
}

// False means cancelled, and AFichier is then not to be used. The must-exist rule belongs to the
// real dialog alone; a path supplied by the environment may be missing, which is why callers still
// test the opening.
bool TTestUnitaireCalculForm::FichierXML(QString& AFichier, const QString& ATitre, const QString& ADossier)
{
    if (FEnvironnement.ChoisirFichier)
        return FEnvironnement.ChoisirFichier(AFichier, FiltreXML, ExtXML, ADossier, ATitre);
    return TSXDialogueFichiers::ChoisirFichier(AFichier, FiltreXML, ExtXML, ADossier, ATitre, QString(), ofFileMustExist,
                                               this);
}

// The overwrite question is asked by the real dialog only; an environment's function answers for
// itself.
bool TTestUnitaireCalculForm::NouveauXML(QString& AFichier, const QString& ATitre, const QString& ADossier)
{
    if (FEnvironnement.ChoisirFichierSauvegarde)
        return FEnvironnement.ChoisirFichierSauvegarde(AFichier, FiltreXML, ExtXML, ADossier, ATitre);
    return TSXDialogueFichiers::ChoisirFichierPourSauvegarde(AFichier, FiltreXML, ExtXML, ADossier, ATitre, QString(),
                                                             ofOverwritePrompt, this);
}

// The filter and the extension come from the generator, so it has to be set. AFichier may arrive
// filled with a proposed name.
bool TTestUnitaireCalculForm::FichierBase(QString& AFichier, const QString& ADossier)
{
    const QString titre = QStringLiteral("Enregistrer dans un fichier");
    if (FEnvironnement.ChoisirFichierSauvegarde)
        return FEnvironnement.ChoisirFichierSauvegarde(AFichier, FGenerateur->GetFiltre(), FGenerateur->GetExt(), ADossier,
                                                       titre);
    return TSXDialogueFichiers::ChoisirFichierPourSauvegarde(AFichier, FGenerateur->GetFiltre(), FGenerateur->GetExt(),
                                                             ADossier, titre, QString(), ofOverwritePrompt, this);
}

// The input is asked first because its folder is where the two other dialogs open. A refusal at
// one step skips the following ones, and the caller then does nothing with the paths.
bool TTestUnitaireCalculForm::TroisFichiers(QString& AEntree, QString& ABase, QString& ASortie)
{
    if (!FichierXML(AEntree, QStringLiteral("Ouvrir un fichier XML"), DossierBasesTest()))
        return false;
    const QString dossier = QFileInfo(AEntree).absolutePath();
    return FichierBase(ABase, dossier) && NouveauXML(ASortie, QStringLiteral("Fichier XML de sortie"), dossier);
}

// Does nothing when no base is open, so commands can call it without a test. It also greys the
// four commands tied to an open base.
void TTestUnitaireCalculForm::FermerBaseOuverte()
{
    if (FBaseOpen) {
        (void)FGenerateur->FermerBase();
        SetBaseOpenClose(false);
    }
}

// Copies the kind and the list of the current selection out of the generator; the export, the
// duplication and the debug command then work from these two fields.
void TTestUnitaireCalculForm::PrendreSelection()
{
    FType = FGenerateur->GType();
    FListe = FGenerateur->Res();
}

// Imports into the base that is already open, hence its disabling when there is none.
void TTestUnitaireCalculForm::TestUnitImporterXML1Click()
{
    QString fichier;
    if (!FichierXML(fichier, QStringLiteral("Ouvrir un fichier XML"), DossierBasesTest()))
        return;
    QFile f(fichier);
    // The exception is caught by the handler set up in the constructor, which turns it into a
    // warning box.
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Impossible d'ouvrir %1 : %2").arg(fichier, f.errorString()));
    ImporterXMLAvecPrefixe(f, *FGenerateur);
}

void TTestUnitaireCalculForm::TestUnitExporterXML1Click()
{
    // Taken before the dialog, so the export writes what was selected when the command was chosen.
    PrendreSelection();
    QString fichier;
    if (!NouveauXML(fichier, QStringLiteral("Enregistrer la selection au format XML"), DossierBasesTest()))
        return;
    EcrireFichierEntier(fichier, [&](QIODevice& ASortie) { ExporterSelectionXML(FType, FListe, ASortie, true, *FGenerateur); });
}

void TTestUnitaireCalculForm::TestUnitImporterXMLdansnouvelleBase1Click()
{
    // Before the dialogs: cancelling one of them leaves the window with its base closed.
    FermerBaseOuverte();
    QString fichier;
    if (!FichierXML(fichier, QStringLiteral("Ouvrir un fichier XML"), DossierBasesTest()))
        return;
    // Proposes a base beside the document: "/x/lycee.xml" becomes "/x/lycee.orv" when the
    // generator's extension is ".orv".
    QString base = AvecExtension(fichier, FGenerateur->GetExt());
    if (!FichierBase(base, QFileInfo(fichier).absolutePath()))
        return;
    // A document that cannot be read or written into the new base is told, and the base it was
    // going into goes: closed, and its file removed, never left half written.
    const QFileInfo avant(base);
    // The state of the target is noted before anything can write to it; the cleanup below compares
    // against it to learn whether the file is the import's doing.
    const bool existait = avant.exists();
    const QDateTime ecritAvant = existait ? avant.lastModified() : QDateTime();
    TDynErreurAbs erreurs;
    // Handled here and not left to the general handler, because a failure also calls for closing
    // the base and cleaning up its file.
    try {
        QFile f(fichier);
        if (!f.open(QIODevice::ReadOnly))
            throw EFOpenError(QStringLiteral("Impossible d'ouvrir %1 : %2").arg(fichier, f.errorString()));
        if (!ImporterXMLDansNouvelleBase(f, base, *FGenerateur, &erreurs))
            throw EFCreateError(QStringLiteral("Impossible de créer la base %1").arg(base));
    } catch (const std::exception& ex) {
        (void)FGenerateur->FermerBase();
        // The file goes if it is new or if its time has changed. When the document could not even
        // be opened, an earlier base at that path has kept its time and is therefore kept.
        if (!existait || QFileInfo(base).lastModified() != ecritAvant)
            QFile::remove(base);
        Avertir(NomClasseException(ex) + QStringLiteral(" :\n") + QString::fromUtf8(ex.what()));
        return;
    }
    // What the new base could not take from the document, one line each.
    for (const TypeErreurAbs& e : erreurs)
        FMemo->appendPlainText(LigneErreur(e, QStringLiteral(" : ")));
    // Reached only when the import succeeded; lines reported in the memo do not prevent it. On
    // failure the flag is already false from the close at the start.
    SetBaseOpenClose(true);
}

void TTestUnitaireCalculForm::TestUnitCreerAutomatiquementXMLsurBases1Click()
{
    FermerBaseOuverte();
    QStringList bases;
    // The program's own base files, as its generator names them: a filter of another extension
    // would show none of them in the dialog.
    const QString filtre = FGenerateur->GetFiltre();
    const bool choisi = FEnvironnement.ChoisirFichiers
                            ? FEnvironnement.ChoisirFichiers(bases, filtre, DossierBasesTest())
                            : TSXDialogueFichiers::ChoisirFichiers(bases, filtre, QString(), DossierBasesTest(), QString(),
                                                                   QString(), ofAllowMultiSelect | ofFileMustExist, this);
    // An accepted dialog with an empty list is treated like a cancel.
    if (!choisi || bases.isEmpty())
        return;
    QString dossier = QDir::rootPath();
    const QString titre = QStringLiteral("Enregistrer Vers...");
    if (!(FEnvironnement.ChoisirRepertoire ? FEnvironnement.ChoisirRepertoire(dossier, titre)
                                           : TSXDialogueFichiers::ChoisirRepertoire(dossier, titre, QString(), this, false)))
        return;
    // Holds the base's path when the base could not be read, or the output's path when the
    // document could not be saved.
    QStringList echecs;
    for (const QString& base : bases) {
        // Takes the base's name into the chosen folder: "/bases/lycee.orv" with "/sortie" gives
        // "/sortie/lycee.xml".
        const QString sortie = QDir(dossier).filePath(QFileInfo(base).completeBaseName() + QStringLiteral(".xml"));
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        // No document is left for a base that could not be opened.
        if (!CreerXMLCoursBase(base, tampon, *FGenerateur)) {
            // One failure does not stop the batch; the remaining bases are still handled.
            echecs << base;
            continue;
        }
        if (!EnregistrerFichierEntier(sortie, octets)) {
            echecs << sortie;
            continue;
        }
        // The memo lists only documents that were really saved.
        FMemo->appendPlainText(sortie);
    }
    // One box for the whole batch, with one path per line.
    if (!echecs.isEmpty())
        Avertir(QStringLiteral("Aucun document XML n'a pu être créé pour :\n%1").arg(echecs.join(QLatin1Char('\n'))));
}

void TTestUnitaireCalculForm::TestUnitFermer1Click()
{
    // For the shared window, closing also deletes it, so nothing may use the object after this.
    close();
}

void TTestUnitaireCalculForm::TestUnitExporterFentre1Click()
{
    QByteArray octets;
    // Lines are joined with nothing between them, so line breaks in the memo carry no meaning:
    // "<Inf" followed by "oOV>" reads as "<InfoOV>". A space needed between two attributes must be
    // typed on one of the lines.
    for (const QString& ligne : FMemo->toPlainText().split(QLatin1Char('\n')))
        octets += ligne.toUtf8();
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    ImporterXMLAvecPrefixe(tampon, *FGenerateur);
}

void TTestUnitaireCalculForm::TestUnitDupliquerSelection1Click()
{
    // Refreshes the fields first, or the duplication would use the selection left by an earlier
    // command.
    PrendreSelection();
    DupliquerSelection(FType, FListe, *FGenerateur);
}

// Reads a document and writes it out again. An open base is not closed by the window for this, and
// its flag is left as it is.
void TTestUnitaireCalculForm::TestUnitLectureEcritureXML1Click()
{
    QString entree;
    if (!FichierXML(entree, QStringLiteral("Ouvrir un fichier XML"), DossierBasesTest()))
        return;
    QString sortie;
    if (!NouveauXML(sortie, QStringLiteral("Enregistrer dans un fichier"), QFileInfo(entree).absolutePath()))
        return;
    try {
        QFile e(entree);
        if (!e.open(QIODevice::ReadOnly))
            throw EFOpenError(QStringLiteral("Impossible d'ouvrir %1 : %2").arg(entree, e.errorString()));
        // The output is gathered in memory while the input is being read, and is saved only once
        // the whole document has been produced.
        EcrireFichierEntier(sortie, [&](QIODevice& ASortie) { RelireEcrireXML(e, ASortie, *FGenerateur); });
    } catch (const std::exception& ex) {
        Avertir(NomClasseException(ex) + QStringLiteral(" :\n") + QString::fromUtf8(ex.what()));
    }
}

void TTestUnitaireCalculForm::TestUnitCrationdeBaseTestDiagnostic1Click()
{
    FermerBaseOuverte();
    QString fichier;
    if (!FichierXML(fichier, QStringLiteral("Ouvrir un fichier XML"), DossierBasesTest()))
        return;
    QString base = AvecExtension(fichier, FGenerateur->GetExt());
    if (!FichierBase(base, QFileInfo(fichier).absolutePath()))
        return;
    // A check that breaks is told as a failure, never taken for a pass.
    try {
        QFile f(fichier);
        if (!f.open(QIODevice::ReadOnly))
            throw EFOpenError(QStringLiteral("Impossible d'ouvrir %1 : %2").arg(fichier, f.errorString()));
        TDynErreurAbs erreurs;
        // False means that the diagnostics differ, which is a result and not an exception: it gets
        // its own message, and the differences go to the memo line by line.
        if (!VerifierDiagnosticsXML(f, base, *FGenerateur, erreurs)) {
            Avertir(QStringLiteral("Diagnostiques générés différents!"));
            for (const TypeErreurAbs& e : erreurs)
                FMemo->appendPlainText(LigneErreur(e, QStringLiteral(" : ")));
        }
    } catch (const std::exception& ex) {
        Avertir(NomClasseException(ex) + QStringLiteral(" :\n") + QString::fromUtf8(ex.what()));
    }
    SetBaseOpenClose(true);
}

void TTestUnitaireCalculForm::TestUnitCreationBases1Click()
{
    FermerBaseOuverte();
    QStringList fichiers;
    const QString filtre = QStringLiteral("Fichiers XML|*.xml");
    const bool choisi = FEnvironnement.ChoisirFichiers
                            ? FEnvironnement.ChoisirFichiers(fichiers, filtre, DossierBasesTest())
                            : TSXDialogueFichiers::ChoisirFichiers(fichiers, filtre, QString(), DossierBasesTest(), QString(),
                                                                   QString(), ofAllowMultiSelect | ofFileMustExist, this);
    if (!choisi || fichiers.isEmpty())
        return;
    QString log;
    const QString filtreLog = QStringLiteral("Fichiers LOG|*.log");
    const QString titreLog = QStringLiteral("Utiliser un fichier Log");
    // The log dialog opens where the first chosen file lies.
    const QString dossier = QFileInfo(fichiers.front()).absolutePath();
    const bool avecLog = FEnvironnement.ChoisirFichierSauvegarde
                             ? FEnvironnement.ChoisirFichierSauvegarde(log, filtreLog, QStringLiteral(".log"), dossier, titreLog)
                             : TSXDialogueFichiers::ChoisirFichierPourSauvegarde(log, filtreLog, QStringLiteral(".log"),
                                                                                 dossier, titreLog, QString(), 0, this);
    // A refused log does not cancel the run. The path is emptied in case the dialog left something
    // in it.
    if (!avecLog)
        log.clear();
    // Without a function from the environment the suite goes to the graphical runner; otherwise it
    // is built here and handed over.
    if (!FEnvironnement.LancerSuite) {
        LancerTestsCorrespondanceDiagnostiques(fichiers, *FGenerateur, log, DossierTemporaire());
        return;
    }
    // Owned by this method and destroyed when it returns, so LancerSuite has to finish with it
    // during the call and must not keep the reference.
    Possede<TTestSuite> suite = CreerSuiteCorrespondanceDiagnostiques(fichiers, *FGenerateur, log, DossierTemporaire());
    FEnvironnement.LancerSuite(*suite);
}

void TTestUnitaireCalculForm::TestUnitAnonymiserXML1Click()
{
    QString entree;
    if (!FichierXML(entree, QStringLiteral("Ouvrir un fichier XML"), DossierBasesTest()))
        return;
    // Starts as the input's path, so the save dialog is offered the document's own name.
    QString sortie = entree;
    if (!NouveauXML(sortie, QStringLiteral("Enregistrer dans un fichier"), QFileInfo(entree).absolutePath()))
        return;
    // Read whole first: the output may replace the input.
    QFile e(entree);
    if (!e.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Impossible d'ouvrir %1 : %2").arg(entree, e.errorString()));
    // The bytes are held in memory and the file is closed before the save, so no handle of this
    // method is open on a path that may be the target.
    QByteArray octets = e.readAll();
    e.close();
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    EcrireFichierEntier(sortie, [&](QIODevice& ASortie) { AnonymiserXML(tampon, ASortie, *FGenerateur); });
}

void TTestUnitaireCalculForm::TestUnitCreationBaseSelectionErreurs1Click()
{
    // The command works on a base file of its own, so the one in use is closed first, even if a
    // dialog is cancelled afterwards.
    FermerBaseOuverte();
    QString entree, base, sortie;
    if (!TroisFichiers(entree, base, sortie))
        return;
    QFile e(entree);
    if (!e.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Impossible d'ouvrir %1 : %2").arg(entree, e.errorString()));
    // The call's result is dropped: what the user gets is the document written to the output. An
    // exception from it leaves the output path untouched and skips the line that marks the base as
    // open.
    EcrireFichierEntier(sortie, [&](QIODevice& ASortie) { (void)ReduireEchecXML(e, base, ASortie, true, *FGenerateur); });
    SetBaseOpenClose(true);
}

void TTestUnitaireCalculForm::TestUnitSelectionpartirderreur1Click()
{
    FermerBaseOuverte();
    QString entree, base, sortie;
    if (!TroisFichiers(entree, base, sortie))
        return;
    QFile e(entree);
    if (!e.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Impossible d'ouvrir %1 : %2").arg(entree, e.errorString()));
    // Follows the same path as the reduction command, with SelectionnerDepuisErreur producing the
    // document; here too nothing is saved unless it runs to its end.
    EcrireFichierEntier(sortie, [&](QIODevice& ASortie) { (void)SelectionnerDepuisErreur(e, base, ASortie, *FGenerateur, 12); });
    SetBaseOpenClose(true);
}

void TTestUnitaireCalculForm::TestUnitDebug11Click()
{
    // The generator's debug call takes the kind and the list as arguments, so they are refreshed
    // first.
    PrendreSelection();
    (void)FGenerateur->TestDebug1(FType, FListe);
}

void LancerTestsCorrespondanceDiagnostiques(const QStringList& AFichiers, TGenerateurCorrespondance& AGenerateur,
                                            const QString& ALog, const QString& ADossierTemp)
{
    // The suite has to live until the runner returns, so it is held here for the length of the
    // call.
    Possede<TTestSuite> suite = CreerSuiteCorrespondanceDiagnostiques(AFichiers, AGenerateur, ALog, ADossierTemp);
    RunTestGUI(*suite);
}

namespace {

// The generator and the base state are set before the window shows, because its commands need
// both. On a window already open this replaces the generator and the state, but the environment
// given is not taken over.
void Afficher(std::unique_ptr<TGenerateurCorrespondance> AGenerateur, TEnvironnementDuplicationXML AEnvironnement, bool AOuverte)
{
    TTestUnitaireCalculForm& f = TTestUnitaireCalculForm::GetFenetreTestUnitaireCalcul(std::move(AEnvironnement));
    f.SetGenerateurCorrespondance(std::move(AGenerateur));
    f.SetBaseOpenClose(AOuverte);
    f.show();
}

} // namespace

// For a caller whose base is open: the commands on the selection and the import into the base are
// available at once.
void AfficherFenetreTestUnitaireCalculBaseOuverte(std::unique_ptr<TGenerateurCorrespondance> AGenerateur,
                                                  TEnvironnementDuplicationXML AEnvironnement)
{
    Afficher(std::move(AGenerateur), std::move(AEnvironnement), true);
}

// With no base open, those four commands start greyed, until a command that makes a base succeeds
// in doing so.
void AfficherFenetreTestUnitaireCalculBaseFermee(std::unique_ptr<TGenerateurCorrespondance> AGenerateur,
                                                 TEnvironnementDuplicationXML AEnvironnement)
{
    Afficher(std::move(AGenerateur), std::move(AEnvironnement), false);
}

} // namespace orv

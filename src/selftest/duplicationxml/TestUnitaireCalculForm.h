#pragma once
// TTestUnitaireCalculForm: the window "Duplication/XML" of the solver regression tests. A memo
// fills it; its menus "Import/Export XML", "Edition" and "Tests" run the operations on XML test
// bases over the generator it holds (RoutinesBaseXML.h): export of a selection, imports into
// the open base or a new one, duplication, reading again, anonymising, checks of diagnostics,
// reductions of a failing document and the suite over a list of test bases. The commands that
// work on the open base are disabled while the window is in the state base closed; those that
// make a base close the open one first and leave the state base open.
//
//   AfficherFenetreTestUnitaireCalculBaseOuverte(std::make_unique<TGenerateurAbsOV>(environnement));
//
// There is at most one window: closing it frees it (its generator with it).
//
// Threads: the user-interface thread only.

#include "values/conteneurs/EnsembleCardinal.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QMenuBar;
class QPlainTextEdit;

namespace orv {

class TGenerateurCorrespondance;
class TTest;

// What the window asks outside itself; each left empty takes the program's own.
struct TEnvironnementDuplicationXML
{
    // A file to open (filter, default extension, folder, title); the name chosen in AFichier.
    std::function<bool(QString& AFichier, const QString& AFiltre, const QString& AExt, const QString& ADossier,
                       const QString& ATitre)>
        ChoisirFichier;
    // Several files to open.
    std::function<bool(QStringList& AFichiers, const QString& AFiltre, const QString& ADossier)> ChoisirFichiers;
    // A file to write (AFichier holds the name proposed, if any).
    std::function<bool(QString& AFichier, const QString& AFiltre, const QString& AExt, const QString& ADossier,
                       const QString& ATitre)>
        ChoisirFichierSauvegarde;
    // A folder (ADossier holds the starting one).
    std::function<bool(QString& ADossier, const QString& ATitre)> ChoisirRepertoire;
    // A warning box.
    std::function<void(const QString& AMessage)> Avertir;
    // Runs a suite in the graphical runner, modal.
    std::function<void(TTest& ASuite)> LancerSuite;
    // The folder of the test bases; empty: "BasesTest" under the user's documents.
    QString DossierBasesTest;
    // Where the checks make their bases; empty: the system's temporary folder.
    QString DossierTemporaire;
};

class TTestUnitaireCalculForm : public QWidget
{
public:
    explicit TTestUnitaireCalculForm(TEnvironnementDuplicationXML AEnvironnement = {}, QWidget* AParent = nullptr);
    ~TTestUnitaireCalculForm() override;

    // The window, made on first use (with that environment), without owner.
    static TTestUnitaireCalculForm& GetFenetreTestUnitaireCalcul(TEnvironnementDuplicationXML AEnvironnement = {});
    // The window alive, if any.
    static TTestUnitaireCalculForm* Instance();

    // Frees the generator held and takes that one.
    void SetGenerateurCorrespondance(std::unique_ptr<TGenerateurCorrespondance> AGenerateur);
    TGenerateurCorrespondance* Generateur() const { return FGenerateur.get(); }
    void SetBaseOpenClose(bool AIsOpen);
    bool BaseOpen() const { return FBaseOpen; }

    QPlainTextEdit* TestUnitMemo1() const { return FMemo; }
    QMenuBar* TestUnitMenu1() const { return FMenu; }
    // The command of that handler name ("TestUnitImporterXML1Click"…).
    QAction* Commande(const QString& AHandler) const;

    void TestUnitImporterXML1Click();
    void TestUnitExporterXML1Click();
    // A document that does not read or that a service refuses outright is told in a box, and the
    // base it was going into is closed and its file removed; what the new base could not take
    // (the errors the writing recorded) is listed in the memo.
    void TestUnitImporterXMLdansnouvelleBase1Click();
    void TestUnitCreerAutomatiquementXMLsurBases1Click();
    void TestUnitFermer1Click();
    void TestUnitExporterFentre1Click();
    void TestUnitDupliquerSelection1Click();
    void TestUnitLectureEcritureXML1Click();
    void TestUnitCrationdeBaseTestDiagnostic1Click();
    void TestUnitCreationBases1Click();
    void TestUnitAnonymiserXML1Click();
    void TestUnitCreationBaseSelectionErreurs1Click();
    void TestUnitSelectionpartirderreur1Click();
    void TestUnitDebug11Click();

private:
    void FermerBaseOuverte();
    void PrendreSelection();
    bool FichierXML(QString& AFichier, const QString& ATitre, const QString& ADossier);
    bool NouveauXML(QString& AFichier, const QString& ATitre, const QString& ADossier);
    bool FichierBase(QString& AFichier, const QString& ADossier);
    // The three files of a reduction: the input, a base (no name proposed) and the output.
    bool TroisFichiers(QString& AEntree, QString& ABase, QString& ASortie);
    QString DossierBasesTest() const;
    QString DossierTemporaire() const;
    void Avertir(const QString& AMessage);

    TEnvironnementDuplicationXML FEnvironnement;
    QMenuBar* FMenu = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    std::unique_ptr<TGenerateurCorrespondance> FGenerateur;
    EnsembleCardinal FListe;
    QString FType;
    bool FBaseOpen = false;
};

// The suite over those test bases run in the graphical runner, modal.
void LancerTestsCorrespondanceDiagnostiques(const QStringList& AFichiers, TGenerateurCorrespondance& AGenerateur,
                                            const QString& ALog, const QString& ADossierTemp);

// The entries of the main menu: the window with that generator, in the state base open or base
// closed, shown without blocking.
void AfficherFenetreTestUnitaireCalculBaseOuverte(std::unique_ptr<TGenerateurCorrespondance> AGenerateur,
                                                  TEnvironnementDuplicationXML AEnvironnement = {});
void AfficherFenetreTestUnitaireCalculBaseFermee(std::unique_ptr<TGenerateurCorrespondance> AGenerateur,
                                                 TEnvironnementDuplicationXML AEnvironnement = {});

} // namespace orv

// The windows of the regression tests, offscreen: the choice of what a test base holds and the
// window "Duplication/XML" with its file dialogs answered by the test.

#include "selftest/duplicationxml/OptionsDuplicationXML.h"
#include "selftest/duplicationxml/TestUnitaireCalculForm.h"
#include "selftest/duplicationxml/TestUnitairesInfosForm.h"

#include "selftest/basexml/CorrespondanceBaseXMLOV.h"
#include "selftest/basexml/GenerateurCorrespondance.h"
#include "selftest/basexml/InfoBaseXML.h"
#include "selftest/cadre/Test.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/MenusEssai.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace orv {
namespace {

// The dialog run modally, AAction done on it once it shows.
std::optional<uint16_t> Choisir(const std::function<void(TTestUnitairesInfosForm&)>& AAction)
{
    // The call below blocks until the dialog ends, so the action has to be queued first; the zero
    // timer fires once the dialog's own event loop runs. The dialog is looked up among the
    // top-level widgets because its creator gives no handle to it. AAction has to finish by
    // closing the dialog, or the call does not return.
    QTimer::singleShot(0, [AAction] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TTestUnitairesInfosForm*>(w); f && f->isVisible())
                AAction(*f);
    });
    return ChoisirInformationsTest(QStringLiteral("Selectionnez les élément a enregistrer"));
}

// The optional separates "no choice" from a mask: EXPECT_FALSE checks that no value is present, so
// even a mask of 0 would count as an answer.
TEST(TestUnitairesInfosForm, AnnulerOuFermerNeDonneRien)
{
    EXPECT_FALSE(Choisir([](TTestUnitairesInfosForm& f) { test::CliquerBouton(*f.CheckInfoAnnuler); }));
    EXPECT_FALSE(Choisir([](TTestUnitairesInfosForm& f) { f.close(); }));
    // 1023 is 2^10 - 1, the ten low bits set: the mask of a dialog accepted without touching its
    // boxes.
    EXPECT_EQ(Choisir([](TTestUnitairesInfosForm& f) { test::CliquerBouton(*f.CheckInfoAjouter); }), std::optional<uint16_t>(1023));
}

// Each row runs the dialog once, ticks exactly the named boxes, accepts, and feeds the mask to
// TCorrespondanceBaseXMLOV, so the boxes are checked through the kinds they lead to and not
// through raw bits alone.
TEST(TestUnitairesInfosForm, LesCasesDonnentLeMasqueEtSesGenres)
{
    struct TCas
    {
        const char* Nom;
        std::function<void(TTestUnitairesInfosForm&)> Cocher;
        QStringList Genres;
        // True only when the mask holds both the Anonymiser and the Professeurs bits; anonymising
        // alone does not count.
        bool Rot13;
    };
    // The boxes are named by pointers to members because no dialog exists yet when the table is
    // built; each one is resolved on the dialog that Choisir finds. The returned function copies
    // the list, since it outlives this call.
    const auto seulement = [](std::vector<QCheckBox* TTestUnitairesInfosForm::*> ACases) {
        // Each box clicked to its state, ticked for those named, unticked for the others, the last
        // first: a box is unticked before the one it depends on greys it.
        return [ACases](TTestUnitairesInfosForm& f) {
            const QList<QCheckBox*> cases = f.findChildren<QCheckBox*>();
            for (auto c = cases.rbegin(); c != cases.rend(); ++c)
                test::CocherCase(**c, std::any_of(ACases.begin(), ACases.end(), [&](auto ACase) { return f.*ACase == *c; }));
        };
    };
    // In the rows, ticking the professors adds "Professeur" in front of the four kinds that are
    // present in all three. Anonymiser alone and Groupes alone both leave just those four, so
    // neither brings a kind of its own here.
    const TCas cas[] = {
        {"professeurs anonymes",
         seulement({&TTestUnitairesInfosForm::CheckInfoProfesseurs, &TTestUnitairesInfosForm::CheckInfoAnonymiser}),
         {"Professeur", "Cours", "Matiere", "Ponderation", "Typologie"}, true},
        {"anonymiser seul", seulement({&TTestUnitairesInfosForm::CheckInfoAnonymiser}),
         {"Cours", "Matiere", "Ponderation", "Typologie"}, false},
        {"groupes sans classes", seulement({&TTestUnitairesInfosForm::CheckInfoGroupes}),
         {"Cours", "Matiere", "Ponderation", "Typologie"}, false},
    };
    for (const TCas& c : cas) {
        // Capturing the row by reference is sound because Choisir returns only after the dialog
        // has ended, while the row is still in scope.
        const std::optional<uint16_t> m = Choisir([&c](TTestUnitairesInfosForm& f) {
            c.Cocher(f);
            test::CliquerBouton(*f.CheckInfoAjouter);
        });
        // Fatal on purpose: the next line dereferences the optional.
        ASSERT_TRUE(m) << c.Nom;
        TCorrespondanceBaseXMLOV correspondance(*m);
        // Joining the lists compares content and order in one step, and a failure prints both
        // lists as readable text.
        EXPECT_EQ(correspondance.Types().join(u',').toStdString(), c.Genres.join(u',').toStdString()) << c.Nom;
        EXPECT_EQ((*m & MasqueBaseXML::Anonymiser) != 0 && (*m & MasqueBaseXML::Professeurs) != 0, c.Rot13) << c.Nom;
    }
}

// Greying a dependant box does not untick it, and the mask follows the tick and not the enabled
// state. Code that reads the mask can therefore meet Groupes without Classes.
TEST(TestUnitairesInfosForm, DecocherClassesGriseSesDependantsQuiComptentEncore)
{
    TTestUnitairesInfosForm f;
    f.show();
    QApplication::processEvents();
    test::CocherCase(*f.CheckInfoClasses, false);
    EXPECT_FALSE(f.CheckInfoGroupes->isEnabled());
    EXPECT_TRUE(f.CheckInfoGroupes->isChecked());
    // The mask is cut down to the two bits of interest: Classes has gone, Groupes remains although
    // its box is grey.
    EXPECT_EQ(f.Masque() & (MasqueBaseXML::Classes | MasqueBaseXML::Groupes), MasqueBaseXML::Groupes);
    test::CocherCase(*f.CheckInfoSalles, false);
    EXPECT_FALSE(f.CheckInfoGroupeSalle->isEnabled());
    test::CocherCase(*f.CheckInfoProfesseurs, false);
    EXPECT_FALSE(f.CheckInfoInfoProf->isEnabled());
    // Ticking the parent again must free the dependant, so the greying is checked in both
    // directions.
    test::CocherCase(*f.CheckInfoClasses, true);
    EXPECT_TRUE(f.CheckInfoGroupes->isEnabled());
}

// Reads what it is given and writes nothing: enough to see what a command hands over.
class TInfoBaseEssai : public TInfoBaseXML
{
public:
    void LireXML(const QDomElement&) override {}
    void LireBase(uint32_t) override {}
    void EcrireXML(QDomElement&) override {}
};

// A generator without any real base behind it. It counts the requests the tests care about,
// returns empty correspondences, and refuses to open a base, which lets the window's commands run
// their full path without a data file.
class TGenerateurEssai : public TGenerateurCorrespondance
{
public:
    TGenerateurEssai() : TGenerateurCorrespondance(0) {}
    QString GType() const override { return QStringLiteral("Inconnu"); }
    EnsembleCardinal Res() const override { return {}; }
    std::unique_ptr<TCorrespondanceBaseXML> GenererParGui(const QString&) override { return nullptr; }
    std::unique_ptr<TCorrespondanceBaseXML> GenererLectureNormale() override { return Vide(); }
    std::unique_ptr<TCorrespondanceBaseXML> GenererEcritureNormale() override
    {
        // Counted so that a test can tell that an import got as far as asking for its writing
        // correspondence.
        ++Ecritures;
        return Vide();
    }
    std::unique_ptr<TCorrespondanceBaseXML> GenererXMLAnonyme() override { return Vide(); }
    std::unique_ptr<TInfoBaseXML> GenererInfoBase() override { return std::make_unique<TInfoBaseEssai>(); }
    bool FermerBase() override
    {
        // The count shows whether a command closed the base; the success returned has no further
        // effect in the window, which ignores it.
        ++Fermetures;
        return true;
    }
    // Refusing each base drives the automatic XML creation into its failure branch.
    bool OuvrirBase(const QString&) override { return false; }
    EnsembleCardinal ListeRessources(const QString&) override { return {}; }
    QString GetExt() override { return QStringLiteral(".orv"); }
    // The documents typed or written by the tests use this same name for their root element.
    QString GetNoeudRacine() override { return QStringLiteral("InfoOV"); }
    QString GetFiltre() override { return QStringLiteral("Fichier OV(*.orv)|*.orv"); }

    // Public, because the window takes ownership of the generator and the tests read the counters
    // through a raw pointer they kept.
    int Ecritures = 0;
    int Fermetures = 0;

private:
    // A new object at each call, since the caller receives ownership; no container generators and
    // no resource links are put in it.
    static std::unique_ptr<TCorrespondanceBaseXML> Vide()
    {
        return std::make_unique<TCorrespondanceBaseXML>(TGenerateursConteneurs{}, TLiensRessources{});
    }
};

// A command of the window chosen as a developer does: the window on show, the menu of the
// window's bar opened by a click on its title, the item clicked.
void ChoisirCommande(TTestUnitaireCalculForm& AFenetre, const QString& ACommande)
{
    // Shown only when hidden, so several commands can be run in a row on one window. A fatal
    // assertion here leaves this helper only, not the test that called it.
    if (!AFenetre.isVisible()) {
        AFenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&AFenetre));
    }
    test::ChoisirItemDeLaBarre(*AFenetre.TestUnitMenu1(), ACommande);
}

// The names collected are the object names given to the actions in the window's constructor, the
// same keys that SetBaseOpenClose uses to find them.
TEST(TestUnitaireCalculForm, BaseFermeeDesactiveQuatreCommandes)
{
    TTestUnitaireCalculForm f;
    EXPECT_EQ(f.windowTitle().toStdString(), "Duplication/XML");
    f.SetBaseOpenClose(false);
    QStringList desactivees;
    // Separators and the actions that stand for the menus themselves carry no command name, so
    // both are filtered out before the enabled state is looked at.
    for (QAction* a : f.TestUnitMenu1()->findChildren<QAction*>())
        if (!a->isSeparator() && !a->objectName().isEmpty() && !a->isEnabled())
            desactivees << a->objectName();
    // Sorted so that the expectation does not depend on the order in which the menus were filled.
    desactivees.sort();
    EXPECT_EQ(desactivees.join(u' ').toStdString(), "TestUnitDupliquerSelection1Click TestUnitExporterFentre1Click "
                                                    "TestUnitExporterXML1Click TestUnitImporterXML1Click");
    f.SetBaseOpenClose(true);
    EXPECT_TRUE(f.Commande(QStringLiteral("TestUnitImporterXML1Click"))->isEnabled());
    // Five commands in the first menu, two in the second and seven in the third make 14; with two
    // separators and one action per menu the total is 19. Adding a command means changing this
    // count.
    EXPECT_EQ(f.findChildren<QAction*>().size(), 14 + 2 + 3); // commands, separators, menus
}

TEST(TestUnitaireCalculForm, ImporterFenetreJointLesLignesSansSeparateur)
{
    TTestUnitaireCalculForm f;
    auto g = std::make_unique<TGenerateurEssai>();
    // Ownership moves to the window two lines down; the raw pointer stays usable as long as the
    // window lives and its generator is not replaced.
    TGenerateurEssai* generateur = g.get();
    f.SetGenerateurCorrespondance(std::move(g));
    f.SetBaseOpenClose(true);
    // Split in the middle of a name: only joined without a separator is it a document.
    f.show();
    // The three lines come out as "<InfoOV><InfoBase/></InfoOV>". A newline or a space kept
    // between the first two would cut the root's name in two and the parse would fail.
    test::TaperDansLeMemo(*f.TestUnitMemo1(), QStringLiteral("<Inf\noOV><InfoBase/>\n</InfoOV>"));
    // Despite its name this command imports: it reads the memo's text as a document.
    EXPECT_NO_THROW(ChoisirCommande(f, QStringLiteral("TestUnitExporterFentre1Click")));
    EXPECT_EQ(generateur->Ecritures, 1);
}

// A command whose document does not open or does not read tells it in the window's box; no
// exception leaves the command for the event loop.
TEST(TestUnitaireCalculForm, UneCommandeQuiEchoueLeDitDansUneBoite)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString illisible = dossier.filePath(QStringLiteral("illisible.xml"));
    {
        // The inner scope closes the file, which flushes the text to disk before a command opens
        // it.
        QFile f(illisible);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The document stops inside a start tag, so it opens normally but cannot be parsed: a
        // failure in reading, unlike the missing file of the other rows.
        f.write("<InfoOV><InfoBase");
    }
    QStringList avertissements;
    TEnvironnementDuplicationXML e;
    QString choisi;
    // Accepts each time with the current row's path; choisi is captured by reference, so changing
    // it in the loop is enough to redirect the same window.
    e.ChoisirFichier = [&](QString& AFichier, const QString&, const QString&, const QString&, const QString&) {
        AFichier = choisi;
        return true;
    };
    // The anonymising command asks for an output before it opens its input, so this answer has to
    // be a yes for the missing input to be reached.
    e.ChoisirFichierSauvegarde = [&](QString& AFichier, const QString&, const QString&, const QString&, const QString&) {
        AFichier = dossier.filePath(QStringLiteral("sortie.xml"));
        return true;
    };
    e.Avertir = [&](const QString& AMessage) { avertissements << AMessage; };
    // The environment is copied into the window, but its functions still refer to this test's
    // locals, which are declared earlier and so outlive the window.
    TTestUnitaireCalculForm f(e);
    f.SetGenerateurCorrespondance(std::make_unique<TGenerateurEssai>());
    f.SetBaseOpenClose(true);
    const struct
    {
        const char* Commande;
        QString Fichier;
        const char* Debut;
    } cas[] = {
        {"TestUnitImporterXML1Click", dossier.filePath(QStringLiteral("absent.xml")), "EFOpenError :\nImpossible d'ouvrir "},
        {"TestUnitImporterXML1Click", illisible, ""},
        {"TestUnitAnonymiserXML1Click", dossier.filePath(QStringLiteral("absent.xml")), "EFOpenError :\nImpossible d'ouvrir "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Commande);
        // Emptied for each row, so that the expected size of 1 counts this command's warning
        // alone.
        avertissements.clear();
        choisi = c.Fichier;
        EXPECT_NO_THROW(ChoisirCommande(f, QLatin1String(c.Commande)));
        // Exactly one box per failure; the assertion is fatal because the next line reads the
        // first message.
        ASSERT_EQ(avertissements.size(), 1);
        EXPECT_TRUE(avertissements.front().startsWith(QLatin1String(c.Debut))) << avertissements.front().toStdString();
    }
}

// Each of the two commands is cancelled at its file dialog. What is left to see is what it did
// before asking.
TEST(TestUnitaireCalculForm, LesCommandesQuiFontUneBaseFermentLaBaseOuverteEtLAnnulationNeFaitRien)
{
    int demandes = 0;
    TEnvironnementDuplicationXML e;
    e.ChoisirFichier = [&demandes](QString&, const QString& AFiltre, const QString& AExt, const QString&, const QString& ATitre) {
        // The count proves that the dialog was reached, without which the expectations below would
        // simply not run. Returning false is the cancel.
        ++demandes;
        EXPECT_EQ(AFiltre.toStdString(), "Fichier XML(*.xml)|*.xml");
        EXPECT_EQ(AExt.toStdString(), "*.xml");
        EXPECT_EQ(ATitre.toStdString(), "Ouvrir un fichier XML");
        return false;
    };
    TTestUnitaireCalculForm f(std::move(e));
    auto g = std::make_unique<TGenerateurEssai>();
    TGenerateurEssai* generateur = g.get();
    f.SetGenerateurCorrespondance(std::move(g));
    f.SetBaseOpenClose(true);
    ChoisirCommande(f, QStringLiteral("TestUnitCrationdeBaseTestDiagnostic1Click"));
    // The diagnostic command closes the open base before it asks for a file, so cancelling does
    // not bring the base back.
    EXPECT_EQ(generateur->Fermetures, 1);
    EXPECT_FALSE(f.BaseOpen());
    ChoisirCommande(f, QStringLiteral("TestUnitLectureEcritureXML1Click"));
    // Still 1: the idempotence command adds no close of its own.
    EXPECT_EQ(generateur->Fermetures, 1);
    EXPECT_EQ(demandes, 2);
}

// The folder of the test bases is a setting: the file dialogs open on it, on the default when
// it is empty, and the option file keeps it for the next run.
class DossierBasesTestRegle : public ::testing::Test
{
protected:
    // The option file is directed to a temporary folder so that the developer's own is neither
    // read nor overwritten. The record is process-wide, hence the reset before each test.
    void SetUp() override
    {
        ASSERT_TRUE(FOptions.isValid());
        DefinirRepertoireOptions(FOptions.path());
        OptionsDuplicationXML() = TypeOptionsDuplicationXML();
    }
    // Undoes both process-wide settings, or later tests in the same process would inherit this
    // fixture's folder and value.
    void TearDown() override
    {
        OptionsDuplicationXML() = TypeOptionsDuplicationXML();
        DefinirRepertoireOptions(QString());
    }

    // The folder the import's file dialog is opened on.
    static QString DossierDuDialogue()
    {
        QString dossier;
        TEnvironnementDuplicationXML e;
        // Notes the folder, then cancels, so the command ends there and no file is needed.
        e.ChoisirFichier = [&dossier](QString&, const QString&, const QString&, const QString& ADossier, const QString&) {
            dossier = ADossier;
            return false;
        };
        TTestUnitaireCalculForm f(std::move(e));
        f.SetGenerateurCorrespondance(std::make_unique<TGenerateurEssai>());
        // Required before the click: the import action is disabled while the base is closed.
        f.SetBaseOpenClose(true);
        ChoisirCommande(f, QStringLiteral("TestUnitImporterXML1Click"));
        return dossier;
    }

private:
    QTemporaryDir FOptions;
};

// The setting is checked at both ends: in the dialog that uses it, then through a save, a reset
// and a reload.
TEST_F(DossierBasesTestRegle, LesDialoguesSOuvrentSurLeDossierRegleQueLeFichierGarde)
{
    EXPECT_EQ(DossierDuDialogue().toStdString(), DossierBasesTestParDefaut().toStdString());
    EXPECT_TRUE(DossierBasesTestParDefaut().endsWith(QStringLiteral("/BasesTest")));
    OptionsDuplicationXML().DossierBasesTest = QStringLiteral("/srv/bases essai");
    EXPECT_EQ(DossierDuDialogue().toStdString(), "/srv/bases essai");
    // The wrapper works on the process-wide record, so saving it writes the folder set just above.
    TOptionsWrapperDuplicationXML w;
    w.Initialiser();
    ASSERT_TRUE(w.ToFile().EstSucces());
    // With true the record goes back to its default and the file is left unread. This also clears
    // the value from memory, so what the next load finds can only come from the file.
    ChargerOptionsDuplicationXML(true);
    EXPECT_TRUE(OptionsDuplicationXML().DossierBasesTest.isEmpty());
    ChargerOptionsDuplicationXML(false);
    EXPECT_EQ(OptionsDuplicationXML().DossierBasesTest.toStdString(), "/srv/bases essai");
}

// A base file that cannot be opened is named in a warning and leaves no document behind.
TEST(TestUnitaireCalculForm, UneBaseQuiNeSOuvrePasEstNommeeSansDocumentVide)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QStringList avertissements;
    TEnvironnementDuplicationXML e;
    e.ChoisirFichiers = [](QStringList& AFichiers, const QString& AFiltre, const QString&) {
        EXPECT_EQ(AFiltre.toStdString(), "Fichier OV(*.orv)|*.orv");
        // The extension agrees with the filter the generator supplies, and the generator refuses
        // to open it in any case.
        AFichiers = {QStringLiteral("/nulle/part/lycee.orv")};
        return true;
    };
    e.ChoisirRepertoire = [&dossier](QString& ADossier, const QString& ATitre) {
        EXPECT_EQ(ATitre.toStdString(), "Enregistrer Vers...");
        ADossier = dossier.path();
        return true;
    };
    e.Avertir = [&avertissements](const QString& AMessage) { avertissements << AMessage; };
    TTestUnitaireCalculForm f(std::move(e));
    f.SetGenerateurCorrespondance(std::make_unique<TGenerateurEssai>());
    // The base is closed here, yet the command stays available: it is not one of the four that
    // depend on an open base.
    f.SetBaseOpenClose(false);
    ChoisirCommande(f, QStringLiteral("TestUnitCreerAutomatiquementXMLsurBases1Click"));
    ASSERT_EQ(avertissements.size(), 1);
    EXPECT_TRUE(avertissements[0].contains(QStringLiteral("/nulle/part/lycee.orv"))) << avertissements[0].toStdString();
    // The document is built in memory first, so a base that fails to open must not leave even an
    // empty file in the chosen folder.
    EXPECT_TRUE(QDir(dossier.path()).entryList(QDir::Files).isEmpty());
}

// "Test Unitaires Diagnostics bases XML": the base closed first, the files chosen, the log
// refused (no log), the suite of those files handed to the runner.
TEST(TestUnitaireCalculForm, LesTestsUnitairesLancentLaSuiteDesFichiersChoisis)
{
    QStringList titres;
    int cas = 0;
    QString nom;
    TEnvironnementDuplicationXML e;
    e.ChoisirFichiers = [](QStringList& AFichiers, const QString& AFiltre, const QString&) {
        EXPECT_EQ(AFiltre.toStdString(), "Fichiers XML|*.xml");
        AFichiers = {QStringLiteral("/essai/a.xml"), QStringLiteral("/essai/b.xml")};
        return true;
    };
    // Records what the dialog was asked, then refuses. The suite must still be run after that.
    e.ChoisirFichierSauvegarde = [&titres](QString&, const QString& AFiltre, const QString& AExt, const QString& ADossier,
                                           const QString& ATitre) {
        titres << ATitre << AFiltre << AExt << ADossier;
        return false;
    };
    // Stands in for the graphical runner. The command destroys the suite when it returns, so the
    // count and the name are copied here and not read later.
    e.LancerSuite = [&](TTest& ASuite) {
        cas = ASuite.CountTestCases();
        nom = ASuite.GetName();
    };
    TTestUnitaireCalculForm f(std::move(e));
    auto g = std::make_unique<TGenerateurEssai>();
    TGenerateurEssai* generateur = g.get();
    f.SetGenerateurCorrespondance(std::move(g));
    f.SetBaseOpenClose(true);
    ChoisirCommande(f, QStringLiteral("TestUnitCreationBases1Click"));
    EXPECT_EQ(generateur->Fermetures, 1);
    // The last item is the folder of the first chosen file: "/essai/a.xml" gives "/essai".
    EXPECT_EQ(titres, (QStringList{"Utiliser un fichier Log", "Fichiers LOG|*.log", ".log", "/essai"}));
    // One test case for each of the two files.
    EXPECT_EQ(cas, 2);
    EXPECT_EQ(nom.toStdString(), "Tests de Correspondance des diagnostiques");
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// The two windows as a developer sees them: "Informations Choisies" with "Classes" unticked (its
// dependants greyed), and "Duplication/XML" with its menus and a memo of lines.
TEST(DuplicationXML, ImagesDeReference)
{
    // Filled inside the callback, because the dialog no longer exists once Choisir has returned.
    QImage choix;
    (void)Choisir([&choix](TTestUnitairesInfosForm& f) {
        for (QCheckBox* c : f.findChildren<QCheckBox*>())
            if (c->text() == QStringLiteral("Classes"))
                test::CocherCase(*c, false);
        // Lets the pending layout and repaint events run, so the geometry and the picture show the
        // greyed boxes.
        QApplication::processEvents();
        // Every box and button whole inside the dialog, whatever the font's width.
        for (QWidget* w : f.findChildren<QWidget*>()) {
            if (!w->isWindow()) {
                EXPECT_TRUE(f.rect().contains(w->geometry())) << w->objectName().toStdString();
            }
        }
        choix = f.grab().toImage();
        // Needed to end the modal dialog; its empty answer is ignored.
        test::CliquerBouton(*f.CheckInfoAnnuler);
    });
    // A null image means that the callback found no visible dialog, so there is nothing to
    // compare.
    ASSERT_FALSE(choix.isNull());
    EXPECT_TRUE(test::ComparerAvecReference(choix, test::DossierReferencesEssai(), QStringLiteral("informations-choisies")));

    TTestUnitaireCalculForm f;
    // A fixed size, because the comparison is made with a stored picture of the window.
    f.resize(560, 360);
    // Set before the window shows: typed, it would leave the focus and the caret in the pictured memo.
    f.TestUnitMemo1()->setPlainText(QStringLiteral("/srv/bases/cours_prof_indisponible.xml\n"
                                                   "/srv/bases/lycee.xml\nTest Idempotence : OK"));
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(f.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("duplication-xml")));
}

} // namespace
} // namespace orv

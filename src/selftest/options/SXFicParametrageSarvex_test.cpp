// The developer options window driven headless through its real widgets: the choice of the
// wrapper, the modeless window writing its records at once and the demonstration writing only
// on "Ok", the bold rows, the typed search, the input dialog refusing an undecodable set, the
// option file saved and deleted.

#include "selftest/options/SXFicParametrageSarvex.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/dialogues/SXCustomBoiteDeDialogue.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/MenusEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "display/parametres/OptionsWrapperCommunProduits.h"
#include "runtime/application/OptionsLibrairies.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/options/OptionsWrapperLibrairies.h"
#include "screens/planning/grille/OptionsGrilleDebug.h"
#include "selftest/options/OptionsWrapperTest.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace orv;

namespace {

// Turns kind numbers into new wrappers in the order given, which is also the order of the window's
// choice list. 0 to 3 name one kind each and any other number falls to the default, so the tests'
// 4 is TOptionsWrapperTest. The caller owns the result and Ouvrir passes it on to the window.
std::vector<Possede<TOptionsWrapper>> Wrappers(std::initializer_list<int> AQuels)
{
    std::vector<Possede<TOptionsWrapper>> w;
    for (int i : AQuels) {
        switch (i) {
        case 0: w.push_back(FairePossede<TOptionsWrapperLibrairies>()); break;
        case 1: w.push_back(FairePossede<TOptionsWrapperCommunProduits>()); break;
        case 2: w.push_back(FairePossede<TOptionsWrapperDebug>()); break;
        case 3: w.push_back(FairePossede<TOptionsWrapperGrilleDebug>()); break;
        default: w.push_back(FairePossede<TOptionsWrapperTest>()); break;
        }
    }
    return w;
}

// The records, the options folder, the unattended mode and the message hook are process-wide:
// each test starts from the start values and puts them back, and closes the windows it opened.
class OptionsDynamiques : public ::testing::Test
{
protected:
    // A failed ASSERT here skips the test body, but GoogleTest still runs TearDown, so TearDown
    // must cope with no window having been opened.
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        Reinitialiser();
        // Option files go to this test's own temporary folder, so the save and delete buttons
        // cannot touch real ones.
        DefinirRepertoireOptions(FDossier.path());
        DefinirExecutionSansSurveillance(true);
    }
    void TearDown() override
    {
        // Null when no window was opened or when it has already freed itself, as after the close
        // in the first test.
        if (FFiche)
            FFiche->close();
        // Closing only posts the deletion, and no event loop runs here to carry it out. Sending
        // the deferred deletes now destroys the window, and the wrappers it owns, before the
        // records are put back.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Reinitialiser();
        DefinirRepertoireOptions(QString());
        // An empty optional withdraws the setting made in SetUp; false would itself be a setting.
        DefinirExecutionSansSurveillance(std::nullopt);
    }
    // Overwrites each process-wide record with its start value. A test that uses another record
    // must have it added here, or its changes leak into the tests that follow.
    static void Reinitialiser()
    {
        ReinitialiserOptionsLibrairies();
        OptionsCommunProduits() = {};
        OptionsDebug() = TypeOptionsDebug();
        OptionsGrilleDebug() = TypeOptionsGrilleDebug();
        OptionsTestParametrables() = TypeTestOptionsParametrables();
    }

    // Opens the modeless window and keeps it in FFiche for TearDown. FFiche holds one window, so a
    // test that opens a second must close the first, or TearDown will miss it.
    TSXFicheParametrageSarvex& Ouvrir(std::initializer_list<int> AQuels, bool AAvecDemo = false)
    {
        FFiche = OuvrirOptionsDynamiques(Wrappers(AQuels), QStringLiteral("Options dynamiques"), AAvecDemo);
        // EXPECT and not ASSERT, because ASSERT needs a function returning void and this one
        // returns the window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(FFiche.data()));
        return *FFiche;
    }

    // ALigne counts data rows from 1, as LigneOption does.
    static void DoubleCliquer(TSXFicheParametrageSarvex& AFiche, int ALigne)
    {
        TOzMStringList* l = AFiche.ListeParam->Liste();
        // CellRect counts from 0 and includes the fixed rows: with one fixed row, data row 1 gives
        // 1 + 1 - 1 = 1, just under the heading. A row of 0, LigneOption's answer for an unknown
        // path, would land on the last fixed row, hence the ASSERT_GT checks in several tests.
        const QRect r = l->CellRect(0, ALigne + l->FixedRows() - 1);
        ASSERT_TRUE(r.isValid());
        // As the system delivers a double-click: the first press, then the double-click.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    // A single click selects the row without editing it, which is what the commands on the
    // selection need.
    static void Cliquer(TSXFicheParametrageSarvex& AFiche, int ALigne)
    {
        TOzMStringList* l = AFiche.ListeParam->Liste();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->CellRect(0, ALigne + l->FixedRows() - 1).center());
    }

    // Removed with its content when the fixture is destroyed, after TearDown has pointed the
    // options elsewhere.
    QTemporaryDir FDossier;
    // Becomes null by itself when the window is deleted, where a plain pointer would dangle.
    QPointer<TSXFicheParametrageSarvex> FFiche;
    // GoogleTest builds a new fixture for each test, so the recorded messages start empty and
    // their counts concern one test only.
    test::TEnregistreurMessages FMessages;
};

TEST_F(OptionsDynamiques, LeChoixNApparaitQuAvecPlusieursWrappers)
{
    {
        TSXFicheParametrageSarvex& f = Ouvrir({0});
        EXPECT_EQ(f.Caption(), QStringLiteral("Options dynamiques"));
        EXPECT_FALSE(f.PanelChoix->isVisible());
        EXPECT_FALSE(f.BtnAnnuler->isVisible());
        EXPECT_EQ(f.BtnFermer->Caption(), QStringLiteral("Fermer"));
        // RowCount includes the heading, so the fixed rows are taken off to count the options.
        EXPECT_EQ(f.ListeParam->RowCount() - f.ListeParam->FixedRows(), 15);
        f.close();
        // Deletes the window now; f dangles from here on, and the block ends its scope before the
        // second window is opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(FFiche.isNull()) << "a modeless window frees itself when closed";
    }
    TSXFicheParametrageSarvex& f = Ouvrir({0, 1, 2, 3, 4}, true);
    EXPECT_TRUE(f.PanelChoix->isVisible());
    QStringList noms;
    for (int i = 0; i < f.ComboOptions->count(); ++i)
        noms << f.ComboOptions->itemText(i);
    EXPECT_EQ(noms, (QStringList{"Options Librairies", "Options CommunProduits", "Options OV Debug",
                                 "Options Grille OV Debug", "Test"}));
    EXPECT_TRUE(f.BtnDemo->isVisible());
    // Another choice lists the other wrapper's options.
    test::ChoisirDansLaListe(*f.ComboOptions, 1);
    // The list was opened with 0 to 4 in order, so index 1 is also kind 1 of Wrappers.
    EXPECT_EQ(f.OptionsCourantes()->NomOptions(), QStringLiteral("Options CommunProduits"));
    // The common options: 24 switches and the SMS gateway's host.
    EXPECT_EQ(f.ListeParam->RowCount() - f.ListeParam->FixedRows(), 25);
}

TEST_F(OptionsDynamiques, UnBooleenChangeLeRecordATOnceEtSaLigneEnGras)
{
    TSXFicheParametrageSarvex& f = Ouvrir({0});
    const int ligne = f.LigneOption(QStringLiteral("netbase.affichageTrace"));
    ASSERT_GT(ligne, 0);
    // SetUp restored the defaults, so a bold row after the double-click can only come from that
    // change.
    EXPECT_FALSE(f.PoliceLigne(ligne).bold());
    DoubleCliquer(f, ligne);
    EXPECT_TRUE(OptionsLibrairies().netbase.affichageTrace) << "the modeless window writes back at once";
    EXPECT_TRUE(f.PoliceLigne(ligne).bold());

    // "Valeur par défaut" in the menu of the selected row, right-clicked.
    Cliquer(f, ligne);
    // The menu command works on the selected rows, so exactly this one must be selected first.
    ASSERT_EQ(f.ListeParam->NombreLignesSelectionnees(), 1);
    test::ChoisirDansLeMenuDeLaLigne(*f.ListeParam, uint32_t(ligne), QStringLiteral("CmdValeurParDefaut"));
    EXPECT_FALSE(OptionsLibrairies().netbase.affichageTrace);
    EXPECT_FALSE(f.PoliceLigne(ligne).bold());

    // Every option of the wrapper back to its default.
    DoubleCliquer(f, f.LigneOption(QStringLiteral("xi.IgnoreCheckCurrent")));
    DoubleCliquer(f, ligne);
    EXPECT_FALSE(OptionsLibrairies().xi.IgnoreCheckCurrent);
    // The two options have opposite defaults, IgnoreCheckCurrent true and affichageTrace false,
    // and both have just been toggled. Setting everything to false would fail here: each option
    // must get its own default.
    test::CliquerBouton(*f.BtnValeursParDefaut);
    EXPECT_TRUE(OptionsLibrairies().xi.IgnoreCheckCurrent);
    EXPECT_FALSE(OptionsLibrairies().netbase.affichageTrace);
}

TEST_F(OptionsDynamiques, LaDemonstrationNEcritQuApresOk)
{
    TSXFicheParametrageSarvex& f = Ouvrir({0}, true);
    // Cancel comes first because the record must still be false for the second pass. Each pass
    // opens a new demonstration, whose toggle goes from the record's false to true; only the Ok
    // pass leaves true in the record.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Starts at true so that the check after the click fails if the scripted step never ran or
        // stopped early.
        bool pendant = true;
        QString titre;
        test::TPiloteBoites pilote;
        // The step is queued before the click because the demonstration is modal: the click on
        // BtnDemo returns only once this step has answered the window.
        pilote.Puis([&](QWidget& ABoite) {
            auto* demo = dynamic_cast<TSXFicheParametrageSarvex*>(&ABoite);
            ASSERT_NE(demo, nullptr);
            titre = demo->Caption();
            EXPECT_FALSE(demo->BtnDemo->isVisible());
            DoubleCliquer(*demo, demo->LigneOption(QStringLiteral("NotreBool")));
            // Read after the toggle and before the answer, the only moment that tells an immediate
            // write from one made on Ok.
            pendant = OptionsTestParametrables().NotreBool;
            test::CliquerBouton(*(ok ? demo->BtnFermer : demo->BtnAnnuler));
        });
        test::CliquerBouton(*f.BtnDemo);
        EXPECT_EQ(titre, QStringLiteral("Jeux de tests"));
        EXPECT_FALSE(pendant) << "the demonstration writes back only when it answers Ok";
        EXPECT_EQ(OptionsTestParametrables().NotreBool, ok);
    }
}

TEST_F(OptionsDynamiques, LaFrappeVaAuPremierCheminQuiSuitLeTexte)
{
    TSXFicheParametrageSarvex& f = Ouvrir({0});
    TOzMStringList* l = f.ListeParam->Liste();
    l->setFocus();
    QTest::keyClicks(l, QStringLiteral("n"));
    ASSERT_EQ(f.ListeParam->NombreLignesSelectionnees(), 1);
    // The text need not be a whole path: "n" leads to the first path that sorts at or after it.
    EXPECT_EQ(int(f.ListeParam->LigneSelectionnee(1)), f.LigneOption(QStringLiteral("netbase.affichageTrace")));
    // Past every path: the row after the last one, which the list holds at its last row.
    EXPECT_EQ(f.LigneRecherchee(QStringLiteral("z")), 16);
    QTest::qWait(1100); // a new search, not "nz"
    QTest::keyClicks(l, QStringLiteral("z"));
    EXPECT_EQ(int(f.ListeParam->LigneSelectionnee(1)), 15);
    // Upper case text finds a lower case path, and the start of the path is enough.
    EXPECT_EQ(f.LigneRecherchee(QStringLiteral("XI.V")), f.LigneOption(QStringLiteral("xi.verifindexes")));
}

TEST_F(OptionsDynamiques, UnEnsembleSansNomsIndechiffrableEstRefuse)
{
    TSXFicheParametrageSarvex& f = Ouvrir({4});
    const int ligne = f.LigneOption(QStringLiteral("TesOptions.TonSetOfNonType"));
    ASSERT_GT(ligne, 0);
    // Edits the set once through the dialog and returns the text the dialog showed before typing,
    // so a caller can also check how the current value is written.
    const auto saisir = [&](const QString& ATexte) {
        QString montre;
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            auto* edit = ABoite.findChild<TSXbsSkinEdit*>(QStringLiteral("EditChaine"));
            ASSERT_NE(edit, nullptr);
            // Must be read before the typing replaces it.
            montre = edit->text();
            test::TaperDansLaZone(*edit, ATexte);
            if (auto* boite = dynamic_cast<TSXCustomBoiteDeDialogue*>(&ABoite))
                test::CliquerBouton(*boite->Bouton(TSXBDBouton::SXBOK));
        });
        DoubleCliquer(f, ligne);
        return montre;
    };
    EXPECT_EQ(saisir(QStringLiteral("[1..x")), QStringLiteral("[1..3,8..9]"));
    // The refused text leaves the start value whole. Member n is bit n % 8 of byte n / 8: 1..3
    // give 0x0E in byte 0, and 8..9 give 0x03 in byte 1.
    EXPECT_EQ(OptionsTestParametrables().TesOptions.TonSetOfNonType, (std::array<uint8_t, 4>{0x0E, 0x03, 0, 0}));
    // ASSERT, since front() on an empty list would be undefined.
    ASSERT_EQ(FMessages.Messages.size(), 1);
    EXPECT_TRUE(FMessages.Messages.front().Message.contains(QStringLiteral("[1..x")));
    EXPECT_FALSE(f.PoliceLigne(ligne).bold());

    saisir(QStringLiteral("[4, 5]"));
    // Members 4 and 5 are bits 0x10 and 0x20, hence 0x30. Byte 1 is back to 0: the entry replaces
    // the set and does not add to it.
    EXPECT_EQ(OptionsTestParametrables().TesOptions.TonSetOfNonType, (std::array<uint8_t, 4>{0x30, 0, 0, 0}));
    EXPECT_TRUE(f.PoliceLigne(ligne).bold());
}

TEST_F(OptionsDynamiques, UnEnsembleNommeSeCocheMembreParMembre)
{
    TSXFicheParametrageSarvex& f = Ouvrir({4});
    QStringList cases;
    test::TPiloteBoites pilote;
    pilote.Puis([&](QWidget& ABoite) {
        // Boxes are numbered from 0 and the loop stops at the first missing number, so the
        // comparison below also checks how many there are. A "+" marks a ticked box.
        for (int i = 0; auto* c = ABoite.findChild<TSXSkinCheckBox*>(QStringLiteral("CaseMembre%1").arg(i)); ++i)
            cases << (c->Caption() + (c->Checked() ? QStringLiteral("+") : QString()));
        if (auto* deux = ABoite.findChild<TSXSkinCheckBox*>(QStringLiteral("CaseMembre1")))
            test::CocherCase(*deux, true);
        if (auto* boite = dynamic_cast<TSXCustomBoiteDeDialogue*>(&ABoite))
            test::CliquerBouton(*boite->Bouton(TSXBDBouton::SXBOK));
    });
    DoubleCliquer(f, f.LigneOption(QStringLiteral("TesOptions.TonSetOfType")));
    // Collected before the second box was ticked, so "Deux" has no "+" here.
    EXPECT_EQ(cases, (QStringList{"Un+", "Deux", "Trois", "Quatre+", "Cinq", "Six", "Sept"}));
    // Un is bit 0, Deux bit 1 and Quatre bit 3: 1 + 2 + 8 = 0x0B. The set was 0x09 before the
    // tick.
    EXPECT_EQ(OptionsTestParametrables().TesOptions.TonSetOfType, 0x0B);
}

// Each kind the input dialog asks, through the window: the enumeration by its names, the Int64
// and the date as text.
TEST_F(OptionsDynamiques, LesAutresGenresSeSaisissentDansLeDialogue)
{
    TSXFicheParametrageSarvex& f = Ouvrir({4});
    // One entry per kind: the option's path, what to do in the dialog before Ok, and the check of
    // the record afterwards.
    struct Cas
    {
        const char* Chemin;
        std::function<void(QWidget&)> Saisir;
        std::function<bool()> Verifier;
    };
    const Cas cas[] = {
        {"MesOptions.MonEnum",
         [](QWidget& B) {
             auto* combo = B.findChild<TSXbsSkinComboBox*>(QStringLiteral("ComboSaisie"));
             ASSERT_NE(combo, nullptr);
             EXPECT_EQ(combo->currentText(), QStringLiteral("Deux"));
             // Index 4 is the fifth name, Cinq.
             test::ChoisirDansLaListe(*combo, 4);
         },
         [] { return OptionsTestParametrables().MesOptions.MonEnum == TypeEnumPourTest::Cinq; }},
        {"MesOptions.UnInt64",
         [](QWidget& B) {
             auto* edit = B.findChild<TSXbsSkinEdit*>(QStringLiteral("EditChaine"));
             ASSERT_NE(edit, nullptr);
             // Too large for 32 bits, so a value cut on its way to the record would be noticed.
             test::TaperDansLaZone(*edit, QStringLiteral("-12345678901"));
         },
         [] { return OptionsTestParametrables().MesOptions.UnInt64 == -12345678901; }},
        {"MesOptions.MaChaine",
         [](QWidget& B) {
             auto* edit = B.findChild<TSXbsSkinEdit*>(QStringLiteral("EditChaine"));
             ASSERT_NE(edit, nullptr);
             test::TaperDansLaZone(*edit, QStringLiteral("Nouvelle chaîne"));
         },
         [] { return OptionsTestParametrables().MesOptions.MaChaine == QStringLiteral("Nouvelle chaîne"); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Chemin);
        // A new pilot for each case; it must outlive the double-click, which returns once the
        // dialog is answered.
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            c.Saisir(ABoite);
            if (auto* boite = dynamic_cast<TSXCustomBoiteDeDialogue*>(&ABoite))
                test::CliquerBouton(*boite->Bouton(TSXBDBouton::SXBOK));
        });
        const int ligne = f.LigneOption(QString::fromUtf8(c.Chemin));
        ASSERT_GT(ligne, 0);
        DoubleCliquer(f, ligne);
        EXPECT_TRUE(c.Verifier());
        // Holds because each value entered differs from the option's default.
        EXPECT_TRUE(f.PoliceLigne(ligne).bold());
    }
    // None of the three entries was refused.
    EXPECT_TRUE(FMessages.Messages.isEmpty());
}

TEST_F(OptionsDynamiques, LeFichierSauvegardePuisSupprime)
{
    TSXFicheParametrageSarvex& f = Ouvrir({0});
    // The file is named after the option set, with .xml added.
    const QString fichier = FDossier.filePath(QStringLiteral("Options Librairies.xml"));
    test::CliquerBouton(*f.BtnSave);
    EXPECT_TRUE(QFileInfo::exists(fichier));
    test::CliquerBouton(*f.SXbsSkinButton1);
    EXPECT_FALSE(QFileInfo::exists(fichier));
    // Also makes sure that the single message expected below comes from the failed save.
    EXPECT_TRUE(FMessages.Messages.isEmpty());

    // A folder that cannot take the file: said, never silent.
    QFile bloque(FDossier.filePath(QStringLiteral("bloque")));
    // An ordinary file then serves as the options folder. Nothing can be created beneath a file,
    // whatever rights the account running the test has.
    ASSERT_TRUE(bloque.open(QIODevice::WriteOnly));
    bloque.close();
    // Changed while the window is open: the next save must use the folder in force at the click.
    DefinirRepertoireOptions(bloque.fileName());
    test::CliquerBouton(*f.BtnSave);
    ASSERT_EQ(FMessages.Messages.size(), 1);
    EXPECT_EQ(FMessages.Messages.front().Type, TOzMMsgDlgType::MDTAlerte);
    EXPECT_TRUE(FMessages.Messages.front().Message.contains(QStringLiteral("Options Librairies.xml")));
}

} // namespace

// "Tests de charge" in the running program, on a copy of the reference base: the command opens
// the single load-test window with the edition's tests, all of them in the modification list; a
// second use shows the same window again instead of making another; a one-shot pass of every
// test, the window's count, the booking requests and the placement of the created courses
// included, run by the supervisor, gives every test the verdict Ok and leaves every article of
// every table as it was; the guest's pass makes no booking request (he could not delete it), says
// why, and leaves the base as it was too.

#include "selftest/programme/OutilsAutotestProgramme.h"
#include "selftest/programme/testing/MenuDeveloppeurEssai.h"

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "data/xi/Xi.h"
#include "data/xi/XiClientServeur.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "runtime/application/ApplicationCommuneSarvex.h"
#include "selftest/charge/EnvironnementModeExclusif.h"
#include "selftest/charge/FicheTestsCharge.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "values/types/InfosChamps.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <map>

#include <gtest/gtest.h>


using namespace orv;

namespace {

// Every article of every table of the base as one line: the table, the article's number and its
// fields' texts.
QStringList ImageTables(TBaseXiOV& ABase)
{
    QStringList lignes;
    for (int32_t i = 0; i < ABase.NombreTables(); ++i) {
        TXiClientServeur_* table = ABase.Table(i);
        const TInfosChamps* infos = TSetupXiCS::GetInfosChamps(table);
        TBufferTemporaireXi article(table);
        for (const uint32_t n : table->NumerosArticles())
            if (table->TryGet_Untyped(n, article.get()))
                lignes << table->ClassTypeXiCS().Nom() + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') +
                              (infos ? infos->StrContenu(article.get(), true).join(QLatin1Char('|')) : QString());
    }
    return lignes;
}

// The settings the load tests write through their services: the sites' and the teacher-status
// thresholds.
QStringList ImageParametres(TBaseXiOV& ABase)
{
    const TParametresSite& s = *ABase.ParametresSite();
    const TParametresStatutProfesseur& t = *ABase.ParametresStatutProfesseur();
    QStringList valeurs;
    for (const int64_t v : {int64_t(s.GenreActivation()), int64_t(s.Pause2Activation()), int64_t(s.Pause2Position()),
                            int64_t(s.MaxChangementsProf()), int64_t(s.MaxChangementsEleves()), int64_t(t.NbMoisParDefaut()),
                            int64_t(t.T3MinParDefaut()), int64_t(t.CycleT1()), int64_t(t.SeuilHSS()), int64_t(t.MaxHSS()),
                            int64_t(t.SeuilHSA()), int64_t(t.MaxHSA())})
        valeurs << QString::number(v);
    return valeurs;
}

class TestsChargeProgramme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Programme.Preparer());
        ASSERT_TRUE(Developpeur.Ecrit);
        Programme.Environnement.Extensions.push_back(ExtensionOutilsAutotest());
    }
    void TearDown() override { TFicheTestsCharge::DetruireModeless(); }

    test::TProgrammeSurBaseEssai Programme{mrYes};
    // The developer menus on show, as on a developer's machine.
    test::TMenuDeveloppeurEssai Developpeur{Programme.Dossier.filePath(QStringLiteral("reglages"))};
};

TEST_F(TestsChargeProgramme, LaCommandeOuvreLaFenetreUniqueAvecSesTests)
{
    bool montree = false;
    bool memeFenetre = false;
    int32_t nombreTests = -1;
    int32_t nombreExclusifs = -1;
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        test::ChoisirItemDesBarres(QStringLiteral("CmdTestsCharge"));
        TFicheTestsCharge* fiche = TFicheTestsCharge::Instance();
        ASSERT_NE(fiche, nullptr);
        montree = fiche->isVisible();
        nombreTests = fiche->ListeTests(TypeModeTestDeCharge::eMTDC_EnModification).Count();
        nombreExclusifs = fiche->ListeTests(TypeModeTestDeCharge::eMTDC_EnExclusif).Count();
        test::CliquerBouton(*fiche->BoutonAnnuler);
        test::ChoisirItemDesBarres(QStringLiteral("CmdTestsCharge"));
        memeFenetre = TFicheTestsCharge::Instance() == fiche && fiche->isVisible();
        TFicheTestsCharge::DetruireModeless();
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(montree);
    EXPECT_TRUE(memeFenetre);
    EXPECT_EQ(nombreTests, 91);
    // A single workstation runs no exclusive list: the placement and the leaving of exclusive
    // mode run from the modification list, between the modifications and the suppressions.
    EXPECT_EQ(nombreExclusifs, 0);
    EXPECT_FALSE(Programme.Messages.contains(QStringLiteral("Cette commande n'est pas disponible sur ce système.")));
}

// The On cell of the test's row in the modification list clicked, the list turned by its wheel
// first until the row is wholly on show.
void CliquerCaseOn(TFicheTestsCharge& AFiche, ITestDeCharge* ATest)
{
    const TypeModeTestDeCharge mode = TypeModeTestDeCharge::eMTDC_EnModification;
    const TListeITestDeCharge& tests = AFiche.ListeTests(mode);
    int32_t ligne = 0;
    while (ligne < tests.Count() && tests.Test(ligne) != ATest)
        ++ligne;
    ASSERT_LT(ligne, tests.Count()) << "the test is not in the list";
    TOzMStringList& liste = *AFiche.Liste(mode);
    const int32_t rang = liste.FixedRows() + ligne;
    QWidget& vue = *liste.viewport();
    const QPoint milieu(vue.width() / 2, vue.height() / 2);
    while (rang < liste.TopRow() || rang > liste.TopRow() + liste.VisibleRowCount() - 1) {
        const int32_t haut = liste.TopRow();
        QWheelEvent roulette(milieu, vue.mapToGlobal(milieu), QPoint(), QPoint(0, rang < haut ? 120 : -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&vue, &roulette);
        QApplication::processEvents();
        ASSERT_NE(liste.TopRow(), haut) << "row " << rang << " does not scroll into view";
    }
    QTest::mouseClick(&vue, Qt::LeftButton, {}, liste.CellRect(0, rang).center());
    QApplication::processEvents();
}

// What one pass of every test leaves: each test's counter and detail lines by its description,
// the articles of the tables that changed, and the settings before and after.
struct TBilanPasse
{
    int32_t Passes = 0;
    QStringList Echecs;
    QStringList Changes;
    QStringList ParametresAvant, ParametresApres;
};

// A one-shot pass of every test, the window's count at 10, the exclusive-mode and placement
// tests switched on, by the program's connected user; the base's tables read before and after.
// AAttendu: the tests expected to end otherwise than Ok, by class name, with a line their details
// must hold.
TBilanPasse Passer(test::TProgrammeSurBaseEssai& AProgramme, const std::map<QString, QString>& AAttendu = {})
{
    TBilanPasse bilan;
    QStringList avant, apres;
    const int32_t code = AProgramme.Executer(AProgramme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        avant = ImageTables(ABase);
        bilan.ParametresAvant = ImageParametres(ABase);
        test::ChoisirItemDesBarres(QStringLiteral("CmdTestsCharge"));
        TFicheTestsCharge* fiche = TFicheTestsCharge::Instance();
        ASSERT_NE(fiche, nullptr);
        ASSERT_TRUE(fiche->isVisible());
        test::ChoisirDansLaListe(*fiche->ComboBoxPeriodicite, 0);
        test::ChoisirDansLaListe(*fiche->ComboBoxNbreEntitesACreerParDefaut, 2);
        ASSERT_EQ(fiche->GetNbreEntitesACreerParDefaut(), 10);
        // The exclusive-mode and placement tests, made off, run too: the created courses are placed.
        for (const char* nom : {"TTestDeChargePassageModeExclusif", "TTestDeChargeLancerCalculSimpleExclusifOV",
                                "TTestDeChargeQuitterModeExclusif"}) {
            const IPtr<ITestDeCharge> exclusif = fiche->GetTest(QString::fromLatin1(nom));
            ASSERT_TRUE(exclusif) << nom;
            EXPECT_EQ(exclusif->GetCptr(), TypeCptrTestDeCharge::eCTDC_Off) << nom;
            EXPECT_EQ(exclusif->GetMode(), TypeModeTestDeCharge::eMTDC_EnModification) << nom;
            CliquerCaseOn(*fiche, exclusif.get());
            EXPECT_TRUE(exclusif->GetOn()) << nom;
        }
        std::map<ITestDeCharge*, QString> attendus;
        for (const auto& [nom, ligne] : AAttendu) {
            const IPtr<ITestDeCharge> t = fiche->GetTest(nom);
            ASSERT_TRUE(t) << nom.toStdString();
            attendus[t.get()] = ligne;
        }
        test::CliquerBouton(*fiche->BoutonValider);
        EXPECT_FALSE(fiche->RunEnCours());
        const TListeITestDeCharge& tests = fiche->ListeTests(TypeModeTestDeCharge::eMTDC_EnModification);
        for (int32_t i = 0; i < tests.Count(); ++i) {
            ITestDeCharge* t = tests.Test(i);
            EXPECT_TRUE(t->GetOn()) << t->GetDescriptif().toStdString();
            ++bilan.Passes;
            const auto attendu = attendus.find(t);
            const bool ok = attendu == attendus.end() ? t->GetCptr() == TypeCptrTestDeCharge::eCTDC_Ok
                                                      : t->GetCptr() != TypeCptrTestDeCharge::eCTDC_Ok &&
                                                            t->GetCptrDetails().contains(attendu->second);
            if (!ok)
                bilan.Echecs << QStringLiteral("%1 %2 (%3) : ").arg(i).arg(t->GetDescriptif()).arg(int(t->GetCptr())) +
                                    t->GetCptrDetails().join(QLatin1Char('|')).left(2000);
        }
        // The pass leaves the program out of exclusive mode.
        EXPECT_FALSE(EnvironnementModeExclusifApplication().Info(TypeInfoModeExclusif::IME_ExclusifOn));
        apres = ImageTables(ABase);
        bilan.ParametresApres = ImageParametres(ABase);
        TFicheTestsCharge::DetruireModeless();
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(avant.isEmpty());
    for (const QString& l : avant)
        if (!apres.contains(l))
            bilan.Changes << QStringLiteral("- ") + l;
    for (const QString& l : apres)
        if (!avant.contains(l))
            bilan.Changes << QStringLiteral("+ ") + l;
    return bilan;
}

TEST_F(TestsChargeProgramme, UnePasseUniqueReussitChaqueTestEtRendLaBaseCommeAvant)
{
    // The supervisor administers the booking profile: he decides and deletes the requests.
    Programme.Login = QStringLiteral("ZIR");
    const TBilanPasse bilan = Passer(Programme);
    EXPECT_EQ(bilan.Passes, 91);
    EXPECT_TRUE(bilan.Echecs.isEmpty()) << bilan.Echecs.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(bilan.Changes.isEmpty()) << bilan.Changes.mid(0, 40).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(bilan.ParametresApres, bilan.ParametresAvant);
}

// The guest may create booking requests but not delete them: the request creation makes none and
// says why, its modification and suppression find nothing to do, every other test ends Ok, and
// the base is left as it was (no request, nor the rooms, classes, teachers and subjects a request
// would hold).
TEST_F(TestsChargeProgramme, LaPasseDeLInviteNeCreeAucuneDemandeEtRendLaBaseCommeAvant)
{
    ASSERT_EQ(Programme.Login, QStringLiteral("INV"));
    const TBilanPasse bilan =
        Passer(Programme, {{QStringLiteral("TTestDeChargeCreationDemandeReservation"),
                            QString::fromUtf8("??ERR : Seul un administrateur du profil de réservation peut supprimer "
                                              "les demandes de réservation : aucune demande n'est créée pour "
                                              "l'utilisateur connecté")}});
    EXPECT_EQ(bilan.Passes, 91);
    EXPECT_TRUE(bilan.Echecs.isEmpty()) << bilan.Echecs.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(bilan.Changes.isEmpty()) << bilan.Changes.mid(0, 40).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(bilan.ParametresApres, bilan.ParametresAvant);
}

} // namespace

// The load-test window offscreen, driven through its real buttons, lists and entries, over fake
// tests and a fake edition: one pass or a periodic task, a stopped pass resumed, tests switched
// off by their On cell, the window shown again after a failing pass, a base not allowed, the
// tests freed with the window; and its picture with three tests in three states.

#include "selftest/charge/FicheTestsCharge.h"

#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "selftest/charge/TacheTestsCharge.h"
#include "platform/rtl/Exception.h"
#include "selftest/charge/TestDeCharge.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using Cptr = TypeCptrTestDeCharge;
using Mode = TypeModeTestDeCharge;

int GTestsVivants = 0;

// A test that ends with the verdict it is given, counting its runs.
class TTestFauxCharge : public TTestDeCharge
{
public:
    TTestFauxCharge(ITesteurDeCharge* ATesteur, QString ANom, Mode AMode, Cptr AVerdict)
        : TTestDeCharge(ATesteur, nullptr), FNom(std::move(ANom)), FMode(AMode), FVerdict(AVerdict)
    {
        ++GTestsVivants;
    }
    ~TTestFauxCharge() override { --GTestsVivants; }
    QString NomClasse() const override { return FNom; }
    TypeModeTestDeCharge GetMode() override { return FMode; }
    TypeGenreTestDeCharge GetGenre() override { return TypeGenreTestDeCharge::eGTDC_Autre; }
    QString GetDescriptif() override { return QStringLiteral("Test ") + FNom; }
    bool RunExec(TypeRunExecTestDeCharge AType) override
    {
        if (!TTestDeCharge::RunExec(AType) || AType == TypeRunExecTestDeCharge::eRETDC_Init)
            return true;
        ++Executions;
        AjouterDetail(QStringLiteral("  OK: ligne de ") + FNom);
        if (Pendant)
            Pendant();
        Terminer(FVerdict);
        return FVerdict != Cptr::eCTDC_Nok;
    }
    // Fixed times, for the picture.
    TDateTime GetDateDepart() override { return DatesFigees ? EncodeTime(10, 20, 30, 0) : TTestDeCharge::GetDateDepart(); }
    TDateTime GetDuree() override { return DatesFigees ? EncodeTime(0, 0, 1, 250) : TTestDeCharge::GetDuree(); }

    int Executions = 0;
    bool DatesFigees = false;
    std::function<void()> Pendant;

private:
    QString FNom;
    Mode FMode;
    Cptr FVerdict;
};

class TGestionnaireFauxCharge : public IGestionnaireTestsCharge
{
public:
    HRESULT QueryInterface(const TGUID& AIID, IInterface** AObjet) override
    {
        if (AIID == IGestionnaireTestsCharge::IID || AIID == IInterface::IID) {
            *AObjet = static_cast<IGestionnaireTestsCharge*>(this);
            return S_OK;
        }
        *AObjet = nullptr;
        return E_NOINTERFACE;
    }
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    void MettreEnAttenteTachesAuto(bool AValeur) override { Attentes += AValeur ? 1 : -1; }
    void GestionDeconnexionAutomatique(bool AActiver) override { DeconnexionActivee = AActiver; }
    bool BaseChargee(uint32_t) override { return true; }
    bool BaseAutorisee() override { return Autorisee; }
    bool GetCurModeDeTest(TypeModeTestDeCharge& AMode) override
    {
        AMode = ModeCourant;
        return true;
    }
    Possede<TTacheTestsCharge> CreateTacheTestsCharge(ITesteurDeCharge* ATesteur) override
    {
        return Creer<TTacheTestsCharge>(nullptr, 60.0, ATesteur);
    }

    int Attentes = 0;
    bool DeconnexionActivee = false;
    bool Autorisee = true;
    Mode ModeCourant = Mode::eMTDC_EnModification;
};

class FicheTestsCharge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TFicheTestsCharge::DetruireModeless();
        bool cree = false;
        Fiche = TFicheTestsCharge::GetOrCreateModeless(cree, &Gestionnaire);
        ASSERT_TRUE(cree);
        for (const char* nom : {"A", "B", "C"})
            Tests.append(CreerPartage<TTestFauxCharge>(Fiche, QString::fromUtf8(nom), Mode::eMTDC_EnModification,
                                                       Cptr::eCTDC_Ok));
        Fiche->ActualiserFiche();
    }
    void TearDown() override
    {
        HookOzmMessage() = nullptr;
        Tests.clear();
        TFicheTestsCharge::DetruireModeless();
        EXPECT_EQ(GTestsVivants, 0);
    }

    QPoint CentreCellule(TOzMStringList* AListe, int ACol, int ARow)
    {
        return AListe->CellRect(ACol, ARow).center();
    }
    // The pointer brought over the list's cell (leaving the control it was on), then a click in
    // its middle, which selects its row (the On column switches the test).
    void CliquerCellule(TOzMStringList* AListe, int ACol, int ARow, Qt::KeyboardModifiers AModificateurs = {})
    {
        QTest::mouseMove(AListe->viewport(), CentreCellule(AListe, ACol, ARow));
        QTest::mouseClick(AListe->viewport(), Qt::LeftButton, AModificateurs, CentreCellule(AListe, ACol, ARow));
        QApplication::processEvents();
    }
    QList<int> Executions() const
    {
        QList<int> r;
        for (const auto& t : Tests)
            r << t->Executions;
        return r;
    }

    TGestionnaireFauxCharge Gestionnaire;
    TFicheTestsCharge* Fiche = nullptr;
    QList<IPtr<TTestFauxCharge>> Tests;
};

TEST_F(FicheTestsCharge, LaFenetreNeuve)
{
    bool cree = true;
    EXPECT_EQ(TFicheTestsCharge::GetOrCreateModeless(cree, &Gestionnaire), Fiche);
    EXPECT_FALSE(cree);
    EXPECT_EQ(Fiche->GetNbreEntitesACreerParDefaut(), 40);
    EXPECT_EQ(Fiche->ComboBoxPeriodicite->count(), 13);
    EXPECT_EQ(Fiche->ComboBoxPeriodicite->currentText(), QStringLiteral("OneShot"));
    EXPECT_EQ(Fiche->ComboBoxPeriodicite->itemText(6), QStringLiteral(" 8 mn"));
    EXPECT_EQ(Fiche->ComboBoxNbreEntitesACreerParDefaut->itemText(19), QStringLiteral(" 10000"));
    EXPECT_EQ(Fiche->TailleClient(), QSize(1225, 459));
    EXPECT_TRUE(Fiche->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Fiche->Caption(), QStringLiteral("Tests Charge"));
    EXPECT_EQ(Fiche->BoutonValider->Caption(), QStringLiteral("Lancer"));
    EXPECT_FALSE(Fiche->BoutonReprendre->isEnabled());
    EXPECT_EQ(Fiche->Liste(Mode::eMTDC_EnModification)->RowCount(), 4);
    EXPECT_EQ(Tests.at(1)->GetReference(), 1);
    EXPECT_EQ(Fiche->GetTest(QStringLiteral("C")).get(), static_cast<ITestDeCharge*>(Tests.at(2).get()));
    EXPECT_EQ(Fiche->GetTest(QStringLiteral("Z")).get(), nullptr);
    Fiche->show();
    test::ChoisirDansLaListe(*Fiche->ComboBoxNbreEntitesACreerParDefaut, 19);
    EXPECT_EQ(Fiche->GetNbreEntitesACreerParDefaut(), 10000);
    // No item chosen, which no click gives: the count falls back on its default.
    Fiche->ComboBoxNbreEntitesACreerParDefaut->setCurrentIndex(-1);
    EXPECT_EQ(Fiche->GetNbreEntitesACreerParDefaut(), 500);
}

TEST_F(FicheTestsCharge, OneShotUnePasseEtLaTacheResteArretee)
{
    Fiche->show();
    test::CliquerBouton(*Fiche->BoutonValider);
    EXPECT_EQ(Executions(), (QList<int>{1, 1, 1}));
    for (const auto& t : Tests)
        EXPECT_EQ(t->GetCptr(), Cptr::eCTDC_Ok);
    EXPECT_FALSE(Fiche->TacheActive());
    EXPECT_FALSE(Fiche->RunEnCours());
    EXPECT_EQ(Fiche->Caption(), QStringLiteral("Tests Charge"));
    EXPECT_EQ(Fiche->BoutonValider->Caption(), QStringLiteral("Lancer"));
    EXPECT_EQ(Gestionnaire.Attentes, 0) << "automatic tasks held during the run only";
    EXPECT_TRUE(Gestionnaire.DeconnexionActivee);
    EXPECT_DOUBLE_EQ(Fiche->Tache()->PeriodeEnMinutes(), 60.0);
}

TEST_F(FicheTestsCharge, PeriodeDeHuitMinutes)
{
    Fiche->show();
    test::ChoisirDansLaListe(*Fiche->ComboBoxPeriodicite, 6);
    const TDateTime avant = Now();
    test::CliquerBouton(*Fiche->BoutonValider);
    EXPECT_EQ(Executions(), (QList<int>{1, 1, 1}));
    ASSERT_TRUE(Fiche->TacheActive());
    EXPECT_NEAR(Fiche->Tache()->PeriodeEnMinutes(), 8.0, 1e-9);
    EXPECT_GE(Fiche->Tache()->GetDateDebut(), avant + 8.0 / 1440 - 1e-6);
    EXPECT_TRUE(Fiche->Caption().startsWith(QStringLiteral("Tests Charge - Prochain lancement à "))) << Fiche->Caption().toStdString();
    EXPECT_EQ(Fiche->Caption().size(), QStringLiteral("Tests Charge - Prochain lancement à hh:nn:ss").size());
    EXPECT_EQ(Fiche->BoutonValider->Caption(), QStringLiteral("Arrêter"));
    EXPECT_FALSE(Fiche->BoutonReprendre->isEnabled());
    EXPECT_FALSE(Gestionnaire.DeconnexionActivee) << "scheduled: automatic disconnection stays off";

    // "Arrêter" switches the task off.
    test::CliquerBouton(*Fiche->BoutonValider);
    EXPECT_FALSE(Fiche->TacheActive());
    EXPECT_EQ(Executions(), (QList<int>{1, 1, 1}));
    EXPECT_EQ(Fiche->Caption(), QStringLiteral("Tests Charge"));
    EXPECT_EQ(Fiche->BoutonValider->Caption(), QStringLiteral("Lancer"));
}

TEST_F(FicheTestsCharge, UnDepartProgrammeReprendLaOuLaPasseSArretait)
{
    Tests.at(0)->Pendant = [this] { test::CliquerBouton(*Fiche->BoutonValider); };
    Fiche->show();
    test::CliquerBouton(*Fiche->BoutonValider);
    EXPECT_EQ(Executions(), (QList<int>{1, 0, 0})) << "stopped after the running test";
    EXPECT_EQ(Fiche->PositionCourante(Mode::eMTDC_EnModification), 0);
    EXPECT_TRUE(Fiche->BoutonReprendre->isEnabled());
    Tests.at(0)->Pendant = nullptr;

    // The task's start resumes as "Reprendre" does.
    test::ChoisirDansLaListe(*Fiche->ComboBoxPeriodicite, 1);
    Fiche->Tache()->SetActive(true);
    EXPECT_FALSE(Fiche->Tache()->Sauvegarder());
    EXPECT_EQ(Executions(), (QList<int>{1, 1, 1}));
    EXPECT_EQ(Fiche->PositionCourante(Mode::eMTDC_EnModification), -1);
    EXPECT_TRUE(Fiche->TacheActive());
    Fiche->Tache()->SetActive(false);
}

TEST_F(FicheTestsCharge, UnDepartTombeDansLAttenteEstRepris)
{
    TTacheTestsCharge& tache = *Fiche->Tache();
    tache.SetActive(true);
    tache.SetMettreEnAttente(true);
    tache.SetMettreEnAttente(true);
    tache.SetMettreEnAttente(false);
    ASSERT_TRUE(tache.MettreEnAttente());
    EXPECT_FALSE(tache.Executer());
    EXPECT_EQ(Executions(), (QList<int>{0, 0, 0})) << "on hold: not started, tried again later";
    ASSERT_TRUE(tache.TimerNotification()->isActive());

    // The save point lowers the hold around itself: the start that fell due runs there.
    EXPECT_FALSE(tache.PointDeSauvegardeAutomatique());
    EXPECT_EQ(Executions(), (QList<int>{1, 1, 1}));
    EXPECT_TRUE(tache.MettreEnAttente()) << "the hold is put back";
    tache.SetMettreEnAttente(false);
    EXPECT_FALSE(tache.MettreEnAttente());
    tache.SetMettreEnAttente(false);
    EXPECT_FALSE(tache.MettreEnAttente()) << "never below zero";
    EXPECT_FALSE(tache.PointDeSauvegardeAutomatique());
    EXPECT_EQ(Executions(), (QList<int>{1, 1, 1})) << "not on hold: the save point does nothing";

    // No start while a run is in progress or the base is not allowed.
    Gestionnaire.Autorisee = false;
    EXPECT_FALSE(tache.Executer());
    EXPECT_EQ(Executions(), (QList<int>{1, 1, 1}));
    tache.SetActive(false);
}

TEST_F(FicheTestsCharge, ReprendreApresUnePasseArreteeOuComplete)
{
    Tests.at(0)->Pendant = [this] { test::CliquerBouton(*Fiche->BoutonValider); };
    Fiche->show();
    test::CliquerBouton(*Fiche->BoutonValider);
    EXPECT_EQ(Executions(), (QList<int>{1, 0, 0}));
    EXPECT_EQ(Tests.at(1)->GetCptr(), Cptr::eCTDC_Pret);
    Tests.at(0)->Pendant = nullptr;
    ASSERT_TRUE(Fiche->BoutonReprendre->isEnabled());
    test::CliquerBouton(*Fiche->BoutonReprendre);
    EXPECT_EQ(Executions(), (QList<int>{1, 1, 1})) << "continues after the last test run";
    EXPECT_EQ(Tests.at(0)->GetCptr(), Cptr::eCTDC_Ok);
    EXPECT_FALSE(Fiche->BoutonReprendre->isEnabled()) << "the pass is complete";

    // After a complete pass it starts again from the top, counters reset first.
    QStringList detailsAuDepart;
    Tests.at(2)->Pendant = [&] { detailsAuDepart = Tests.at(0)->GetCptrDetails(); };
    // The button is off after a complete pass: its handler is the one a scheduled start runs.
    Fiche->BoutonReprendreClick();
    EXPECT_EQ(Executions(), (QList<int>{2, 2, 2}));
    EXPECT_EQ(detailsAuDepart, QStringList{QStringLiteral("  OK: ligne de A")}) << "one run's lines, not two";
}

TEST_F(FicheTestsCharge, UnTestArreteParSaCaseOnEstSauteEtResteGris)
{
    Fiche->show();
    TOzMStringList* liste = Fiche->Liste(Mode::eMTDC_EnModification);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, CentreCellule(liste, 0, 2));
    ASSERT_FALSE(Tests.at(1)->GetOn());
    test::CliquerBouton(*Fiche->BoutonValider);
    EXPECT_EQ(Executions(), (QList<int>{1, 0, 1}));
    EXPECT_EQ(Tests.at(1)->GetCptr(), Cptr::eCTDC_Off);

    // The title of column On switches the whole list to the opposite of its first test.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, CentreCellule(liste, 0, 0));
    for (const auto& t : Tests)
        EXPECT_FALSE(t->GetOn());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, CentreCellule(liste, 0, 0));
    for (const auto& t : Tests)
        EXPECT_EQ(t->GetCptr(), Cptr::eCTDC_Pret);
    // A click elsewhere than column On switches nothing.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, CentreCellule(liste, 1, 1));
    EXPECT_TRUE(Tests.at(0)->GetOn());

    // The title of an empty list does nothing.
    TOzMStringList* vide = Fiche->Liste(Mode::eMTDC_EnExclusif);
    QTest::mouseClick(vide->viewport(), Qt::LeftButton, {}, CentreCellule(vide, 0, 0));
    for (const auto& t : Tests)
        EXPECT_TRUE(t->GetOn());
}

// The first pass of a window asks once, naming the base, whether it may be changed: "Non" runs
// nothing and asks again next time; once allowed, later passes do not ask.
TEST_F(FicheTestsCharge, LaPremierePasseDemandeUneFoisSiLaBasePeutEtreModifiee)
{
    QStringList questions;
    int32_t reponse = mrNo;
    HookOzmMessage() = [&](bool, const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons, QWidget*,
                           const TOzmFinMessage&, int32_t, bool, bool) {
        questions << AMessage;
        return reponse;
    };
    Fiche->DefinirNomBase([] { return QStringLiteral("Lycee.2026.orv"); });
    Fiche->show();
    test::CliquerBouton(*Fiche->BoutonValider);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.at(0).contains(QStringLiteral("« Lycee.2026.orv »"))) << questions.at(0).toStdString();
    EXPECT_EQ(Executions(), (QList<int>{0, 0, 0}));
    reponse = mrYes;
    test::CliquerBouton(*Fiche->BoutonValider);
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(Executions(), (QList<int>{1, 1, 1}));
    test::CliquerBouton(*Fiche->BoutonValider);
    EXPECT_EQ(questions.size(), 2) << "asked once per window";
    EXPECT_EQ(Executions(), (QList<int>{2, 2, 2}));
}

TEST_F(FicheTestsCharge, LesDetailsDuTestSelectionne)
{
    Fiche->show();
    test::CliquerBouton(*Fiche->BoutonValider);
    TOzMStringList* liste = Fiche->Liste(Mode::eMTDC_EnModification);
    CliquerCellule(liste, 1, 2);
    EXPECT_EQ(Fiche->CptrDetails->toPlainText(), QStringLiteral("  OK: ligne de B"));
    // The list selects one row at a time: Ctrl and a click on it leaves none.
    CliquerCellule(liste, 1, 2, Qt::ControlModifier);
    EXPECT_TRUE(Fiche->CptrDetails->toPlainText().isEmpty()) << "no row selected";
}

TEST_F(FicheTestsCharge, UnePasseEnEchecMontreLaFenetreCachee)
{
    Tests.append(CreerPartage<TTestFauxCharge>(Fiche, QStringLiteral("D"), Mode::eMTDC_EnModification, Cptr::eCTDC_Nok));
    Fiche->show();
    test::CliquerBouton(*Fiche->BoutonAnnuler);
    ASSERT_FALSE(Fiche->isVisible());
    // The window hidden, as while the scheduled passes run: no click reaches it, the pass is
    // started by its handler.
    Fiche->BoutonValiderClick();
    EXPECT_TRUE(Fiche->isVisible());
    EXPECT_EQ(Tests.at(3)->GetCptr(), Cptr::eCTDC_Nok);
    EXPECT_EQ(Executions(), (QList<int>{1, 1, 1, 1}));

    // A pass that goes well leaves a hidden window hidden.
    Fiche->hide();
    Tests.clear();
    TFicheTestsCharge::DetruireModeless();
    bool cree = false;
    Fiche = TFicheTestsCharge::GetOrCreateModeless(cree, &Gestionnaire);
    Tests.append(CreerPartage<TTestFauxCharge>(Fiche, QStringLiteral("E"), Mode::eMTDC_EnModification, Cptr::eCTDC_Ok));
    // Hidden: the handler starts the pass, as above.
    Fiche->BoutonValiderClick();
    EXPECT_FALSE(Fiche->isVisible());
}

// A test that raises stops the pass, which fails: the hidden window shows again and the details
// say why, instead of the pass counting as gone well.
TEST_F(FicheTestsCharge, UneExceptionArreteLaPasseQuiEchoueEtDitPourquoi)
{
    Tests.at(1)->Pendant = [] { throw Exception(QStringLiteral("La connexion au serveur est perdue.")); };
    Fiche->show();
    test::CliquerBouton(*Fiche->BoutonAnnuler);
    ASSERT_FALSE(Fiche->isVisible());
    // Hidden, as while the scheduled passes run: the handler starts the pass.
    Fiche->BoutonValiderClick();
    EXPECT_TRUE(Fiche->isVisible());
    EXPECT_EQ(Executions(), (QList<int>{1, 1, 0}));
    EXPECT_TRUE(Fiche->CptrDetails->toPlainText().contains(
        QStringLiteral("??ERR : Exception La connexion au serveur est perdue.")))
        << Fiche->CptrDetails->toPlainText().toStdString();
}

TEST_F(FicheTestsCharge, UneBaseNonAutoriseeArreteLaPasseApresLaRemiseAZero)
{
    Fiche->show();
    test::CliquerBouton(*Fiche->BoutonValider);
    Gestionnaire.Autorisee = false;
    EXPECT_FALSE(Fiche->ExecPossible(true));
    test::CliquerBouton(*Fiche->BoutonValider);
    EXPECT_EQ(Executions(), (QList<int>{1, 1, 1}));
    for (const auto& t : Tests) {
        EXPECT_EQ(t->GetCptr(), Cptr::eCTDC_Pret);
        EXPECT_TRUE(t->GetCptrDetails().isEmpty());
    }
    Gestionnaire.Autorisee = true;
    EXPECT_TRUE(Fiche->ExecPossible(false));
}

TEST_F(FicheTestsCharge, LeModeEstDemandeAvantChaqueTest)
{
    Tests.append(CreerPartage<TTestFauxCharge>(Fiche, QStringLiteral("X"), Mode::eMTDC_EnConsultation, Cptr::eCTDC_Ok));
    Tests.at(1)->Pendant = [this] { Gestionnaire.ModeCourant = Mode::eMTDC_EnConsultation; };
    Fiche->show();
    test::CliquerBouton(*Fiche->BoutonValider);
    EXPECT_EQ(Executions(), (QList<int>{1, 1, 0, 1})) << "the rest of the pass comes from the new mode's list";
    EXPECT_EQ(Fiche->ListeTests(Mode::eMTDC_EnConsultation).Count(), 1);
}

TEST_F(FicheTestsCharge, FermerLibereLaFenetreEtSesTests)
{
    Fiche->show();
    test::ChoisirDansLaListe(*Fiche->ComboBoxPeriodicite, 2);
    test::CliquerBouton(*Fiche->BoutonValider);
    ASSERT_TRUE(Fiche->TacheActive());
    Gestionnaire.DeconnexionActivee = false;
    Tests.clear();
    EXPECT_EQ(GTestsVivants, 3) << "the window holds them";
    Fiche->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TFicheTestsCharge::Instance(), nullptr);
    EXPECT_EQ(GTestsVivants, 0);
    EXPECT_TRUE(Gestionnaire.DeconnexionActivee);

    bool cree = false;
    Fiche = TFicheTestsCharge::GetOrCreateModeless(cree, &Gestionnaire);
    EXPECT_TRUE(cree);
    EXPECT_EQ(Fiche->ListeTests(Mode::eMTDC_EnModification).Count(), 0);
}

TEST_F(FicheTestsCharge, Image)
{
    Tests.clear();
    TFicheTestsCharge::DetruireModeless();
    bool cree = false;
    Fiche = TFicheTestsCharge::GetOrCreateModeless(cree, &Gestionnaire);
    const Cptr verdicts[] = {Cptr::eCTDC_Ok, Cptr::eCTDC_Nok, Cptr::eCTDC_Bof};
    const char* noms[] = {"Création de 40 professeurs", "Modification de 40 salles", "Suppression de 40 matières"};
    for (int i = 0; i < 3; ++i) {
        Tests.append(CreerPartage<TTestFauxCharge>(Fiche, QString::fromUtf8(noms[i]), Mode::eMTDC_EnModification,
                                                   verdicts[i]));
        Tests.last()->DatesFigees = true;
    }
    Tests.append(CreerPartage<TTestFauxCharge>(Fiche, QStringLiteral("éteint"), Mode::eMTDC_EnModification,
                                               Cptr::eCTDC_Ok));
    Tests.append(CreerPartage<TTestFauxCharge>(Fiche, QStringLiteral("exclusif"), Mode::eMTDC_EnExclusif, Cptr::eCTDC_Ok));
    Fiche->show();
    // The fourth test switched off by its On cell.
    CliquerCellule(Fiche->Liste(Mode::eMTDC_EnModification), 0, 4);
    ASSERT_FALSE(Tests.at(3)->GetOn());
    // The pass started by the handler: a click would leave the focus on "Lancer", drawn lit.
    Fiche->BoutonValiderClick();
    CliquerCellule(Fiche->Liste(Mode::eMTDC_EnModification), 1, 2);
    EXPECT_TRUE(test::ComparerAvecReference(Fiche->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("fiche_tests_charge")));
}

} // namespace
} // namespace orv

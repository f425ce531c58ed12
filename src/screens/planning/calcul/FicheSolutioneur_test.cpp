/*
 * Checks the search window against a small test base, with translations and dialog answers under
 * the tests' control. Most scenarios put a course in failure, show the window, click the launch
 * and read the labels and buttons afterwards. A test that sets Contexte.Resoudre replaces the
 * resolver with a lambda, which also lets it act in the middle of a run; one test leaves it unset
 * and goes through the default resolver. The context is copied by the window, so it has to be
 * ready before the window is built.
 */
#include "screens/planning/calcul/FicheSolutioneur.h"

#include "screens/planning/calcul/testing/FenetreCalculEssai.h"

#include "business/testing/DialoguesEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinGaugeLabels.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/ClicsEssai.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "screens/cours/amenagement/FichePlacerEtAmenager.h"
#include "runtime/testing/TraductionsEssai.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/placement/PlacementCours.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace orv {
namespace {

using EssaiSolut = test::TBaseFamillesEssai;

// The splitting setting and the refresh are tied to plain members, so a test can set or read them
// without any other screen.
class FicheSolutioneurEssai : public test::TFenetreCalculEssai<TContexteFicheSolutioneur>
{
protected:
    void SetUp() override
    {
        TFenetreCalculEssai::SetUp();
        // Loaded before a window exists, because the assertions compare with these texts and
        // FormShow looks its captions up when the window is shown.
        Traductions.Charger({{QStringLiteral("SupOptimAucunCoursEnEchec"), QStringLiteral("Aucun cours en échec")},
                             {QStringLiteral("EcrSolutTousEchecsResolus"), QStringLiteral("Tous résolus")},
                             {QStringLiteral("EcrSolutEchecNonResolu"), QStringLiteral("Un échec non résolu")},
                             {QStringLiteral("EcrSolutEchecsNonResolus"), QStringLiteral("%s d'échecs non résolus")},
                             {QStringLiteral("EcrSolutRechercheTerminee"), QStringLiteral("Recherche terminée")},
                             {QStringLiteral("SupConst0mn1"), QStringLiteral("0mn")},
                             {QStringLiteral("SupConst1ère_passe3"), QStringLiteral("1ère passe")},
                             {QStringLiteral("SupOptimEmePasse"), QStringLiteral("ème passe")},
                             {QStringLiteral("SupConstVoulez-vous_interrompre_la_recherche_?7"),
                              QStringLiteral("Voulez-vous interrompre la recherche ?")}});
        Contexte.FractionnerCoursFixes = [this] { return Fractionner; };
        Contexte.DefinirFractionnerCoursFixes = [this](bool AValeur) { Fractionner = AValeur; };
        Contexte.RafraichirAffichageCourant = [this] { ++Rafraichissements; };
    }

    // Creates a course to place over the given weeks and forces its state to failed, so no solver
    // run is needed to get a failure. The number returned lets the test change the state later.
    uint32_t EnEchec(uint32_t ADuree, const TypeDomaine& ASemaines)
    {
        const uint32_t c = F.CoursAPoser(ADuree, ASemaines, {F.Prof});
        F.ModifierCours(c, [](TypeCours& x) { x.Etat = TypeEtatCours::EnEchec; });
        return c;
    }

    bool Fractionner = false;
    // One more at each call of the refresh, which a launch makes once after the resolver returns.
    int32_t Rafraichissements = 0;
};

// With a load of 0 the launch stays off and the explanation appears. The test also follows the
// deactivation: the course window is hidden and the other window disabled on show, then enabled
// again on close.
TEST_F(FicheSolutioneurEssai, SansEchecLaRechercheNePeutPasPartir)
{
    TFicheSolutioneur fiche(*F.Base, Contexte);
    fiche.Fenetre()->show();
    EXPECT_EQ(fiche.Label1()->text(), QStringLiteral("Aucun cours en échec"));
    EXPECT_FALSE(fiche.BtnLancer()->isEnabled());
    EXPECT_FALSE(fiche.BtnInterrompre()->isEnabled());
    EXPECT_FALSE(FicheCours.Visible);
    EXPECT_FALSE(Autre.isEnabled());
    fiche.Fenetre()->close();
    EXPECT_TRUE(Autre.isEnabled());
}

TEST_F(FicheSolutioneurEssai, LeMessageDeFinSuitLaDureeRestante)
{
    struct TCas
    {
        uint32_t Duree;
        TypeDomaine Semaines;
        bool Resolu;
        QString Message;
        bool Relancer;
    };
    // The load adds up over the weeks: a duration of 1 over week 3 alone leaves 1, hence the
    // singular sentence, while over weeks 3 to 4 it leaves 2 and takes the sentence with a
    // duration. The launch comes back on whenever something is left.
    const TCas cas[] = {
        {1, EssaiSolut::Semaines(3, 3), true, QStringLiteral("Tous résolus"), false},
        {1, EssaiSolut::Semaines(3, 3), false, QStringLiteral("Un échec non résolu"), true},
        {1, EssaiSolut::Semaines(3, 4), false, QStringLiteral("%1 d'échecs non résolus"), true},
    };
    for (const TCas& k : cas) {
        const uint32_t c = EnEchec(k.Duree, k.Semaines);
        // Set before the window is built, since the window works on its own copy of the context.
        // Capturing k and c by reference is fine because the window dies at the end of each turn.
        Contexte.Resoudre = [&](const IPtr<IProgressionSolutionneur>& AProgression, const TypeDomaine&) {
            ASSERT_TRUE(AProgression);
            if (k.Resolu)
                F.ModifierCours(c, [](TypeCours& x) { x.Etat = TypeEtatCours::Pose; });
        };
        TFicheSolutioneur fiche(*F.Base, Contexte);
        fiche.Fenetre()->show();
        ASSERT_TRUE(fiche.BtnLancer()->isEnabled());
        test::CliquerBouton(*fiche.BtnLancer());
        EXPECT_EQ(fiche.Label1()->text(), QStringLiteral("Recherche terminée"));
        // Here %1 is just a marker: the duration text depends on the time grid, so the end of the
        // sentence alone is compared.
        if (k.Message.contains(QStringLiteral("%1")))
            EXPECT_TRUE(fiche.Label2()->text().endsWith(QStringLiteral(" d'échecs non résolus")))
                << fiche.Label2()->text().toStdString();
        else
            EXPECT_EQ(fiche.Label2()->text(), k.Message);
        EXPECT_EQ(fiche.BtnLancer()->isEnabled(), k.Relancer);
        EXPECT_TRUE(fiche.BtnFermer()->isEnabled());
        EXPECT_FALSE(fiche.BtnInterrompre()->isEnabled());
        // The base is shared by the three cases; a failure left by the second would be added to
        // the load of the third.
        F.ModifierCours(c, [](TypeCours& x) { x.Etat = TypeEtatCours::Pose; });
    }
    // One refresh for each of the three launches, whether or not the failure was solved.
    EXPECT_EQ(Rafraichissements, 3);
}

TEST_F(FicheSolutioneurEssai, NonAuStopLaisseChercherEtLaFermetureAttendLaFin)
{
    EnEchec(1, EssaiSolut::Semaines(3, 3));
    // The lambda needs the window, but must be in the context before the window is built; the
    // pointer is filled in between construction and the click.
    TFicheSolutioneur* fiche = nullptr;
    Contexte.Resoudre = [&](const IPtr<IProgressionSolutionneur>& AProgression, const TypeDomaine&) {
        EXPECT_TRUE(fiche->BtnInterrompre()->isEnabled());
        EXPECT_FALSE(fiche->BtnFermer()->isEnabled());
        EXPECT_EQ(fiche->LabelTemps()->text(), QStringLiteral("0mn"));
        // The close box and Escape are refused while the search runs.
        fiche->Fenetre()->close();
        EXPECT_TRUE(fiche->Fenetre()->isVisible());
        // The clicks are made from inside the resolver, as if it were handling events. No must
        // leave the stop flag down; Yes must raise it for the next reading.
        Dialogues.Reponse = mrNo;
        test::CliquerBouton(*fiche->BtnInterrompre());
        EXPECT_FALSE(AProgression->Interruption());
        Dialogues.Reponse = mrYes;
        test::CliquerBouton(*fiche->BtnInterrompre());
        EXPECT_TRUE(AProgression->Interruption());
    };
    TFicheSolutioneur f(*F.Base, Contexte);
    fiche = &f;
    f.Fenetre()->show();
    test::CliquerBouton(*f.BtnLancer());
    // Two identical texts: each click on the stop button asks again, whatever the earlier answer.
    EXPECT_EQ(Dialogues.Textes,
              (QStringList{QStringLiteral("Voulez-vous interrompre la recherche ?"),
                           QStringLiteral("Voulez-vous interrompre la recherche ?")}));
    EXPECT_EQ(Dialogues.Types.value(0), TOzMMsgDlgType::MDTConfirmation);
    // The same call that was refused during the run now hides the window.
    f.Fenetre()->close();
    EXPECT_FALSE(f.Fenetre()->isVisible());
}

// No Resoudre is set here, so the launch goes through LancerResolutionEchecs and the course must
// really be placed.
TEST_F(FicheSolutioneurEssai, LeResoluteurPlaceLEchecEtLaFenetreSuitSesPasses)
{
    const uint32_t c = EnEchec(1, EssaiSolut::Semaines(1, 10));
    TFicheSolutioneur fiche(*F.Base, Contexte);
    fiche.Fenetre()->show();
    // Ticked to show that it serves for one run: the box is found cleared after the launch.
    test::CocherCase(*fiche.CheckInit(), true);
    test::CliquerBouton(*fiche.BtnLancer());
    EXPECT_EQ(F.Base->XiCours()->Get(c).Etat, TypeEtatCours::Pose);
    EXPECT_EQ(fiche.Label2()->text(), QStringLiteral("Tous résolus"));
    EXPECT_FALSE(fiche.CheckInit()->Checked());
    EXPECT_FALSE(fiche.BtnLancer()->isEnabled());

    // Called directly, with no run going on, to check the wording on both sides of the limit
    // between pass 1 and the numbered ones.
    fiche.IndiquerPasse(1, 0);
    EXPECT_EQ(fiche.LabelPasse()->text(), QStringLiteral("(1ère passe) :"));
    fiche.IndiquerPasse(3, 0);
    EXPECT_EQ(fiche.LabelPasse()->text(), QStringLiteral("(3ème passe) :"));
}

// The ticks are made by hand, so the test waits for no real time. The label stays empty up to tick
// 29 and changes at tick 30.
TEST_F(FicheSolutioneurEssai, LeTempsEcouleChangeUneFoisParMinute)
{
    TFicheSolutioneur fiche(*F.Base, Contexte);
    fiche.Fenetre()->show();
    EXPECT_TRUE(fiche.LabelTemps()->text().isEmpty());
    for (int i = 0; i < 29; ++i)
        fiche.ActualiserSurTimer();
    EXPECT_TRUE(fiche.LabelTemps()->text().isEmpty());
    fiche.ActualiserSurTimer();
    EXPECT_EQ(fiche.LabelTemps()->text(), QStringLiteral("1mn"));
    // Adds 1830 ticks to the 30 already made: 1860 ticks are 1 hour and 2 minutes. The separator
    // depends on the translation, so the start and the end are compared separately.
    for (int i = 30; i < 1800 + 60; ++i)
        fiche.ActualiserSurTimer();
    EXPECT_TRUE(fiche.LabelTemps()->text().startsWith(u'1'));
    EXPECT_TRUE(fiche.LabelTemps()->text().endsWith(QStringLiteral("2mn")));
    // Showing the window does not start the timer; the launch does.
    EXPECT_EQ(fiche.Timer()->isActive(), false);
}

TEST_F(FicheSolutioneurEssai, LaCaseDeFractionnementEcritLeReglage)
{
    // Set before the show, because FormShow copies the setting into the box; the click then has to
    // write false back.
    Fractionner = true;
    TFicheSolutioneur fiche(*F.Base, Contexte);
    fiche.Fenetre()->show();
    EXPECT_TRUE(fiche.CheckBoxFractionnerFixes()->Checked());
    test::CocherCase(*fiche.CheckBoxFractionnerFixes(), false);
    EXPECT_FALSE(Fractionner);
}

} // namespace
} // namespace orv

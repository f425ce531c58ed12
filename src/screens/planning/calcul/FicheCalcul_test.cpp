/*
 * Drives the calculation window through its real buttons, boxes and tabs over a small test base,
 * and checks the state of its controls, its counters, its questions and what it passes to the run.
 * Each test completes Contexte before it builds the window. Most tests that launch put a lambda in
 * Contexte.Lancer, which plays the solver's phases on the window from inside the click:
 * expectations in the lambda see the window calculating, those after the click see it back at
 * rest. Time comes from a clock set by hand and the dialogs are answered in advance, so no test
 * waits.
 */
#include "screens/planning/calcul/FicheCalcul.h"

#include "screens/planning/calcul/testing/FenetreCalculEssai.h"

#include "business/testing/DialoguesEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/ClicsEssai.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "screens/cours/amenagement/FichePlacerEtAmenager.h"
#include "platform/rtl/Exception.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/planning/calcul/EtatsCalcul.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/placement/PlacementCours.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTabBar>
#include <QWidget>

#include <functional>
#include <stdexcept>

namespace orv {
namespace {

using EssaiCalcul = test::TBaseFamillesEssai;
using EtatCalcul = TypeEtatProgressionCalcul;

// The tests share the inherited F (the base and its courses), Contexte, Dialogues (the answer to
// give and the texts asked), Autre (another window, disabled while the calculation window shows)
// and FicheCours (whether the course sheet is visible).
class FicheCalculEssai : public test::TFenetreCalculEssai<TContexteFicheCalcul>
{
protected:
    void SetUp() override
    {
        TFenetreCalculEssai::SetUp();
        // The tests compare these texts word for word: the two stop questions, and the name shown
        // by a settings tab that has no page.
        Traductions.Charger({{QStringLiteral("SupConstVoulez-vous_interrompre_le_placement_aut6"),
                              QStringLiteral("Interrompre le placement ?")},
                             {QStringLiteral("EcrCalcuConfirmArretResoluteur"), QStringLiteral("Arrêter la résolution ?")},
                             {QStringLiteral("SupConstPlacement"), QStringLiteral("Placement")}});
        // The member is read again at each call, so a test moves time forward just by assigning
        // Maintenant.
        Contexte.Horloge = [this] { return Maintenant; };
        // The sheet holds 7 and 8 in every test, so loading back {7, 8} means that it got its own
        // courses again.
        Contexte.CoursFiche = [] { return std::vector<uint32_t>{7, 8}; };
        // Each call is kept as a whole list, so one comparison checks both how many loads took
        // place and what each contained.
        Contexte.ChargerFicheCours = [this](const std::vector<uint32_t>& ACours) { Charges.push_back(ACours); };
        // The entries of Placement serve the default run; here they do nothing, and the operation
        // notifier is empty.
        Contexte.Placement.CompacterCoursPeres = [] {};
        Contexte.Placement.MettreAJourTauxOccupation = [] {};
        Contexte.Placement.OuvrirOperation = [](TypeOperationUtilisateur) {
            return IPtr<INotifieurDebutFinOperationCours>();
        };
    }
    // Creates a course still to place over weeks 1 to 10, and returns its number. Its duration
    // counts once per week: ADuree 1 adds 10 to the counters, 2 adds 20.
    uint32_t AExtraire(uint32_t ADuree = 1)
    {
        return F.CoursAPoser(ADuree, EssaiCalcul::Semaines(1, 10), {F.Prof});
    }
    // A window shown and its launch button clicked, the run replaced by AEtapes, which play the
    // solver's phases on the window while it calculates (its stop button enabled only then).
    void CalculerAvec(const std::function<void(TFicheCalcul&, IProgressionCalculCours&)>& AEtapes)
    {
        // Lancer has to be in the context before the window is built, yet needs that window: the
        // pointer is filled between the two, before the click that calls the lambda.
        TFicheCalcul* fiche = nullptr;
        Contexte.Lancer = [&](const IPtr<IProgressionCalculCours>& AProgression, TypeInfosModeCalcul, const TypeDomaine&) {
            AEtapes(*fiche, *AProgression);
        };
        // The window dies on return while Contexte.Lancer still refers to this function's locals,
        // so Lancer must be set again before any later launch; each call of this helper does so.
        TFicheCalcul f(*F.Base, Contexte);
        fiche = &f;
        f.Fenetre()->show();
        test::CliquerBouton(*f.BoutonLancerCalcul());
    }

    // In milliseconds.
    int64_t Maintenant = 0;
    std::vector<std::vector<uint32_t>> Charges;
};

TEST_F(FicheCalculEssai, SansCoursExtraitLeCalculNePeutPasPartir)
{
    const uint32_t c = AExtraire();
    // The course stays in the base but leaves the extraction, which is the only set the launch
    // button depends on here.
    F.ModifierCours(c, [](TypeCours& x) { x.EstExtrait = false; });
    TFicheCalcul fiche(*F.Base, Contexte);
    fiche.Fenetre()->show();
    EXPECT_FALSE(fiche.BoutonLancerCalcul()->isEnabled());
    EXPECT_FALSE(Autre.isEnabled());
    EXPECT_FALSE(FicheCours.Visible);
    // The course is still counted as to place, 1 x 10 weeks = 10, while the extracted total stays
    // at zero.
    EXPECT_EQ(fiche.TableauEtats().Durees[0][size_t(TypeEtatCours::APoser)], 10u);
    EXPECT_EQ(fiche.TableauEtats().DureeTotaleExtraite, 0u);
    // Closing undoes both effects of showing: the other window is enabled and the sheet is visible
    // again.
    fiche.Fenetre()->close();
    EXPECT_TRUE(Autre.isEnabled());
    EXPECT_TRUE(FicheCours.Visible);
}

TEST_F(FicheCalculEssai, LeCalculPlaceLesCoursExtraitsEtLesCompteursSuivent)
{
    const uint32_t a = AExtraire(2);
    const uint32_t b = AExtraire(1);
    Contexte.Lancer = nullptr; // the real run
    TFicheCalcul fiche(*F.Base, Contexte);
    fiche.Fenetre()->show();
    ASSERT_TRUE(fiche.BoutonLancerCalcul()->isEnabled());
    // 2 x 10 weeks for the first course and 1 x 10 for the second give 30; after the run the same
    // 30 must be found under the placed state.
    EXPECT_EQ(fiche.TableauEtats().Durees[1][size_t(TypeEtatCours::APoser)], 30u);
    EXPECT_EQ(fiche.GaugeCalculateur()->value(), 0);
    test::CliquerBouton(*fiche.BoutonLancerCalcul());
    EXPECT_EQ(F.Base->XiCours()->Get(a).Etat, TypeEtatCours::Pose);
    EXPECT_EQ(F.Base->XiCours()->Get(b).Etat, TypeEtatCours::Pose);
    EXPECT_EQ(fiche.TableauEtats().Durees[1][size_t(TypeEtatCours::Pose)], 30u);
    EXPECT_EQ(fiche.GaugeCalculateur()->value(), fiche.GaugeCalculateur()->maximum());
    EXPECT_FALSE(fiche.EnCalcul());
    EXPECT_TRUE(fiche.BoutonAnnuler()->isEnabled());
    EXPECT_FALSE(fiche.BoutonAbandonner()->isEnabled());
    // The sheet gets its courses back and stays hidden until the window closes.
    EXPECT_EQ(Charges, (std::vector<std::vector<uint32_t>>{{7, 8}}));
    EXPECT_FALSE(FicheCours.Visible);
}

// The user's two run settings and the re-initialisation box ticked in the window reach the run
// that the launch button starts, with the active period's weeks; the box is cleared afterwards.
TEST_F(FicheCalculEssai, LesOptionsChoisiesArriventAuCalcul)
{
    using M = TypeInfoModeCalcul;
    struct Cas
    {
        bool Resoluteur, Arret, Reinitialiser;
    };
    // The four cases cover every combination of the two settings. The box is ticked in the same
    // cases as the resolver, but the two cannot be confused: one is read from the mode, the other
    // from EffacerMarquesDeplacement().
    for (const Cas& c : {Cas{false, false, false}, Cas{true, false, true}, Cas{false, true, false}, Cas{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.Resoluteur << c.Arret << c.Reinitialiser);
        // The mark is read through a free function and not from the window, so it could outlast a
        // case; it is reset so that a case without the box does not find the 1 of the case before.
        ReinitialiserDrapeauxPlacement();
        (void)AExtraire();
        Contexte.PlacementAutoAvecResoluteur = [&] { return c.Resoluteur; };
        Contexte.ArretSur1erEchec = [&] { return c.Arret; };
        // Weeks 3 to 6 differ from the courses' weeks 1 to 10, which proves that the run receives
        // the active period and not the span of the courses.
        Contexte.DomainePeriodeActive = [] { return EssaiCalcul::Semaines(3, 6); };
        int lancements = 0;
        TypeInfosModeCalcul mode;
        TypeDomaine semaines;
        uint8_t effacer = 0;
        Contexte.Lancer = [&](const IPtr<IProgressionCalculCours>&, TypeInfosModeCalcul AMode, const TypeDomaine& ADomaine) {
            ++lancements;
            mode = AMode;
            semaines = ADomaine;
            // Read during the run, because the window clears the box once the run is over.
            effacer = EffacerMarquesDeplacement();
        };
        TFicheCalcul fiche(*F.Base, Contexte);
        fiche.Fenetre()->show();
        if (c.Reinitialiser)
            test::CliquerCase(*fiche.CheckInit());
        test::CliquerBouton(*fiche.BoutonLancerCalcul());
        // Without a launch, the values captured below would only be their initial ones, so the
        // test stops here.
        ASSERT_EQ(lancements, 1);
        EXPECT_EQ(mode.Contient(M::ResoluteurIntegre), c.Resoluteur);
        EXPECT_EQ(mode.Contient(M::ArretAuPremierEchec), c.Arret);
        EXPECT_FALSE(mode.Contient(M::Multicalcul) || mode.Contient(M::PasAPas)
                     || mode.Contient(M::NePasReplacerNonExtraits));
        EXPECT_EQ(semaines, EssaiCalcul::Semaines(3, 6));
        EXPECT_EQ(effacer, c.Reinitialiser ? 1 : 0);
        EXPECT_FALSE(fiche.CheckInit()->Checked());
        EXPECT_TRUE(fiche.CheckInit()->isEnabled());
        fiche.Fenetre()->close();
    }
}

// Closing the window without launching changes nothing in the base.
TEST_F(FicheCalculEssai, FermerSansLancerLaisseLaBaseIntacte)
{
    const uint32_t c = AExtraire();
    // A failed state is used because a reset of the course to "to place" would then be noticed.
    F.ModifierCours(c, [](TypeCours& x) { x.Etat = TypeEtatCours::EnEchec; });
    int lancements = 0;
    Contexte.Lancer = [&](const IPtr<IProgressionCalculCours>&, TypeInfosModeCalcul, const TypeDomaine&) { ++lancements; };
    {
        // The inner block destroys the window before the checks, so a change made by its
        // destructor would be caught as well.
        TFicheCalcul fiche(*F.Base, Contexte);
        fiche.Fenetre()->show();
        // Ticking the box must have no effect by itself: the mark is still 0 below, since only a
        // launch passes it on.
        test::CliquerCase(*fiche.CheckInit());
        test::CliquerBouton(*fiche.BoutonAnnuler());
        EXPECT_FALSE(fiche.Fenetre()->isVisible());
    }
    EXPECT_EQ(lancements, 0);
    EXPECT_EQ(F.Base->XiCours()->Get(c).Etat, TypeEtatCours::EnEchec);
    EXPECT_EQ(EffacerMarquesDeplacement(), 0);
    EXPECT_TRUE(Charges.empty());
}

TEST_F(FicheCalculEssai, LeCompteurDeReclassementChangeToutesLesDixValeurs)
{
    struct TCas
    {
        uint32_t Valeur;
        bool Stop;
        const char* Affiche;
    };
    // 25 is no multiple of 10 and nothing was shown before, so the caption is empty; 20 is shown
    // and stays through 19 and 11, until 10. The stop is clicked before 9, and from then on each
    // value shows, multiple or not.
    const TCas cas[] = {{25, false, ""}, {20, false, "20"}, {19, false, "20"}, {11, false, "20"},
                        {10, false, "10"}, {9, true, "9"},   {8, false, "8"}};
    AExtraire();
    // With "no", the stop ends the re-ranking without stopping the whole run.
    Dialogues.Reponse = mrNo;
    CalculerAvec([&](TFicheCalcul& fiche, IProgressionCalculCours& AProgression) {
        AProgression.SetEnEtat(EtatCalcul::epcCalculReevaluation, true);
        for (const TCas& k : cas) {
            if (k.Stop)
                test::CliquerBouton(*fiche.BoutonAbandonner());
            AProgression.SetValeur(k.Valeur);
            EXPECT_EQ(fiche.CaptionAReclasser()->text(), QString::fromUtf8(k.Affiche)) << k.Valeur;
        }
    });
}

TEST_F(FicheCalculEssai, LaResolutionDUnCoursSArreteApresCinqMinutes)
{
    TFicheCalcul fiche(*F.Base, Contexte);
    fiche.Fenetre()->show();
    Maintenant = 5'000'000'000; // past what a 32-bit tick count holds
    // Entering the phase takes the start time from the clock; the elapsed times below count from
    // it.
    fiche.SetEnEtat(EtatCalcul::epcCalculResoluteur, true);
    struct TCas
    {
        int64_t Ecoule;
        bool Visible;
        bool Interrompu;
    };
    // The values sit on both sides of the two default limits: the gauge is absent at 999 ms and
    // present at 1000, and the resolution goes on at 299,999 ms and stops at 300,000.
    const TCas cas[] = {{0, false, false}, {999, false, false}, {1000, true, false}, {299'999, true, false},
                        {300'000, true, true}};
    for (const TCas& k : cas) {
        Maintenant = 5'000'000'000 + k.Ecoule;
        // This call is also what advances the gauge, so it must come before the two visibility
        // checks.
        EXPECT_EQ(fiche.Interruption(), k.Interrompu) << k.Ecoule;
        // isHidden() tells whether the control itself was hidden, whatever the state of its
        // parents, unlike isVisible().
        EXPECT_EQ(!fiche.JaugeResolution()->isHidden(), k.Visible) << k.Ecoule;
        EXPECT_EQ(!fiche.LabelResolution()->isHidden(), k.Visible) << k.Ecoule;
    }
    EXPECT_EQ(fiche.JaugeResolution()->value(), 300'000);
    // The next course's resolution starts from zero.
    fiche.SetEnEtat(EtatCalcul::epcCalculResoluteur, false);
    // The stop due to elapsed time belongs to one resolution: leaving the phase clears it and the
    // run goes on.
    EXPECT_FALSE(fiche.Interruption());
    EXPECT_TRUE(fiche.JaugeResolution()->isHidden());
    // The clock still stands at 300,000 ms after the first start, so an old start time kept here
    // would interrupt at once.
    fiche.SetEnEtat(EtatCalcul::epcCalculResoluteur, true);
    EXPECT_FALSE(fiche.Interruption());
    fiche.SetEnEtat(EtatCalcul::epcCalculResoluteur, false);
}

TEST_F(FicheCalculEssai, NonAuStopArreteLaPhaseMaisPasLeCalcul)
{
    struct TCas
    {
        EtatCalcul Phase;
        int32_t Reponse;
        QString Question;
        bool Global;
    };
    // The phase decides which question is asked; the answer decides only whether the whole run
    // stops, as the phase is interrupted in all four cases.
    const TCas cas[] = {
        {EtatCalcul::epcCalculReevaluation, mrNo, QStringLiteral("Interrompre le placement ?"), false},
        {EtatCalcul::epcCalculResoluteur, mrNo, QStringLiteral("Arrêter la résolution ?"), false},
        {EtatCalcul::epcCalculReevaluation, mrYes, QStringLiteral("Interrompre le placement ?"), true},
        {EtatCalcul::epcCalculResoluteur, mrYes, QStringLiteral("Arrêter la résolution ?"), true},
    };
    AExtraire();
    for (const TCas& k : cas)
        CalculerAvec([&](TFicheCalcul& fiche, IProgressionCalculCours& AProgression) {
            // Dialogues serves all four cases, so the texts of the previous one are removed before
            // the exact comparison.
            Dialogues.Textes.clear();
            Dialogues.Reponse = k.Reponse;
            AProgression.SetEnEtat(k.Phase, true);
            test::CliquerBouton(*fiche.BoutonAbandonner());
            EXPECT_EQ(Dialogues.Textes, QStringList{k.Question});
            EXPECT_TRUE(fiche.Interruption()) << int(k.Phase);
            EXPECT_EQ(fiche.InterruptionGlobale(), k.Global);
            // Leaving the phase lets the run go on unless the whole run was stopped.
            AProgression.SetEnEtat(k.Phase, false);
            EXPECT_EQ(fiche.Interruption(), k.Global) << int(k.Phase);
        });
}

TEST_F(FicheCalculEssai, UnArretPendantLePlacementDemandeConfirmation)
{
    AExtraire();
    CalculerAvec([&](TFicheCalcul& fiche, IProgressionCalculCours& AProgression) {
        // Entering then leaving the re-ranking brings the window to the placement phase, where a
        // stop takes effect only once confirmed.
        AProgression.SetEnEtat(EtatCalcul::epcCalculReevaluation, true);
        AProgression.SetEnEtat(EtatCalcul::epcCalculReevaluation, false);
        ASSERT_EQ(fiche.EtatCalcul(), EtatCalcul::epcCalculPlacement);
        Dialogues.Reponse = mrNo;
        test::CliquerBouton(*fiche.BoutonAbandonner());
        EXPECT_FALSE(fiche.Interruption());
        Dialogues.Reponse = mrYes;
        test::CliquerBouton(*fiche.BoutonAbandonner());
        EXPECT_TRUE(fiche.Interruption());
        EXPECT_TRUE(fiche.InterruptionGlobale());
        // Each click asks again: the first "no" is not remembered.
        EXPECT_EQ(Dialogues.Textes.size(), 2);
    });
}

TEST_F(FicheCalculEssai, LaFermetureAttendLaFinDuCalculEtLeCoursEnEchecVaDansLaFiche)
{
    AExtraire();
    TFicheCalcul* fiche = nullptr;
    // The checks in this lambda run while the window calculates; the close in the middle must be
    // refused and leave it visible.
    Contexte.Lancer = [&](const IPtr<IProgressionCalculCours>& AProgression, TypeInfosModeCalcul, const TypeDomaine&) {
        EXPECT_TRUE(fiche->EnCalcul());
        EXPECT_FALSE(fiche->BoutonAnnuler()->isEnabled());
        EXPECT_TRUE(fiche->BoutonAbandonner()->isEnabled());
        // The family of moved courses is re-initialised by the placements of this run.
        EXPECT_EQ(EffacerMarquesDeplacement(), 1);
        EXPECT_FALSE(fiche->CheckInit()->isEnabled());
        fiche->Fenetre()->close();
        EXPECT_TRUE(fiche->Fenetre()->isVisible());
        // Once the end state is set, the value received is the number of the course that stopped
        // the run, no longer a countdown.
        AProgression->SetEnEtat(EtatCalcul::epcFinCalcul, true);
        AProgression->SetValeur(42);
    };
    // The sheet starts hidden, so its visibility after the close can only come from the window.
    FicheCours.Visible = false;
    TFicheCalcul f(*F.Base, Contexte);
    fiche = &f;
    f.Fenetre()->show();
    test::CocherCase(*f.CheckInit(), true);
    test::CliquerBouton(*f.BoutonLancerCalcul());
    EXPECT_FALSE(f.CheckInit()->Checked());
    EXPECT_TRUE(f.CheckInit()->isEnabled());
    EXPECT_EQ(f.ArretSurEchecNumero(), 42u);
    // The failed course takes the place of the sheet's own 7 and 8, in a single load.
    EXPECT_EQ(Charges, (std::vector<std::vector<uint32_t>>{{42}}));
    EXPECT_FALSE(FicheCours.Visible);
    f.Fenetre()->close();
    EXPECT_FALSE(f.Fenetre()->isVisible());
    EXPECT_TRUE(FicheCours.Visible);
    EXPECT_TRUE(Autre.isEnabled());
}

TEST_F(FicheCalculEssai, UnePanneDuCalculRendLaFenetreEtSeMontre)
{
    AExtraire();
    Contexte.Lancer = [](const IPtr<IProgressionCalculCours>& AProgression, TypeInfosModeCalcul, const TypeDomaine&) {
        // The failure comes in the middle of a phase, so the window has to leave that phase as
        // well as the calculation.
        AProgression->SetEnEtat(EtatCalcul::epcCalculResoluteur, true);
        throw std::runtime_error("panne du solveur");
    };
    TFicheCalcul fiche(*F.Base, Contexte);
    fiche.Fenetre()->show();
    test::CliquerBouton(*fiche.BoutonLancerCalcul());
    EXPECT_FALSE(fiche.EnCalcul());
    EXPECT_TRUE(fiche.BoutonAnnuler()->isEnabled());
    EXPECT_TRUE(fiche.CheckInit()->isEnabled());
    // The exception does not leave the click: its text becomes the only message shown.
    EXPECT_EQ(Dialogues.Textes, QStringList{QStringLiteral("panne du solveur")});
    // The window is still open after the failure, so the others remain disabled until it closes.
    EXPECT_FALSE(Autre.isEnabled());
    fiche.Fenetre()->close();
    EXPECT_FALSE(fiche.Fenetre()->isVisible());
    EXPECT_TRUE(Autre.isEnabled());
}

TEST_F(FicheCalculEssai, LesOngletsPrennentLeursPagesDeLaFabrique)
{
    QStringList demandes;
    Contexte.CreerPageOnglet = [&](const QString& AIdentifiant, QWidget* AParent) -> QWidget* {
        // Records the requests in order, which shows when each page is asked for.
        demandes << AIdentifiant;
        if (AIdentifiant == QStringLiteral("Preference"))
            return nullptr;
        // The page belongs to the parent received, so the test does not delete it.
        auto* page = new QWidget(AParent);
        page->setObjectName(AIdentifiant);
        return page;
    };
    TFicheCalcul fiche(*F.Base, Contexte);
    fiche.Fenetre()->show();
    ASSERT_EQ(fiche.ControleOnglets()->count(), 4);
    ASSERT_NE(fiche.PageOnglet(), nullptr);
    // The page fills its container entirely.
    EXPECT_EQ(fiche.PageOnglet()->parentWidget()->size(), fiche.PageOnglet()->size());
    test::CliquerOnglet(*fiche.ControleOnglets(), 2);
    test::CliquerOnglet(*fiche.ControleOnglets(), 3);
    // The first tab's page is requested on showing, the others when their tab is clicked; tab 1,
    // never clicked, is absent from the list.
    EXPECT_EQ(demandes, (QStringList{"ParamPauseDej", "ParamIntercours", "Preference"}));
    // Without a page of its own, the tab shows its name.
    auto* etiquette = dynamic_cast<QLabel*>(fiche.PageOnglet());
    ASSERT_NE(etiquette, nullptr);
    EXPECT_EQ(etiquette->text(), QStringLiteral("Placement"));
}

} // namespace
} // namespace orv

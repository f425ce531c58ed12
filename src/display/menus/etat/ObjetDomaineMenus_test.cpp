// The main window's week-set widget, offscreen over the real panel: hidden without a calendar,
// the display row put back after its wait, the consultation mode, the holiday marks of a
// placed course, the T1 mode of the teachers' list and its way out.

#include "display/menus/etat/ObjetDomaineMenus.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "presentation/panneaux/ObjetDomainePrincipal.h"

#include <gtest/gtest.h>

#include <QTimer>

using namespace orv;

namespace {

TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

class ObjetDomaineMenus : public ::testing::Test
{
protected:
    // The base state is a single course in an ordinary course list, three rows, one calendar
    // selected and the default access mode. Week 5 is editable but also locked, which lets the
    // tests see the lock being subtracted. Each test changes only the fields it is about.
    ObjetDomaineMenus()
    {
        Panneau.resize(900, 80);
        Principal.DefinirPanneau(&Panneau);
        Principal.InitialiserRangDomaine(false);
        Principal.InitialiserObjetDomaine(nullptr, false, true, false, 0xFFFFFF, false);
        Panneau.SetNombreCalendriers(1);
        Panneau.SetItemIndexCalendriers(0);

        C.ObjetPrincipal = &Principal;
        C.BaseOuverte = true;
        C.D1 = QStringLiteral("COURS");
        C.D2 = QStringLiteral("LISTE");
        C.ContexteCours = true;
        C.Genre = TypeGenreListe::GL_Cours;
        C.NbCours = 1;
        C.NbCoursPeres = 1;
        C.ContientCoursBase = true;
        C.Editabilite.NombreAvecDomaineCours = 1;
        C.Editabilite.NombreAvecEditeurSessions = 1;
        C.Editabilite.MinimumNbSessions = 1;
        C.Editabilite.MaximumNbSessions = 30;
        C.Editabilite.ValeurNbSessions = 10;
        C.Editabilite.CumulDomaineCours = Semaines({2, 3, 4});
        C.Editabilite.DomaineCoursEditable = Semaines({2, 3, 4, 5});
        C.DomaineVerrouillage = Semaines({5});
        C.DomaineAffichage = Semaines({1, 2, 3, 4, 5, 6});
    }
    TSXSkinCustomDomaine& Rangee(int32_t ARang) { return Panneau.DonnerDomaine(ARang); }
    // Counted from the end, so that it finds the course row in both layouts: rank 2 of three, rank
    // 3 of four.
    TSXSkinCustomDomaine& Cours() { return Rangee(Panneau.NombreDomaines() - 1); }
    TSXSkinCustomDomaine& Traitement() { return Rangee(Panneau.NombreDomaines()); }
    void Passer() { Domaine.Executer(&Panneau, C); }

    TSXSkinObjetDomaine Panneau;
    TObjetDomainePrincipal Principal;
    QTimer Timer;
    // Declared after Timer, whose reference it holds: members are built in this order and
    // destroyed in reverse.
    TObjetDomaineMenus Domaine{Timer};
    TContexteObjetDomaine C;
};

// Two teachers' list contexts: T1 mode wanted, with one teacher whose weeks are over his limits.
void EnseignantT1(TContexteObjetDomaine& C, int32_t ASelection)
{
    // D2 keeps the fixture's LISTE, which ModeT1Voulu does not refuse. The two sets differ, so a
    // swap of the cycle and weekly rows would show.
    C.ActivationCFA = true;
    C.ContexteCours = false;
    C.ContexteRessource = true;
    C.Genre = TypeGenreListe::GL_Professeur;
    C.D1 = QStringLiteral("ENSEIGNANTS");
    C.NombreSelection = ASelection;
    C.TotauxT1 = [](TypeDomaine& ACycle, TypeDomaine& AHebdo) {
        ACycle = Semaines({7, 8});
        AHebdo = Semaines({9});
        return true;
    };
}

TEST_F(ObjetDomaineMenus, CacheSansBaseNiCalendrier)
{
    Passer();
    EXPECT_FALSE(Panneau.isHidden());
    // Each condition is tried alone: first no selected calendar with the base open, then a
    // calendar again with the base closed.
    Panneau.SetNombreCalendriers(0);
    Panneau.SetItemIndexCalendriers(-1);
    ASSERT_EQ(Panneau.ItemIndexCalendriers(), -1);
    Passer();
    EXPECT_TRUE(Panneau.isHidden());
    Panneau.SetNombreCalendriers(1);
    Panneau.SetItemIndexCalendriers(0);
    C.BaseOuverte = false;
    Passer();
    EXPECT_TRUE(Panneau.isHidden());
}

TEST_F(ObjetDomaineMenus, RechargementDeLaFicheDeCours)
{
    // The flag guarantees that this pass goes through Recharger, whatever the editability
    // comparison says.
    Domaine.DomaineAChanger = true;
    Passer();
    EXPECT_TRUE(Cours().isEnabled());
    EXPECT_EQ(Cours().Domaine(), Semaines({2, 3, 4}));
    EXPECT_EQ(Cours().Valeur(), 10);
    // The locked weeks are not editable.
    EXPECT_EQ(Cours().MaskDomaine(), Semaines({2, 3, 4}));
    EXPECT_EQ(Cours().ValeurMinimale(), 1);
    EXPECT_EQ(Cours().ValeurMaximale(), 30);
    EXPECT_EQ(Cours().DomaineVerrouille(), Semaines({5}));
    EXPECT_EQ(Traitement().CouleurSelection(), 8780540);
    EXPECT_FALSE(Domaine.DomaineAChanger);
    // Without a parent course the count has no upper bound.
    C.NbCoursPeres = 0;
    // NbCoursPeres lies outside Editabilite, so changing it does not trigger a reload; the flag
    // has to be raised again.
    Domaine.DomaineAChanger = true;
    Passer();
    EXPECT_EQ(Cours().ValeurMaximale(), -1);
    // The focus goes to the course row, the first the user may change.
    EXPECT_EQ(Panneau.ItemIndexDomaines(), 2);
}

TEST_F(ObjetDomaineMenus, ConsultationTientLaLigneDesCoursAZero)
{
    C.ModeAcces = 2;
    Domaine.DomaineAChanger = true;
    Passer();
    EXPECT_EQ(Cours().ValeurMinimale(), 0);
    EXPECT_EQ(Cours().ValeurMaximale(), 0);
    EXPECT_TRUE(Cours().MaskDomaine().EstVide());
    EXPECT_TRUE(Traitement().MaskDomaine().EstVide());
    // The course row is enabled here too, yet consultation passes over it and the focus falls back
    // to the display row.
    EXPECT_EQ(Panneau.ItemIndexDomaines(), 1);
}

TEST_F(ObjetDomaineMenus, FeriesDuCoursPlace)
{
    C.UnCoursPlace = true;
    C.FeriesCoursPlace = Semaines({3});
    // The holiday weeks are already supplied, so the empty result below comes from the drag alone.
    C.EnDiagDrag = true;
    Domaine.DomaineAChanger = true;
    Passer();
    EXPECT_TRUE(Cours().DomaineFerie().EstVide());
    C.EnDiagDrag = false;
    Domaine.DomaineAChanger = true;
    Passer();
    EXPECT_EQ(Cours().DomaineFerie(), Semaines({3}));
    EXPECT_EQ(Cours().CouleurPoliceFerie(), 4737096);
}

TEST_F(ObjetDomaineMenus, LigneAffichageVideeRevientApresLAttente)
{
    // A first ordinary pass records the display weeks that the handler must restore later.
    Passer();
    Domaine.DomaineEnEdition = 1;
    Rangee(1).SetDomaine(DomaineVide);
    Domaine.DomaineAChanger = true;
    Passer();
    // The wait is not actually run: the timer is only checked as active, and its handler is then
    // called by hand.
    ASSERT_TRUE(Timer.isActive());
    EXPECT_EQ(Timer.interval(), 5000);
    // The wait expires.
    Domaine.TimerExceptionTimer();
    // The weeks come from the copy made by the last Executer call, not from the row, which was
    // empty.
    EXPECT_EQ(Rangee(1).Domaine(), C.DomaineAffichage);
    EXPECT_EQ(Domaine.DomaineEnEdition, 0);
    EXPECT_FALSE(Timer.isActive());

    // Weeks entered before the wait expires stop it.
    Domaine.DomaineEnEdition = 1;
    Rangee(1).SetDomaine(DomaineVide);
    Domaine.DomaineAChanger = true;
    Passer();
    ASSERT_TRUE(Timer.isActive());
    // A row that is no longer empty takes the branch that stops the timer, and its weeks stay as
    // entered instead of returning to the context's.
    Rangee(1).SetDomaine(Semaines({4}));
    Domaine.DomaineAChanger = true;
    Passer();
    EXPECT_FALSE(Timer.isActive());
    EXPECT_EQ(Rangee(1).Domaine(), Semaines({4}));
}

TEST_F(ObjetDomaineMenus, ModeT1DesEnseignantsEtSaSortie)
{
    EnseignantT1(C, 1);
    // DomaineAChanger is not raised by the test: entering T1 mode raises it inside the pass, and
    // the weeks checked below depend on that.
    Passer();
    ASSERT_TRUE(Domaine.ModeT1Enseignant());
    EXPECT_EQ(Traitement().Domaine(), Semaines({7, 8}));
    EXPECT_EQ(Cours().Domaine(), Semaines({9}));
    EXPECT_TRUE(Traitement().isEnabled());
    EXPECT_TRUE(Cours().isEnabled());
    EXPECT_EQ(Traitement().CouleurSelection(), 10211839);
    EXPECT_EQ(Cours().CouleurSelection(), 16751553);
    EXPECT_FALSE(Panneau.AvecCopie());
    // Index 2 is the third label, that of the last row in a three-row layout.
    const QString t1Cycle = Panneau.LibelleDomaines().value(2);

    // A second teacher: still T1, nothing to show.
    C.NombreSelection = 2;
    // TotauxT1 is still set but not called with two teachers selected, so both sets stay empty and
    // the rows are disabled.
    Passer();
    EXPECT_TRUE(Domaine.ModeT1Enseignant());
    EXPECT_FALSE(Traitement().isEnabled());
    EXPECT_FALSE(Cours().isEnabled());

    // Back to the course list: the ordinary labels and colours, three rows.
    C.ContexteRessource = false;
    C.Genre = TypeGenreListe::GL_Cours;
    C.ContexteCours = true;
    // D1 still names the teachers' list; ContexteCours alone is enough for the course content to
    // be loaded again.
    Passer();
    EXPECT_FALSE(Domaine.ModeT1Enseignant());
    EXPECT_EQ(Panneau.NombreDomaines(), 3);
    // Compared with the earlier label and not with a fixed text, since the wording comes from the
    // translation lookup.
    EXPECT_NE(Panneau.LibelleDomaines().value(2), t1Cycle);
    EXPECT_EQ(Traitement().CouleurSelection(), 8780540);
    EXPECT_EQ(Cours().CouleurSelection(), 9501584);
    EXPECT_TRUE(Panneau.AvecCopie());
    EXPECT_EQ(Cours().Domaine(), Semaines({2, 3, 4}));

    // Courses with potential weeks: four rows.
    C.Editabilite.NombreAvecPotentiel = 1;
    C.Editabilite.CumulDomainePotentiel = Semaines({10, 11});
    Domaine.DomaineAChanger = true;
    Passer();
    EXPECT_EQ(Panneau.NombreDomaines(), 4);
    EXPECT_EQ(Rangee(2).Domaine(), Semaines({10, 11}));
}

TEST_F(ObjetDomaineMenus, EditabiliteChangeeEnModeT1RelibelleLaLigneDesCours)
{
    EnseignantT1(C, 1);
    Passer();
    const QString t1Semaine = Cours().Libelle();
    // The change is made while T1 mode stays on, so the new label can only come from the
    // editability step of Executer, not from a change of mode.
    C.Editabilite.NombreAvecEditeurSessions = 0;
    C.Editabilite.CumulDomaineCours = Semaines({20});
    Passer();
    EXPECT_TRUE(Domaine.ModeT1Enseignant());
    EXPECT_NE(Cours().Libelle(), t1Semaine);
    EXPECT_TRUE(Cours().EditionDomaine());
    // T1 mode: no number box.
    EXPECT_FALSE(Cours().EditionValeur());
}

} // namespace

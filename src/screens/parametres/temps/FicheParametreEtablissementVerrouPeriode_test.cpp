// The period lock page over a world of spies: the editor's editable weeks with and without
// automatic closing (and before the first Monday), a locked week written at once, automatic
// closing switched on (elapsed weeks locked at once, timer armed) and off (all weeks editable,
// timer stopped, locks kept), the rights, and a refused write told with the stored state shown.

#include "screens/parametres/temps/FicheParametreEtablissementVerrouPeriode.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/temps/testing/MondeParametresTempsEssai.h"
#include "screens/testing/PageConstruiteEssai.h"

#include <gtest/gtest.h>

#include <QCheckBox>

#include <memory>

namespace orv {
namespace {


// Both ends are included: Semaines(30, 30) is week 30 alone.
TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

TEST(PageVerrouPeriode, LesSemainesModifiablesSuiventLaClotureAutomatique)
{
    struct Cas
    {
        const char* Nom;
        bool Cloture;
        TDateTime Aujourdhui;
        TypeDomaine Masque;
    };
    // In the last case the day comes before the first week, so SemaineCourante gives 1 and the
    // interval 1 to 52 equals the full set: closing is on, yet nothing is frozen.
    const std::vector<Cas> cas{
        {"sans clôture", false, EncodeDate(2026, 12, 17), DomainePlein},
        // 17 December 2026 lies in week 16: weeks 1 to 15 are frozen, the current one is not.
        {"avec clôture", true, EncodeDate(2026, 12, 17), Semaines(16, 52)},
        {"avant le premier lundi", true, EncodeDate(2026, 6, 1), DomainePlein},
    };
    for (const Cas& c : cas) {
        test::TMondeParametresTempsEssai monde;
        // The switch and the day are set before the page is built, because the constructor
        // computes the mask from them and only a click on the box computes it again.
        monde.Temps.FClotureAutomatique = c.Cloture;
        monde.Jour = c.Aujourdhui;
        auto page = test::ConstruirePageSansAppels<TFicheParametreEtablissementVerrouPeriode>(monde);
        EXPECT_EQ(page->CtrlDomaineVerrouillage()->MaskDomaine(), c.Masque) << c.Nom;
        EXPECT_EQ(page->CheckBoxCloture()->isChecked(), c.Cloture) << c.Nom;
    }
}

TEST(PageVerrouPeriode, UneSemaineVerrouilleeEstEcriteAussitot)
{
    test::TMondeParametresTempsEssai monde;
    auto page = test::ConstruirePageSansAppels<TFicheParametreEtablissementVerrouPeriode>(monde);
    TSXSkinCustomDomaine& editeur = *page->CtrlDomaineVerrouillage();
    // An edit is played in two steps: the new set is put in the editor, then the handler is called
    // by hand. The journal holding a single write also shows that SetDomaine alone does not
    // trigger one.
    editeur.SetDomaine(Semaines(3, 4));
    editeur.SurPostModificationDomaine(editeur);
    EXPECT_EQ(monde.Journal.Appels, QStringList({"ModifierDomaineVerrouillage " + Semaines(3, 4).EnChaine()}));
    EXPECT_EQ(monde.Temps.FDomaineVerrouillage, Semaines(3, 4));
    // The test never sets this set itself; it matches only because the handler showed the stored
    // weeks after the write.
    EXPECT_EQ(editeur.DomaineVerrouille(), Semaines(3, 4));
    EXPECT_EQ(monde.Panneau, QStringList({"semaines"}));
}

TEST(PageVerrouPeriode, LaClotureAutomatiqueVerrouilleLEcouleEtSArrete)
{
    test::TMondeParametresTempsEssai monde;
    // A lock on a week still to come, which neither switching on nor switching off may remove.
    monde.Temps.FDomaineVerrouillage = Semaines(30, 30);
    auto page = test::ConstruirePageSansAppels<TFicheParametreEtablissementVerrouPeriode>(monde);
    page->show();
    test::CliquerCase(*page->CheckBoxCloture());
    // The order matters: the switch is stored first, and the elapsed weeks are closed only once it
    // is.
    EXPECT_EQ(monde.Journal.Appels, QStringList({"ModifierClotureAutomatique 1", "CloturerLesSemainesEcoulees"}));
    // The world's default day falls in week 16, so closing adds weeks 1 to 15 to the lock on week
    // 30.
    TypeDomaine attendu = Semaines(1, 15);
    attendu.Ajouter(30);
    EXPECT_EQ(monde.Temps.FDomaineVerrouillage, attendu);
    EXPECT_EQ(page->CtrlDomaineVerrouillage()->Domaine(), attendu);
    EXPECT_EQ(page->CtrlDomaineVerrouillage()->MaskDomaine(), Semaines(16, 52));
    EXPECT_TRUE(monde.Minuterie);

    // Emptied so that the next check sees only the calls of the second click.
    monde.Journal.Appels.clear();
    test::CliquerCase(*page->CheckBoxCloture());
    EXPECT_EQ(monde.Journal.Appels, QStringList({"ModifierClotureAutomatique 0"}));
    EXPECT_FALSE(monde.Minuterie);
    // The whole year can be edited again although weeks 1 to 15 and 30 are still locked, so those
    // locks can now be lifted by hand.
    EXPECT_EQ(page->CtrlDomaineVerrouillage()->MaskDomaine(), DomainePlein);
    EXPECT_EQ(monde.Temps.FDomaineVerrouillage, attendu);
}

TEST(PageVerrouPeriode, DroitsEtRefus)
{
    // One world serves three pages in turn. Each is built after the rights change, because the
    // enabled states are set only in the constructor.
    test::TMondeParametresTempsEssai monde;
    monde.Administrateur = false;
    monde.Temps.FDomaineVerrouillage = Semaines(2, 2);
    auto lecture = test::ConstruirePageSansAppels<TFicheParametreEtablissementVerrouPeriode>(monde);
    EXPECT_FALSE(lecture->CheckBoxCloture()->isEnabled());
    // Without the profile right the mask is empty, but the lock on week 2 is still shown.
    EXPECT_EQ(lecture->CtrlDomaineVerrouillage()->MaskDomaine(), DomaineVide);
    EXPECT_EQ(lecture->CtrlDomaineVerrouillage()->DomaineVerrouille(), Semaines(2, 2));

    monde.Administrateur = true;
    monde.AccesSession = TypeAcces::Consultation;
    auto consultation = test::ConstruirePageSansAppels<TFicheParametreEtablissementVerrouPeriode>(monde);
    EXPECT_FALSE(consultation->CheckBoxCloture()->isEnabled());
    // Here the user administers the profile but the session is read-only, so the editor itself is
    // disabled, whatever its mask.
    EXPECT_FALSE(consultation->CtrlDomaineVerrouillage()->isEnabled());

    monde.AccesSession = TypeAcces::Modification;
    // Both writes are refused by name, so the stored state stays at week 2 locked and closing off.
    monde.Journal.Refuser = {"ModifierDomaineVerrouillage", "ModifierClotureAutomatique"};
    auto page = test::ConstruirePageSansAppels<TFicheParametreEtablissementVerrouPeriode>(monde);
    page->show();
    TSXSkinCustomDomaine& editeur = *page->CtrlDomaineVerrouillage();
    editeur.SetDomaine(Semaines(2, 5));
    editeur.SurPostModificationDomaine(editeur);
    // The entered weeks 2 to 5 are gone: the handler put the stored week 2 back.
    EXPECT_EQ(editeur.Domaine(), Semaines(2, 2));
    test::CliquerCase(*page->CheckBoxCloture());
    // The click checks the box and the handler unchecks it from the stored switch. Closing the
    // elapsed weeks is not tried, so the timer stays off.
    EXPECT_FALSE(page->CheckBoxCloture()->isChecked());
    EXPECT_FALSE(monde.Minuterie);
    // One message for each refused write, and none from building the three pages.
    EXPECT_EQ(monde.Messages.size(), 2);
}

} // namespace
} // namespace orv

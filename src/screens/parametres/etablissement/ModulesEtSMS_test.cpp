// The students and curricula page and the SMS page over a world of spies: what each click sends,
// the students module's refusals turning the box back, the cursus column following the stored
// switch, a refused switch told, and the dialling code written on leaving only when changed.

#include "screens/parametres/etablissement/FicheParametreCourriers.h"
#include "screens/parametres/etablissement/FicheParametreEtablissementEtudiants.h"

#include "controls/listes/SaisieDynamique.h"
#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/etablissement/MondeEtablissementEssai.h"
#include "screens/testing/PageConstruiteEssai.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace orv {
namespace {


TEST(PageEtudiants, LesEtudiantsArretesOuRefusesSelonLeModule)
{
    // One click on the box per case: the state before, the answer given to any question, then the
    // state and the exact calls expected.
    struct Cas
    {
        const char* Nom;
        bool ActifAvant;
        uint32_t Eleves;
        // Answer given both to the request to stop and to the request to start; only the one that
        // the click triggers matters.
        bool Accepter;
        bool ActifApres;
        QStringList Appels;
    };
    // With no students, stopping asks nothing, so the first case succeeds although its answer is
    // no. With 12 students the switch is written as 0 before the question, and a refusal writes 1
    // again. Starting follows the same pattern the other way round: 1 first, then back to 0 if the
    // activation is not accepted.
    const std::vector<Cas> cas{
        {"arrêt sans étudiants", true, 0, false, false, {"ModifierGestionParEleves 0"}},
        {"arrêt accepté", true, 12, true, false, {"ModifierGestionParEleves 0", "ConfirmerDesactivationGestionEleves"}},
        {"arrêt refusé", true, 12, false, true,
         {"ModifierGestionParEleves 0", "ConfirmerDesactivationGestionEleves", "ModifierGestionParEleves 1"}},
        {"mise en route", false, 0, true, true, {"ModifierGestionParEleves 1", "ActiverGestionEleves"}},
        {"mise en route interrompue", false, 0, false, false,
         {"ModifierGestionParEleves 1", "ActiverGestionEleves", "ModifierGestionParEleves 0"}},
    };
    for (const Cas& c : cas) {
        // A new world for each case keeps the recorded calls and the stored switch apart.
        test::TMondeEtablissementEssai monde;
        monde.BlocConfig.FGestionParEleves = c.ActifAvant;
        monde.Eleves = c.Eleves;
        monde.AccepterDesactivation = monde.AccepterActivation = c.Accepter;
        auto page = test::ConstruirePageSansAppels<TFicheParametreEtablissementEtudiants>(monde);
        page->show();
        // The headcount choice is available only while the module is on, before the click as after
        // it.
        EXPECT_EQ(page->RBGestionEffectifEleve1()->isEnabled(), c.ActifAvant) << c.Nom;
        test::CliquerCase(*page->CheckBoxGererEleve());
        // Compares the whole list, so a missing, extra or misplaced call fails.
        EXPECT_EQ(monde.Journal.Appels, c.Appels) << c.Nom;
        EXPECT_EQ(page->CheckBoxGererEleve()->isChecked(), c.ActifApres) << c.Nom;
        // The box and the stored switch are checked separately, as a refusal must turn back both.
        EXPECT_EQ(monde.BlocConfig.FGestionParEleves, c.ActifApres) << c.Nom;
        EXPECT_EQ(page->RBGestionEffectifEleve1()->isEnabled(), c.ActifApres) << c.Nom;
        EXPECT_EQ(page->LabelGestionEffectif()->isEnabled(), c.ActifApres) << c.Nom;
    }
}

TEST(PageEtudiants, LeChoixDeLEffectifEstEnvoye)
{
    test::TMondeEtablissementEssai monde;
    auto page = test::ConstruirePageSansAppels<TFicheParametreEtablissementEtudiants>(monde);
    page->show();
    // The second button starts checked, so the first is clicked first: each of the two clicks then
    // changes the choice and sends a call.
    EXPECT_TRUE(page->RBGestionEffectifEleve2()->isChecked());
    test::CliquerCase(*page->RBGestionEffectifEleve1());
    test::CliquerCase(*page->RBGestionEffectifEleve2());
    EXPECT_EQ(monde.Journal.Appels, QStringList({"ModifierGestionEffectif 1", "ModifierGestionEffectif 0"}));
}

TEST(PageEtudiants, LaColonneCursusSuitLeModuleEtUnRefusEstDit)
{
    test::TMondeEtablissementEssai monde;
    auto page = test::ConstruirePageSansAppels<TFicheParametreEtablissementEtudiants>(monde);
    page->show();
    test::CliquerCase(*page->CheckBoxGererCursus());
    // The optional tells a column set to hidden from one that was never set.
    EXPECT_EQ(monde.ColonneCursusVisible, std::optional<bool>(true));
    EXPECT_TRUE(monde.BlocConfig.FModulesEtCursusActives);
    test::CliquerCase(*page->CheckBoxGererCursus());
    EXPECT_EQ(monde.ColonneCursusVisible, std::optional<bool>(false));

    // Refused: the user reads why, the box and the column show the stored state.
    monde.Journal.Refuser << QStringLiteral("ModifierActivationModuleEtCursus");
    // The stored switch is off at this point, so this click tries to turn it on and must leave the
    // box unchecked.
    test::CliquerCase(*page->CheckBoxGererCursus());
    ASSERT_EQ(monde.Messages.size(), 1);
    EXPECT_TRUE(monde.Messages[0].contains(QStringLiteral("Refusé par le serveur")));
    EXPECT_FALSE(page->CheckBoxGererCursus()->isChecked());
    EXPECT_EQ(monde.ColonneCursusVisible, std::optional<bool>(false));

    // Nothing is refreshed while the page is open, in spite of three clicks; destroying it
    // refreshes exactly once.
    EXPECT_EQ(monde.Rafraichissements, 0);
    page.reset();
    EXPECT_EQ(monde.Rafraichissements, 1);
}

TEST(PageEtudiants, EnConsultationToutEstGrise)
{
    test::TMondeEtablissementEssai monde;
    // Set before the page is built, so the controls are checked as construction leaves them.
    monde.AccesSession = TypeAcces::Consultation;
    auto page = test::ConstruirePageSansAppels<TFicheParametreEtablissementEtudiants>(monde);
    // The list type is spelled out because check boxes and radio buttons have different pointer
    // types and need their common base.
    for (QWidget* w : std::initializer_list<QWidget*>{page->CheckBoxGererEleve(), page->CheckBoxGererCursus(),
                                                      page->RBGestionEffectifEleve1(), page->RBGestionEffectifEleve2()})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST(PageSMS, LIndicatifEstEnregistreEnQuittantSeulementSIlAChange)
{
    test::TMondeEtablissementEssai monde;
    monde.BlocConfig.FIndicatifSMSDefaut = QStringLiteral("41");
    auto page = test::ConstruirePageSansAppels<TFicheParametreCourriers>(monde);
    EXPECT_EQ(page->EditIndicatifParDefaut()->text(), QStringLiteral("41"));
    // Destroying the page stands for leaving it. The code still reads "41", as stored, so nothing
    // is written.
    page.reset();
    EXPECT_TRUE(monde.Journal.Appels.isEmpty());

    // A second page over the same world, whose list of calls is still empty.
    page = test::ConstruirePageSansAppels<TFicheParametreCourriers>(monde);
    page->show();
    QLineEdit* edit = page->EditIndicatifParDefaut();
    ASSERT_TRUE(test::CliquerPourRetaper(*edit, *edit));
    // Keys are sent one by one so that the field can reject the letter: "33a4" leaves "334".
    test::TaperLesTouches(*edit, QStringLiteral("33a4"));
    EXPECT_EQ(edit->text(), QStringLiteral("334"));
    test::TaperDansLaZone(*edit, QStringLiteral("33"));
    page.reset();
    // Only the text present on leaving is written, once; the passing "334" never reaches the
    // service.
    EXPECT_EQ(monde.Journal.Appels, QStringList({"ModifierIndicatifSMSDefaut 33"}));
    EXPECT_EQ(monde.BlocConfig.FIndicatifSMSDefaut, QStringLiteral("33"));
}

TEST(PageSMS, EnConsultationLIndicatifSeLitSansSeModifier)
{
    test::TMondeEtablissementEssai monde;
    monde.AccesSession = TypeAcces::Consultation;
    auto page = test::ConstruirePageSansAppels<TFicheParametreCourriers>(monde);
    // The stored code is still shown to a user who may not change it.
    EXPECT_EQ(page->EditIndicatifParDefaut()->text(), QStringLiteral("33"));
    EXPECT_FALSE(page->EditIndicatifParDefaut()->isEnabled());
}

TEST(PageSMS, UnRefusEnQuittantEstDitSansSortirDeLaPage)
{
    test::TMondeEtablissementEssai monde;
    // The refused write takes place while the page is being destroyed, so the error has to be
    // handled there and not leave the destructor.
    monde.Journal.Refuser << QStringLiteral("ModifierIndicatifSMSDefaut");
    auto page = test::ConstruirePageSansAppels<TFicheParametreCourriers>(monde);
    page->show();
    test::TaperDansLaZone(*page->EditIndicatifParDefaut(), QStringLiteral("32"));
    page.reset();
    // One message for the user, and the stored code stays at "33" although "32" was typed.
    EXPECT_EQ(monde.Messages.size(), 1);
    EXPECT_EQ(monde.BlocConfig.FIndicatifSMSDefaut, QStringLiteral("33"));
}

} // namespace
} // namespace orv

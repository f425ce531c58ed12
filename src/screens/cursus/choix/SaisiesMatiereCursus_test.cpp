// The duration and credits dialogs driven on their real widgets: the course types offered and
// the button that waits for one, a duration typed in the editor that opens by itself, and
// credits that never keep more than one decimal.

#include "screens/cursus/choix/SaisiesMatiereCursus.h"
#include "screens/cursus/choix/internal/FicheSaisieDuree.h"
#include "screens/cursus/choix/internal/FicheSaisieECTS.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/PanelSaisieValeur.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "controls/testing/ScenarioSaisieEssai.h"
#include "domain/matieres/TypologieCours.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QComboBox>

namespace orv {
namespace {

class SaisiesMatiereCursus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{"SupConstAffecter", "Affecter"}}));
    }
    uint32_t Typologie(const QString& ANom)
    {
        TypeTypologieCours t;
        F.Base->XiTypologieCours()->InitialiserArticle(t);
        t.Nom = ANom;
        return F.Base->XiTypologieCours()->CreerCS(t);
    }

    test::TBaseEssaiVide F;
    test::TTraductionsEssai Traductions;
};

TEST_F(SaisiesMatiereCursus, LaDureeAttendUnTypeEtNeProposePasAucun)
{
    const uint32_t td = Typologie(QStringLiteral("TD"));
    const uint32_t cm = Typologie(QStringLiteral("CM"));
    TFicheSaisieDuree fiche;
    fiche.TypeChoisi = td;
    fiche.Remplir(*F.Base);
    EXPECT_EQ(fiche.CBTypologiesCours->currentIndex(), -1);
    EXPECT_EQ(fiche.TypeChoisi, 0u);
    EXPECT_FALSE(fiche.BtnValider->isEnabled());
    // By name, the no-type article left out.
    EXPECT_EQ(fiche.FTabTypes, (std::vector<uint32_t>{cm, td}));
    EXPECT_NE(F.Base->XiTypologieCours()->FNumeroTypologieAucun, 0u);

    // Shown as the program shows it, its editor left as it opens: the type picked in the box
    // enables Valider, a box emptied disables it again.
    test::TScenarioSaisie scenario;
    scenario.QuandEditeur([] { test::Taper(QStringLiteral("1h00")); })
        .QuandFormeSansEditeur<TFicheSaisieDuree>([td](TFicheSaisieDuree& f) {
            EXPECT_FALSE(f.BtnValider->isEnabled());
            test::ChoisirDansLaListe(*f.CBTypologiesCours, 1);
            EXPECT_TRUE(f.BtnValider->isEnabled());
            EXPECT_EQ(f.TypeChoisi, td);
            // No gesture empties the box: set in code for the dialog's answer to an empty box.
            f.CBTypologiesCours->setCurrentIndex(-1);
            EXPECT_FALSE(f.BtnValider->isEnabled());
            EXPECT_EQ(f.TypeChoisi, 0u);
            test::CliquerBouton(*f.BtnAnnuler);
        });
    uint32_t type = 0;
    uint32_t duree = 0;
    EXPECT_FALSE(SaisirDureeMatiere(*F.Base, type, duree));
    EXPECT_TRUE(scenario.Fini());
    EXPECT_EQ(type, 0u);
}

// 1 h 30 typed in the editor that opens with the dialog is 150 centi-hours.
TEST_F(SaisiesMatiereCursus, UneHeureTrenteEst150)
{
    const uint32_t cm = Typologie(QStringLiteral("CM"));
    test::TScenarioSaisie scenario;
    scenario.QuandEditeur([] { test::Taper(QStringLiteral("1h30")); })
        .QuandFormeSansEditeur<TFicheSaisieDuree>([](TFicheSaisieDuree& f) {
            test::ChoisirDansLaListe(*f.CBTypologiesCours, 0);
            EXPECT_EQ(f.CBTypologiesCours->currentIndex(), 0);
            test::CliquerBouton(*f.BtnValider);
        });
    uint32_t type = 0;
    uint32_t duree = 0;
    EXPECT_TRUE(SaisirDureeMatiere(*F.Base, type, duree));
    EXPECT_TRUE(scenario.Fini());
    EXPECT_EQ(type, cm);
    EXPECT_EQ(duree, 150u);
}

TEST_F(SaisiesMatiereCursus, LesCreditsNeGardentQuUneDecimale)
{
    const struct
    {
        double saisi, garde;
    } cas[] = {{2.25, 2.2}, {2.35, 2.4}, {12.34, 12.3}, {0.04, 0}, {99, 99}};
    for (const auto& c : cas)
        EXPECT_DOUBLE_EQ(ArrondirECTS(c.saisi), c.garde) << c.saisi;

    // A value handed in with two decimals comes back rounded, even when the dialog is cancelled.
    test::TScenarioSaisie scenario;
    scenario.QuandEditeur([] { test::Taper(QString(), true); })
        .QuandFormeSansEditeur<TFicheSaisieECTS>([](TFicheSaisieECTS& f) { test::CliquerBouton(*f.BtnAnnuler); });
    double ects = 3.14159;
    EXPECT_FALSE(SaisirECTSMatiere(ects));
    EXPECT_TRUE(scenario.Fini());
    EXPECT_DOUBLE_EQ(ects, 3.1);
}

// How the two dialogs look in the forms' skin, a course type chosen and a duration or credits
// shown in their value panels, the two buttons on show.
TEST_F(SaisiesMatiereCursus, ImagesDesDialoguesDureeEtCredits)
{
    ASSERT_TRUE(Traductions.Charger({{"SupConstAffecter", "Affecter"},
                                     {"SupConstTypologie1", "Typologie"},
                                     {"SupConstECTS", "ECTS"},
                                     {"SupConstDurée", "Durée"},
                                     {"SupConstAnnuler1", "Annuler"},
                                     {"SupConstValider1", "Valider"}}));
    TSXbsSkinData skin;
    ASSERT_TRUE(test::ChargerSkinEssai(skin));
    Typologie(QStringLiteral("CM"));
    Typologie(QStringLiteral("TD"));

    TFicheSaisieDuree duree;
    duree.SXSkinInformations().SetSXSkinData(&skin);
    duree.Remplir(*F.Base);
    // The type pictured, chosen before the show, whose editor would cover the box.
    duree.CBTypologiesCours->setCurrentIndex(1);
    duree.DureeSaisie = 150;
    // Shown as the program shows it; grabbed before the editor that the show posts opens.
    duree.show();
    EXPECT_TRUE(duree.BtnValider->isEnabled());
    // A skinned button has no size of its own: laid out without one it was out of sight.
    for (const TSXbsSkinButton* b : {duree.BtnAnnuler, duree.BtnValider})
        EXPECT_FALSE(b->visibleRegion().isEmpty()) << b->objectName().toStdString();
    EXPECT_TRUE(test::ComparerAvecReference(duree.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("dialogue_duree")));

    TFicheSaisieECTS ects;
    ects.SXSkinInformations().SetSXSkinData(&skin);
    ects.Saisie = 2.5;
    ects.show();
    EXPECT_FALSE(ects.BtnValider->visibleRegion().isEmpty());
    EXPECT_TRUE(test::ComparerAvecReference(ects.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("dialogue_credits")));
}

} // namespace
} // namespace orv

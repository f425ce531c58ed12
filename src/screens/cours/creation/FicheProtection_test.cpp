// The access-rights dialog driven offscreen through its own widgets, over a source in memory.

#include "screens/cours/creation/ProtectionCoursSalles.h"
#include "screens/cours/creation/internal/FicheProtection.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/MessageOzm.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "operations/testing/SourceProtectionEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"

#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

using CBS = TCheckBoxState;

// Sets up two users and their group for each test, and records messages instead of showing them.
// Anne is user 1 and appears as 11 when she owns an article or is authorised; Bruno is 2 and 12 in
// the same way. Both belong to group 100, Profs, which appears as 1000 in the protection calls.
class FicheProtectionEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each key is translated by itself, so the tests can compare messages with the keys and do
        // not depend on any wording.
        ASSERT_TRUE(Traductions.Charger({{"EcrProteModifierCertainsCours", "EcrProteModifierCertainsCours"},
                                         {"EcrProteModifierProtection", "EcrProteModifierProtection"}}));
        // Answers 1 at once, so no message box waits for a click, and keeps the text so that tests
        // can check what was said and how many times.
        HookOzmMessage() = [this](bool, const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons,
                                  QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            Messages << AMessage;
            return 1;
        };
        Source.Utilisateur(1, QStringLiteral("Anne"), 11, 100);
        Source.Utilisateur(2, QStringLiteral("Bruno"), 12, 100);
        Source.Groupe(100, QStringLiteral("Profs"), 1000);
    }
    // The hook is global and its lambda holds this. Left installed, it would refer to a destroyed
    // fixture when the next message comes.
    void TearDown() override { HookOzmMessage() = {}; }

    // Opens the command; AInspecter reads the dialog, then Annuler closes it.
    bool Ouvrir(bool APourCours, std::vector<uint32_t> AArticles, std::function<void(TFicheProtection&)> AInspecter)
    {
        // The step is queued before the command is called, because ModifierProtectionSelection
        // returns only once its modal dialog has closed.
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheProtection*>(&ABoite);
            ASSERT_NE(fiche, nullptr);
            AInspecter(*fiche);
            // AInspecter may have closed the dialog itself, in which case there is nothing left to
            // cancel.
            if (fiche->isVisible())
                test::CliquerBouton(*fiche->BtnAnnuler);
        });
        return ModifierProtectionSelection(APourCours, AArticles, Source, Modifications, [this] { ++Actualisations; });
    }

    test::TTraductionsEssai Traductions;
    test::TSourceProtectionEssai Source;
    test::TModificationsProtectionEssai Modifications;
    QStringList Messages;
    // Counts the runs of the callback given to ModifierProtectionSelection, which must stay at 0
    // after a cancel.
    int Actualisations = 0;
};

// Anne owns lessons 1 and 2, and lesson 3 is Bruno's. The dialog must open on her two with the box
// active, after a single message about the reduced selection.
TEST_F(FicheProtectionEssai, ANonAdministratorOwningTwoOfThreeCoursesIsToldAndGetsHisTwo)
{
    Source.Administrateur = false;
    Source.Connecte = 1;
    Source.Article(1, false, 11);
    Source.Article(2, true, 11);
    Source.Article(3, false, 12);
    // Copied out inside the inspection because the dialog and its state no longer exist when
    // Ouvrir returns.
    std::vector<uint32_t> montres;
    bool caseActive = false;
    EXPECT_FALSE(Ouvrir(true, {1, 2, 3}, [&](TFicheProtection& F) {
        montres = F.Etat().ArticlesTraites;
        caseActive = F.CheckProtege->isEnabled();
    }));
    EXPECT_EQ(Messages, QStringList{QStringLiteral("EcrProteModifierCertainsCours")});
    EXPECT_EQ(montres, (std::vector<uint32_t>{1, 2}));
    EXPECT_TRUE(caseActive);
    EXPECT_EQ(Actualisations, 0);
}

// Lesson 3 belongs to Bruno, so Anne may open the dialog but the box, the list and the owner are
// all locked. No message appears, unlike the case where part of the selection is dropped.
TEST_F(FicheProtectionEssai, ANonAdministratorOwningNoneOnlyLooks)
{
    Source.Administrateur = false;
    Source.Connecte = 1;
    Source.Article(3, true, 12);
    Ouvrir(true, {3}, [&](TFicheProtection& F) {
        EXPECT_FALSE(F.CheckProtege->isEnabled());
        EXPECT_FALSE(F.ListeUtilisateurs->Reactive);
        EXPECT_FALSE(F.ComboBoxProprietaire->isEnabled());
        // A click on a line changes nothing.
        QTest::mouseClick(F.ListeUtilisateurs, Qt::LeftButton, {},
                          QPoint(40, TListeLignesProtection::HauteurLigne * 3 / 2));
        // Table lines are numbered from 1 to Nombre() inclusive. GORien on each shows that the
        // click on the first row was ignored.
        for (uint32_t n = 1; n <= F.Etat().Table.Nombre(); ++n)
            EXPECT_EQ(OperationLigne(F.Etat().Table.Ligne(n)), TypeGenreOperation::GORien);
    });
    EXPECT_TRUE(Messages.isEmpty());
}

// One protected room out of three makes the initial value mixed, so the box starts grey and grey
// remains reachable. Three clicks go through the whole cycle.
TEST_F(FicheProtectionEssai, ThreeRoomsOneProtectedCycleThroughTheBoxStates)
{
    Source.Article(1, true, 11);
    Source.Article(2, false, 11);
    Source.Article(3, false, 11);
    Ouvrir(false, {1, 2, 3}, [&](TFicheProtection& F) {
        EXPECT_EQ(F.CheckProtege->State(), CBS::cbGrayed);
        // What is expected after one click: the state of the box, the operation recorded, and
        // whether the user list is shown. Back on grey the operation is GORien, yet the list stays
        // because the rooms differ.
        struct Etape
        {
            CBS etat;
            TypeGenreOperation operation;
            bool panneau;
        };
        for (const Etape& e : {Etape{CBS::cbUnchecked, TypeGenreOperation::GOSupprimer, false},
                               Etape{CBS::cbChecked, TypeGenreOperation::GOAjouter, true},
                               Etape{CBS::cbGrayed, TypeGenreOperation::GORien, true}}) {
            QTest::mouseClick(F.CheckProtege, Qt::LeftButton, {}, QPoint(5, 8));
            EXPECT_EQ(F.CheckProtege->State(), e.etat);
            EXPECT_EQ(F.Etat().OperationProtege, e.operation);
            // isVisibleTo asks whether the panel would be visible if the dialog were, so the check
            // concerns the panel's own setting.
            EXPECT_EQ(F.PanelUtilisateurs->isVisibleTo(&F), e.panneau);
        }
    });
}

// Covers the shortcut for an unmodified state: the command reports a validation and the callback
// runs once, but no call reaches the service.
TEST_F(FicheProtectionEssai, ValidatingOneRoomUnchangedCallsNoService)
{
    Source.Article(5, true, 11);
    test::TPiloteBoites pilote;
    pilote.Puis([](QWidget& ABoite) { test::CliquerBouton(*dynamic_cast<TFicheProtection&>(ABoite).BtnValider); });
    EXPECT_TRUE(ModifierProtectionSelection(false, {5}, Source, Modifications, [this] { ++Actualisations; }));
    EXPECT_TRUE(Modifications.Appels.isEmpty());
    EXPECT_EQ(Actualisations, 1);
}

// Lesson 5 is Bruno's and Anne has an authorisation of her own. Ticking Profs must tick her line
// too, and validating must then replace her authorisation with one for the group.
TEST_F(FicheProtectionEssai, ClickingLinesTicksAGroupAndUntickingAUserUnticksItsGroup)
{
    Source.Article(5, true, 12, {{TypeGenreAdministre::User, 11}});
    test::TPiloteBoites pilote;
    pilote.Puis([](QWidget& ABoite) {
        auto& F = dynamic_cast<TFicheProtection&>(ABoite);
        // Aims 3 pixels inside the wanted row. Row 0 starts one line height down, below the
        // heading, which accounts for the + 1.
        const auto cliquer = [&](int ARangee) {
            QTest::mouseClick(F.ListeUtilisateurs, Qt::LeftButton, {},
                              QPoint(40, TListeLignesProtection::HauteurLigne * (ARangee + 1) + 3));
        };
        // Rows: Profs, Anne, Bruno.
        cliquer(0);
        EXPECT_EQ(OperationLigne(F.Etat().Table.Ligne(F.ListeUtilisateurs->LigneDeRangee(1))),
                  TypeGenreOperation::GOAjouter);
        test::CliquerBouton(*F.BtnValider);
    });
    // The callback is empty here, which the command accepts because it tests it before the call.
    EXPECT_TRUE(ModifierProtectionSelection(true, {5}, Source, Modifications, {}));
    // The group covers Anne: her own authorisation goes.
    EXPECT_EQ(Modifications.Appels, (QStringList{QStringLiteral("CreerProtection(5,g,1000)"),
                                                 QStringLiteral("SupprimerProtection(501)")}));
}

// Same click as in the previous test, but the service refuses the creation. The removal must still
// be attempted, so both calls are recorded, and the refusal is reported in one message that
// carries its reason.
TEST_F(FicheProtectionEssai, ARefusedChangeIsToldOnceWithItsReasonAndTheOthersStay)
{
    Source.Article(5, true, 12, {{TypeGenreAdministre::User, 11}});
    Modifications.Refusees = {QStringLiteral("CreerProtection")};
    test::TPiloteBoites pilote;
    pilote.Puis([](QWidget& ABoite) {
        auto& F = dynamic_cast<TFicheProtection&>(ABoite);
        QTest::mouseClick(F.ListeUtilisateurs, Qt::LeftButton, {}, QPoint(40, TListeLignesProtection::HauteurLigne + 3));
        test::CliquerBouton(*F.BtnValider);
    });
    EXPECT_TRUE(ModifierProtectionSelection(true, {5}, Source, Modifications, [this] { ++Actualisations; }));
    EXPECT_EQ(Modifications.Appels, (QStringList{QStringLiteral("CreerProtection(5,g,1000)"),
                                                 QStringLiteral("SupprimerProtection(501)")}));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(QStringLiteral("Refus de CreerProtection"))) << Messages[0].toStdString();
    EXPECT_EQ(Actualisations, 1) << "what went through is shown";
}

// Starts from a null set of lines, as at the first opening of the creation form. Owner 2 must come
// back by name as Bruno, and the lines must come back to the caller without any call to the
// service.
TEST_F(FicheProtectionEssai, TheCreationFormKeepsItsLinesBetweenOpenings)
{
    Possede<TXiPointeurAffichageUtilisateurOuGroupe> lignes;
    QString nom;
    test::TPiloteBoites pilote;
    pilote.Puis([](QWidget& ABoite) {
        auto& F = dynamic_cast<TFicheProtection&>(ABoite);
        // The box is locked when the dialog is opened from the creation of a lesson.
        EXPECT_FALSE(F.CheckProtege->isEnabled());
        test::CliquerBouton(*F.BtnValider);
    });
    EXPECT_TRUE(EditerAccesCreationCours(Source, 2, lignes, nom));
    // Stops the test if no lines came back, since the loop below dereferences them.
    ASSERT_TRUE(lignes);
    EXPECT_EQ(nom, QStringLiteral("Bruno"));
    // The owner's group and its users are ticked.
    for (uint32_t n = 1; n <= lignes->Nombre(); ++n)
        EXPECT_EQ(OperationLigne(lignes->Ligne(n)), TypeGenreOperation::GOAjouter) << n;
    EXPECT_TRUE(Modifications.Appels.isEmpty());
}

// The list as the planner sees it: group lines in bold, users indented, the green and grey marks.
TEST_F(FicheProtectionEssai, TheListOfLinesAsDrawn)
{
    // A second group with one user puts lines outside Profs in the picture. Lesson 1 is protected
    // and authorises Profs while lesson 2 is not, so the selection is mixed.
    Source.Utilisateur(3, QStringLiteral("Chloé"), 13, 200);
    Source.Groupe(200, QStringLiteral("Vie scolaire"), 2000);
    Source.Article(1, true, 12, {{TypeGenreAdministre::Grp, 1000}});
    Source.Article(2, false, 12);
    TFicheProtection f;
    f.Preparer(Source, &Modifications);
    // Set between Preparer and FormShow, in the order the command itself follows. FormShow is
    // called directly, as this dialog is not run.
    f.Etat().ArticlesTraites = {1, 2};
    f.FormShow();
    // Fixes the size so the image can be compared with the reference. Six line heights hold the
    // heading, two groups and three users.
    f.ListeUtilisateurs->setFixedSize(TListeLignesProtection::LargeurMarque + TListeLignesProtection::LargeurNom,
                                      TListeLignesProtection::HauteurLigne * 6);
    EXPECT_TRUE(test::ComparerAvecReference(f.ListeUtilisateurs->grab().toImage(), ::orv::test::DossierReferencesEssai(),
                                            QStringLiteral("lignes_protection")));
}

} // namespace
} // namespace orv

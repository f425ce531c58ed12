// The Placement menu's automatic placement on a base the program opened: "Lancer un placement
// automatique" opens the calculation window over the open base, its "Lancer le calcul" places an
// extracted course still to place, and "Résoudre les échecs" opens the solution window, which
// closes again.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "operations/cours/CommandesCoursFiche.h"
#include "runtime/testing/TraductionsEssai.h"
#include "controls/testing/ClicsEssai.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

using namespace orv;

namespace {

TFicheMenus* MenusDuProgramme()
{
    auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    return app ? app->FicheMenus() : nullptr;
}

// The button of the shown modal window whose caption is ALibelle; null without window or button.
TSXbsSkinButton* BoutonFenetreModale(const QString& ALibelle)
{
    QWidget* fenetre = QApplication::activeModalWidget();
    if (!fenetre)
        return nullptr;
    // The skinned button has no meta-object of its own: findChildren<TSXbsSkinButton*> would
    // answer every widget.
    for (QWidget* w : fenetre->findChildren<QWidget*>())
        if (auto* b = dynamic_cast<TSXbsSkinButton*>(w); b && b->Caption() == ALibelle)
            return b;
    return nullptr;
}

// A course of the test's own, one hour for one new room on the processing weeks, extracted and
// still to place.
uint32_t CoursAPlacer(TNetBaseTrans& ANet, TBaseXiOV& ABase, const TypeDomaine& ASemaines)
{
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    TypeMatiere m;
    ABase.XiMatiere()->InitialiserArticle(m);
    m.Libelle = QStringLiteral("Matière du placement");
    const uint32_t matiere = ABase.XiMatiere()->CreerCS(m);
    TypeRessource r;
    ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Salle);
    r.Nom = QStringLiteral("Salle du placement");
    r.NombreSalles = 1;
    const uint32_t salle = ABase.XiRessource()->CreerCS(r);
    t->Commit();
    return CreerCoursExtrait(ABase, matiere, 1, {salle}, ASemaines).ValeurOu(0);
}

} // namespace

TEST(PlacementAutoBaseOuverte, LeMenuOuvreLeCalculQuiPlaceLeCoursExtrait)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    uint32_t cours = 0;
    TypeEtatCours avant = TypeEtatCours::Pose, apres = TypeEtatCours::APoser;
    bool fenetreCalcul = false, fenetreSolutions = false, boutonLancer = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheMenus* menus = MenusDuProgramme();
        ASSERT_NE(menus, nullptr);
        ASSERT_NE(programme.Operations(), nullptr);
        const TypeDomaine semaines = programme.Operations()->Contexte().Parametres.DomaineTraitement();
        cours = CoursAPlacer(ANet, ABase, semaines);
        ASSERT_NE(cours, 0u);
        avant = ABase.XiCours()->Get(cours).Etat;

        // The window is modal: it is driven from inside its own loop, then closed.
        QTimer::singleShot(0, [&] {
            fenetreCalcul = QApplication::activeModalWidget() != nullptr;
            if (TSXbsSkinButton* lancer = BoutonFenetreModale(QStringLiteral("Lancer le calcul"))) {
                boutonLancer = lancer->isEnabled();
                test::CliquerBouton(*lancer);
            }
            if (QWidget* fenetre = QApplication::activeModalWidget())
                fenetre->close();
        });
        // The program runs without its language module: the button is found by its French
        // caption, loaded once the program has started.
        test::TTraductionsEssai traductions;
        traductions.Charger({{QStringLiteral("SupConstLancer_le_calcul3"), QStringLiteral("Lancer le calcul")}});
        QAction item;
        menus->Executer(TypeCommandeMenu::CmdLancerCalculClick, &item);
        apres = ABase.XiCours()->Get(cours).Etat;

        QTimer::singleShot(0, [&] {
            fenetreSolutions = QApplication::activeModalWidget() != nullptr;
            if (QWidget* fenetre = QApplication::activeModalWidget())
                fenetre->close();
        });
        menus->Executer(TypeCommandeMenu::CmdResoudreEchecsClick, &item);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(avant, TypeEtatCours::APoser);
    EXPECT_TRUE(fenetreCalcul);
    EXPECT_TRUE(boutonLancer);
    EXPECT_EQ(apres, TypeEtatCours::Pose);
    EXPECT_TRUE(fenetreSolutions);
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
}

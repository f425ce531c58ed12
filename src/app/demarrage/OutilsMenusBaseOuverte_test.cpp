// Menu commands over a copy of the reference base whose work the program now reaches:
// - "Détail des séances" opens the detail window on the lessons of the sheet's one service;
// - "Vérifier le(s) cours sélectionné(s)" checks the sheet's course and tells what it found;
// - "Infos résolution / état serveur ..." shows the display debug window;
// - the planning configuration of a grid item opens on the pages its grid mode wants;
// - "Extraire cours liés aux cours extraits" brings a child's parent and brothers into the
//   extraction.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "display/controles/FicheDebugAffichage.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/gestion/MenuItemOV.h"
#include "domain/cours/Cours.h"
#include "operations/fiche/FicheCours.h"
#include "screens/cours/detail/AffichageDetailPlaceCours.h"
#include "screens/cours/detail/FicheDetailPlaceCours.h"
#include "screens/planning/config/FicheChoixAffichageCoursAffichage.h"
#include "screens/planning/config/FicheConfigurationPlanning.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "controls/testing/ClicsEssai.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace orv;

namespace {

// A simple course of the test's own, placed on the first place of the grid on weeks 10 to 12.
uint32_t CoursPlaceOutils(TBaseXiOV& ABase)
{
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    c.Place = 0;
    c.Duree = 1;
    TypeDomaine semaines;
    semaines.AjouterIntervalle(10, 12);
    c.DomaineCours = c.DomainePotentiel = semaines;
    c.NombreSemaines = semaines.NombreSemaines();
    c.EstVisualisable = true;
    c.DansDomaine = true;
    return ABase.XiCours()->CreerCS(c);
}

void ExecuterOutil(TypeCommandeMenu ACommande, QAction* AItem = nullptr)
{
    auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    QAction item;
    if (app)
        app->FicheMenus()->Executer(ACommande, AItem ? AItem : &item);
}

} // namespace

TEST(OutilsMenusBaseOuverte, LesOutilsDesMenusFontLeurTravail)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    QStringList ecarts;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(operations, nullptr);
        uint32_t cours = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            cours = CoursPlaceOutils(ABase);
            t->Commit();
        }
        ASSERT_NE(cours, 0u);
        TypeFicheCours* fiche = operations->FicheCours();
        ASSERT_NE(fiche, nullptr);
        fiche->SoustraireLesCours(std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()));
        fiche->AjouterLesCours({cours});

        // The service's lessons: one row a week of the course.
        {
            test::TPiloteBoites pilote;
            uint32_t lignes = 0;
            bool vue = false;
            pilote.Puis([&](QWidget& ABoite) {
                auto* detail = dynamic_cast<TFicheDetailPlaceCours*>(&ABoite);
                vue = detail != nullptr;
                if (!detail)
                    return;
                lignes = detail->Table().NombreLignes();
                test::CliquerBouton(*detail->BtnFermer);
            });
            ExecuterOutil(TypeCommandeMenu::CmdAfficherDetailsServiceClick);
            if (!vue || lignes != 3)
                ecarts << QStringLiteral("détail du service : %1 lignes").arg(lignes);
        }

        // The check of the sheet's course: its answer told.
        {
            const qsizetype avant = programme.Messages.size();
            ExecuterOutil(TypeCommandeMenu::CmdVerifierCoursSelectionnesClick);
            const QStringList dits = programme.Messages.mid(avant);
            if (dits.size() != 1 || dits.front().contains(QStringLiteral("disponible")))
                ecarts << QStringLiteral("vérification : ") + dits.join(QStringLiteral(" | "));
        }

        // The display debug window over the main window.
        {
            ExecuterOutil(TypeCommandeMenu::InfoAffichageClick);
            TFicheDebugAffichage* debug = FicheDebugAffichage();
            if (!debug || !debug->isVisible())
                ecarts << QStringLiteral("infos affichage : pas de fenêtre");
            if (debug)
                debug->deleteLater();
        }

        // A general planning's configuration: both pages, the day setting hidden.
        {
            test::TPiloteBoites pilote;
            bool vue = false, joursCaches = false;
            pilote.Puis([&](QWidget& ABoite) {
                auto* configuration = dynamic_cast<TFicheConfigurationPlanning*>(&ABoite);
                vue = configuration != nullptr;
                if (!configuration)
                    return;
                joursCaches = configuration->FAvecOngletGrille && configuration->FAvecOngletCours
                              && !configuration->ChoixAffichageCoursAffichage()->PanelJours()->isVisibleTo(configuration);
                test::CliquerBouton(*configuration->BtnFermer());
            });
            TMenuItemOV item(nullptr);
            item.FRessourceEx.Genre = TypeGenreRessourceEx::SalleEx;
            item.FFonctionnementGrille = TypeFonctionnementGrille::fg_PlanningGeneral;
            ExecuterOutil(TypeCommandeMenu::BtnConfigurerGrilleRessourceClick, &item);
            if (!vue || !joursCaches)
                ecarts << QStringLiteral("configuration du planning");
        }

        // A child alone extracted: its parent and brothers join it.
        uint32_t fils = 0;
        for (const uint32_t n : ABase.XiCours()->NumerosArticles())
            if (ABase.XiCours()->Get(n).ParenteCours == TypeParenteCours::CoursFils
                && ABase.RequetesCours()->NumeroPere(n) != 0) {
                fils = n;
                break;
            }
        if (fils == 0) {
            ecarts << QStringLiteral("cours liés : la base n'a pas de cours fils");
            return;
        }
        const uint32_t pere = ABase.RequetesCours()->NumeroPere(fils);
        std::vector<uint32_t> famille = ABase.RequetesCours()->ListeFils(pere);
        famille.push_back(pere);
        // The extraction marks are the display's own; the family is given weeks 10 to 12 (the
        // reference base's family has none, and a course without weeks meets no displayed week).
        for (const uint32_t n : ABase.XiCours()->NumerosArticles()) {
            TypeCours c = ABase.XiCours()->Get(n);
            c.EstExtrait = n == fils;
            c.EstVisualisable = c.EstVisualisable || n == fils;
            if (std::ranges::find(famille, n) != famille.end())
                c.DomaineCours.AjouterIntervalle(10, 12);
            ABase.XiCours()->ModifierArticle(n, c);
        }
        ExecuterOutil(TypeCommandeMenu::CmdExtraireCousinsCoursExtraitsClick);
        if (!ABase.XiCours()->Get(pere).EstExtrait)
            ecarts << QStringLiteral("cours liés : le père n'est pas extrait");
        for (const uint32_t frere : ABase.RequetesCours()->ListeFils(pere))
            if (!ABase.XiCours()->Get(frere).EstExtrait)
                ecarts << QStringLiteral("cours liés : le frère %1 n'est pas extrait").arg(frere);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ecarts.isEmpty()) << ecarts.join(QLatin1Char('\n')).toStdString();
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("disponible"))) << m.toStdString();
}

// The course sheet window in the program over a copy of the reference base: two courses of the
// test's own put in the main sheet, the menu command "Réactiver la fiche cours" shows the window,
// a tool window of the main form, titled with the two courses; hidden, the command shows it again.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "display/menus/EcrMenus.h"
#include "domain/cours/Cours.h"
#include "operations/fiche/FicheCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/fiche/EcrFicheCours.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "timetable/base/BaseXiOV.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace orv;

namespace {

uint32_t CoursDeLaFiche(TBaseXiOV& ABase, uint32_t APlace)
{
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    c.Place = APlace;
    c.Duree = 1;
    c.DomaineCours = c.DomainePotentiel = DomainePlein;
    c.NombreSemaines = DomainePlein.NombreSemaines();
    c.EstVisualisable = true;
    c.DansDomaine = true;
    return ABase.XiCours()->CreerCS(c);
}

} // namespace

TEST(FicheCoursBaseOuverte, ReactiverLaFicheMontreLaFenetre)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool vue = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        TFicheMenus* menus = app->FicheMenus();
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(menus, nullptr);
        ASSERT_NE(operations, nullptr);
        TGestionFicheCours* gestion = operations->Ecrans().FicheCours();
        ASSERT_NE(gestion, nullptr);
        uint32_t a = 0, b = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            a = CoursDeLaFiche(ABase, 0);
            b = CoursDeLaFiche(ABase, 2);
            t->Commit();
        }
        TypeFicheCours* fiche = operations->FicheCours();
        ASSERT_NE(fiche, nullptr);
        fiche->SoustraireLesCours(std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()));
        fiche->AjouterLesCours({a, b});

        menus->Executer(TypeCommandeMenu::CmdReactiverFicheCoursClick);
        QApplication::processEvents();
        TFicheCours* fenetre = gestion->Fenetre();
        ASSERT_NE(fenetre, nullptr);
        EXPECT_TRUE(fenetre->isVisible());
        EXPECT_EQ(fenetre->Titre(), QStringLiteral("2 ") + Txt_(u"SupConstCours"));
        EXPECT_EQ(fenetre->window()->parentWidget(), app->FichePrincipale());
        EXPECT_TRUE(fenetre->windowFlags().testFlag(Qt::Tool));

        gestion->MasquerFicheCours();
        EXPECT_FALSE(fenetre->isVisible());
        menus->Executer(TypeCommandeMenu::CmdReactiverFicheCoursClick);
        EXPECT_TRUE(fenetre->isVisible());
        vue = true;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(vue);
}

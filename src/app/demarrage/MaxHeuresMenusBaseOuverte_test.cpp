// The maximum hours of the selected resources from the menus on a base the program opened: with
// two teachers of the test's own selected in the teachers' list, "Maximum d'heures par jour"
// opens the shared selection dialog, the line chosen goes to both, a third teacher not selected
// keeps its value; without a selection nothing opens.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"

#include "app/demarrage/testing/LigneSelectionEssai.h"
#include "business/services/EnveloppesRessources.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/selection/ListeSelection.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "domain/ressources/Ressource.h"
#include "timetable/tables/RelationRessources.h"
#include "screens/selection/FicheSelection.h"
#include "users/parametres/InfosListes.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The teachers' list as the current one, with the rows of those relations selected; put back
// when it goes.
struct TListeProfesseursEssai
{
    explicit TListeProfesseursEssai(const std::vector<uint32_t>& ARelations)
    {
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        auto& selection = InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection;
        selection.Vider();
        for (uint32_t r : ARelations)
            selection.Ajouter(r);
    }
    ~TListeProfesseursEssai()
    {
        InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.Vider();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }
};

uint32_t MaxJour(TBaseXiOV& ABase, uint32_t AProfesseur)
{
    TypeRessource r;
    return ABase.XiRessource()->TryGet(AProfesseur, r) ? r.MaxHeuresJour : 9999;
}

void ExecuterMaxHeuresJour(TFicheMenus& AMenus)
{
    QAction item;
    item.setProperty(ProprieteTagItem, 1);
    AMenus.Executer(TypeCommandeMenu::CmdAffecterMaxHeuresClick, &item);
}

} // namespace

TEST(MaxHeuresMenusBaseOuverte, LeMaximumChoisiVaAuxProfesseursSelectionnes)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    std::vector<uint32_t> profs;
    std::vector<uint32_t> avant, apres, sansSelection;
    bool vu = false, vuSansSelection = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        // The timers that find no dialog must not fire once the test is over.
        QObject garde;
        // Three teachers made by the resources service, with the relation its list shows them by.
        std::vector<uint32_t> relations;
        for (const char* nom : {"MAXUN", "MAXDEUX", "MAXTROIS"}) {
            const uint32_t p = CreerProfesseurViaService(ABase, QString::fromLatin1(nom), QString::fromLatin1(nom), QString(), 0).Valeur();
            if (p == 0)
                continue;
            for (auto it = ABase.XiRelationRessources()->Numeros(); it.Suivant();) {
                TypeRelationRessources rel;
                if (ABase.XiRelationRessources()->TryGet(it.Courant(), rel) && rel.NumeroRessource2 == p) {
                    profs.push_back(p);
                    relations.push_back(it.Courant());
                    break;
                }
            }
        }
        ASSERT_EQ(profs.size(), 3u);
        for (uint32_t p : profs)
            avant.push_back(MaxJour(ABase, p));
        {
            const TListeProfesseursEssai liste({relations[0], relations[1]});
            // Line 3 of the daily maxima: three places.
            QTimer::singleShot(20, &garde, [&] {
                TFicheSelection* f = programme.Selection();
                vu = f && f->Fenetre()->isVisible();
                if (!vu)
                    return;
                test::CliquerLigneSelection(*f, 3);
                test::CliquerBouton(*f->BoutonValider());
                if (f->Fenetre()->isVisible())
                    test::CliquerBouton(*f->BoutonAnnuler());
            });
            ExecuterMaxHeuresJour(*menus);
        }
        for (uint32_t p : profs)
            apres.push_back(MaxJour(ABase, p));
        {
            const TListeProfesseursEssai liste({});
            QTimer::singleShot(20, &garde, [&] {
                TFicheSelection* f = programme.Selection();
                vuSansSelection = f && f->Fenetre()->isVisible();
                if (vuSansSelection)
                    test::CliquerBouton(*f->BoutonAnnuler());
            });
            ExecuterMaxHeuresJour(*menus);
            QApplication::processEvents();
        }
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    ASSERT_EQ(profs.size(), 3u);
    EXPECT_TRUE(vu);
    ASSERT_EQ(apres.size(), 3u);
    EXPECT_EQ(apres[0], 3u) << avant[0];
    EXPECT_EQ(apres[1], 3u) << avant[1];
    EXPECT_EQ(apres[2], avant[2]);
    EXPECT_FALSE(vuSansSelection);
}

// The main menu's data-filtering commands on a base the program opened, with a teacher of the
// test's own selected in the teachers' list: "Rendre non visible la sélection" hides it in the user's visibility, "Rendre visible la sélection"
// shows it again, and "Rendre visible tous les éléments" shows every teacher; none of them says
// the command is missing.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "business/services/EnveloppesRessources.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "domain/ressources/Ressource.h"
#include "timetable/tables/RelationRessources.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/visibilite/Visibilites.h"

#include <QAction>

#include <gtest/gtest.h>

using namespace orv;

namespace {

void ExecuterCommandeVisibilite(TypeCommandeMenu ACommande, int32_t ATag)
{
    auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    ASSERT_NE(app, nullptr);
    ASSERT_NE(app->FicheMenus(), nullptr);
    QAction item;
    item.setProperty(ProprieteTagItem, ATag);
    app->FicheMenus()->Executer(ACommande, &item);
}

// A teacher made by the resources service and the relation that is its row in the teachers' list.
std::pair<uint32_t, uint32_t> NouveauProfesseur(TBaseXiOV& ABase)
{
    const uint32_t p = CreerProfesseurViaService(ABase, QStringLiteral("VISIBLE"), QStringLiteral("VISIBLE"), QString(), 0).Valeur();
    TypeRelationRessources r;
    TypeRessource ressource;
    for (const uint32_t n : ABase.XiRelationRessources()->NumerosArticles())
        if (ABase.XiRelationRessources()->TryGet(n, r) && ABase.XiRessource()->TryGet(r.NumeroRessource2, ressource) &&
            r.NumeroRessource2 == p && ressource.Genre == TypeGenreRessource::Professeur)
            return {r.NumeroRessource2, n};
    return {0, 0};
}

} // namespace

TEST(VisibiliteMenusBaseOuverte, CacherPuisMontrerLeProfesseurSelectionne)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    std::vector<bool> etats;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
        ASSERT_NE(net, nullptr);
        TVisibilites* v = net->Visibilites();
        ASSERT_NE(v, nullptr);
        const auto [professeur, relation] = NouveauProfesseur(ABase);
        ASSERT_NE(professeur, 0u);
        const TypeGenreListe avant = GenreListeCourant();
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.AjouterValeurs({relation});
        const auto visible = [&, ident = professeur] { return v->EstVisible(TypeArticleVisible::Ressource, ident); };
        etats.push_back(visible());
        ExecuterCommandeVisibilite(TypeCommandeMenu::CmdRendreVisibleOuNonClick, 0);
        etats.push_back(visible());
        ExecuterCommandeVisibilite(TypeCommandeMenu::CmdRendreVisibleOuNonClick, 1);
        etats.push_back(visible());
        ExecuterCommandeVisibilite(TypeCommandeMenu::CmdRendreVisibleOuNonClick, 0);
        ExecuterCommandeVisibilite(TypeCommandeMenu::CmdRendreTousElementsVisibleClick, 0);
        etats.push_back(visible());
        InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.Vider();
        DefinirGenreListeCourant(avant);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(etats, (std::vector<bool>{true, false, true, true}));
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
}

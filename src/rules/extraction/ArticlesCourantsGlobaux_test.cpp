/*
 * Checks that cursors come back to their saved articles, and that the graphic globals are renewed
 * at each opening and freed once. The cursor tests move courses, resources and separate tables
 * between saves and restores, then compare article numbers. The last test counts the calls of
 * LibererInfosFiche to see when something is really freed.
 */
#include "rules/extraction/ArticlesCourantsGlobaux.h"
#include "rules/extraction/GlobalesGraphiquesBase.h"

#include "business/cumuls/CumulsFamilles.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "solver/diagnostic/Diagnostics.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class ArticlesCourantsGlobaux : public testing::Test
{
protected:
    TBaseXi& Net() { return *F.Base; }
    TGestionCourant_* CurseurCours() { return F.Base->XiCours()->_Courant(); }
    TGestionCourant_* CurseurRessources() { return F.Base->XiRessource()->_Courant(); }

    test::TBaseEssaiRelations F;
    // A table of a screen of its own, such as the services display's.
    TXiC<TypeCours> Services;
};

TEST_F(ArticlesCourantsGlobaux, RestaurerRemetChaqueCurseur)
{
    TArticlesCourantsGlobaux courants(Net());
    const uint32_t a = Services.CreerArticle(TypeCours{}), b = Services.CreerArticle(TypeCours{});
    // This table and the next one are not among the base's tables, so each is declared: Services
    // by its own setter, visibilite through AjouterCurseur.
    courants.DefinirCurseurServices(Services._Courant());
    TXiC<TypeCours> visibilite;
    const uint32_t v1 = visibilite.CreerArticle(TypeCours{}), v2 = visibilite.CreerArticle(TypeCours{});
    courants.AjouterCurseur(visibilite._Courant());

    ASSERT_TRUE(CurseurCours()->Acceder(F.MathsA));
    ASSERT_TRUE(CurseurRessources()->Acceder(F.Durand));
    ASSERT_TRUE(Services._Courant()->Acceder(a));
    ASSERT_TRUE(visibilite._Courant()->Acceder(v1));
    courants.SauverArticlesCourantsGlobaux();
    // A nested pair in the middle.
    CurseurCours()->Acceder(F.LatinCours);
    // Saved with the courses on LatinCours, so the next restore must stop there and not go back to
    // MathsA.
    courants.SauverArticlesCourantsGlobaux();
    CurseurCours()->Acceder(F.Impose);
    Services._Courant()->Acceder(b);
    courants.RestaurerArticlesCourantsGlobaux();
    EXPECT_EQ(CurseurCours()->Numero(), F.LatinCours);
    // The inner pair is used up; these moves are undone by the outer save, which must still hold
    // the first positions.
    CurseurCours()->Acceder(F.EPSFils1);
    CurseurRessources()->Acceder(F.Martin);
    Services._Courant()->Acceder(b);
    visibilite._Courant()->Acceder(v2);
    courants.RestaurerArticlesCourantsGlobaux();
    EXPECT_EQ(CurseurCours()->Numero(), F.MathsA);
    EXPECT_EQ(CurseurRessources()->Numero(), F.Durand);
    EXPECT_EQ(Services._Courant()->Numero(), a);
    EXPECT_EQ(visibilite._Courant()->Numero(), v1);
}

TEST_F(ArticlesCourantsGlobaux, SansTableDesServicesElleEstIgnoree)
{
    // No services cursor is declared: the save keeps 0 for it, and the restore takes that entry
    // off without moving a services table.
    TArticlesCourantsGlobaux courants(Net());
    CurseurCours()->Acceder(F.FrancaisB);
    courants.SauverArticlesCourantsGlobaux();
    CurseurCours()->Acceder(F.Mobile);
    courants.RestaurerArticlesCourantsGlobaux();
    EXPECT_EQ(CurseurCours()->Numero(), F.FrancaisB);
    // A restore without a save leaves everything as it is.
    courants.RestaurerArticlesCourantsGlobaux();
    EXPECT_EQ(CurseurCours()->Numero(), F.FrancaisB);
}

TEST_F(ArticlesCourantsGlobaux, LesGlobalesSuiventLaBase)
{
    TGlobalesGraphiquesBase globales;
    int liberations = 0;
    globales.LibererInfosFiche = [&] { ++liberations; };
    // A base that was never fully opened: nothing to free.
    globales.LibererGlobalesGraphiquesBase();
    EXPECT_EQ(liberations, 0);
    EXPECT_FALSE(globales.Existent());

    globales.InitialiserGlobalesGraphiquesBase(*F.Base, 120);
    ASSERT_TRUE(globales.Existent());
    ASSERT_NE(globales.Diagnostics(), nullptr);
    EXPECT_EQ(globales.Diagnostics()->NombrePlaces(), 120u);
    ASSERT_NE(CumulsFamilles(*F.Base), nullptr);
    // A value is put in so that the check after the second opening can tell renewed levels, back
    // at 0, from kept ones.
    globales.NiveauxExtraction()[3] = 2;
    // Opening the next base frees the previous one's first.
    globales.InitialiserGlobalesGraphiquesBase(*F.Base, 60);
    EXPECT_EQ(liberations, 1);
    EXPECT_EQ(globales.NiveauxExtraction()[3], 0);
    EXPECT_EQ(globales.Diagnostics()->NombrePlaces(), 60u);

    globales.LibererGlobalesGraphiquesBase();
    EXPECT_EQ(liberations, 2);
    EXPECT_FALSE(globales.Existent());
    EXPECT_EQ(globales.Diagnostics(), nullptr);
    EXPECT_EQ(CumulsFamilles(*F.Base), nullptr);
    // Freeing again with nothing open does not call LibererInfosFiche: the count stays at 2, one
    // from the second opening and one from the call above.
    globales.LibererGlobalesGraphiquesBase();
    EXPECT_EQ(liberations, 2);
}

} // namespace
} // namespace orv

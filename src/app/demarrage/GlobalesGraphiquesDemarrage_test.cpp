/*
 * Calls the two environment hooks by hand on a test base and follows the globals through closing
 * without opening, opening, closing and destruction. Two counters stand for hooks installed
 * beforehand, which shows that chaining still reaches them. Once the inner scope has destroyed the
 * object, the same hooks are called again.
 */
#include "app/demarrage/GlobalesGraphiquesDemarrage.h"

#include "app/base/EnvironnementBaseClient.h"
#include "business/cumuls/CumulsFamilles.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "rules/extraction/ArticlesCourantsGlobaux.h"
#include "rules/extraction/GlobalesGraphiquesBase.h"
#include "solver/diagnostic/Diagnostics.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(GlobalesGraphiquesDemarrage, LesGlobalesVontDeLaLectureDesParametresALaFermeture)
{
    test::TBaseEssaiRelations f;
    TEnvironnementBaseClient environnement;
    int apres = 0, liberees = 0;
    environnement.ApresParametresUtilisateur = [&apres](TParametresUtilisateur&) { ++apres; };
    environnement.LibererDiagnosticsGlobaux = [&liberees] { ++liberees; };
    {
        TGlobalesGraphiquesDemarrage globales(environnement);
        EXPECT_FALSE(globales.Globales().Existent());
        EXPECT_EQ(globales.ArticlesCourants(), nullptr);
        // Closing a base whose settings were never read frees nothing of ours.
        environnement.LibererDiagnosticsGlobaux();
        EXPECT_EQ(liberees, 1);

        TParametresUtilisateur parametres(*f.Base);
        environnement.ApresParametresUtilisateur(parametres);
        EXPECT_EQ(apres, 1);
        ASSERT_TRUE(globales.Globales().Existent());
        // The week's number of places read from the base must reach the diagnostics through the
        // initialisation.
        EXPECT_EQ(globales.Globales().Diagnostics()->NombrePlaces(), f.Base->ParametresTemps()->PlacesParSemaine());
        EXPECT_NE(CumulsFamilles(*f.Base), nullptr);
        ASSERT_NE(globales.ArticlesCourants(), nullptr);
        // Saving on MathsA and then moving to Impose makes the restore observable: without the
        // move, the final check would pass even if restoring did nothing.
        f.Base->XiCours()->_Courant()->Acceder(f.MathsA);
        globales.ArticlesCourants()->SauverArticlesCourantsGlobaux();
        f.Base->XiCours()->_Courant()->Acceder(f.Impose);
        globales.ArticlesCourants()->RestaurerArticlesCourantsGlobaux();
        EXPECT_EQ(f.Base->XiCours()->_Courant()->Numero(), f.MathsA);

        environnement.LibererDiagnosticsGlobaux();
        EXPECT_EQ(liberees, 2);
        EXPECT_FALSE(globales.Globales().Existent());
        EXPECT_EQ(globales.ArticlesCourants(), nullptr);
        // The family totals are looked up through the base, so closing must also withdraw them
        // there, not just empty the globals object.
        EXPECT_EQ(CumulsFamilles(*f.Base), nullptr);
    }
    // The hooks are back as they were.
    TParametresUtilisateur parametres(*f.Base);
    // Each counter rises by exactly one, apres from 1 to 2 and liberees from 2 to 3, so the
    // original hooks answer directly and no longer through the destroyed object.
    environnement.ApresParametresUtilisateur(parametres);
    environnement.LibererDiagnosticsGlobaux();
    EXPECT_EQ(apres, 2);
    EXPECT_EQ(liberees, 3);
}

} // namespace
} // namespace orv

// The names the tick-and-expand dialog shows over a base: a class by the user's list labels of
// classes, a TD or option under its class without the class part; without the user's names, the
// plain names.

#include "screens/listes/diplomes/SourcePartiesDiplomeBase.h"

#include "business/testing/BaseEssaiRelations.h"
#include "rules/noms/NomsRessources.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using PAI = TypeParametreAffichage;

TEST(SourcePartiesDiplomeBase, NomsSelonLesLibellesDesClasses)
{
    test::TBaseEssaiRelations f;
    test::TParametresUtilisateurEssai parametres;
    ASSERT_TRUE(AjouterChampsLibelleAffichage(parametres.Libelles, TypeCategorieRessource::CR_Diplomes,
                                              TypeGenreAffichage::GA_Liste, {}));
    parametres.Libelles.FPreferences[size_t(TypeCategorieRessource::CR_Diplomes)][size_t(TypeGenreAffichage::GA_Liste)] =
        ParametresAffichageEnCardinal(TypeParametresAffichage({PAI::PAI_Diplome, PAI::PAI_NomDiplome, PAI::PAI_NomTDOpt}));
    const TNomsRessources noms(*f.Base, parametres);
    TSourcePartiesDiplomeBase source(*f.Base, DomainePlein, &noms);
    const QString td = source.NomAffiche(f.TD6AG1);
    EXPECT_EQ(source.NomAffiche(f.Classe6A), noms.NomClasse(f.Classe6A, false, TypeGenreAffichage::GA_Liste));
    EXPECT_EQ(td, noms.NomClasseVariante(f.TD6AG1, false, TypeGenreAffichage::GA_Liste));
    // The class part the full name of the TD carries is left out under the class row.
    EXPECT_FALSE(td.contains(QLatin1Char('<'))) << td.toStdString();
    EXPECT_NE(td, noms.NomRessource(f.TD6AG1, true, TypeGenreAffichage::GA_Liste));

    TSourcePartiesDiplomeBase simple(*f.Base, DomainePlein);
    EXPECT_EQ(simple.NomAffiche(f.TD6AG1), QStringLiteral("6A G1"));
    EXPECT_EQ(simple.NomAffiche(f.Classe6A), QStringLiteral("6A"));
    EXPECT_EQ(source.NomAffiche(0), QString());
}

} // namespace
} // namespace orv

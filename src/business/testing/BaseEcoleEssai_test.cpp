// The base of school size: the figures it promises, the same bytes on every run, and a file
// that reads back whole.

#include "business/testing/BaseEcoleEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(BaseEcoleEssai, TientUneEcoleEtSeRefaitAlIdentique)
{
    test::TContenuBaseEcole contenu;
    QString erreur;
    const QByteArray image = test::ImageBaseEcole(&contenu, erreur);
    ASSERT_FALSE(image.isEmpty()) << erreur.toStdString();
    EXPECT_EQ(contenu.Professeurs, 60u);
    EXPECT_EQ(contenu.Classes, 30u);
    EXPECT_EQ(contenu.TDs, 60u);
    EXPECT_EQ(contenu.Salles, 60u);
    EXPECT_GE(contenu.GroupesSalles, 1u);
    EXPECT_EQ(contenu.Matieres, 40u);
    EXPECT_GE(contenu.Cours, 1150u) << "nearly every course asked is placed";
    EXPECT_GT(contenu.CoursAppelObligatoire, 0u);
    EXPECT_EQ(contenu.Eleves, 800u);
    EXPECT_GT(contenu.Responsables, contenu.Eleves);
    EXPECT_GT(contenu.Cursus, 0u);
    EXPECT_GT(contenu.Modules, contenu.Cursus);
    EXPECT_GT(contenu.Appels, 100u);
    EXPECT_GT(contenu.Absences, 0u);
    EXPECT_GT(contenu.DemandesReservation, 0u);
    EXPECT_EQ(contenu.Calendriers, 2u);
    EXPECT_LT(image.size(), 8 * 1024 * 1024);
    // No absolute publication root of the writer's folder: a copy publishes under its own
    // name, beside the program that opens it.
    EXPECT_FALSE(image.contains("Dossier_HTML"));

    QString autre;
    // Compared whole, not printed: the images are large.
    EXPECT_TRUE(test::ImageBaseEcole(nullptr, autre) == image) << "the same program gives the same bytes";
}

} // namespace
} // namespace orv

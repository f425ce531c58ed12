/*
 * Checks oriented relations between a teacher, a class and a room that the fixture creates for
 * each test. The tests cover the starting values and their effect on sorting, the uniqueness of a
 * pair in each direction, and the conversion of relation numbers into resources. Relations are
 * made through one helper that takes the kinds from the resource table, as the lookup by pair
 * does.
 */
#include "timetable/tables/RelationRessources.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/RessourcesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// R comes before Relations because the relation table is built with a pointer to R's resource
// table.
struct RelationsEssai
{
    TTablesRessourcesEssai R;
    TXiRelationRessources Relations{R.Ressources.get()};
    uint32_t Prof = 0, Classe = 0, Salle = 0;

    RelationsEssai()
    {
        NumeroterIdents(Relations);
        Relations.InitialiserReferencement();
        Prof = R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Dupont"), QStringLiteral("Anne"));
        Classe = R.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        Salle = R.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    }
    // InitialiserArticle comes first, then the pair and ATri replace its values. The copied codes
    // and names stay empty, so these relations cannot be told apart by name in the indexes.
    uint32_t Relier(uint32_t A, uint32_t B, int32_t ATri = cValeurTriRelationInitiale)
    {
        TypeRelationRessources r;
        Relations.InitialiserArticle(r);
        r.GenreRessource1 = R.Ressources->GenreRessourceNumero(A);
        r.NumeroRessource1 = A;
        r.GenreRessource2 = R.Ressources->GenreRessourceNumero(B);
        r.NumeroRessource2 = B;
        r.ValeurTriRessource = ATri;
        return Relations.CreerCS(r);
    }
};

} // namespace

TEST(RelationsRessources, NouvelleRelation)
{
    RelationsEssai T;
    TypeRelationRessources r;
    T.Relations.InitialiserArticle(r);
    EXPECT_TRUE(r.EstVisualisable);
    EXPECT_TRUE(r.EstExtrait);
    EXPECT_FALSE(r.Obligatoire);
    for (int32_t v : {r.ValeurTriRessource, r.ValeurTriRessource2, r.ValeurTriRessource3, r.ValeurTriRessource4})
        EXPECT_EQ(v, -2147483647);

    // The initial sort value comes before any other in the sorted indexes.
    const uint32_t triee = T.Relier(T.Prof, T.Classe, 5);
    // Created second but expected first: both relations have the same kind 1 and empty names, so
    // ValeurTriRessource decides, and -2147483647 comes before 5.
    const uint32_t initiale = T.Relier(T.Prof, T.Salle);
    TypeRelationRessources masque;
    masque.GenreRessource1 = TypeGenreRessource::Professeur;
    // The 1 compares GenreRessource1 alone; the sort values and names that follow in the key only
    // order the result.
    EXPECT_EQ(T.Relations.FIndexParGenre1TrisNom1Genre2EtNom2->TrouverNumeros(masque, 1),
              (std::vector<uint32_t>{initiale, triee}));
}

TEST(RelationsRessources, PaireOrienteeUnique)
{
    RelationsEssai T;
    const uint32_t profClasse = T.Relier(T.Prof, T.Classe);
    EXPECT_THROW(T.Relier(T.Prof, T.Classe), EExceptionCreationImpossible);
    // The reverse pair has a different key, so the unique index accepts it where it refused the
    // repeated one.
    const uint32_t classeProf = T.Relier(T.Classe, T.Prof);
    EXPECT_NE(profClasse, classeProf);
    EXPECT_EQ(T.Relations.NombreArticles(), 2u);

    EXPECT_EQ(T.Relations.NumeroArticleDeRessource1EtRessource2(T.Prof, T.Classe), profClasse);
    EXPECT_EQ(T.Relations.NumeroArticleDeRessource1EtRessource2(T.Classe, T.Prof), classeProf);
    EXPECT_EQ(T.Relations.NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
                  TypeGenreRessource::Professeur, T.Prof, TypeGenreRessource::Classe, T.Classe),
              profClasse);
    EXPECT_EQ(T.Relations.NumeroArticleDeRessource1EtRessource2(T.Prof, 99), 0u);
    EXPECT_EQ(T.Relations.NumerosArticlesDeRessource1Numero(T.Prof), (std::vector<uint32_t>{profClasse}));
    EXPECT_EQ(T.Relations.NumerosArticlesDeRessource2Numero(T.Prof), (std::vector<uint32_t>{classeProf}));
    EXPECT_EQ(T.Relations.NumeroRessourceDeRelation(profClasse), T.Classe);
    EXPECT_EQ(T.Relations.NumeroRessourceDeRelation(99), 0u);

    // The number 99 belongs to no resource, so the mandatory reference to resource 2 stops the
    // creation.
    EXPECT_THROW(T.Relier(T.Prof, 99), EExceptionReferencementInvalide);
}

TEST(RelationsRessources, RessourcesDesRelationsUneFoisChacune)
{
    RelationsEssai T;
    const uint32_t versClasse = T.Relier(T.Prof, T.Classe);
    const uint32_t salleVersClasse = T.Relier(T.Salle, T.Classe);
    const uint32_t versProf = T.Relier(T.Classe, T.Prof);
    // Of the five numbers, three lead to the class, 99 has no article and the last leads to the
    // teacher. Two resources remain, and the teacher comes first although its relation is given
    // last.
    const TypeRessourceExDynArray r =
        T.Relations.RelationsEnRessourceExs({versClasse, salleVersClasse, versClasse, 99, versProf});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], T.R.Ressources->GetRessourceEx(T.Prof));
    EXPECT_EQ(r[1], T.R.Ressources->GetRessourceEx(T.Classe));
}

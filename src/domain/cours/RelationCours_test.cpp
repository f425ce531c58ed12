/*
 * Checks the relation table against real course and resource tables: creation and its refusals,
 * the order of the lookups, the filters on kind and weeks, and the union of weeks for one pair.
 * The fixture prepares three resources, two ordinary courses and a parent course, and its helper
 * creates relations whose kind is read from the resource. Relations without weeks recur because
 * the plain lookups return them while the filtered lists do not.
 */
#include "domain/cours/RelationCours.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/CoursEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using Numeros = std::vector<uint32_t>;

// An empty list gives the empty set, since d starts without weeks.
TypeDomaine SemainesRelation(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

class RelationsCours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The relation table is prepared before the resources and courses are created.
        T.Preparer({&FRelations});
        FProf = T.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("P"));
        FClasse = T.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("C"));
        FSalle = T.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("S"));
        // Created in the order course 1, course 2, parent; the expected lists by course number
        // rely on it.
        FCours1 = T.UnCours();
        FCours2 = T.UnCours();
        FPere = T.UnCours([](TypeCours& c) { c.ParenteCours = TypeParenteCours::CoursPere; });
    }

    // Returns the number of the new relation.
    uint32_t Relation(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ASemaines)
    {
        TypeRelationCours r;
        FRelations.InitialiserArticle(r);
        r.NumeroCours = ACours;
        r.NumeroRessource = ARessource;
        // Copied from the resource, so the repeated kind cannot disagree with it in these tests.
        r.Genre = T.R.Ressources->GenreRessourceNumero(ARessource);
        r.DomaineRelation = ASemaines;
        return FRelations.CreerCS(r);
    }

    // Declared before FRelations, which takes pointers to its tables.
    TTablesCoursEssai T;
    TXiRelationCours FRelations{T.Cours.get(), T.R.Ressources.get()};
    uint32_t FProf = 0, FClasse = 0, FSalle = 0, FCours1 = 0, FCours2 = 0, FPere = 0;
};

} // namespace

TEST_F(RelationsCours, NouvelleRelation)
{
    TypeRelationCours r;
    // Values set beforehand, to show that InitialiserArticle overwrites them.
    r.NumeroCours = 5;
    r.Persistance = TypePersistance::epLocale;
    FRelations.InitialiserArticle(r);
    EXPECT_EQ(r.Persistance, TypePersistance::epBase);
    EXPECT_EQ(r.NumeroCours, 0u);
    EXPECT_EQ(r.NumeroRessource, 0u);
    EXPECT_TRUE(r.DomaineRelation.EstVide());
    // Not until the course and the resource exist.
    EXPECT_THROW(FRelations.CreerCS(r), EExceptionReferencementInvalide);
    // The course is now valid but the resource is still 0: one good reference is not enough.
    r.NumeroCours = FCours1;
    EXPECT_THROW(FRelations.CreerCS(r), EExceptionReferencementInvalide);
    r.NumeroRessource = FSalle;
    EXPECT_NE(FRelations.CreerCS(r), 0u);
    // The relation just created holds the course.
    EXPECT_THROW(T.Cours->DetruireCS(FCours1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsCours, RelationsDuCoursParGenreEtSemaines)
{
    // The room comes first and the teacher second, so creation order differs from the order by
    // kind expected below.
    const uint32_t salle = Relation(FCours1, FSalle, SemainesRelation({1, 2}));
    const uint32_t prof = Relation(FCours1, FProf, SemainesRelation({2}));
    const uint32_t classe = Relation(FCours1, FClasse, SemainesRelation({3}));
    // Same course and same room as the first relation: the pair is not unique.
    const uint32_t sansSemaine = Relation(FCours1, FSalle, DomaineVide);
    // Belongs to the other course and must appear in none of the results.
    Relation(FCours2, FProf, SemainesRelation({1}));

    // By kind, then resource number.
    EXPECT_EQ(FRelations.NumerosArticlesDeCoursNumero(FCours1), (Numeros{prof, classe, salle, sansSemaine}));
    EXPECT_EQ(FRelations.NombreRelationsDuCours(FCours1), 4u);
    EXPECT_EQ(FRelations.NumerosArticlesDeCoursEtGenre(FCours1, TypeGenreRessource::Salle), (Numeros{salle, sansSemaine}));
    EXPECT_EQ(FRelations.NumerosArticlesDeCoursEtRessource(FCours1, FSalle), (Numeros{salle, sansSemaine}));

    // The three kinds used here, so that with this list the weeks alone decide.
    const TypeListeGenreRessource tous{TypeGenreRessource::Professeur, TypeGenreRessource::Classe,
                                       TypeGenreRessource::Salle};
    struct Cas { TypeListeGenreRessource Genres; TypeDomaine Semaines; Numeros Attendu; };
    // Week 2 keeps the teacher {2} and the room {1, 2} but drops the class {3}. No kind, or no
    // week, selects nothing.
    const Cas cas[] = {
        {tous, DomainePlein, {prof, classe, salle}}, // never the relation without weeks
        {tous, SemainesRelation({2}), {prof, salle}},
        {{TypeGenreRessource::Salle}, DomainePlein, {salle}},
        {{}, DomainePlein, {}},
        {tous, DomaineVide, {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(FRelations.ListeRelationsDuCours(FCours1, c.Genres, c.Semaines), c.Attendu)
            << c.Semaines.EnChaine().toStdString();
    // An unknown course gives an empty list, not an exception.
    EXPECT_TRUE(FRelations.ListeRelationsDuCours(99, tous, DomainePlein).empty());
}

TEST_F(RelationsCours, RelationsEtCoursDUneRessource)
{
    // Course 2 is attached before course 1, yet r1 comes first below, as the order follows the
    // course number.
    const uint32_t r2 = Relation(FCours2, FProf, SemainesRelation({5}));
    const uint32_t r1 = Relation(FCours1, FProf, SemainesRelation({1}));
    const uint32_t vide = Relation(FCours1, FProf, DomaineVide);
    Relation(FPere, FProf, SemainesRelation({1}));
    const uint32_t pere = FRelations.NumerosArticlesDeCoursEtRessource(FPere, FProf).front();

    // The plain lookup keeps the relation without weeks; the next line, filtered on the full year,
    // loses it.
    EXPECT_EQ(FRelations.NumerosArticlesDeRessourceNumero(FProf), (Numeros{r1, vide, r2, pere}));
    EXPECT_EQ(FRelations.ListeRelationsDeRessource(FProf), (Numeros{r1, r2, pere}));
    // One common week is enough: {5} meets {5, 6}.
    EXPECT_EQ(FRelations.ListeRelationsDeRessource(FProf, SemainesRelation({5, 6})), Numeros{r2});
    EXPECT_TRUE(FRelations.ListeRelationsDeRessource(FProf, DomaineVide).empty());
    // Once per relation, parent courses left out, whatever the weeks.
    EXPECT_EQ(FRelations.ListeCoursDeRessource(FProf), (Numeros{FCours1, FCours1, FCours2}));
    // The room has no relation yet; further down it has one, with the parent course, and the list
    // is still empty.
    EXPECT_TRUE(FRelations.ListeCoursDeRessource(FSalle).empty());

    // A resource attached only to a parent course attends no course.
    Relation(FPere, FSalle, SemainesRelation({1}));
    EXPECT_TRUE(FRelations.ListeCoursDeRessource(FSalle).empty());
}

TEST_F(RelationsCours, SemainesDUneRessourceDansUnCours)
{
    // Without a relation both answers are empty, and neither call throws.
    EXPECT_TRUE(FRelations.GetDomaineDeCoursEtRessource(FCours1, FProf).EstVide());
    EXPECT_TRUE(FRelations.GetRelationDomaineDeCoursEtRessource(FCours1, FProf).empty());

    const uint32_t a = Relation(FCours1, FProf, SemainesRelation({2, 5}));
    const uint32_t b = Relation(FCours1, FProf, SemainesRelation({1, 2}));
    const uint32_t c = Relation(FCours1, FProf, DomaineVide);
    // Week 9 belongs to course 2 and must stay out of the union.
    Relation(FCours2, FProf, SemainesRelation({9}));
    // Week 2 is in both relations and counts once; c adds nothing.
    EXPECT_EQ(FRelations.GetDomaineDeCoursEtRessource(FCours1, FProf), SemainesRelation({1, 2, 5}));
    const TypeCardinalDomaineDynArray detail = FRelations.GetRelationDomaineDeCoursEtRessource(FCours1, FProf);
    // The detail does keep c, with its empty set.
    const TypeCardinalDomaineDynArray attendu{{a, SemainesRelation({2, 5})}, {b, SemainesRelation({1, 2})},
                                               {c, DomaineVide}};
    EXPECT_EQ(detail, attendu);
}

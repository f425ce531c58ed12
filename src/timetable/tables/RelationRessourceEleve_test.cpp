/*
 * Runs the table of student periods through its insertions and queries, on two students and four
 * resources of different kinds. Each test gets a fresh fixture, and Sejour writes one period at a
 * time through CreerCS, so reference checks apply to each insertion. The tests then ask by pair,
 * by kind and by date, and compare the article numbers, resource numbers or dates that come back.
 * Expected lists rely on record numbers growing in the order of creation.
 */
#include "timetable/tables/RelationRessourceEleve.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/eleves/Module.h"
#include "domain/testing/ElevesEssai.h"
#include "domain/testing/RessourcesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

class SejoursEleves : public ::testing::Test
{
protected:
    // The references are declared before the first insertion; without them the refusals expected
    // in NouvelArticleEtReferences would have nothing to check against.
    void SetUp() override
    {
        InitialiserModule_domain_eleves();
        NumeroterIdents(Sejours);
        Sejours.InitialiserReferencement();
        Eleve = E.Eleve(QStringLiteral("Martin"), QStringLiteral("Léa"));
        Autre = E.Eleve(QStringLiteral("Durand"), QStringLiteral("Tom"));
        // The order of these four creations matters: the ascending lists expected later are
        // written as Classe, Td, Option, Groupe.
        Classe = R.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        Td = R.Ressource(TypeGenreRessource::TD, QStringLiteral("6A-TD1"));
        Option = R.Ressource(TypeGenreRessource::Option, QStringLiteral("Latin"));
        Groupe = R.Ressource(TypeGenreRessource::Groupe, QStringLiteral("G1"));
    }

    // Creates one period and returns its article number. A date left at 0 leaves that side of the
    // period open. A refused reference comes out as an exception, which the tests catch with
    // EXPECT_THROW.
    uint32_t Sejour(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime AEntree = 0,
                    TDateTime ASortie = 0)
    {
        TypeRelationRessourceEleve r;
        Sejours.InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DateEntree = AEntree;
        r.DateSortie = ASortie;
        return Sejours.CreerCS(r);
    }

    // E and R stay declared before Sejours, which receives raw pointers to their tables: members
    // are built in this order and destroyed in reverse, so the tables outlive their user.
    TTablesElevesEssai E;
    TTablesRessourcesEssai R;
    TXiRelationRessourceEleve Sejours{E.Eleves.get(), R.Ressources.get()};
    uint32_t Eleve = 0, Autre = 0, Classe = 0, Td = 0, Option = 0, Groupe = 0;
};

TDateTime Jour(int AAnnee, int AMois, int AJour)
{
    return EncodeDate(AAnnee, AMois, AJour);
}

} // namespace

TEST_F(SejoursEleves, NouvelArticleEtReferences)
{
    TypeRelationRessourceEleve r;
    Sejours.InitialiserArticle(r);
    // The record itself starts as Professeur, so reading Classe here proves that
    // InitialiserArticle set the kind.
    EXPECT_EQ(r.GenreRessource, TypeGenreRessource::Classe);
    EXPECT_THROW(Sejour(0, TypeGenreRessource::Classe, Classe), EExceptionReferencementInvalide);
    EXPECT_THROW(Sejour(Eleve, TypeGenreRessource::Classe, 0), EExceptionReferencementInvalide);
    // No student has the number 99: a non-zero number must also match an existing record.
    EXPECT_THROW(Sejour(99, TypeGenreRessource::Classe, Classe), EExceptionReferencementInvalide);
    // The three refused creations leave no article behind.
    EXPECT_EQ(Sejours.NombreArticles(), 0u);
}

TEST_F(SejoursEleves, SansSejourToutEstVide)
{
    EXPECT_TRUE(Sejours.NumerosRessourcesDEleveNumero(Eleve).empty());
    EXPECT_TRUE(Sejours.NumerosArticlesClassesTdsEtOptionsDEleveNumero(Eleve).empty());
    EXPECT_EQ(Sejours.NombreClassesDeLEleve(Eleve), 0u);
    // 0 is also the answer for a student whose period has no end, so this value alone does not
    // tell "never enrolled" from "still enrolled".
    EXPECT_EQ(double(Sejours.DerniereDateSortieEtudiantDansLaPromo(Eleve, Classe)), 0.0);
    EXPECT_EQ(double(Sejours.DateEntreeEtudiantDansLaPromo(Eleve, Classe, Jour(2026, 1, 1))), 0.0);
    EXPECT_EQ(Sejours.NumeroArticleApresLaDate(Eleve, Classe, 0), 0u);
    EXPECT_TRUE(Sejours.NumerosElevesDeRessourceNumero(Classe).empty());
}

TEST_F(SejoursEleves, ClassesTdsOptionsEtEleves)
{
    using G = TypeGenreRessource;
    // Two successive periods of one class, so that counting articles (2) and counting distinct
    // classes (1) give different results.
    Sejour(Eleve, G::Classe, Classe, Jour(2025, 9, 1), Jour(2025, 12, 31));
    Sejour(Eleve, G::Classe, Classe, Jour(2026, 3, 1));
    // The option is entered before the TD although its number is higher; the expected lists
    // therefore show sorting by resource number, not by order of entry.
    Sejour(Eleve, G::Option, Option);
    Sejour(Eleve, G::TD, Td);
    Sejour(Eleve, G::Groupe, Groupe);
    Sejour(Autre, G::Classe, Classe);

    using V = std::vector<uint32_t>;
    EXPECT_EQ(Sejours.NombreClassesDeLEleve(Eleve), 1u) << "two periods, one class";
    EXPECT_TRUE(Sejours.ListeClassesDeLEleve(Eleve).Contient(Classe));
    EXPECT_EQ(Sejours.NombreTDsDeLEleve(Eleve), 1u);
    EXPECT_EQ(Sejours.NombreOptionsDeLEleve(Eleve), 1u);
    EXPECT_TRUE(Sejours.ListeOptionsDeLEleve(Eleve).Contient(Option));
    // Never a group among the classes, TDs and options.
    EXPECT_EQ(Sejours.NumerosArticlesClassesTdsEtOptionsDEleveNumero(Eleve), (V{Classe, Td, Option}));
    EXPECT_EQ(Sejours.NumerosRessourcesDEleveNumero(Eleve), (V{Classe, Td, Option, Groupe}));
    EXPECT_EQ(Sejours.NumerosElevesDeRessourceNumero(Classe), (V{Eleve, Autre}));
    // Here the periods themselves are returned, so the class counts twice.
    EXPECT_EQ(Sejours.NumerosArticlesDEleveEtRessourceNumero(Eleve, Classe).size(), 2u);
}

TEST_F(SejoursEleves, DatesDEntreeEtDeSortie)
{
    using G = TypeGenreRessource;
    // The two periods leave a gap from 1 January to 28 February 2026, and the second has no exit
    // date.
    const uint32_t premier = Sejour(Eleve, G::Classe, Classe, Jour(2025, 9, 1), Jour(2025, 12, 31));
    const uint32_t second = Sejour(Eleve, G::Classe, Classe, Jour(2026, 3, 1));

    // Bounds are inclusive.
    EXPECT_EQ(Sejours.NumeroArticleDEleveRessourceEtDateChangement(Eleve, Classe, Jour(2025, 12, 31)), premier);
    EXPECT_EQ(Sejours.NumeroArticleDEleveRessourceEtDateChangement(Eleve, Classe, Jour(2025, 9, 1)), premier);
    // 15 January falls in the gap: the first period ended on 31 December and the second starts on
    // 1 March.
    EXPECT_EQ(Sejours.NumeroArticleDEleveRessourceEtDateChangement(Eleve, Classe, Jour(2026, 1, 15)), 0u);
    EXPECT_EQ(Sejours.NumeroArticleDEleveRessourceEtDateChangement(Eleve, Classe, Jour(2026, 3, 1)), second);
    // With an exit date of 0 the second period covers any day from 1 March on, hence 1 May.
    EXPECT_EQ(double(Sejours.DateEntreeEtudiantDansLaPromo(Eleve, Classe, Jour(2026, 5, 1))), double(Jour(2026, 3, 1)));
    EXPECT_EQ(double(Sejours.DateSortieEtudiantDansLaPromo(Eleve, Classe, Jour(2025, 10, 1))),
              double(Jour(2025, 12, 31)));
    EXPECT_EQ(double(Sejours.DerniereDateEntreeEtudiantDansLaPromo(Eleve, Classe)), double(Jour(2026, 3, 1)));
    // The comparison is strict: the first period starts on the very date given and is skipped,
    // which leaves the second. From date 0 both qualify and the soonest wins.
    EXPECT_EQ(Sejours.NumeroArticleApresLaDate(Eleve, Classe, Jour(2025, 9, 1)), second);
    EXPECT_EQ(Sejours.NumeroArticleApresLaDate(Eleve, Classe, 0), premier);

    // The current period has no end: the student is still enrolled, not gone since December.
    EXPECT_EQ(double(Sejours.DerniereDateSortieEtudiantDansLaPromo(Eleve, Classe)), 0.0);
    // r is a local copy, so the new exit date reaches the table only through ModifierCS. Once both
    // periods are closed, the later of 31 December 2025 and 30 June 2026 is returned.
    TypeRelationRessourceEleve r = Sejours.Get(second);
    r.DateSortie = Jour(2026, 6, 30);
    Sejours.ModifierCS(second, r);
    EXPECT_EQ(double(Sejours.DerniereDateSortieEtudiantDansLaPromo(Eleve, Classe)), double(Jour(2026, 6, 30)));
}

TEST_F(SejoursEleves, RessourcesSelonLesDates)
{
    using G = TypeGenreRessource;
    // One period, then the two questions asked about it with the answer expected for each. A date
    // of 0 is an open bound, in the period as in the interval.
    struct Cas
    {
        const char* Nom;
        TDateTime Entree, Sortie;   // of the period
        TDateTime DebutI, FinI;     // of the interval asked
        bool GardeeEntre;
        TDateTime Apres;            // date asked after
        bool GardeeApres;
    };
    // The two questions differ at the edges. A period ending on 31 December meets an interval that
    // starts that day, but is not kept "after" 31 December. One begun in September 2025 and still
    // open meets the interval from January 2026, yet is not "after" 1 January because it started
    // earlier. A period with no entry date is kept by both.
    const Cas cas[] = {
        {"ouverte des deux côtés", 0, 0, Jour(2026, 1, 1), Jour(2026, 6, 30), true, Jour(2026, 1, 1), true},
        {"finie avant l'intervalle", Jour(2025, 9, 1), Jour(2025, 12, 31), Jour(2026, 1, 1), Jour(2026, 6, 30), false,
         Jour(2026, 1, 1), false},
        {"finie le premier jour", Jour(2025, 9, 1), Jour(2025, 12, 31), Jour(2025, 12, 31), Jour(2026, 6, 30), true,
         Jour(2025, 12, 31), false},
        {"commencée avant, toujours en cours", Jour(2025, 9, 1), 0, Jour(2026, 1, 1), 0, true, Jour(2026, 1, 1), false},
        {"commence le jour même", Jour(2026, 1, 1), 0, Jour(2025, 9, 1), Jour(2026, 1, 1), true, Jour(2026, 1, 1), true},
        {"commence après l'intervalle", Jour(2026, 9, 1), 0, Jour(2026, 1, 1), Jour(2026, 6, 30), false,
         Jour(2026, 1, 1), true},
    };
    for (const Cas& c : cas) {
        // Each case needs an empty table: a period left by the previous one could make the result
        // non-empty and hide a wrong answer.
        Sejours.Vider();
        Sejour(Eleve, G::Classe, Classe, c.Entree, c.Sortie);
        EXPECT_EQ(!Sejours.NumerosRessourcesEntreLesDates(Eleve, c.DebutI, c.FinI).empty(), c.GardeeEntre) << c.Nom;
        EXPECT_EQ(!Sejours.NumerosRessourcesApresLaDate(Eleve, c.Apres).empty(), c.GardeeApres) << c.Nom;
    }
}

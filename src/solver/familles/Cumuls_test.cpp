/*
 * Pins down how counters add, merge and copy weekly values, and when they give up their resource.
 * The first two tests drive a bare TCumul and therefore set FRessource by hand; the last goes
 * through TCumulParPlace, which creates its counters and gives them the resource itself. The
 * resources are declared before the counters in each test because the counters keep plain pointers
 * to them.
 */
#include "solver/familles/Cumuls.h"

#include "business/testing/BaseEssaiRelations.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseEssaiVide;

TypeDomaine SemCumul(uint32_t ADebut, uint32_t AFin)
{
    return TBaseEssaiVide::Semaines(ADebut, AFin);
}

// A class and one of its parts, as cousin resources, and a part as the watched resource.
struct TRessourcesCumulEssai
{
    TRessourceOV Classe, Partie, Autre;
    TRessourceEvalueeOV Surveillee;

    TRessourcesCumulEssai()
    {
        // One description is reused for the four resources, with only its kind changed before each
        // call.
        TypeRessource r;
        r.Genre = TypeGenreRessource::Classe;
        Classe.Initialiser(1, r);
        r.Genre = TypeGenreRessource::TD;
        Partie.Initialiser(2, r);
        r.Genre = TypeGenreRessource::Professeur;
        Autre.Initialiser(3, r);
        r.Genre = TypeGenreRessource::TD;
        TRessourceOV surveillee;
        surveillee.Initialiser(4, r);
        Surveillee.Initialiser(surveillee, {}, DomainePlein);
    }
};

TEST(Cumul, IncrementsEtRessourcesCouvrantes)
{
    TRessourcesCumulEssai r;
    struct Cas
    {
        const char* Nom;
        std::vector<TRessourceCousine*> Cousines;
        // Whether FRessource must survive the additions of the case.
        bool RessourceGardee;
    };
    const Cas cas[] = {
        {"la classe couvre sa partie", {&r.Classe, &r.Classe}, true},
        {"deux fois le meme cousin partiel", {&r.Partie, &r.Partie}, true},
        {"deux cousins partiels differents", {&r.Partie, &r.Autre}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new counter for each case, since a resource once cleared is not restored by later
        // additions.
        TCumul cumul;
        cumul.FRessource = &r.Surveillee;
        for (TRessourceCousine* q : c.Cousines)
            cumul.Incrementer(q, SemCumul(1, 3), 2);
        EXPECT_EQ(cumul.FRessource != nullptr, c.RessourceGardee);
        EXPECT_EQ(cumul.Homogene(), c.RessourceGardee);
        EXPECT_EQ(cumul.NbElems, 2);
        // Weeks 1 to 3 receive 2 twice, hence 4. Losing the resource changes neither the counts
        // nor NbElems.
        EXPECT_EQ(cumul.CumulMax, 4);
    }
    TCumul cumul;
    cumul.Incrementer(&r.Autre, SemCumul(1, 3), 0);
    cumul.Incrementer(&r.Autre, DomaineVide, 5);
    EXPECT_EQ(cumul.NbElems, 0);
    EXPECT_TRUE(cumul.Domaine.EstVide());
    // After these two additions weeks 2 and 3 hold 3, week 4 holds 3 + 1 = 4 and week 5 holds 1,
    // so only week 4 is above 3.
    cumul.Incrementer(&r.Autre, SemCumul(2, 4), 3);
    cumul.Incrementer(&r.Autre, SemCumul(4, 5), 1);
    EXPECT_EQ(cumul.DomaineDepassantSeuil(3, DomainePlein), SemCumul(4, 4));
    // Week 1 is asked for but never received anything, so only week 2 comes back.
    EXPECT_EQ(cumul.DomaineDepassantSeuil(0, SemCumul(1, 2)), SemCumul(2, 2));
}

TEST(Cumul, DisjonctionEtCopie)
{
    TRessourcesCumulEssai r;
    TCumul cumul;
    cumul.FRessource = &r.Surveillee;
    // A zero mask returns before the cousin is looked at, so the resource survives here although
    // Autre does not cover it; the next call clears it.
    cumul.Disjonction(&r.Autre, SemCumul(1, 2), 0);
    EXPECT_EQ(cumul.NbElems, 0);
    EXPECT_EQ(cumul.CumulMax, 0);
    ASSERT_NE(cumul.FRessource, nullptr);
    cumul.Disjonction(&r.Autre, SemCumul(1, 2), 0b101);
    cumul.Disjonction(&r.Autre, SemCumul(2, 3), 0b010);
    EXPECT_EQ(cumul.CumulMax, 2147483647);
    EXPECT_EQ(cumul.Semaine(1), 0b101);
    // Week 2 is the only one reached by both masks: 101 and 010 merge into 111.
    EXPECT_EQ(cumul.Semaine(2), 0b111);
    EXPECT_EQ(cumul.Semaine(3), 0b010);
    EXPECT_EQ(cumul.FRessource, nullptr);

    TCumul copie;
    copie.SetCumul(cumul);
    EXPECT_EQ(copie.CumulParSemaine, cumul.CumulParSemaine);
    EXPECT_EQ(copie.NbElems, 2);
    TypeIntegerParSemaine ajout{};
    ajout[4] = 7; // week 5
    // A null cousin is acceptable here because the copied FRessource is already null, so the cover
    // test is not reached.
    copie.Cumuler(nullptr, ajout, SemCumul(1, 4));
    EXPECT_EQ(copie.NbElems, 2); // nothing within the weeks given
    copie.Cumuler(nullptr, ajout, DomainePlein);
    EXPECT_EQ(copie.NbElems, 3);
    EXPECT_EQ(copie.Semaine(5), 7);
    // Weeks 1 to 3 come from the copied masks and week 5 from the addition; week 4 had the value 0
    // and stays out.
    EXPECT_EQ(copie.Domaine, TBaseEssaiVide::SemainesDe({1, 2, 3, 5}));
}

TEST(CumulParPlace, CompteursCreesAuPremierAjoutDansLaGrille)
{
    TRessourcesCumulEssai r;
    TypeGrille g;
    // Days 1 and 2, places 2 to 5: a grid that does not start at (0, 0), so positions must
    // subtract the first corner.
    g.Init(TypeCoordGrille::Creer(1, 2), TypeCoordGrille::Creer(2, 5));
    TCumulParPlace cumuls(g, &r.Surveillee);
    EXPECT_TRUE(cumuls.EstVide());
    TCousinageOV cousin;
    cousin.RessourceCousine = &r.Classe;
    cousin.NumeroCousin = 42;
    // One day before the grid, then one place past its end: a refused update must not create a
    // counter, so EstVide stays true.
    cumuls.IncrementerCumul(TypeCoordGrille::Creer(0, 2), cousin, SemCumul(1, 1), 1);
    cumuls.IncrementerCumul(TypeCoordGrille::Creer(1, 6), cousin, SemCumul(1, 1), 1);
    EXPECT_TRUE(cumuls.EstVide());
    cumuls.IncrementerCumul(TypeCoordGrille::Creer(2, 5), cousin, SemCumul(1, 1), 2);
    cumuls.IncrementerCumul(TypeCoordGrille::Creer(2, 5), cousin, SemCumul(1, 2), 3);
    EXPECT_FALSE(cumuls.EstVide());
    const TCumul* c = cumuls.GetCumul(TypeCoordGrille::Creer(2, 5));
    ASSERT_NE(c, nullptr);
    // Week 1 gets 2 + 3 = 5, while week 2 only gets the second addition.
    EXPECT_EQ(c->Semaine(1), 5);
    EXPECT_EQ(c->FRessource, &r.Surveillee);
    ASSERT_NE(c->RefPremierDetail, nullptr);
    EXPECT_EQ(c->RefPremierDetail->Contrib, 3); // newest first
    EXPECT_EQ(c->RefPremierDetail->DetailSuivant->Contrib, 2);
    // Null has two causes: a place of the grid that was never fed, and a coordinate outside it.
    EXPECT_EQ(cumuls.GetCumul(TypeCoordGrille::Creer(1, 2)), nullptr);
    EXPECT_EQ(cumuls.GetCumul(TypeCoordGrille::Creer(9, 9)), nullptr);

    // A table may have no resource; its counters then start with a null FRessource, which the
    // updates test before use.
    Possede<TCumulParPlace> sans = TCumulParPlace::CreateSansDetails(g, nullptr);
    sans->DisjonctionCumul(TypeCoordGrille::Creer(1, 2), cousin, SemCumul(3, 3), 4);
    EXPECT_EQ(sans->GetCumul(TypeCoordGrille::Creer(1, 2))->RefPremierDetail, nullptr);
}

} // namespace
} // namespace orv

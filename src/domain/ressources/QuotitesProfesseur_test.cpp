/*
 * Checks the array of weekly values by itself, then the preparation and storage of teachers'
 * quotas. The fixture supplies configuration, statuses and resources, and its helpers create the
 * statuses and teachers a test needs. The tests prepare an article with the special mode off or
 * on, and compare the spread week by week or by its sum. The last test stores the article to check
 * the rules on its teacher.
 */
#include "domain/ressources/QuotitesProfesseur.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/RessourcesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// Both ends belong to the set: 1 to 41 makes 41 weeks, the divisor the expected quotas rely on.
TypeDomaine SemainesDe(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// The weeks of ASemaines hold AValeur, every other week 0.
void VerifierRepartition(const TypeFixedArrayOfValeurHebdomadaire& AQuotites, int32_t AValeur,
                         const TypeDomaine& ASemaines)
{
    for (uint8_t s = 1; s <= 52; ++s) {
        TypeDomaine semaine;
        semaine.Ajouter(s);
        // Membership is tested by intersecting with a set holding just this week.
        const bool dedans = !TypeDomaine::Intersection(ASemaines, semaine).EstVide();
        // The cast makes a failure message print the week as a number; a uint8_t would be written
        // as a character.
        EXPECT_EQ(AQuotites.GetValeur(s), dedans ? AValeur : 0) << "week " << int(s);
    }
}

class QuotitesProfesseurs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NumeroterIdents(FQuotites);
        FQuotites.InitialiserReferencement();
    }

    // Creates a status and returns its number. ADefaut marks it as the one used for teachers
    // without a readable status.
    uint32_t Statut(const char* ANom, int32_t AQuotite, const TypeDomaine& ASemaines, bool ADefaut)
    {
        TypeStatutProfesseur s;
        T.Statuts.InitialiserArticle(s);
        s.Nom = TypeChaineCourte<30>(QString::fromUtf8(ANom));
        s.Quotite = AQuotite;
        s.DomaineApplication = ASemaines;
        s.Defaut = ADefaut;
        return T.Statuts.CreerCS(s);
    }
    // AStatut defaults to 0, a teacher without a status.
    uint32_t Professeur(int32_t AQuotiteService, uint32_t AStatut = 0)
    {
        TypeRessource r;
        T.Ressources->InitialiserRessource(r, TypeGenreRessource::Professeur);
        // The name takes in the current number of articles, so teachers created one after another
        // get different names.
        r.Nom = QStringLiteral("Prof%1").arg(T.Ressources->NombreArticles());
        r.QuotiteService = AQuotiteService;
        r.NumeroStatut = AStatut;
        return T.Ressources->CreerCS(r);
    }

    TTablesRessourcesEssai T;
    // Takes its pointers from T, which must therefore be declared first.
    TXiQuotitesProfesseur FQuotites{T.Configuration.get(), T.ParametresStatuts.get(), T.Ressources.get(), &T.Statuts};
};

} // namespace

TEST(ValeursHebdomadaires, OperationsSurDomaine)
{
    TypeFixedArrayOfValeurHebdomadaire a;
    EXPECT_EQ(a.Minimum(), 0);
    EXPECT_EQ(a.SommeSurDomaine(DomainePlein), 0);
    EXPECT_TRUE(a.DomaineValeursPositives(DomainePlein).EstVide());

    a.Initialiser(100, SemainesDe(1, 4));
    a.SetValeur(52, -7);
    // Writes outside 1 to 52 must be ignored, and reads there give 0. The sums below would also
    // show a stray 999.
    a.SetValeur(0, 999);  // no week 0
    a.SetValeur(53, 999); // nor 53
    EXPECT_EQ(a.GetValeur(0), 0);
    EXPECT_EQ(a.GetValeur(53), 0);
    EXPECT_EQ(a.GetValeur(52), -7);
    EXPECT_EQ(a.Minimum(), -7);
    // Four weeks of 100 and one of -7 make 393; weeks 3 to 10 hold just two of the hundreds.
    EXPECT_EQ(a.SommeSurDomaine(DomainePlein), 393);
    EXPECT_EQ(a.SommeSurDomaine(SemainesDe(3, 10)), 200);
    EXPECT_EQ(a.SommeSurDomaine(DomaineVide), 0);
    // Week 52 lies in the domain but holds -7, so it is left out, as are the weeks at 0.
    EXPECT_EQ(a.DomaineValeursPositives(SemainesDe(2, 52)), SemainesDe(2, 4));

    TypeFixedArrayOfValeurHebdomadaire b;
    b.Initialiser(5, DomainePlein);
    // Week 4 becomes 5 + 100 and week 5 becomes 5 + 0. Week 52 is outside the domain, so the -7
    // does not reach it.
    b.AjouterSurDomaine(a, SemainesDe(4, 5));
    EXPECT_EQ(b.GetValeur(3), 5) << "weeks outside the domain unchanged";
    EXPECT_EQ(b.GetValeur(4), 105);
    EXPECT_EQ(b.GetValeur(5), 5);
    EXPECT_EQ(b.GetValeur(52), 5);

    TypeFixedArrayOfValeurHebdomadaire c;
    c.Copier(a);
    EXPECT_EQ(c, a);
    c.Vider();
    EXPECT_EQ(c, TypeFixedArrayOfValeurHebdomadaire());
}

TEST_F(QuotitesProfesseurs, HorsModeCFA)
{
    const uint32_t prof = Professeur(182000);
    TypeQuotitesProfesseur q;
    ASSERT_TRUE(FQuotites.InitialiserPourProfesseur(prof, q));
    EXPECT_EQ(q.NumeroProfesseur, prof);
    VerifierRepartition(q.Quotites, 3500, DomainePlein);

    // The same q still holds 3500 a week from the check above, so the zeros expected here also
    // prove the reset.
    for (uint32_t illisible : {0u, 99u}) {
        ASSERT_TRUE(FQuotites.InitialiserPourProfesseur(illisible, q));
        EXPECT_EQ(q.NumeroProfesseur, illisible);
        EXPECT_EQ(q.Quotites, TypeFixedArrayOfValeurHebdomadaire());
    }
}

TEST_F(QuotitesProfesseurs, ModeCFASelonLeStatut)
{
    T.Configuration->FActivationCFA = true;
    const uint32_t defaut = Statut("PEG", 143500, SemainesDe(1, 41), true);
    const uint32_t court = Statut("Court", 0, SemainesDe(5, 14), false);

    TypeQuotitesProfesseur q;
    // Teacher 0 falls back on the default status: 143500 over 41 weeks is 3500.
    ASSERT_TRUE(FQuotites.InitialiserPourProfesseur(0, q));
    VerifierRepartition(q.Quotites, 3500, SemainesDe(1, 41));

    // The teacher's own status and service, whatever the default status says.
    const uint32_t prof = Professeur(35000, court);
    ASSERT_TRUE(FQuotites.InitialiserPourProfesseur(prof, q));
    VerifierRepartition(q.Quotites, 3500, SemainesDe(5, 14));

    // The remainder is dropped.
    const uint32_t reste = Professeur(100000, defaut);
    ASSERT_TRUE(FQuotites.InitialiserPourProfesseur(reste, q));
    // 100000 over 41 is 2439 with 1 left over, and 41 times 2439 is 99999.
    EXPECT_EQ(q.Quotites.GetValeur(41), 2439);
    EXPECT_EQ(q.Quotites.SommeSurDomaine(DomainePlein), 99999);

    // A teacher without a readable status takes the default status's amount and weeks.
    const uint32_t sansStatut = Professeur(50000, 0);
    ASSERT_TRUE(FQuotites.InitialiserPourProfesseur(sansStatut, q));
    VerifierRepartition(q.Quotites, 3500, SemainesDe(1, 41));
}

TEST_F(QuotitesProfesseurs, ModeCFASansSemaineRienNEstReparti)
{
    T.Configuration->FActivationCFA = true;
    TypeQuotitesProfesseur q;
    // Filled with 1 beforehand, so that the comparison with an empty array shows the values were
    // cleared.
    q.Quotites.Initialiser(1, DomainePlein);
    // No status at all.
    EXPECT_FALSE(FQuotites.InitialiserPourProfesseur(0, q));
    EXPECT_EQ(q.Quotites, TypeFixedArrayOfValeurHebdomadaire());

    // A status without weeks of application.
    const uint32_t vide = Statut("Vide", 143500, DomaineVide, false);
    const uint32_t prof = Professeur(35000, vide);
    q.Quotites.Initialiser(1, DomainePlein);
    EXPECT_FALSE(FQuotites.InitialiserPourProfesseur(prof, q));
    // The teacher's number is set even when the answer is false.
    EXPECT_EQ(q.NumeroProfesseur, prof);
    EXPECT_EQ(q.Quotites, TypeFixedArrayOfValeurHebdomadaire());
}

TEST_F(QuotitesProfesseurs, UnArticleParProfesseur)
{
    const uint32_t prof = Professeur(52000);
    TypeQuotitesProfesseur q;
    ASSERT_TRUE(FQuotites.InitialiserPourProfesseur(prof, q));
    const uint32_t article = FQuotites.CreerCS(q);
    EXPECT_EQ(FQuotites.NumeroArticleDeProfesseurNumero(prof), article);
    EXPECT_EQ(FQuotites.NumerosArticlesDeProfesseurNumero(prof), std::vector<uint32_t>{article});
    EXPECT_EQ(FQuotites.NumeroArticleDeProfesseurNumero(99), 0u);
    EXPECT_TRUE(FQuotites.NumerosArticlesDeProfesseurNumero(99).empty());
    // q still names the same teacher, whose key is already taken in the unique index.
    EXPECT_THROW(FQuotites.CreerCS(q), Exception) << "one article per teacher";

    // Preparing an article for teacher 0 succeeds with the mode off; storing it is what fails,
    // because the reference may not be 0.
    ASSERT_TRUE(FQuotites.InitialiserPourProfesseur(0, q));
    EXPECT_THROW(FQuotites.CreerCS(q), EExceptionReferencementInvalide);
}

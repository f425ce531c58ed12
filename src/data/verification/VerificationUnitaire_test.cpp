/*
 * Checks the wording of errors, the test and correct loop, and the correctors against a small base
 * of courses and subjects. Most tests bind a trial verification to the course table, run one
 * article and compare the journal of calls with the accumulated text. The journal holds T or C
 * followed by the article number, for a test or a correction. The fixture is built anew for each
 * test, so deletions and broken references do not carry over.
 */
#include "data/verification/VerificationUnitaire.h"

#include "data/testing/VerificationEssai.h"

#include "platform/rtl/Possede.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace test;

// Neighbouring options are joined as first..last, while a gap gives a comma. Correction and
// message are not neighbours, so they stay separate; adding the stop option between them and the
// manual one after them makes a single run. The manual option is written Inconnu.
TEST(OptionsVerification, TexteDesEnsemblesDOptions)
{
    using O = TypeOptionVerification;
    const struct
    {
        TypeOptionsVerification Options;
        const char* Attendu;
    } cas[] = {
        {{}, "[]"},
        {{O::OV_ArretSurErreur}, "[OV_ArretSurErreur]"},
        {{O::OV_AvecCorrection, O::OV_AvecMessage}, "[OV_AvecCorrection,OV_AvecMessage]"},
        {{O::OV_AvecCorrection, O::OV_ArretSurErreur}, "[OV_AvecCorrection..OV_ArretSurErreur]"},
        {{O::OV_AvecCorrection, O::OV_AvecMessage, O::OV_InvocationManuelle}, "[OV_AvecCorrection,OV_AvecMessage..Inconnu]"},
        {{O::OV_AvecCorrection, O::OV_ArretSurErreur, O::OV_AvecMessage, O::OV_InvocationManuelle},
         "[OV_AvecCorrection..Inconnu]"},
        {{O::OV_InvocationManuelle}, "[Inconnu]"},
    };
    // The expected text is also streamed so that a failure shows which row of the table broke.
    for (const auto& c : cas)
        EXPECT_EQ(TChaineVerification::StrOptionsVerification(c.Options), QString::fromUtf8(c.Attendu)) << c.Attendu;
}

// A new options object has its stop flag down and holds exactly the options given. The article
// options also begin with no correction counted and a new test allowed, the state
// VerifierLArticleNumero restores for each article.
TEST(OptionsVerification, UnObjetDOptionsCommenceSansArret)
{
    const IPtr<IOptionsVerification> o = CreerOptionsVerification({TypeOptionVerification::OV_AvecMessage});
    EXPECT_FALSE(o->GetStopperVerifications());
    EXPECT_TRUE(o->OptionsVerification().Contient(TypeOptionVerification::OV_AvecMessage));
    EXPECT_FALSE(o->OptionsVerification().Contient(TypeOptionVerification::OV_AvecCorrection));
    o->SetStopperVerifications(true);
    EXPECT_TRUE(o->GetStopperVerifications());

    const IPtr<TOptionsVerificationArticle> a(CreerPartage<TOptionsVerificationArticle>(TypeOptionsVerification{}));
    EXPECT_EQ(a->NumeroCorrection, 0);
    EXPECT_TRUE(a->VerifierCorrection);
    EXPECT_TRUE(a->VerifierArticleSuivant);
}

class VerificationUnitaire : public ::testing::Test
{
protected:
    // Gives courses 1 to 3, the article numbers used by the loop tests below.
    Possede<TBaseEssai> FBase = BaseAvecCours(3);
    // Filled by a trial verification that receives its address; a test passing nullptr keeps no
    // journal.
    QStringList FJournal;

    IPtr<TOptionsVerificationArticle> Options(TypeOptionsVerification AOptions)
    {
        return IPtr<TOptionsVerificationArticle>(CreerPartage<TOptionsVerificationArticle>(AOptions));
    }
    template <class V>
    V& Initialisee(V& AVerification)
    {
        // Binds to the course table; a test about subjects calls Init itself.
        AVerification.Init(FBase.get(), FBase->LesCours);
        return AVerification;
    }
};

TEST_F(VerificationUnitaire, ErreurStandardNommeLaTableEtLArticle)
{
    TVerificationArticleEssai parArticle(nullptr, nullptr);
    Initialisee(parArticle);
    EXPECT_EQ(parArticle.GenerationErreurStandard(QStringLiteral("Durée nulle"), 5)->GetStrMessage(),
              QStringLiteral("Durée nulle (Table TXiCoursTableEssai ArticleNumero 5)"));
    // The per-article override answers none for 0, whereas the table verification below words the
    // same number without an article.
    EXPECT_FALSE(parArticle.GenerationErreurStandard(QStringLiteral("Durée nulle"), 0));

    TVerificationTableEssai parTable(nullptr, nullptr);
    Initialisee(parTable);
    EXPECT_EQ(parTable.GenerationErreurStandard(QStringLiteral("Aucun cours"), 0)->GetStrMessage(),
              QStringLiteral("Aucun cours (Table TXiCoursTableEssai)"));
}

TEST_F(VerificationUnitaire, UneErreurEstChaineeAvecSesSousErreurs)
{
    QString texte;
    IPtr<IErreur> e = Erreur(QStringLiteral("premier"));
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, e);
    // The caller's reference is emptied by the call, which is why the second error uses its own
    // variable.
    EXPECT_FALSE(e);
    IPtr<IErreur> f = Erreur(QStringLiteral("second"));
    // The temporary reference ends with the statement, so the parent has to hold its own reference
    // for the detail to be read later.
    f->Add(Erreur(QStringLiteral("détail a")).get());
    f->Add(Erreur(QStringLiteral("détail b")).get());
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, f);
    // The first call meets an empty text and adds no leading break; the second starts with one,
    // then puts each detail on its own line.
    EXPECT_EQ(texte, QStringLiteral("premier\r\nsecond\r\ndétail a\r\ndétail b"));
}

TEST_F(VerificationUnitaire, UnArticleEstRetesteApresChaqueCorrection)
{
    // The rule keeps asking for a new test and is satisfied after three corrections.
    int corrections = 0;
    // The correction leaves VerifierCorrection true, so the loop goes on until the test passes.
    // The counter is captured by reference, which lets the correction change what the next test
    // answers.
    TVerificationArticleEssai v(
        &FJournal,
        [&](TVerificationArticleEssai& s, uint32_t n, TOptionsVerificationArticle*) {
            return corrections < 3 ? s.GenerationErreurStandard(QStringLiteral("faux"), n) : IPtr<IErreur>();
        },
        [&](TVerificationArticleEssai&, uint32_t, TOptionsVerificationArticle* o) {
            ++corrections;
            return Erreur(QStringLiteral("correction %1").arg(o->NumeroCorrection));
        });
    Initialisee(v);
    const auto o = Options({TypeOptionVerification::OV_AvecCorrection});
    QString texte;
    TVerificationArticles::VerifierLArticleNumero(&v, 2, o.get(), texte);
    // Four tests for three corrections: the last test passes and returns before the limit is
    // compared.
    EXPECT_EQ(FJournal, (QStringList{"T2", "C2", "T2", "C2", "T2", "C2", "T2"}));
    EXPECT_EQ(o->NumeroCorrection, 3);
    // The passing test adds nothing, so the text ends with the third correction, numbered from 1.
    EXPECT_EQ(texte, QStringLiteral("faux (Table TXiCoursTableEssai ArticleNumero 2)\r\ncorrection 1\r\n"
                                    "faux (Table TXiCoursTableEssai ArticleNumero 2)\r\ncorrection 2\r\n"
                                    "faux (Table TXiCoursTableEssai ArticleNumero 2)\r\ncorrection 3"));
}

TEST_F(VerificationUnitaire, UneCorrectionToujoursRefuseeSArreteALaBorne)
{
    // The correction never cures (its service refuses every time): three corrections, then the
    // failing test stays reported and the loop ends.
    TVerificationArticleEssai v(
        &FJournal,
        [](TVerificationArticleEssai& s, uint32_t n, TOptionsVerificationArticle*) {
            return s.GenerationErreurStandard(QStringLiteral("faux"), n);
        },
        [](TVerificationArticleEssai&, uint32_t, TOptionsVerificationArticle*) {
            return Erreur(QStringLiteral("refus"));
        });
    Initialisee(v);
    const auto o = Options({TypeOptionVerification::OV_AvecCorrection});
    QString texte;
    TVerificationArticles::VerifierLArticleNumero(&v, 2, o.get(), texte);
    // Same calls as when the third correction cures, but here the fourth test fails and meets a
    // count of 3.
    EXPECT_EQ(FJournal, (QStringList{"T2", "C2", "T2", "C2", "T2", "C2", "T2"}));
    EXPECT_EQ(o->NumeroCorrection, 3);
    // Set by the limit branch; a passing test would have left it true.
    EXPECT_FALSE(o->VerifierCorrection);
    EXPECT_TRUE(texte.endsWith(QStringLiteral("refus\r\nfaux (Table TXiCoursTableEssai ArticleNumero 2)")));
}

TEST_F(VerificationUnitaire, LaBoucleParArticleSelonLesOptions)
{
    const auto toujoursFaux = [](TVerificationArticleEssai& s, uint32_t n, TOptionsVerificationArticle*) {
        return s.GenerationErreurStandard(QStringLiteral("faux"), n);
    };
    using O = TypeOptionVerification;
    // Each row gives the options, the expected calls and whether the run must end stopped. The
    // last row asks for correction as well, to show that stopping on the first problem prevents
    // C1.
    const struct
    {
        const char* Nom;
        TypeOptionsVerification Options;
        QStringList Appels;
        bool Arret;
    } cas[] = {
        // The default correction asks for no second test.
        {"correction par defaut", {O::OV_AvecCorrection}, {"T1", "C1"}, false},
        {"sans correction", {O::OV_AvecMessage}, {"T1"}, false},
        {"arret sur erreur", {O::OV_AvecCorrection, O::OV_ArretSurErreur}, {"T1"}, true},
    };
    for (const auto& c : cas) {
        // The journal belongs to the fixture, so calls from the previous row must be removed.
        FJournal.clear();
        TVerificationArticleEssai v(&FJournal, toujoursFaux);
        Initialisee(v);
        // Fresh options for each row keep a stop raised by one from silencing the next.
        const auto o = Options(c.Options);
        QString texte;
        TVerificationArticles::VerifierLArticleNumero(&v, 1, o.get(), texte);
        EXPECT_EQ(FJournal, c.Appels) << c.Nom;
        EXPECT_EQ(o->GetStopperVerifications(), c.Arret) << c.Nom;
        EXPECT_TRUE(texte.startsWith(QStringLiteral("faux (Table TXiCoursTableEssai ArticleNumero 1)"))) << c.Nom;
    }
}

TEST_F(VerificationUnitaire, UneCorrectionQuiSupprimeLArticleFinitLaBoucle)
{
    TVerificationArticleEssai v(
        &FJournal,
        [](TVerificationArticleEssai& s, uint32_t n, TOptionsVerificationArticle*) {
            return s.GenerationErreurStandard(QStringLiteral("faux"), n);
        },
        [](TVerificationArticleEssai& s, uint32_t n, TOptionsVerificationArticle*) { return s.SuppressionArticle(n); });
    Initialisee(v);
    const auto o = Options({TypeOptionVerification::OV_AvecCorrection});
    QString texte;
    TVerificationArticles::VerifierLArticleNumero(&v, 3, o.get(), texte);
    // The correction does not clear VerifierCorrection; the loop ends because article 3 no longer
    // exists, hence no second T3.
    EXPECT_EQ(FJournal, (QStringList{"T3", "C3"}));
    EXPECT_FALSE(FBase->LesCours->Existe(3));
    EXPECT_TRUE(texte.endsWith(QStringLiteral("\r\nSuppression article effectuée")));

    // Nothing happens for an article that does not exist.
    FJournal.clear();
    // The same options are reused: the loop resets its own count and request, and the missing
    // article alone prevents the test.
    TVerificationArticles::VerifierLArticleNumero(&v, 3, o.get(), texte);
    EXPECT_TRUE(FJournal.isEmpty());
}

TEST_F(VerificationUnitaire, SuppressionEtModificationRendentLeurIssueEnTexte)
{
    TVerificationArticleEssai v(nullptr, nullptr);
    // Bound to the subjects first, because courses refer to them and a deletion can therefore be
    // refused.
    v.Init(FBase.get(), FBase->Matieres);
    // Subject 1 is used by the courses: the checked deletion refuses.
    const QString refus = v.SuppressionArticle(1)->GetStrMessage();
    EXPECT_TRUE(refus.startsWith(QStringLiteral("Suppression article impossible ("))) << refus.toStdString();
    EXPECT_TRUE(FBase->Matieres->Existe(1));
    // Subject 2 is not used by a course in this base, so the same operation succeeds.
    EXPECT_EQ(v.SuppressionArticle(2)->GetStrMessage(), QStringLiteral("Suppression article effectuée"));

    // A second Init redirects the same verification to the courses.
    Initialisee(v);
    // Work is done on a local content; the table changes only through ModificationArticle.
    TypeCoursTableEssai c = FBase->LesCours->Get(1);
    // No subject 42 exists, so the reference check refuses the content.
    c.NumeroMatiere = 42;
    EXPECT_TRUE(v.ModificationArticle(1, &c)->GetStrMessage().startsWith(
        QStringLiteral("Modification article impossible (Erreur de référencement")));
    // The valid subject is put back before the parent is set to course 2, which exists; otherwise
    // the second attempt would fail for the first reason.
    c.NumeroMatiere = 1;
    c.NumeroCoursParent = 2;
    EXPECT_EQ(v.ModificationArticle(1, &c)->GetStrMessage(), QStringLiteral("Modification article effectuée"));
    EXPECT_EQ(FBase->LesCours->Get(1).NumeroCoursParent, 2u);
}

// A corrector is usable only when its field exists and holds an unsigned 32-bit number. The second
// row shows that the name lookup ignores case; the last two fail on the type and on the name.
TEST_F(VerificationUnitaire, UnCorrecteurNeSertQueSurUnChampCardinalExistant)
{
    const struct
    {
        const char* Champ;
        bool Utilisable;
    } cas[] = {{"NumeroMatiere", true}, {"numeromatiere", true}, {"Genre", false}, {"Inexistant", false}};
    for (const auto& c : cas) {
        // A new corrector for each row, since a field once found is kept by later calls to
        // Initialiser.
        const IPtr<ICorrecteurArticle> k(CreerPartage<TCorrecteurSuppression>(QString::fromUtf8(c.Champ)));
        EXPECT_EQ(k->Initialiser(FBase.get(), FBase->LesCours), c.Utilisable) << c.Champ;
        EXPECT_EQ(k->Champ() != nullptr, c.Utilisable) << c.Champ;
    }
    // A text field is not a reference.
    const IPtr<ICorrecteurArticle> libelle(CreerPartage<TCorrecteurSuppression>(QStringLiteral("Libelle")));
    EXPECT_FALSE(libelle->Initialiser(FBase.get(), FBase->Matieres));
}

TEST_F(VerificationUnitaire, LeCorrecteurParModificationReecritLeChamp)
{
    // Breaks the subject reference of course 2, which the corrector then points to subject 2.
    CasserMatiere(*FBase, 2);
    const IPtr<ICorrecteurArticle> vers2(CreerPartage<TCorrecteurModification>(QStringLiteral("NumeroMatiere"), 2));
    ASSERT_TRUE(vers2->Initialiser(FBase.get(), FBase->LesCours));
    EXPECT_EQ(vers2->Corriger(2)->GetStrMessage(), QStringLiteral("Modification article effectuée"));
    EXPECT_EQ(FBase->LesCours->Get(2).NumeroMatiere, 2u);
    // Article 40 does not exist: the corrector answers before reading or modifying anything, with
    // a text of its own.
    EXPECT_EQ(vers2->Corriger(40)->GetStrMessage(), QStringLiteral("Modification article impossible - Numero invalide"));

    // A corrective value that breaks the reference itself is refused by the table.
    const IPtr<ICorrecteurArticle> vers9(CreerPartage<TCorrecteurModification>(QStringLiteral("NumeroMatiere"), 9));
    // Initialiser accepts the corrector because it looks at the field, not at the corrective
    // value; the refusal comes from the table in Corriger.
    ASSERT_TRUE(vers9->Initialiser(FBase.get(), FBase->LesCours));
    EXPECT_TRUE(vers9->Corriger(1)->GetStrMessage().startsWith(QStringLiteral("Modification article impossible (")));
    // The refused value was written only in the temporary copy, so the course still refers to
    // subject 1.
    EXPECT_EQ(FBase->LesCours->Get(1).NumeroMatiere, 1u);
}

} // namespace
} // namespace orv

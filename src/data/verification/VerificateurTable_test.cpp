/*
 * Exercises both passes of the verifier on a small base of courses, comparing whole report texts
 * as well as the state left in the table. Each test breaks references or plants rules made of
 * lambdas, then runs a pass directly or through CorrigerUnitaire. Planted rules write their calls
 * to a shared journal, which proves the order of calls and also that a rule did not run. The last
 * tests follow the complete correction, with the verifier's own declarations and with
 * verifications handed in.
 */
#include "data/verification/VerificateurTable.h"

#include "data/testing/VerificationEssai.h"
#include "data/xi/Referencement.h"
#include "platform/rtl/Exception.h"

#include "platform/rtl/Possede.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace test;

// A corrector that fails with an exception.
class TCorrecteurEnEchec : public TCorrecteurArticle
{
public:
    using TCorrecteurArticle::TCorrecteurArticle;
    // The text of the exception is expected again in the report line of the failed correction.
    IPtr<IErreur> Corriger(uint32_t) override { throw EInvalidOperation(QStringLiteral("table verrouillée")); }
};

// The verifier of the courses with its own declarations: the parent of a course is put back to 0,
// and a course may not be its own parent.
class TVerificateurCoursEssai : public TVerificateurTable
{
public:
    using TVerificateurTable::TVerificateurTable;
    void Initialiser() override
    {
        // Has to come first: it empties the collections, so a later call would throw away the
        // declarations below.
        TVerificateurTable::Initialiser();
        // 0 stands for a course without parent: once corrected, the reference is no longer
        // reported as broken.
        DeclarerCorrecteurReference(CreerPartage<TCorrecteurModification>(QStringLiteral("NumeroCoursParent"), 0));
        // The null journal means that this rule logs nothing; the two lambdas are its test and its
        // correction.
        AjouterVerificationArticle(FairePossede<TVerificationArticleEssai>(
            nullptr,
            [](TVerificationArticleEssai& s, uint32_t n, TOptionsVerificationArticle*) {
                // Existe guards Get, as the article may be gone. An empty pointer means that the
                // article obeys the rule.
                return s.XiObj()->Existe(n) && static_cast<test::TXiCoursTableEssai*>(s.XiObj())->Get(n).NumeroCoursParent == n
                           ? s.GenerationErreurStandard(QStringLiteral("Parent de lui-même"), n)
                           : IPtr<IErreur>();
            },
            [](TVerificationArticleEssai& s, uint32_t n, TOptionsVerificationArticle* o) {
                // Works on a copy of the article; the table changes only through
                // ModificationArticle, whose result is the correction's message.
                TypeCoursTableEssai c = static_cast<test::TXiCoursTableEssai*>(s.XiObj())->Get(n);
                c.NumeroCoursParent = 0;
                return s.ModificationArticle(n, &c);
            }));
    }
};

// The references of an article follow its line after a blank, as the tables write them.
class VerificateurTable : public ::testing::Test
{
protected:
    // The courses are numbered 1 to 4 and start with sound references, so each test breaks just
    // the ones it needs.
    Possede<TBaseEssai> FBase = BaseAvecCours(4);
    // Entries read T1 for a test of article 1, C1 for its correction, TT and CT for the test and
    // correction of a table rule.
    QStringList FJournal;
    TEntreeUtilisateurEffacee FEntree;

    Possede<TVerificateurTable> Verificateur()
    {
        // The base class declares nothing of its own, so a test sees only what it adds.
        return TVerificateurTable::CreerVerificateur<TVerificateurTable>(FBase.get(), FBase->LesCours, true);
    }
    QString TexteReference(const char* AChamp) const
    {
        // The expected text is taken from the table's own reference, so these tests do not depend
        // on how a reference is worded. An unknown field gives an empty text.
        for (TReferencement* r : FBase->LesCours->Referencements())
            if (r->Champ()->FNomChamp == QString::fromUtf8(AChamp))
                return r->ToString();
        return QString();
    }
    // Expected once at the head of a reference report, however many articles follow.
    static QString Entete() { return QStringLiteral("---------------------------\r\nTABLE TXiCoursTableEssai\r\n---------------------------\r\n"); }
};

// Two faulty articles, one of them with two broken references, check the grouping: one line per
// article, its references joined by a comma.
TEST_F(VerificateurTable, LeRapportDesReferencesCasseesEtLesArticlesEnErreur)
{
    CasserMatiere(*FBase, 2);
    CasserMatiere(*FBase, 4);
    CasserParent(*FBase, 4);
    auto v = Verificateur();
    // Neither correction nor stop is asked for, so the walk goes through all the articles and the
    // stop flag stays down.
    const auto o = CreerOptionsVerification({TypeOptionVerification::OV_AvecMessage});
    TArticlesEnErreur enErreur;
    const IPtr<IErreur> e = v->VerifierReferencements(o.get(), &enErreur);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetStrMessage(), Entete() + QStringLiteral("Article numéro 2 :  ") + TexteReference("NumeroMatiere")
                                      + QStringLiteral("\r\nArticle numéro 4 :  ") + TexteReference("NumeroMatiere")
                                      + QStringLiteral(", ") + TexteReference("NumeroCoursParent") + QStringLiteral("\r\n"));
    // Article 4 appears once although two of its references are broken, because numbers are
    // recorded by article.
    EXPECT_EQ(enErreur.value(QStringLiteral("TXiCoursTableEssai")), (std::vector<uint32_t>{2, 4}));
    EXPECT_FALSE(o->GetStopperVerifications());

    // Sound tables, or no options: nothing.
    EXPECT_FALSE(v->VerifierReferencements(nullptr, &enErreur));
    // Only courses were broken, so the other table adds no key and the size below stays 1.
    auto matieres = TVerificateurTable::CreerVerificateur<TVerificateurTable>(FBase.get(), FBase->Matieres, true);
    EXPECT_FALSE(matieres->VerifierReferencements(o.get(), &enErreur));
    EXPECT_EQ(enErreur.size(), 1);
}

TEST_F(VerificateurTable, ArretSurErreurFinitALaPremiereReferenceCassee)
{
    CasserMatiere(*FBase, 2);
    CasserMatiere(*FBase, 3);
    auto v = Verificateur();
    // Correction is requested too, but the stop leaves the walk before the correction step.
    const auto o = CreerOptionsVerification({TypeOptionVerification::OV_ArretSurErreur, TypeOptionVerification::OV_AvecCorrection});
    TArticlesEnErreur enErreur;
    const IPtr<IErreur> e = v->VerifierReferencements(o.get(), &enErreur);
    ASSERT_TRUE(e);
    // Article 3 is broken as well, yet absent from the report: the walk ended at article 2.
    EXPECT_EQ(e->GetStrMessage(), Entete() + QStringLiteral("Article numéro 2 :  ") + TexteReference("NumeroMatiere")
                                      + QStringLiteral("\r\n"));
    EXPECT_TRUE(o->GetStopperVerifications());
    // The article that caused the stop is still recorded, since the recording precedes the stop.
    EXPECT_EQ(enErreur.value(QStringLiteral("TXiCoursTableEssai")), std::vector<uint32_t>{2});
}

TEST_F(VerificateurTable, UnArticleSupprimeParSaPremiereCorrectionNEstPasCorrigeDeNouveau)
{
    // Both broken references sit on the same article, and each has a corrector that deletes it.
    CasserMatiere(*FBase, 3);
    CasserParent(*FBase, 3);
    auto v = Verificateur();
    v->DeclarerCorrecteurReference(CreerPartage<TCorrecteurSuppression>(QStringLiteral("NumeroMatiere")));
    v->DeclarerCorrecteurReference(CreerPartage<TCorrecteurSuppression>(QStringLiteral("NumeroCoursParent")));
    const auto o = CreerOptionsVerification({TypeOptionVerification::OV_AvecCorrection});
    const IPtr<IErreur> e = v->VerifierReferencements(o.get(), nullptr);
    ASSERT_TRUE(e);
    // Both references are listed as broken, but a single deletion line follows: after the first
    // one article 3 no longer exists and the loop over its references ends.
    EXPECT_EQ(e->GetStrMessage(), Entete() + QStringLiteral("Article numéro 3 :  ") + TexteReference("NumeroMatiere")
                                      + QStringLiteral(", ") + TexteReference("NumeroCoursParent")
                                      + QStringLiteral("\r\n   ") + TexteReference("NumeroMatiere")
                                      + QStringLiteral(" - Suppression article effectuée\r\n"));
    EXPECT_FALSE(FBase->LesCours->Existe(3));
}

TEST_F(VerificateurTable, UnCorrecteurQuiEchoueEstRapporteEtLesAutresContinuent)
{
    // The failure comes on article 1, so the correction of article 2 proves that the walk survived
    // the exception.
    CasserParent(*FBase, 1);
    CasserMatiere(*FBase, 2);
    auto v = Verificateur();
    v->DeclarerCorrecteurReference(CreerPartage<TCorrecteurEnEchec>(QStringLiteral("NumeroCoursParent")));
    v->DeclarerCorrecteurReference(CreerPartage<TCorrecteurModification>(QStringLiteral("NumeroMatiere"), 1));
    const IPtr<IErreur> e =
        v->VerifierReferencements(CreerOptionsVerification({TypeOptionVerification::OV_AvecCorrection}).get(), nullptr);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->GetStrMessage().contains(TexteReference("NumeroCoursParent")
                                            + QStringLiteral(" - Exception sur correction = table verrouillée\r\n")));
    EXPECT_TRUE(e->GetStrMessage().contains(TexteReference("NumeroMatiere")
                                            + QStringLiteral(" - Modification article effectuée\r\n")));
    // The report alone would not prove the repair; the stored article must hold the value given to
    // the corrector.
    EXPECT_EQ(FBase->LesCours->Get(2).NumeroMatiere, 1u);

    // One corrector per field.
    EXPECT_THROW(v->DeclarerCorrecteurReference(CreerPartage<TCorrecteurSuppression>(QStringLiteral("NumeroMatiere"))),
                 EListError);
    // A corrector for a field it cannot guard is not registered.
    v->DeclarerCorrecteurReference(CreerPartage<TCorrecteurSuppression>(QStringLiteral("Genre")));
    // Still the two correctors declared at the start: neither the duplicate nor the refused one
    // was added.
    EXPECT_EQ(v->NombreCorrecteurs(), 2);
}

TEST_F(VerificateurTable, LesReglesMetierSautentLesArticlesEnErreurEtUnEnsembleVide)
{
    auto v = Verificateur();
    v->AjouterVerificationArticle(FairePossede<TVerificationArticleEssai>(&FJournal, nullptr));
    v->AjouterVerificationTable(FairePossede<TVerificationTableEssai>(&FJournal, nullptr));

    // An empty set of options and a null option object both return before any rule is called.
    EXPECT_FALSE(v->VerifierSpecifiques(CreerOptionsVerification({}).get(), nullptr));
    EXPECT_FALSE(v->VerifierSpecifiques(nullptr, nullptr));
    // An empty result could also come from rules that found nothing; the empty journal shows that
    // they did not run.
    EXPECT_TRUE(FJournal.isEmpty());

    // Written in increasing order, as the binary search in VerifierSpecifiques requires.
    const std::vector<uint32_t> enErreur{2, 3};
    const IPtr<IErreur> e =
        v->VerifierSpecifiques(CreerOptionsVerification({TypeOptionVerification::OV_AvecMessage}).get(), &enErreur);
    // Articles 2 and 3 are skipped, but the table rule still runs after the walk.
    EXPECT_EQ(FJournal, (QStringList{"T1", "T4", "TT"}));
    // No rule found a fault here; the lines about skipped articles are enough to produce an error.
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetStrMessage(),
              QStringLiteral("TVerificateurTable - Article n°2 non vérifié à cause d'erreurs de référencements\r\n"
                             "TVerificateurTable - Article n°3 non vérifié à cause d'erreurs de référencements\r\n"));
}

TEST_F(VerificateurTable, ArretSurErreurDansLesReglesMetierFinitToutLeControle)
{
    auto v = Verificateur();
    v->AjouterVerificationArticle(FairePossede<TVerificationArticleEssai>(
        &FJournal, [](TVerificationArticleEssai& s, uint32_t n, TOptionsVerificationArticle*) {
            // Only article 2 fails, so article 1 shows a full round of both rules before the stop.
            return n == 2 ? s.GenerationErreurStandard(QStringLiteral("faux"), n) : IPtr<IErreur>();
        }));
    v->AjouterVerificationArticle(FairePossede<TVerificationArticleEssai>(&FJournal, nullptr));
    v->AjouterVerificationTable(FairePossede<TVerificationTableEssai>(&FJournal, nullptr));
    const auto o = CreerOptionsVerification({TypeOptionVerification::OV_ArretSurErreur});
    const IPtr<IErreur> e = v->VerifierSpecifiques(o.get(), nullptr);
    ASSERT_TRUE(e);
    // No line break at the end: chained messages are separated by one, not closed by one.
    EXPECT_EQ(e->GetStrMessage(), QStringLiteral("faux (Table TXiCoursTableEssai ArticleNumero 2)"));
    // Article 1 by both rules, article 2 by the first only; no table rule.
    EXPECT_EQ(FJournal, (QStringList{"T1", "T1", "T2"}));
    // The rules ran on a private option object, so this checks that the stop was copied back to
    // the caller's.
    EXPECT_TRUE(o->GetStopperVerifications());
}

TEST_F(VerificateurTable, UneRegleDeTableEstCorrigeeEtRetestee)
{
    auto v = Verificateur();
    // The number of corrections needed before the rule is satisfied; the test lambda reads it and
    // the correction lowers it.
    int restants = 2;
    v->AjouterVerificationTable(FairePossede<TVerificationTableEssai>(
        &FJournal,
        [&](TVerificationTableEssai& s, TOptionsVerificationArticle*) {
            return restants > 0 ? s.GenerationErreurStandard(QStringLiteral("compte faux"), 0) : IPtr<IErreur>();
        },
        [&](TVerificationTableEssai&, TOptionsVerificationArticle* o) {
            --restants;
            // Puts the correction number in the message, to show that counting starts at 1 and
            // goes up with each round.
            return Erreur(QStringLiteral("recompté %1").arg(o->NumeroCorrection));
        }));
    const IPtr<IErreur> e =
        v->VerifierSpecifiques(CreerOptionsVerification({TypeOptionVerification::OV_AvecCorrection}).get(), nullptr);
    // With restants at 2, test and correction alternate twice (2, 1, 0), then a third test finds
    // nothing and ends the loop.
    EXPECT_EQ(FJournal, (QStringList{"TT", "CT", "TT", "CT", "TT"}));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetStrMessage(), QStringLiteral("compte faux (Table TXiCoursTableEssai)\r\nrecompté 1\r\n"
                                                 "compte faux (Table TXiCoursTableEssai)\r\nrecompté 2"));
}

TEST_F(VerificateurTable, UneMarcheEnTacheDeFondCedeALUtilisateurEtReprend)
{
    // Replaced before the verifier is made, because the verifier keeps plain pointers to the base
    // and its table. With 320 articles the walk may give way after 149 and after 299.
    FBase = BaseAvecCours(320);
    auto v = Verificateur();
    v->AjouterVerificationArticle(FairePossede<TVerificationArticleEssai>(&FJournal, nullptr));
    v->AjouterVerificationTable(FairePossede<TVerificationTableEssai>(&FJournal, nullptr));
    const auto fond = CreerOptionsVerification({TypeOptionVerification::OV_AvecMessage});

    // Input came: the walk stops after article 149, the table rule waits for the end of the walk.
    SignalerEntreeUtilisateur();
    uint32_t reprise = 0;
    EXPECT_FALSE(v->VerifierSpecifiques(fond.get(), nullptr, &reprise));
    // The walk resumes at the number after the last one checked: 149 + 1.
    EXPECT_EQ(reprise, 150u);
    // Articles 1 to 149 and no table rule, which would have made 150 entries.
    EXPECT_EQ(FJournal.size(), 149);
    EXPECT_EQ(FJournal.last(), QStringLiteral("T149"));
    // Giving way consumed the notice, so the next piece does not stop at once for the same input.
    EXPECT_FALSE(EntreeUtilisateurEnAttente());

    // The next piece goes on from article 150 to the end, then checks the table.
    FJournal.clear();
    // The same variable carries 150 in and comes back as 0, which marks the end of the walk.
    // Article 299 is another point for giving way, but no input is pending by then.
    EXPECT_FALSE(v->VerifierSpecifiques(fond.get(), nullptr, &reprise));
    EXPECT_EQ(reprise, 0u);
    EXPECT_EQ(FJournal.first(), QStringLiteral("T150"));
    // Articles 150 to 320 make 171 tests, and the table rule adds one: 172 entries.
    EXPECT_EQ(FJournal.size(), 320 - 149 + 1);
    EXPECT_EQ(FJournal.last(), QStringLiteral("TT"));

    // Without a resume point the walk stops and the table rule runs; a run that corrects or that
    // the user asked for never gives way.
    const struct
    {
        TypeOptionsVerification Options;
        // Expected journal size: the articles tested plus one call of the table rule.
        int Appels;
    } cas[] = {
        {{TypeOptionVerification::OV_AvecMessage}, 149 + 1},
        {{TypeOptionVerification::OV_AvecCorrection}, 320 + 1},
        {{TypeOptionVerification::OV_InvocationManuelle}, 320 + 1},
    };
    for (const auto& c : cas) {
        FJournal.clear();
        // Signalled anew for each case, since the first one consumes the notice.
        SignalerEntreeUtilisateur();
        EXPECT_FALSE(v->VerifierSpecifiques(CreerOptionsVerification(c.Options).get(), nullptr));
        EXPECT_EQ(FJournal.size(), c.Appels);
        // The last two cases never take the notice, so it is cleared here to keep it from reaching
        // later runs.
        EffacerEntreeUtilisateur();
    }
}

TEST_F(VerificateurTable, CorrigerUnitaireCorrigeAvecLesDeclarationsDuVerificateur)
{
    // Course 2 gets a broken parent for the reference pass. Course 3 becomes its own parent, a
    // reference that exists and is therefore valid, so only the article rule can find it.
    CasserParent(*FBase, 2);
    TypeCoursTableEssai c = FBase->LesCours->Get(3);
    c.NumeroCoursParent = 3;
    FBase->LesCours->ModifierArticle_Untyped(3, &c);

    // With no verifications handed in, CorrigerUnitaire runs Initialiser, which declares the
    // corrector and the rule.
    const IPtr<IErreur> e = TVerificateurTable::CorrigerUnitaire<TVerificateurCoursEssai>(FBase.get(), FBase->LesCours);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetStrMessage(), QStringLiteral("RÉSUMÉ CORRECTIONS"));
    // The errors are nested: the summary holds the reference report, which in turn holds the
    // report of the rules.
    ASSERT_EQ(e->NombreFils(), 1);
    const IPtr<IResultat> references = e->Fils().at(0);
    EXPECT_EQ(references->GetStrMessage(), Entete() + QStringLiteral("Article numéro 2 :  ") + TexteReference("NumeroCoursParent")
                                               + QStringLiteral("\r\n   ") + TexteReference("NumeroCoursParent")
                                               + QStringLiteral(" - Modification article effectuée\r\n"));
    ASSERT_EQ(references->NombreFils(), 1);
    // The fault and the result of its correction follow each other in one message.
    EXPECT_EQ(references->Fils().at(0)->GetStrMessage(),
              QStringLiteral("Parent de lui-même (Table TXiCoursTableEssai ArticleNumero 3)\r\nModification article effectuée"));
    EXPECT_EQ(FBase->LesCours->Get(2).NumeroCoursParent, 0u);
    EXPECT_EQ(FBase->LesCours->Get(3).NumeroCoursParent, 0u);

    // A sound table: nothing to report.
    EXPECT_FALSE(TVerificateurTable::CorrigerUnitaire<TVerificateurCoursEssai>(FBase.get(), FBase->LesCours));
}

TEST_F(VerificateurTable, CorrigerUnitaireAvecDesVerificationsDonneesNeDeclarePasLesSiennes)
{
    // A broken parent is what the class's own corrector would repair, so leaving it broken shows
    // that this corrector was not declared.
    CasserParent(*FBase, 2);
    std::vector<Possede<TVerificationUnitaire>> verifications;
    // No correction lambda is given: the call is logged as C1 but adds no text to the report.
    verifications.push_back(FairePossede<TVerificationArticleEssai>(
        &FJournal, [](TVerificationArticleEssai& s, uint32_t n, TOptionsVerificationArticle*) {
            return n == 1 ? s.GenerationErreurStandard(QStringLiteral("premier"), n) : IPtr<IErreur>();
        }));
    // The list is not empty, so Initialiser is not called and the handed-in rule is the only one.
    const IPtr<IErreur> e = TVerificateurTable::CorrigerUnitaire<TVerificateurCoursEssai>(FBase.get(), FBase->LesCours,
                                                                                         std::move(verifications));
    ASSERT_TRUE(e);
    const IPtr<IResultat> references = e->Fils().at(0);
    // The broken parent is reported but not corrected (no corrector declared).
    EXPECT_EQ(references->GetStrMessage(),
              Entete() + QStringLiteral("Article numéro 2 :  ") + TexteReference("NumeroCoursParent") + QStringLiteral("\r\n"));
    EXPECT_EQ(references->Fils().at(0)->GetStrMessage(), QStringLiteral("premier (Table TXiCoursTableEssai ArticleNumero 1)"));
    // Course 2 is tested despite its broken reference, because CorrigerUnitaireAvec gives the
    // rules no list of articles to skip. C1 follows T1 directly: an article is corrected before
    // the walk moves on.
    EXPECT_EQ(FJournal, (QStringList{"T1", "C1", "T2", "T3", "T4"}));
}

} // namespace
} // namespace orv

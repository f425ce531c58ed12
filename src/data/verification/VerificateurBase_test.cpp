/*
 * Runs the whole-base check on a small base of subjects and courses, and reads the outcome from
 * three places: the report's messages, the journals of articles whose rules ran, and the
 * background state. The derived verifier declares a table verifier for each of the two tables,
 * with rules that a test can set after construction. CasserMatiere breaks a reference ahead of a
 * run, and SignalerEntreeUtilisateur plays the user's input in the middle of one. Together they
 * cover switching off, skipped articles, stopping on an error, and a pass resumed piece by piece.
 */
#include "data/verification/VerificateurBase.h"

#include "data/testing/VerificationEssai.h"
#include "platform/rtl/Exception.h"

#include "platform/rtl/Possede.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace test;

// The verifier of the test base: the subjects and the courses, each with one rule per article
// that the test decides; the calls are recorded per table.
class TVerificateurBaseEssai : public TVerificateurBase
{
public:
    // FBaseEssai keeps the test type beside the parent's TBaseXi pointer, because the declarations
    // need the Matieres and LesCours members.
    TVerificateurBaseEssai(TBaseEssai* ABase, TypeOptionsVerification AOptions)
        : TVerificateurBase(ABase, AOptions), FBaseEssai(ABase)
    {
    }

    QStringList JournalMatieres;
    QStringList JournalCours;
    // Left empty, a rule finds no error.
    std::function<IPtr<IErreur>(TVerificationArticleEssai&, uint32_t)> RegleMatieres;
    std::function<IPtr<IErreur>(TVerificationArticleEssai&, uint32_t)> RegleCours;
    int ActivationsChangees = 0;

    void Changement(TObject*) { ++ActivationsChangees; }

protected:
    void DeclarerVerificateursTables() override
    {
        auto m = TVerificateurTable::CreerVerificateur<TVerificateurTable>(BaseXi(), FBaseEssai->Matieres, true);
        // The lambda reads RegleMatieres at each call, so a rule assigned after the verifier was
        // created still takes effect.
        m->AjouterVerificationArticle(FairePossede<TVerificationArticleEssai>(
            &JournalMatieres, [this](TVerificationArticleEssai& s, uint32_t n, TOptionsVerificationArticle*) {
                return RegleMatieres ? RegleMatieres(s, n) : IPtr<IErreur>();
            }));
        auto c = TVerificateurTable::CreerVerificateur<TVerificateurTable>(BaseXi(), FBaseEssai->LesCours, true);
        c->AjouterVerificationArticle(FairePossede<TVerificationArticleEssai>(
            &JournalCours, [this](TVerificationArticleEssai& s, uint32_t n, TOptionsVerificationArticle*) {
                return RegleCours ? RegleCours(s, n) : IPtr<IErreur>();
            }));
        // Ownership passes to the parent's dictionary; m and c must not be used after these two
        // lines.
        AjouterVerificateurTable(std::move(m));
        AjouterVerificateurTable(std::move(c));
    }
    void ApresDeclarationVerificateurs() override
    {
        // Connected during construction, so the counter is listening before the test makes its
        // first call.
        OnVerificationActiveChange = TNotifyEvent::De<&TVerificateurBaseEssai::Changement>(this);
    }

private:
    TBaseEssai* FBaseEssai;
};

class VerificateurBase : public ::testing::Test
{
protected:
    Possede<TBaseEssai> FBase = BaseAvecCours(4);
    TEntreeUtilisateurEffacee FEntree;

    Possede<TVerificateurBaseEssai> Verificateur(TypeOptionsVerification AOptions)
    {
        return Creer<TVerificateurBaseEssai>(FBase.get(), AOptions);
    }
    static IPtr<IOptionsVerification> Options(TypeOptionsVerification AOptions)
    {
        return CreerOptionsVerification(AOptions);
    }
    static IPtr<IErreur> FauxPour(TVerificationArticleEssai& s, uint32_t n, uint32_t AFaux)
    {
        // With AFaux 2, articles 1 and 3 give an empty result and article 2 gives an error.
        return n == AFaux ? s.GenerationErreurStandard(QStringLiteral("faux"), n) : IPtr<IErreur>();
    }
};

TEST_F(VerificateurBase, SansOptionsDeFondRienNEstVerifieEnTacheDeFond)
{
    // The broken reference is there to be missed: with an empty background set, Verifier(nullptr)
    // returns before any table is read, so the object also stays active.
    CasserMatiere(*FBase, 2);
    auto v = Verificateur({});
    EXPECT_EQ(v->NombreVerificateursTables(), 2);
    EXPECT_FALSE(v->Verifier(nullptr));
    EXPECT_TRUE(v->GetVerificationActive());
    EXPECT_TRUE(v->JournalCours.isEmpty());
}

TEST_F(VerificateurBase, UnProblemeEnTacheDeFondEteintLaVerificationMaisPasLaVerificationManuelle)
{
    CasserMatiere(*FBase, 2);
    auto v = Verificateur({TypeOptionVerification::OV_AvecMessage});
    const IPtr<IErreur> e = v->Verifier(nullptr);
    ASSERT_TRUE(e);
    // The broken reference, and the course left unchecked because of it.
    EXPECT_EQ(e->GetStrMessage(), QStringLiteral("DETECTION PROBLEMES !!"));
    EXPECT_FALSE(v->GetVerificationActive());
    EXPECT_EQ(v->ActivationsChangees, 1);

    // Off: the next idle check does nothing.
    v->JournalCours.clear();
    EXPECT_FALSE(v->Verifier(nullptr));
    // Passing options changes nothing by itself: without OV_InvocationManuelle they obey the
    // inactive state as well.
    EXPECT_FALSE(v->Verifier(Options({TypeOptionVerification::OV_AvecMessage}).get()));
    EXPECT_TRUE(v->JournalCours.isEmpty());

    // A check asked by the user still runs, finds the problem and leaves it off.
    EXPECT_TRUE(v->Verifier(Options({TypeOptionVerification::OV_InvocationManuelle}).get()));
    // The failing manual check switches off an object that is already off, so no event fires and
    // the count stays at 1.
    EXPECT_FALSE(v->GetVerificationActive());
    EXPECT_FALSE(v->JournalCours.isEmpty());

    // Switched on again by its owner, it checks again.
    v->SetVerificationActive(true);
    EXPECT_TRUE(v->Verifier(nullptr));
    // 1 for the first failure, 2 for the switch back on, 3 for the failure just above.
    EXPECT_EQ(v->ActivationsChangees, 3);
}

TEST_F(VerificateurBase, LesReglesMetierSautentLesArticlesCassesSaufAvecCorrection)
{
    CasserMatiere(*FBase, 2);
    auto v = Verificateur({});
    const IPtr<IErreur> sans = v->Verifier(Options({TypeOptionVerification::OV_InvocationManuelle}).get());
    // Course 2 holds the broken reference, recorded by the first phase and skipped by the second.
    // The skip is itself reported, hence the 2 children below: references, then rules of the
    // trade.
    EXPECT_EQ(v->JournalCours, (QStringList{"T1", "T3", "T4"}));
    ASSERT_TRUE(sans);
    EXPECT_EQ(sans->GetStrMessage(), QStringLiteral("DETECTION PROBLEMES !!"));
    ASSERT_EQ(sans->NombreFils(), 2);
    EXPECT_EQ(sans->Fils().at(1)->GetStrMessage(), QStringLiteral("DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurTable)"));
    EXPECT_TRUE(sans->Fils().at(1)->Fils().at(0)->GetStrMessage().contains(QStringLiteral("Article n°2 non vérifié")));

    v->JournalCours.clear();
    const IPtr<IErreur> avec = v->Verifier(
        Options({TypeOptionVerification::OV_InvocationManuelle, TypeOptionVerification::OV_AvecCorrection}).get());
    // With correction, no list of articles in error is passed, so T2 is checked as well. The rules
    // find nothing, and the references' report comes back alone, without the common parent.
    EXPECT_EQ(v->JournalCours, (QStringList{"T1", "T2", "T3", "T4"}));
    ASSERT_TRUE(avec);
    EXPECT_EQ(avec->GetStrMessage(), QStringLiteral("DETECTION DE PROBLEMES DE REFERENCEMENTS"));
}

TEST_F(VerificateurBase, ArretSurErreurApresLesReferencesNeFaitPasLesReglesMetier)
{
    CasserMatiere(*FBase, 2);
    auto v = Verificateur({});
    const IPtr<IErreur> e = v->Verifier(
        Options({TypeOptionVerification::OV_InvocationManuelle, TypeOptionVerification::OV_ArretSurErreur}).get());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetStrMessage(), QStringLiteral("DETECTION DE PROBLEMES DE REFERENCEMENTS"));
    // The journals are filled by the rules of the trade, so two empty ones show that the second
    // phase did not start.
    EXPECT_TRUE(v->JournalMatieres.isEmpty());
    EXPECT_TRUE(v->JournalCours.isEmpty());
}

TEST_F(VerificateurBase, SeulsLesProblemesMetierDonnentLeurRapport)
{
    auto v = Verificateur({TypeOptionVerification::OV_AvecMessage});
    v->RegleMatieres = [](TVerificationArticleEssai& s, uint32_t n) { return FauxPour(s, n, 2); };
    const IPtr<IErreur> e = v->Verifier(nullptr);
    ASSERT_TRUE(e);
    // The references are sound, so the second phase's report is returned as it is, not wrapped
    // under the common parent.
    EXPECT_EQ(e->GetStrMessage(), QStringLiteral("DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurTable)"));
    EXPECT_EQ(e->Fils().at(0)->GetStrMessage(), QStringLiteral("faux (Table TXiMatiereTableEssai ArticleNumero 2)"));
    // Without OV_ArretSurErreur, the error on subject 2 does not keep the 4 courses from being
    // checked.
    EXPECT_EQ(v->JournalCours.size(), 4);
}

TEST_F(VerificateurBase, UneVerificationDeFondReprendLaOuElleACede)
{
    // Replaced before the verifier is created, because the verifier keeps a raw pointer to the
    // base. 320 courses are enough to pass the 150-article step within one table.
    FBase = BaseAvecCours(320);
    auto v = Verificateur({TypeOptionVerification::OV_AvecMessage});
    // Input comes while the subjects are checked, then again while course 10 is.
    int signauxMatieres = 1;
    // The counter lets the rule signal once. The input raised at T1 does not stop the walk there:
    // T2 is still checked, and the base looks for input after the table.
    v->RegleMatieres = [&](TVerificationArticleEssai&, uint32_t) {
        if (signauxMatieres-- > 0)
            SignalerEntreeUtilisateur();
        return IPtr<IErreur>();
    };
    int signauxCours = 1;
    v->RegleCours = [&](TVerificationArticleEssai&, uint32_t n) {
        if (n == 10 && signauxCours-- > 0)
            SignalerEntreeUtilisateur();
        return IPtr<IErreur>();
    };

    // 1: references of every table, then the rules of the subjects; gives way after that table.
    EXPECT_FALSE(v->Verifier(nullptr));
    EXPECT_EQ(v->JournalMatieres, (QStringList{"T1", "T2"}));
    EXPECT_TRUE(v->JournalCours.isEmpty());
    EXPECT_TRUE(v->RepriseEnAttente());

    // A check asked by the user meanwhile runs whole and leaves the background run where it was.
    EXPECT_FALSE(v->Verifier(Options({TypeOptionVerification::OV_InvocationManuelle}).get()));
    // This manual run passes course 10 and spends the single signal of signauxCours. It does not
    // take the input, which stays pending and makes the next background run give way.
    EXPECT_EQ(v->JournalCours.size(), 320);
    v->JournalMatieres.clear();
    v->JournalCours.clear();
    EXPECT_TRUE(v->RepriseEnAttente());

    // 2: the courses from the first; gives way after course 149.
    EXPECT_FALSE(v->Verifier(nullptr));
    EXPECT_TRUE(v->JournalMatieres.isEmpty());
    // The walk gives way on reaching course 150, before that course's rule runs, so 149 are done.
    ASSERT_EQ(v->JournalCours.size(), 149);
    EXPECT_EQ(v->JournalCours.first(), QStringLiteral("T1"));
    EXPECT_TRUE(v->RepriseEnAttente());

    // 3: the rest of the courses; the pass is over.
    v->JournalCours.clear();
    EXPECT_FALSE(v->Verifier(nullptr));
    // Courses 150 to 320 make 171: none is missed and none is checked twice.
    ASSERT_EQ(v->JournalCours.size(), 320 - 149);
    EXPECT_EQ(v->JournalCours.first(), QStringLiteral("T150"));
    EXPECT_FALSE(v->RepriseEnAttente());

    // 4: a new pass from the start.
    v->JournalCours.clear();
    EXPECT_FALSE(v->Verifier(nullptr));
    EXPECT_EQ(v->JournalMatieres, (QStringList{"T1", "T2"}));
    EXPECT_EQ(v->JournalCours.size(), 320);
}

TEST_F(VerificateurBase, LeVerificateurDUneTableSansVerificateurEstUneErreur)
{
    auto v = Verificateur({});
    EXPECT_EQ(v->GetVerificateurTable(FBase->LesCours)->XiObj(), FBase->LesCours);
    // No verifier is declared for Salles. A walk would pass over such a table in silence, but
    // asking for its verifier directly throws.
    EXPECT_THROW(v->GetVerificateurTable(FBase->Salles), EListError);
}

} // namespace
} // namespace orv

// The absence suites run on the empty test base in transaction mode through the XML listener, as
// CI runs them: the report read back counts every published method of the suite and of its
// children, with no failure. Then they catch faults: the whole suite run again against an absence
// service that merges periods of different flags, and against one that writes into locked weeks,
// each put in the test base's service list in place of the real one; exactly the expected tests
// fail, by name. Last, the registration: the provider holds the suite and the report of operations
// without a test names only the deletion of a stretch, tested case by case.

#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesAbsences.h"
#include "data/acces/ServicesOV.h"
#include "data/basexi/ListeNetBases.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/eleves/AbsenceEleve.h"
#include "selftest/cours/DescripteursServicesCours.h"
#include "selftest/cours/TestServiceOV_AbsenceEleve.h"
#include "selftest/cours/testing/ExecutionSuiteEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

using test::TExecutionSuiteEssai;
using test::TRapportSuiteEssai;

// ---- the faulty services

enum class TypeFaute { FlagsFusionnes, VerrouIgnore };

// The real service but for one fault: periods of the other flag take the new one first (so the
// real merge joins them), or the locked weeks are lifted before each period change.
class TAbsenceFautive : public TObjetInterfacable, public virtual IServiceAbsenceEleve
{
public:
    TAbsenceFautive(IPtr<IServiceAbsenceEleve> AReel, TBaseXiOV* ABase, TypeFaute AFaute)
        : FReel(std::move(AReel)), FBase(ABase), FFaute(AFaute)
    {
    }
    ORV_INTERFACES(TObjetInterfacable, IServiceAbsenceEleve)

    void AjouterPeriode(uint32_t AEleve, uint32_t ASD, uint32_t APD, uint32_t ASF, uint32_t APF, bool AReglee) override
    {
        if (FFaute == TypeFaute::FlagsFusionnes) {
            std::vector<uint32_t> autres;
            for (auto it = FBase->XiAbsenceEleve()->Numeros(); it.Suivant();) {
                const TypeAbsenceEleve a = FBase->XiAbsenceEleve()->Get(it.Courant());
                if (a.NumeroEleve == AEleve && a.Reglee != AReglee)
                    autres.push_back(it.Courant());
            }
            for (uint32_t n : autres)
                FReel->ModifierReglement(n, AReglee);
        } else {
            LeverVerrou();
        }
        FReel->AjouterPeriode(AEleve, ASD, APD, ASF, APF, AReglee);
    }
    void SupprimerPeriode(uint32_t AEleve, uint32_t ASD, uint32_t APD, uint32_t ASF, uint32_t APF) override
    {
        if (FFaute == TypeFaute::VerrouIgnore)
            LeverVerrou();
        FReel->SupprimerPeriode(AEleve, ASD, APD, ASF, APF);
    }
    void ModifierReglement(uint32_t A, bool V) override { FReel->ModifierReglement(A, V); }
    void ModifierLettreTypeEleve(uint32_t A, uint32_t V) override { FReel->ModifierLettreTypeEleve(A, V); }
    void ModifierLettreTypeResponsable(uint32_t A, uint32_t V) override { FReel->ModifierLettreTypeResponsable(A, V); }
    void ModifierSMSTypeEleve(uint32_t A, uint32_t V) override { FReel->ModifierSMSTypeEleve(A, V); }
    void ModifierSMSTypeResponsable(uint32_t A, uint32_t V) override { FReel->ModifierSMSTypeResponsable(A, V); }
    void ModifierCompteurLettresEnvoyees(uint32_t A, int32_t V) override { FReel->ModifierCompteurLettresEnvoyees(A, V); }
    void ModifierCompteurSMSEnvoyes(uint32_t A, int32_t V) override { FReel->ModifierCompteurSMSEnvoyes(A, V); }
    void Supprimer(uint32_t A) override { FReel->Supprimer(A); }

private:
    void LeverVerrou() { DonnerServiceParametresTemps(FBase->ListeProxies())->ModifierDomaineVerrouillage(TypeDomaine{}); }

    IPtr<IServiceAbsenceEleve> FReel;
    TBaseXiOV* FBase;
    TypeFaute FFaute;
};

TypeFaute GFaute = TypeFaute::FlagsFusionnes;

// T with the faulty service of GFaute in the list for each of its tests; the real one back after.
template <class T>
class TAvecAbsenceFautive : public T
{
protected:
    void SetUp() override
    {
        T::SetUp();
        TListeProxiesServicesInvocables* liste = this->BaseXiOV()->ListeProxies();
        FAncien = liste->DonnerProxy(IServiceAbsenceEleve::IID);
        FFautif = CreerPartage<TAbsenceFautive>(liste->template DonnerInterface<IServiceAbsenceEleve>(), this->BaseXiOV(),
                                                GFaute);
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(IServiceAbsenceEleve::IID);
        p->SetServiceImpl(static_cast<IServiceAbsenceEleve*>(FFautif.get()));
        liste->DefinirProxy(IServiceAbsenceEleve::IID, p.get());
    }
    void TearDown() override
    {
        if (this->BaseXiOV() && FAncien)
            this->BaseXiOV()->ListeProxies()->DefinirProxy(IServiceAbsenceEleve::IID, FAncien.get());
        FFautif = {};
        T::TearDown();
    }

private:
    IPtr<IProxyServiceInvocable> FAncien;
    IPtr<TAbsenceFautive> FFautif;
};

// The classes of the merge and lock tests, each under the faulty service, in one suite.
template <class... T>
Possede<TTestSuite> SuiteFautive()
{
    Possede<TTestSuite> suite = FairePossede<TTestSuite>(QStringLiteral("Absences fautives"));
    (suite->AddTest(TTestSuite::DeClasse<TAvecAbsenceFautive<T>>()), ...);
    return suite;
}

} // namespace

TEST(SuitesAbsences, LaSuitePasseSurLaBaseDeTest)
{
    TExecutionSuiteEssai environnement;
    ASSERT_TRUE(environnement.Valide());
    auto* base = dynamic_cast<TBaseXiOV*>(DonnerListeNetBases().GetBaseXi(0));
    ASSERT_NE(base, nullptr);
    Possede<TTestSuite> suite = TTestServiceAbsenceEleve::Suite();
    EXPECT_EQ(suite->GetName(), QStringLiteral("TTestServiceAbsenceEleve"));
    // 8 own tests, 4 of adding, 8 merge classes of 2, 3 of locks, 7 of deletion.
    EXPECT_EQ(TExecutionSuiteEssai::NombreCas(*suite), 38u);
    const TRapportSuiteEssai r = environnement.Executer(*suite);
    ASSERT_TRUE(r.Lu) << "report read back";
    EXPECT_EQ(r.Total, 38);
    EXPECT_EQ(r.Noms.size(), 38);
    EXPECT_EQ(r.Echecs, 0);
    for (int i = 0; i < r.Echoues.size(); ++i)
        ADD_FAILURE() << r.Echoues[i].toStdString() << " : " << r.Messages[i].toStdString();
    // Each test's transaction rolled back: no absence is left.
    EXPECT_EQ(base->XiAbsenceEleve()->NombreArticles(), 0u);
}

struct TCasFaute
{
    const char* Nom;
    TypeFaute Faute;
    // The tests expected to fail, by method name.
    QStringList Echecs;
};

class FautesAbsences : public ::testing::TestWithParam<TCasFaute>
{
};

TEST_P(FautesAbsences, LesTestsAttendusEchouent)
{
    TExecutionSuiteEssai environnement;
    ASSERT_TRUE(environnement.Valide());
    GFaute = GetParam().Faute;
    Possede<TTestSuite> suite =
        SuiteFautive<TTestMergeAbsenceLeftFirstJ, TTestMergeAbsenceRightFirstJ, TTestMergeAbsenceLeftFirstNJ,
                     TTestMergeAbsenceRightFirstNJ, TTestMergeJ_NJ_JFirst, TTestMergeJ_NJ_NJFirst, TTestMergeNJ_J_NJFirst,
                     TTestMergeNJ_J_JFirst, TTestServiceAbsenceEleveAjoutePeriodeCloture,
                     TTestServiceAbsenceEleveSuppressionPeriode>();
    const TRapportSuiteEssai r = environnement.Executer(*suite);
    ASSERT_TRUE(r.Lu);
    QStringList echoues;
    for (const QString& nom : r.Echoues)
        echoues << nom.section(QLatin1Char('.'), -2);
    echoues.sort();
    QStringList attendus = GetParam().Echecs;
    attendus.sort();
    EXPECT_EQ(echoues, attendus) << echoues.join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Fautes, FautesAbsences,
    ::testing::Values(
        TCasFaute{"FlagsFusionnes",
                  TypeFaute::FlagsFusionnes,
                  {QStringLiteral("TTestMergeJ_NJ_JFirst.TestOverlap"), QStringLiteral("TTestMergeJ_NJ_JFirst.TestSideBySide"),
                   QStringLiteral("TTestMergeJ_NJ_NJFirst.TestOverlap"), QStringLiteral("TTestMergeJ_NJ_NJFirst.TestSideBySide"),
                   QStringLiteral("TTestMergeNJ_J_NJFirst.TestOverlap"), QStringLiteral("TTestMergeNJ_J_NJFirst.TestSideBySide"),
                   QStringLiteral("TTestMergeNJ_J_JFirst.TestOverlap"), QStringLiteral("TTestMergeNJ_J_JFirst.TestSideBySide")}},
        TCasFaute{"VerrouIgnore",
                  TypeFaute::VerrouIgnore,
                  {QStringLiteral("TTestServiceAbsenceEleveAjoutePeriodeCloture.TesterAjouterPeriodeCloturee"),
                   QStringLiteral("TTestServiceAbsenceEleveAjoutePeriodeCloture.TesterAjouterPeriodePartCloturee"),
                   QStringLiteral("TTestServiceAbsenceEleveAjoutePeriodeCloture.TesterAjouterPeriodePartClotureeDouble"),
                   QStringLiteral("TTestServiceAbsenceEleveSuppressionPeriode.TesterSupprimerPeriodeCloture"),
                   QStringLiteral("TTestServiceAbsenceEleveSuppressionPeriode.TesterSupprimerPeriodePartCloture")}}),
    [](const ::testing::TestParamInfo<TCasFaute>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(DescripteursServicesCours, LeRapportDesTestsManquantsNommeCeQuAucuneSuiteNeCouvre)
{
    const QStringList manquants = TestsManquantsCours();
    const QString prefixe = QStringLiteral("*** Test unitaire de service manquant -> ");
    // The deletion of a stretch is tested case by case (TesterSupprimerPeriodeComplete, …Left…),
    // never under its exact name; a "Tableau" form counts as tested by its plain one's test.
    EXPECT_TRUE(manquants.contains(prefixe + QStringLiteral("IServiceAbsenceEleve->SupprimerPeriode")));
    EXPECT_FALSE(manquants.contains(prefixe + QStringLiteral("IServiceAbsenceEleve->SupprimerTableau")));
    EXPECT_FALSE(manquants.contains(prefixe + QStringLiteral("IServiceAbsenceEleve->ModifierReglementTableau")));
    // Operations of the course service the course suite tests under their names are not named;
    // those its child suites test case by case (TesterDCAEnlever…, TesterRegrouperCours…) are, as
    // is one no suite tests.
    EXPECT_TRUE(manquants.contains(prefixe + QStringLiteral("IServiceCours->ModifierDomainesTableau")));
    for (const char* teste : {"ModifierPonderationTableau", "ModifierSiteTableau", "ModifierMatiere", "CompacterTableau",
                              "Fractionner", "Creer", "CreerProtection", "SupprimerLesProtections", "ModifierProtection"})
        EXPECT_FALSE(manquants.contains(prefixe + QStringLiteral("IServiceCours->") + QString::fromLatin1(teste))) << teste;
    EXPECT_TRUE(manquants.contains(prefixe + QStringLiteral("IServiceCours->Permuter")));
    for (const QString& ligne : manquants)
        EXPECT_TRUE(ligne.startsWith(prefixe)) << ligne.toStdString();
}

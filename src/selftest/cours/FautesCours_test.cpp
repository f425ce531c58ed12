// The course suite catches a course service that never joins children back: run against one
// that writes a weighting, T2 weighting, type or site given to child courses straight on them
// (never compacting the family) and whose CompacterTableau leaves the courses as they are, put in
// the test base's service list in place of the real one, exactly the join tests of those
// attributes, the direct joins and the placement's join (which goes through the list's
// CompacterTableau) fail, by name.

#include "business/testing/RelaisServiceCoursEssai.h"
#include "domain/cours/Cours.h"
#include "selftest/cours/TestServiceOv_Cours.h"
#include "selftest/cours/testing/ExecutionSuiteEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The real service but for the joins: a change of those attributes on children only is written on
// them and they stay children; CompacterTableau does nothing.
class TCoursSansCompactage : public test::TRelaisServiceCoursEssai
{
public:
    TCoursSansCompactage(IPtr<IServiceCours> AReel, TBaseXiOV* ABase) : TRelaisServiceCoursEssai(std::move(AReel)), FBase(ABase) {}

    IPtr<IResultat> ModifierPonderationTableau(const TTableauNumeros& C, uint32_t V, const TypeDomaine& D, TTableauNumeros& S,
                                               TypeOptionOperationTableau O) override
    {
        if (SurLesFils(C, V, &TypeCours::NumeroPonderation, S))
            return {};
        return FReel->ModifierPonderationTableau(C, V, D, S, O);
    }
    IPtr<IResultat> ModifierPonderationT2Tableau(const TTableauNumeros& C, uint32_t V, const TypeDomaine& D,
                                                 TTableauNumeros& S, TypeOptionOperationTableau O) override
    {
        if (SurLesFils(C, V, &TypeCours::NumeroPonderationT2, S))
            return {};
        return FReel->ModifierPonderationT2Tableau(C, V, D, S, O);
    }
    IPtr<IResultat> ModifierTypologieTableau(const TTableauNumeros& C, uint32_t V, const TypeDomaine& D, TTableauNumeros& S,
                                             TypeOptionOperationTableau O) override
    {
        if (SurLesFils(C, V, &TypeCours::NumeroTypologie, S))
            return {};
        return FReel->ModifierTypologieTableau(C, V, D, S, O);
    }
    IPtr<IResultat> ModifierSiteTableau(const TTableauNumeros& C, uint32_t V, const TypeDomaine& D, TTableauNumeros& S,
                                        TypeOptionOperationTableau O) override
    {
        if (SurLesFils(C, V, &TypeCours::NumeroSite, S))
            return {};
        return FReel->ModifierSiteTableau(C, V, D, S, O);
    }
    IPtr<IResultat> CompacterTableau(const TTableauNumeros& C, TTableauNumeros& S, TypeOptionOperationTableau) override
    {
        S = C;
        return {};
    }

private:
    // Every course of AC a child: AValeur written on each, the courses handed back as they are.
    bool SurLesFils(const TTableauNumeros& AC, uint32_t AValeur, uint32_t TypeCours::*AChamp, TTableauNumeros& AS)
    {
        for (uint32_t n : AC) {
            TypeCours c;
            if (!FBase->XiCours()->TryGet(n, c) || c.ParenteCours != TypeParenteCours::CoursFils)
                return false;
        }
        for (uint32_t n : AC) {
            TypeCours c = FBase->XiCours()->Get(n);
            c.*AChamp = AValeur;
            FBase->XiCours()->ModifierCS(n, c);
        }
        AS = AC;
        return true;
    }

    TBaseXiOV* FBase;
};

// The course tests with the faulty service in the list for each test; the real one back after.
class TTestServiceCoursSansCompactage : public TTestServiceCours
{
protected:
    void SetUp() override
    {
        TTestServiceCours::SetUp();
        TListeProxiesServicesInvocables* liste = BaseXiOV()->ListeProxies();
        FFautif = CreerPartage<TCoursSansCompactage>(liste->DonnerInterface<IServiceCours>(), BaseXiOV());
        FRemplacement = FairePossede<test::TRemplacementServiceCours>(liste, FFautif.get());
    }
    void TearDown() override
    {
        FRemplacement.reset();
        FFautif = {};
        TTestServiceCours::TearDown();
    }

private:
    IPtr<TCoursSansCompactage> FFautif;
    Possede<test::TRemplacementServiceCours> FRemplacement;
};

} // namespace

TEST(FautesCours, LesTestsDeCompactageEchouentSansCompactage)
{
    test::TExecutionSuiteEssai execution;
    ASSERT_TRUE(execution.Valide());
    Possede<TTestSuite> suite = TTestSuite::DeClasse<TTestServiceCoursSansCompactage>();
    const test::TRapportSuiteEssai r = execution.Executer(*suite);
    ASSERT_TRUE(r.Lu);
    QStringList echoues;
    for (const QString& nom : r.Echoues)
        echoues << nom.section(QLatin1Char('.'), -1);
    echoues.sort();
    const QStringList attendus{QStringLiteral("TesterCompacterTableau"),
                               QStringLiteral("TesterCompacterTableauAvecCloture"),
                               QStringLiteral("TesterModifierPlaceSurDomaineAvecCompactage"),
                               QStringLiteral("TesterModifierPonderationT2TableauAvecCompactage"),
                               QStringLiteral("TesterModifierPonderationTableauAvecCompactage"),
                               QStringLiteral("TesterModifierSiteTableauAvecCompactage"),
                               QStringLiteral("TesterModifierTypologieTableauAvecCompactage")};
    EXPECT_EQ(echoues, attendus) << echoues.join(QLatin1Char(' ')).toStdString();
}

// The course suites run on the empty test base in transaction mode through the XML listener, as
// CI runs them (the course suite with its two child suites): the report read back counts every
// published method, with no failure, and every course made by a test is gone once its transaction
// is rolled back.

#include "data/basexi/ListeNetBases.h"
#include "domain/cours/Cours.h"
#include "selftest/cours/TestServiceOV_CoursModificationDomaines.h"
#include "selftest/cours/TestServiceOV_RegrouperCours.h"
#include "selftest/cours/TestServiceOv_Cours.h"
#include "selftest/cours/testing/ExecutionSuiteEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orv;
using test::TExecutionSuiteEssai;
using test::TRapportSuiteEssai;

namespace {

struct TCasSuite
{
    const char* Classe;
    std::function<Possede<TTestSuite>()> Suite;
    size_t Cas;
};

const std::vector<TCasSuite>& CasSuites()
{
    static const std::vector<TCasSuite> cas{
        {"TTestServiceCoursModificationDomaines", [] { return TTestSuite::DeClasse<TTestServiceCoursModificationDomaines>(); }, 5},
        {"TTestServiceCoursRegrouperCours", [] { return TTestSuite::DeClasse<TTestServiceCoursRegrouperCours>(); }, 12},
        // Its own 65 tests, then the two suites above.
        {"TTestServiceCours", [] { return TTestServiceCours::Suite(); }, 65 + 5 + 12},
    };
    return cas;
}

class SuitesCours : public ::testing::TestWithParam<size_t>
{
};

} // namespace

TEST_P(SuitesCours, LaSuitePasseSurLaBaseDeTest)
{
    const TCasSuite& cas = CasSuites()[GetParam()];
    TExecutionSuiteEssai execution;
    ASSERT_TRUE(execution.Valide());
    auto* base = dynamic_cast<TBaseXiOV*>(DonnerListeNetBases().GetBaseXi(0));
    ASSERT_NE(base, nullptr);
    const uint32_t cours = base->XiCours()->NombreArticles();
    Possede<TTestSuite> suite = cas.Suite();
    EXPECT_EQ(suite->GetName(), QString::fromLatin1(cas.Classe));
    EXPECT_EQ(TExecutionSuiteEssai::NombreCas(*suite), cas.Cas);
    const TRapportSuiteEssai r = execution.Executer(*suite);
    ASSERT_TRUE(r.Lu) << "report read back";
    EXPECT_EQ(size_t(r.Total), cas.Cas);
    EXPECT_EQ(r.Echecs, 0);
    for (int i = 0; i < r.Echoues.size(); ++i)
        ADD_FAILURE() << r.Echoues[i].toStdString() << " : " << r.Messages[i].toStdString();
    EXPECT_EQ(base->XiCours()->NombreArticles(), cours);
}

INSTANTIATE_TEST_SUITE_P(Classes, SuitesCours, ::testing::Range<size_t>(0, 3),
                         [](const ::testing::TestParamInfo<size_t>& AInfo) {
                             return std::string(CasSuites()[AInfo.param].Classe);
                         });

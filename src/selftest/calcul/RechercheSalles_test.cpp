// The room-search scenarios run on the empty test base in transaction mode through the XML
// listener, as CI runs them: the report read back holds the nine tests in their order, none
// failed, and nothing they made is left once each transaction is rolled back.

#include "data/basexi/ListeNetBases.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "selftest/calcul/TestRechercheSalles.h"
#include "selftest/cours/testing/ExecutionSuiteEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(RechercheSalles, LesNeufScenariosPassentSurLaBaseDeTest)
{
    test::TExecutionSuiteEssai execution;
    ASSERT_TRUE(execution.Valide());
    auto* base = dynamic_cast<TBaseXiOV*>(DonnerListeNetBases().GetBaseXi(0));
    ASSERT_NE(base, nullptr);
    const uint32_t cours = base->XiCours()->NombreArticles();
    const uint32_t ressources = base->XiRessource()->NombreArticles();
    Possede<TTestSuite> suite = TTestSuite::DeClasse<TTestRechercheSalles>();
    EXPECT_EQ(suite->GetName(), QStringLiteral("TTestRechercheSalles"));
    const test::TRapportSuiteEssai r = execution.Executer(*suite);
    ASSERT_TRUE(r.Lu) << "report read back";
    EXPECT_EQ(r.Total, 9);
    EXPECT_EQ(r.Echecs, 0);
    for (int i = 0; i < r.Echoues.size(); ++i)
        ADD_FAILURE() << r.Echoues[i].toStdString() << " : " << r.Messages[i].toStdString();
    QStringList methodes;
    for (const QString& nom : r.Noms)
        methodes << nom.section(QLatin1Char('.'), -1);
    EXPECT_EQ(methodes, (QStringList{"TestVide", "TestUneSalleAucunCours", "TestUneSalleUnCours", "TestSalleInvalide",
                                     "TestDeuxSallesDontPartielleUnCours", "TestTroisOccurrencesDeuxCours",
                                     "TestOccurencesImplicites", "TestFormeSimplifiee", "TestAvecSites"}));
    EXPECT_EQ(base->XiCours()->NombreArticles(), cours);
    EXPECT_EQ(base->XiRessource()->NombreArticles(), ressources);
}

// The ten suites of the reference data, students, attached documents and letters, each run on the
// empty test base in transaction mode through the XML listener, as CI runs them: the report read
// back counts every published method, no failure, no error and no test left unwritten. Then the
// registration: the provider holds the ten suites in the registry's order, and the report of
// operations without a test names only operations that no class covers.

#include "selftest/referentiel/EnregistrerTestsReferentiel.h"
#include "selftest/referentiel/TestServiceOV_Calendrier.h"
#include "selftest/referentiel/TestServiceOV_Civilite.h"
#include "selftest/referentiel/TestServiceOV_Cursus.h"
#include "selftest/referentiel/TestServiceOV_DocumentJoint.h"
#include "selftest/referentiel/TestServiceOV_Eleve.h"
#include "selftest/referentiel/TestServiceOV_Etablissement.h"
#include "selftest/referentiel/TestServiceOV_Famille.h"
#include "selftest/referentiel/TestServiceOV_GenreEtablissement.h"
#include "selftest/referentiel/TestServiceOV_LettreEnvoyee.h"
#include "selftest/referentiel/TestServiceOV_LettreType.h"
#include "selftest/referentiel/testing/EnvironnementTestsReferentielEssai.h"
#include "selftest/services/FournisseurSuitesTests.h"
#include "timetable/base/BaseXiOV.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/eleves/Eleve.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orv;

namespace {

struct TCasSuite
{
    const char* Classe;
    std::function<Possede<TTestSuite>()> Suite;
    size_t Methodes;
};

template <class T>
TCasSuite Cas(const char* AClasse)
{
    return {AClasse, [] { return TTestSuite::DeClasse<T>(); }, T::ClasseTests().Methodes().size()};
}

const std::vector<TCasSuite>& CasSuites()
{
    static const std::vector<TCasSuite> cas{
        Cas<TTestServiceCalendrier>("TTestServiceCalendrier"),
        Cas<TTestServiceCivilite>("TTestServiceCivilite"),
        Cas<TTestServiceCursus>("TTestServiceCursus"),
        Cas<TTestServiceDocumentJoint>("TTestServiceDocumentJoint"),
        Cas<TTestServiceEleve>("TTestServiceEleve"),
        Cas<TTestServiceEtablissement>("TTestServiceEtablissement"),
        Cas<TTestServiceGenreEtablissement>("TTestServiceGenreEtablissement"),
        Cas<TTestServiceFamille>("TTestServiceFamille"),
        Cas<TTestServiceLettreEnvoyee>("TTestServiceLettreEnvoyee"),
        Cas<TTestServiceLettreType>("TTestServiceLettreType"),
    };
    return cas;
}

class SuitesReferentiel : public ::testing::TestWithParam<size_t>
{
};

TEST_P(SuitesReferentiel, LaSuitePasseSurLaBaseDeTest)
{
    const TCasSuite& cas = CasSuites()[GetParam()];
    test::TEnvironnementTestsReferentielEssai environnement;
    ASSERT_TRUE(environnement.Valide());
    auto* base = dynamic_cast<TBaseXiOV*>(DonnerListeNetBases().GetBaseXi(0));
    ASSERT_NE(base, nullptr);
    const uint32_t eleves = base->XiEleve()->NombreArticles();
    Possede<TTestSuite> suite = cas.Suite();
    EXPECT_EQ(suite->GetName(), QString::fromLatin1(cas.Classe));
    const test::TRapportSuiteEssai r = environnement.Executer(*suite);
    ASSERT_TRUE(r.Lu) << "report read back";
    EXPECT_EQ(size_t(r.Total), cas.Methodes);
    EXPECT_EQ(size_t(r.Noms.size()), cas.Methodes);
    EXPECT_EQ(r.Echecs, 0);
    for (auto it = r.Messages.cbegin(); it != r.Messages.cend(); ++it)
        ADD_FAILURE() << it.key().toStdString() << " : " << it.value().toStdString();
    EXPECT_EQ(r.NonExecutes, 0);
    EXPECT_TRUE(r.NonImplementes.isEmpty()) << r.NonImplementes.join(QLatin1Char(' ')).toStdString();
    // Each test's transaction rolled back: the base is empty again.
    EXPECT_EQ(base->XiEleve()->NombreArticles(), eleves);
}

INSTANTIATE_TEST_SUITE_P(Classes, SuitesReferentiel, ::testing::Range<size_t>(0, 10),
                         [](const ::testing::TestParamInfo<size_t>& AInfo) {
                             return std::string(CasSuites()[AInfo.param].Classe);
                         });

TEST(EnregistrerTestsReferentiel, LeFournisseurTientLesDixSuitesDansLOrdre)
{
    const IPtr<TFournisseurSuitesTests> fournisseur = CreerPartage<TFournisseurSuitesTests>();
    EnregistrerTestsReferentiel(*fournisseur);
    Possede<TTestSuite> racine = fournisseur->SuiteTestsServices();
    QStringList noms;
    size_t tests = 0;
    for (TTest* t : racine->Tests()) {
        noms << t->GetName();
        tests += t->Tests().size();
    }
    QStringList attendus;
    size_t methodes = 0;
    for (const TCasSuite& c : CasSuites()) {
        attendus << QString::fromLatin1(c.Classe);
        methodes += c.Methodes;
    }
    EXPECT_EQ(noms, attendus);
    EXPECT_EQ(tests, methodes);
    // A new suite at each call.
    EXPECT_EQ(fournisseur->SuiteTestsServices()->Tests().size(), size_t(10));
}

TEST(EnregistrerTestsReferentiel, LesOperationsSansTestSontCellesQuAucuneClasseNeCouvre)
{
    const QStringList manquants = TestsManquantsReferentiel();
    const QString prefixe = QStringLiteral("*** Test unitaire de service manquant -> ");
    // Covered, so absent: a creation, a deletion, an array operation tested under its plain name.
    for (const char* couvert : {"IServiceCivilite->Creer", "IServiceCivilite->Supprimer", "IServiceEleve->SupprimerTous",
                                "IServiceEleve->ModifierCiviliteTableau", "IServiceEleve->EffacerIdentifiantTableau",
                                "IServiceDocumentJoint->SupprimerTableau", "IServiceLettreTypeOV->ModifierCategorie",
                                "IServiceCivilite->SupprimerTableau"})
        EXPECT_FALSE(manquants.contains(prefixe + QString::fromLatin1(couvert))) << couvert;
    // Not covered by these Parts' tests.
    for (const char* manquant : {"IServiceCalendrier->ModifierParDefaut", "IServiceCalendrier->ModifierProprietaire",
                                 "IServiceEleve->ModifierAdresse3", "IServiceEtablissement->CreerAvecRangEtRNE",
                                 "IServiceLettreEnvoyeeOV->GererSuppressionCibleOuDestinataire"})
        EXPECT_TRUE(manquants.contains(prefixe + QString::fromLatin1(manquant))) << manquant;
    for (const QString& ligne : manquants)
        EXPECT_TRUE(ligne.startsWith(prefixe)) << ligne.toStdString();
    EXPECT_EQ(DescripteursServicesReferentiel().size(), size_t(10));
}

} // namespace

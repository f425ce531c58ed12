// The suites of the reference data, students, attached documents, letters, message templates,
// cursus and programmes, each run on the empty test base in transaction mode through the XML
// listener, as CI runs them: the report read back counts every published method, no failure, no
// error and no test left unwritten. Then the registration: the provider holds the suites in the
// registry's order, and the report of operations without a test names only operations that no
// class covers.

#include "platform/rtl/Exception.h"
#include "selftest/referentiel/DescripteursServicesReferentiel.h"
#include "selftest/referentiel/TestServiceOV_Calendrier.h"
#include "selftest/referentiel/TestServiceOV_Civilite.h"
#include "selftest/referentiel/TestServiceOV_Cursus.h"
#include "selftest/referentiel/TestServiceOV_DocumentJoint.h"
#include "selftest/referentiel/TestServiceOV_Eleve.h"
#include "selftest/referentiel/TestServiceOV_Etablissement.h"
#include "selftest/referentiel/TestServiceOV_GenreEtablissement.h"
#include "selftest/referentiel/TestServiceOV_Famille.h"
#include "selftest/referentiel/TestServiceOV_LettreEnvoyee.h"
#include "selftest/referentiel/TestServiceOV_LettreType.h"
#include "selftest/referentiel/TestServiceOV_Lieu.h"
#include "selftest/referentiel/TestServiceOV_MailType.h"
#include "selftest/referentiel/TestServiceOV_MatiereCursus.h"
#include "selftest/referentiel/TestServiceOV_Module.h"
#include "selftest/referentiel/TestServiceOV_Pays.h"
#include "selftest/referentiel/TestServiceOV_Ponderation.h"
#include "selftest/referentiel/TestServiceOV_Programme.h"
#include "selftest/referentiel/TestServiceOV_ProgrammeContenu.h"
#include "selftest/referentiel/TestServiceOV_Province.h"
#include "selftest/referentiel/TestServiceOV_Ressource.h"
#include "selftest/referentiel/TestServiceOV_RessourceCursus.h"
#include "selftest/referentiel/TestServiceOV_SMSEnvoye.h"
#include "selftest/referentiel/TestServiceOV_SMSType.h"
#include "selftest/referentiel/TestServiceOV_SousFamille.h"
#include "selftest/referentiel/TestServiceOV_TypologieCours.h"
#include "selftest/referentiel/testing/EnvironnementTestsReferentielEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/eleves/Eleve.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>

#include <functional>

using namespace orv;

namespace {

// One row of the table that drives the parameterised test: the expected name, a way to build the
// suite and the number of tests its report must show.
struct TCasSuite
{
    const char* Classe;
    // A factory rather than a built suite: nothing is constructed until a test calls it, and each
    // call asks for a suite of its own, handed over to the caller.
    std::function<Possede<TTestSuite>()> Suite;
    size_t Methodes;
};

// T cannot be deduced from the argument, so each row names its class twice, as type and as text;
// the run then checks that the text equals the suite's own name.
template <class T>
TCasSuite Cas(const char* AClasse)
{
    // The lambda defers the construction, but the method count is read at once from the class's
    // published list. A test method added to that list therefore raises the expected count without
    // any change here.
    return {AClasse, [] { return TTestSuite::DeClasse<T>(); }, T::ClasseTests().Methodes().size()};
}

// The position of a row is the test parameter, so index 0 is TTestServiceCalendrier and index 24
// is TTestServiceTypologieCours.
const std::vector<TCasSuite>& CasSuites()
{
    // A function-local static is built on the first call, which avoids depending on the
    // initialisation order of globals in other sources; the returned reference stays valid until
    // the program exits.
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
        Cas<TTestServiceLieu>("TTestServiceLieu"),
        Cas<TTestServiceMailType>("TTestServiceMailType"),
        Cas<TTestServiceMatiereCursus>("TTestServiceMatiereCursus"),
        Cas<TTestServiceModule>("TTestServiceModule"),
        Cas<TTestServicePays>("TTestServicePays"),
        Cas<TTestServicePonderation>("TTestServicePonderation"),
        Cas<TTestServiceProgramme>("TTestServiceProgramme"),
        Cas<TTestServiceProgrammeContenu>("TTestServiceProgrammeContenu"),
        Cas<TTestServiceProvince>("TTestServiceProvince"),
        Cas<TTestServiceRessource>("TTestServiceRessource"),
        Cas<TTestServiceRessourceCursus>("TTestServiceRessourceCursus"),
        Cas<TTestServiceSMSEnvoye>("TTestServiceSMSEnvoye"),
        Cas<TTestServiceSMSType>("TTestServiceSMSType"),
        Cas<TTestServiceSousFamille>("TTestServiceSousFamille"),
        Cas<TTestServiceTypologieCours>("TTestServiceTypologieCours"),
    };
    return cas;
}

// Carries an index instead of a TCasSuite, so the table need not exist when the instantiation
// below is declared.
class SuitesReferentiel : public ::testing::TestWithParam<size_t>
{
};

TEST_P(SuitesReferentiel, LaSuitePasseSurLaBaseDeTest)
{
    const TCasSuite& cas = CasSuites()[GetParam()];
    test::TEnvironnementTestsReferentielEssai environnement;
    // Fatal check: without a valid environment the remaining lines would have no base to work on.
    ASSERT_TRUE(environnement.Valide());
    auto* base = dynamic_cast<TBaseXiOV*>(DonnerListeNetBases().GetBaseXi(0));
    // The cast gives null when entry 0 is of another type, and the test must stop here because the
    // next line dereferences the pointer.
    ASSERT_NE(base, nullptr);
    // The number of students before the run is the witness for the rollback: it is compared again
    // once the suite has finished.
    const uint32_t eleves = base->XiEleve()->NombreArticles();
    Possede<TTestSuite> suite = cas.Suite();
    EXPECT_EQ(suite->GetName(), QString::fromLatin1(cas.Classe));
    const test::TRapportSuiteEssai r = environnement.Executer(*suite);
    // Fatal as well, since the counts below mean nothing if the report could not be read back.
    ASSERT_TRUE(r.Lu) << "report read back";
    EXPECT_EQ(size_t(r.Total), cas.Methodes);
    // Total and the list of names are checked separately, so a correct total with a missing name
    // still fails.
    EXPECT_EQ(size_t(r.Noms.size()), cas.Methodes);
    EXPECT_EQ(r.Echecs, 0);
    // Adds one non-fatal failure per message, in the form "key : message", so a single run shows
    // them all instead of just a count.
    for (auto it = r.Messages.cbegin(); it != r.Messages.cend(); ++it)
        ADD_FAILURE() << it.key().toStdString() << " : " << it.value().toStdString();
    EXPECT_EQ(r.NonExecutes, 0);
    EXPECT_TRUE(r.NonImplementes.isEmpty()) << r.NonImplementes.join(QLatin1Char(' ')).toStdString();
    // Each test's transaction rolled back: the base is empty again.
    EXPECT_EQ(base->XiEleve()->NombreArticles(), eleves);
}

// Range excludes its upper bound, so it gives 0 to 24, one index per row of the table. The bound
// is a literal: it must change together with the number of rows.
INSTANTIATE_TEST_SUITE_P(Classes, SuitesReferentiel, ::testing::Range<size_t>(0, 25),
                         [](const ::testing::TestParamInfo<size_t>& AInfo) {
                             // GoogleTest requires unique parameter names made of letters, digits
                             // and underscores; the class names fit, and a failure then shows the
                             // class instead of an index.
                             return std::string(CasSuites()[AInfo.param].Classe);
                         });

TEST(DescripteursServicesReferentiel, LesOperationsSansTestSontCellesQuAucuneClasseNeCouvre)
{
    // QStringList::contains compares whole strings, so each name checked below must match a full
    // line, prefix included.
    const QStringList manquants = TestsManquantsReferentiel();
    const QString prefixe = QStringLiteral("*** Test unitaire de service manquant -> ");
    // Covered, so absent: a creation, a deletion, an array operation tested under its plain name.
    for (const char* couvert : {"IServiceCivilite->Creer", "IServiceCivilite->Supprimer", "IServiceEleve->SupprimerTous",
                                "IServiceEleve->ModifierCiviliteTableau", "IServiceEleve->EffacerIdentifiantTableau",
                                "IServiceDocumentJoint->SupprimerTableau", "IServiceLettreTypeOV->ModifierCategorie",
                                "IServiceCivilite->SupprimerTableau"})
        EXPECT_FALSE(manquants.contains(prefixe + QString::fromLatin1(couvert))) << couvert;
    // The same absence check for other services: a covered operation that appears in the list
    // fails with its own name as the message.
    for (const char* couvert : {"IServiceMailTypeOV->Creer", "IServiceSMSEnvoyeOV->SupprimerTous", "IServiceRessource->AjouterLien",
                                "IServiceProgrammeContenu->SupprimerTableau"})
        EXPECT_FALSE(manquants.contains(prefixe + QString::fromLatin1(couvert))) << couvert;
    // Not covered by any class.
    for (const char* manquant : {"IServiceCalendrier->ModifierParDefaut", "IServiceCalendrier->ModifierProprietaire",
                                 "IServiceEleve->ModifierAdresse3", "IServiceEtablissement->CreerAvecRangEtRNE",
                                 "IServiceLettreEnvoyeeOV->GererSuppressionCibleOuDestinataire",
                                 "IServiceMailTypeOV->ModifierObjet", "IServiceRessource->Dupliquer"})
        EXPECT_TRUE(manquants.contains(prefixe + QString::fromLatin1(manquant))) << manquant;
    // Guards the checks of absence above: if the wording of the lines changed, those would pass
    // for the wrong reason, whereas this loop would fail.
    for (const QString& ligne : manquants)
        EXPECT_TRUE(ligne.startsWith(prefixe)) << ligne.toStdString();
    // Ties the registry to the table: a descriptor added without a row here, or the reverse,
    // breaks the equality.
    EXPECT_EQ(DescripteursServicesReferentiel().size(), CasSuites().size());
    EXPECT_EQ(DescripteurServiceReferentiel(QStringLiteral("IServicePays")).Nom, QStringLiteral("IServicePays"));
    // An unknown name must throw rather than return some default descriptor; the cast to void
    // shows that the result is deliberately ignored.
    EXPECT_THROW((void)DescripteurServiceReferentiel(QStringLiteral("IServiceInconnu")), EInvalidOperation);
}

} // namespace

namespace {

// Shared storage reached through a function because a Qt message handler is a plain function
// pointer: the lambda below cannot capture a local list.
QStringList& LignesDebogage()
{
    static QStringList lignes;
    return lignes;
}

// At start-up the mail-template service's operations without a test go to the debugger's
// output: a developer's category, silent by default, so the program's error output stays empty.
TEST(DescripteursServicesReferentiel, AuDemarrageLesTestsManquantsDesMailsTypesVontALaSortieDeDebogage)
{
    // The list outlives the test, so lines kept from an earlier run would distort the first check.
    LignesDebogage().clear();
    // The handler is global to the process and ignores the message type, so until it is replaced
    // it collects whatever Qt logs. The previous one is kept to be put back.
    const QtMessageHandler precedent = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& AMessage) { LignesDebogage() << AMessage; });
    SignalerTestsManquantsDemarrage();
    // Deliberately non-fatal: an ASSERT failing here would leave the test before the handler and
    // the filter rules are restored, and affect the tests that follow.
    EXPECT_TRUE(LignesDebogage().isEmpty()) << LignesDebogage().join('|').toStdString();
    // Enables the debug level of this single category; the second call, otherwise identical to the
    // first, is the one that must fill the list.
    QLoggingCategory::setFilterRules(QStringLiteral("orv.tests.debogage.debug=true"));
    SignalerTestsManquantsDemarrage();
    QLoggingCategory::setFilterRules(QString());
    // Restored before the final checks, which only read the collected lines.
    qInstallMessageHandler(precedent);
    const QString prefixe = QStringLiteral("*** Test unitaire de service manquant -> IServiceMailTypeOV->");
    EXPECT_TRUE(LignesDebogage().contains(prefixe + QStringLiteral("ModifierLibelle"))) << LignesDebogage().join('|').toStdString();
    EXPECT_TRUE(LignesDebogage().contains(prefixe + QStringLiteral("Supprimer")));
    EXPECT_FALSE(LignesDebogage().contains(prefixe + QStringLiteral("Creer")));
    // Whole-line matching matters here: the expected line for ModifierLibelle begins with this
    // same text, yet does not count as Modifier.
    EXPECT_FALSE(LignesDebogage().contains(prefixe + QStringLiteral("Modifier")));
    LignesDebogage().clear();
}

} // namespace

// The registries of the built-in tests: the service registry's 27 sub-suites in the table's
// order, each with one test per published method of its class (and, for absences and courses,
// their child suites); the report of missing tests, saved as a temporary "TU" file (Windows-1252)
// and opened once when an operation is left untested, also when a row fails, never when all are
// covered or when it is not asked; the calculation registry run through the XML listener.

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exception.h"
#include "selftest/cadre/TestCase.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/calcul/TestRechercheSalles.h"
#include "selftest/cours/TestServiceOV_AbsenceEleve.h"
#include "selftest/cours/TestServiceOv_Cours.h"
#include "selftest/cours/testing/ExecutionSuiteEssai.h"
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
#include "selftest/services/TestService.h"
#include "selftest/services/registres/FournisseurTestsServices.h"
#include "selftest/services/registres/TestsCalcul.h"
#include "selftest/services/registres/TestsServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace orv;
using test::TExecutionSuiteEssai;

namespace {

struct TClasseAttendue
{
    const char* Nom;
    // The tests of the class itself; its child suites' are counted in Cas.
    size_t (*Methodes)();
    size_t Cas;
};

template <class T>
size_t Methodes()
{
    return T::ClasseTests().Methodes().size();
}

template <class T>
TClasseAttendue Classe(const char* ANom)
{
    return {ANom, &Methodes<T>, Methodes<T>()};
}

const std::vector<TClasseAttendue>& Attendues()
{
    static const std::vector<TClasseAttendue> attendues{
        {"TTestServiceAbsenceEleve", &Methodes<TTestServiceAbsenceEleve>, 38},
        Classe<TTestServiceCalendrier>("TTestServiceCalendrier"),
        Classe<TTestServiceCivilite>("TTestServiceCivilite"),
        // Its own 65 tests, then its two child suites.
        {"TTestServiceCours", &Methodes<TTestServiceCours>, 65 + 5 + 12},
        Classe<TTestServiceCursus>("TTestServiceCursus"),
        Classe<TTestServiceDocumentJoint>("TTestServiceDocumentJoint"),
        Classe<TTestServiceEleve>("TTestServiceEleve"),
        Classe<TTestServiceEtablissement>("TTestServiceEtablissement"),
        Classe<TTestServiceGenreEtablissement>("TTestServiceGenreEtablissement"),
        Classe<TTestServiceFamille>("TTestServiceFamille"),
        Classe<TTestServiceLettreEnvoyee>("TTestServiceLettreEnvoyee"),
        Classe<TTestServiceLettreType>("TTestServiceLettreType"),
        Classe<TTestServiceLieu>("TTestServiceLieu"),
        Classe<TTestServiceMailType>("TTestServiceMailType"),
        Classe<TTestServiceMatiereCursus>("TTestServiceMatiereCursus"),
        Classe<TTestServiceModule>("TTestServiceModule"),
        Classe<TTestServicePays>("TTestServicePays"),
        Classe<TTestServicePonderation>("TTestServicePonderation"),
        Classe<TTestServiceProgramme>("TTestServiceProgramme"),
        Classe<TTestServiceProgrammeContenu>("TTestServiceProgrammeContenu"),
        Classe<TTestServiceProvince>("TTestServiceProvince"),
        Classe<TTestServiceRessource>("TTestServiceRessource"),
        Classe<TTestServiceRessourceCursus>("TTestServiceRessourceCursus"),
        Classe<TTestServiceSMSEnvoye>("TTestServiceSMSEnvoye"),
        Classe<TTestServiceSMSType>("TTestServiceSMSType"),
        Classe<TTestServiceSousFamille>("TTestServiceSousFamille"),
        Classe<TTestServiceTypologieCours>("TTestServiceTypologieCours"),
    };
    return attendues;
}

// A class that tests the creation of a service declaring ADescripteur's operations.
class TCasCreation : public TTestCase
{
    ORV_TESTS_PUBLIES(TCasCreation, TesterCreer)
    void TesterCreer() {}
};

TInscriptionTestsService LigneCreation(QStringList AOperations)
{
    return {QStringLiteral("TCasCreation"), [AOperations](TTestSuite& ASuite, QStringList& AManquants) {
                TTestService::AjouterSuite<TCasCreation>(ASuite, {TGUID{}, QStringLiteral("IServiceEssai"), AOperations},
                                                        AManquants);
            }};
}

// The files opened, each read back and removed.
struct TOuvertures
{
    QStringList Fichiers;
    QStringList Textes;

    std::function<void(const QString&)> Ouvreur()
    {
        return [this](const QString& AFichier) {
            Fichiers << AFichier;
            QFile f(AFichier);
            if (f.open(QIODevice::ReadOnly))
                Textes << DepuisCp1252(f.readAll());
            f.close();
            QFile::remove(AFichier);
        };
    }
};

} // namespace

TEST(TestsServices, LesVingtSeptClassesDansLOrdreDeLaTable)
{
    Possede<TTestSuite> racine = TTestsServices::GetTests(false);
    EXPECT_EQ(racine->GetName(), QStringLiteral("TTestsServices"));
    ASSERT_EQ(racine->Tests().size(), Attendues().size());
    ASSERT_EQ(Attendues().size(), 27u);
    for (size_t i = 0; i < Attendues().size(); ++i) {
        const TClasseAttendue& a = Attendues()[i];
        const TTest& suite = *racine->Tests()[i];
        EXPECT_EQ(suite.GetName(), QString::fromLatin1(a.Nom)) << i;
        EXPECT_EQ(TExecutionSuiteEssai::NombreCas(suite), a.Cas) << a.Nom;
        // The class's own methods come first, as test cases.
        ASSERT_GE(suite.Tests().size(), a.Methodes()) << a.Nom;
        for (size_t m = 0; m < a.Methodes(); ++m)
            EXPECT_FALSE(suite.Tests()[m]->EstSuite()) << a.Nom << " " << m;
    }
    // The program's provider hands a new registry at each run.
    TFournisseurTestsServices fournisseur;
    Possede<TTestSuite> premiere = fournisseur.SuiteTestsServices();
    Possede<TTestSuite> seconde = fournisseur.SuiteTestsServices();
    EXPECT_NE(premiere.get(), seconde.get());
    EXPECT_EQ(premiere->GetName(), QStringLiteral("TTestsServices"));
    EXPECT_EQ(premiere->Tests().size(), 27u);
}

TEST(TestsServices, LaListeDesTestsManquants)
{
    const QString prefixe = QStringLiteral("*** Test unitaire de service manquant -> ");
    const std::vector<TInscriptionTestsService> unManquant{LigneCreation({QStringLiteral("Creer"), QStringLiteral("Supprimer")})};
    const std::vector<TInscriptionTestsService> tousCouverts{LigneCreation({QStringLiteral("Creer")})};
    struct TCasListe
    {
        const char* Nom;
        bool Afficher;
        std::vector<TInscriptionTestsService> Lignes;
        QStringList Attendu; // the file's lines, none: nothing opened
        QStringList Remarques; // what the run's report carries
    };
    const QStringList supprimer{prefixe + QStringLiteral("IServiceEssai->Supprimer")};
    const TCasListe cas[] = {
        {"une operation sans test", true, unManquant, supprimer, supprimer},
        {"toutes couvertes", true, tousCouverts, {}, {}},
        {"non demandee", false, unManquant, {}, supprimer},
    };
    for (const TCasListe& c : cas) {
        TOuvertures ouvertures;
        Possede<TTestSuite> suite = TTestsServices::GetTests(c.Afficher, ouvertures.Ouvreur(), c.Lignes);
        EXPECT_EQ(suite->Tests().size(), 1u) << c.Nom;
        // Shown or not, the run's report carries them.
        EXPECT_EQ(suite->Remarques(), c.Remarques)
            << c.Nom << ": " << suite->Remarques().join(u'|').toStdString();
        if (c.Attendu.isEmpty()) {
            EXPECT_TRUE(ouvertures.Fichiers.isEmpty()) << c.Nom;
            continue;
        }
        ASSERT_EQ(ouvertures.Fichiers.size(), 1) << c.Nom;
        EXPECT_TRUE(QFileInfo(ouvertures.Fichiers[0]).fileName().startsWith(QStringLiteral("TU"))) << c.Nom;
        EXPECT_EQ(QFileInfo(ouvertures.Fichiers[0]).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        EXPECT_EQ(ouvertures.Textes, QStringList{c.Attendu.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")}) << c.Nom;
    }
}

// A row that fails: the list gathered before it is shown all the same, and the failure goes on.
TEST(TestsServices, LaListeSAfficheAussiQuandUneLigneEchoue)
{
    std::vector<TInscriptionTestsService> lignes{LigneCreation({QStringLiteral("Creer"), QStringLiteral("Modifier")})};
    lignes.push_back({QStringLiteral("TEchec"), [](TTestSuite&, QStringList&) {
                          throw EInvalidOperation(QStringLiteral("ligne en échec"));
                      }});
    TOuvertures ouvertures;
    EXPECT_THROW((void)TTestsServices::GetTests(true, ouvertures.Ouvreur(), lignes), EInvalidOperation);
    ASSERT_EQ(ouvertures.Textes.size(), 1);
    EXPECT_TRUE(ouvertures.Textes[0].contains(QStringLiteral("IServiceEssai->Modifier")));
}

// The whole registry's report, as the developer asks for it: the operations no class tests.
TEST(TestsServices, LeRapportDuRegistreNommeLesOperationsSansTest)
{
    TOuvertures ouvertures;
    (void)TTestsServices::GetTests(true, ouvertures.Ouvreur());
    ASSERT_EQ(ouvertures.Textes.size(), 1);
    const QString& texte = ouvertures.Textes[0];
    EXPECT_TRUE(texte.contains(QStringLiteral("IServiceCours->Permuter")));
    EXPECT_TRUE(texte.contains(QStringLiteral("IServiceCalendrier->ModifierParDefaut")));
    // Tested by a child suite of the course suite, or by the course suite itself.
    EXPECT_FALSE(texte.contains(QStringLiteral("IServiceCours->CreerProtection\r\n")));
    EXPECT_FALSE(texte.contains(QStringLiteral("IServiceCours->Fractionner\r\n")));
    EXPECT_FALSE(texte.contains(QStringLiteral("IServiceCivilite->Creer\r\n")));
}

TEST(TestsCalcul, LaSuiteDuCalculateurPasseSurLaBaseDeTest)
{
    Possede<TTestSuite> suite = TTestsCalcul::GetTests();
    EXPECT_EQ(suite->GetName(), QStringLiteral("TTestsCalcul"));
    ASSERT_EQ(suite->Tests().size(), 1u);
    EXPECT_EQ(suite->Tests()[0]->GetName(), QStringLiteral("TTestRechercheSalles"));
    TExecutionSuiteEssai execution;
    ASSERT_TRUE(execution.Valide());
    const test::TRapportSuiteEssai r = execution.Executer(*suite);
    ASSERT_TRUE(r.Lu);
    EXPECT_EQ(r.Total, 9);
    EXPECT_EQ(r.Echecs, 0);
    for (int i = 0; i < r.Echoues.size(); ++i)
        ADD_FAILURE() << r.Echoues[i].toStdString() << " : " << r.Messages[i].toStdString();
}

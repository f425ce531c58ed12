// The routines of the regression tests on a copy of the reference base: a selection exported and
// checked against a base rebuilt from it, a changed base found, a cancelled choice or a base that
// cannot be made is no pass, reading again and ROT13 twice give the document back, and the log.

#include "selftest/regressionsxml/RoutinesBaseXML.h"
#include "selftest/regressionsxml/TestCreationBase.h"

#include "selftest/basexml/CorrespondanceBaseXMLOV.h"
#include "selftest/basexml/BaseOVDeRang.h"
#include "selftest/basexml/GenerateurAbsOV.h"
#include "selftest/cadre/TestFailure.h"
#include "selftest/cadre/TestResult.h"

#include "app/demarrage/Module.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "business/services/ServiceCours.h"
#include "business/services/ServicesRessources.h"
#include "data/acces/ServicesOV.h"
#include "storage/cursus/ServiceMatiere.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exception.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace orv {
namespace {

TEnvironnementGenerateurAbsOV EnvironnementChoix(std::optional<uint16_t> AMasque)
{
    TEnvironnementGenerateurAbsOV e;
    e.ChoisirMasque = [AMasque](const QString&) { return AMasque; };
    // The base made by the check is the interface's own; nothing to close through the manager.
    e.FermerBase = [] { return true; };
    return e;
}

// A course of a new teacher, class and subject, placed nowhere yet.
EnsembleCardinal CoursDEssai(TBaseXiOV& ABase)
{
    const TListeProxiesServicesInvocables* s = ABase.ListeProxies();
    uint32_t classe = 0, prof = 0, cours = 0;
    DonnerServiceClasse(s)->Creer(QStringLiteral("RX1"), QStringLiteral("Regression 1"), 24, classe);
    DonnerServiceProfesseur(s)->Creer(QStringLiteral("REG"), QStringLiteral("Regis"), QStringLiteral("Paul"), 0, prof);
    const uint32_t matiere = DonnerServiceOV<IServiceMatiere>(s)->Creer(QStringLiteral("Héraldique"), QStringLiteral("HER"));
    DonnerServiceCours(s)->Creer(matiere, 2, {prof, classe}, {DomainePlein, DomainePlein}, false, DomainePlein, DomainePlein,
                                 52, false, false, {}, cours);
    return EnsembleCardinal{cours};
}

QByteArray Exporter(TGenerateurAbsOV& AGenerateur, const EnsembleCardinal& ACours)
{
    QByteArray octets;
    QBuffer sortie(&octets);
    sortie.open(QIODevice::WriteOnly);
    ExporterSelectionXML(QStringLiteral("Cours"), ACours, sortie, false, AGenerateur);
    return octets;
}

QByteArray Passer(const QByteArray& AEntree, void (*ARoutine)(QIODevice&, QIODevice&, TGenerateurCorrespondance&),
                  TGenerateurCorrespondance& AGenerateur)
{
    QByteArray e = AEntree;
    QBuffer entree(&e);
    entree.open(QIODevice::ReadOnly);
    QByteArray octets;
    QBuffer sortie(&octets);
    sortie.open(QIODevice::WriteOnly);
    ARoutine(entree, sortie, AGenerateur);
    return octets;
}

TEST(RoutinesBaseXML, UneSelectionExporteeSeVerifieSurUneBaseRefaite)
{
    InitialiserModule_app_demarrage();
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    QByteArray document;
    QByteArray relu;
    QByteArray anonyme;
    QByteArray deuxFois;
    TDynErreurAbs erreurs;
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        try {
            TGenerateurAbsOV g(EnvironnementChoix(MasqueLectureNormale));
            const EnsembleCardinal cours = CoursDEssai(ABase);
            document = Exporter(g, cours);
            relu = Passer(document, &RelireEcrireXML, g);
            anonyme = Passer(document, &AnonymiserXML, g);
            deuxFois = Passer(anonyme, &AnonymiserXML, g);
            QBuffer entree(&document);
            entree.open(QIODevice::ReadOnly);
            verifie = VerifierDiagnosticsXML(entree, programme.Dossier.filePath(QStringLiteral("verif.orv")), g, erreurs);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    ASSERT_TRUE(document.contains("<InfoOV>")) << document.toStdString();
    EXPECT_TRUE(document.contains("<InfoBase ")) << document.toStdString();
    EXPECT_TRUE(document.contains("<Cours ")) << document.toStdString();
    EXPECT_TRUE(document.contains("<Diagnostic")) << document.toStdString();
    for (const TypeErreurAbs& e : erreurs)
        ADD_FAILURE() << LigneErreur(e, QStringLiteral(": ")).toStdString();
    EXPECT_TRUE(verifie);
    // Writing leaves the diagnostics out; reading that again changes nothing more.
    EXPECT_FALSE(relu.contains("<Diagnostic")) << relu.toStdString();
    EXPECT_EQ(Passer(relu, &RelireEcrireXML, *std::make_unique<TGenerateurAbsOV>()).toStdString(), relu.toStdString());
    // ROT13 hides the names; applied twice it gives the document back.
    EXPECT_NE(anonyme.toStdString(), document.toStdString());
    EXPECT_EQ(deuxFois.toStdString(), document.toStdString());
}

size_t NombreCours(TBaseXiOV& ABase)
{
    return ABase.XiCours()->NumerosArticles().size();
}

// "Test Debug 1" groups the selected courses under one parent; a document imported into a new
// base makes a base file holding its course alone. (Duplicating a selection into the base it
// comes from is refused by the services' uniqueness of names: the edition's containers write
// the names as they are, whatever the prefix.)
TEST(RoutinesBaseXML, TestDebug1RegroupeEtUnDocumentFaitUneNouvelleBase)
{
    InitialiserModule_app_demarrage();
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    const QString nouvelle = programme.Dossier.filePath(QStringLiteral("nouvelle.orv"));
    bool regroupes = false;
    bool creee = false;
    size_t coursNouvelle = 0;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        try {
            TGenerateurAbsOV g(EnvironnementChoix(MasqueLectureNormale));
            const EnsembleCardinal cours = CoursDEssai(ABase);
            QByteArray document = Exporter(g, cours);
            // A second course of the same subject and resources, one place longer (alike courses
            // would be joined into one), then both grouped.
            const uint32_t numeroPremier = cours.CopierVersTableau().front();
            TypeCours premier;
            ASSERT_TRUE(ABase.XiCours()->TryGet(numeroPremier, premier));
            uint32_t second = 0;
            const TListeProxiesServicesInvocables* s = ABase.ListeProxies();
            const std::vector<uint32_t> ressources = ABase.RequetesCours()->ListeRessourcesDeCoursNumero(numeroPremier);
            const TDomaineDynArray domaines(ressources.size(), DomainePlein);
            DonnerServiceCours(s)->Creer(premier.NumeroMatiere, 3, ressources, domaines, false, DomainePlein, DomainePlein,
                                         52, false, false, {}, second);
            EnsembleCardinal deux = cours;
            deux.AjouterValeurs({second});
            EXPECT_TRUE(g.TestDebug1(QStringLiteral("Cours"), deux));
            TypeCours c;
            regroupes = second != 0;
            for (const uint32_t n : deux.CopierVersTableau())
                regroupes = regroupes && ABase.XiCours()->TryGet(n, c) && c.ParenteCours == TypeParenteCours::CoursFils;
            QBuffer entree(&document);
            entree.open(QIODevice::ReadOnly);
            creee = ImporterXMLDansNouvelleBase(entree, nouvelle, g);
            coursNouvelle = NombreCours(BaseOVDeRang(g.IBase()));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    EXPECT_TRUE(regroupes);
    EXPECT_TRUE(creee) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFile::exists(nouvelle));
    EXPECT_EQ(coursNouvelle, 1u);
}

// A check that could not be made answers false with the reason, never true.
TEST(RoutinesBaseXML, UneVerificationNonFaiteNEstPasUnSucces)
{
    TGenerateurAbsOV annule(EnvironnementChoix(std::nullopt));
    QByteArray vide("<InfoOV><InfoBase/></InfoOV>");
    QBuffer entree(&vide);
    entree.open(QIODevice::ReadOnly);
    TDynErreurAbs erreurs;
    EXPECT_FALSE(VerifierDiagnosticsXML(entree, QStringLiteral("/nulle/part.orv"), annule, erreurs));
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_EQ(erreurs[0].Erreur.toStdString(), "Choix des éléments à comparer annulé");
}

// A document that is not a test base is refused before anything is read from it, saying why,
// rather than by the first value of the base information it lacks.
TEST(RoutinesBaseXML, UnDocumentQuiNEstPasUneBaseDeTestEstRefuse)
{
    const struct
    {
        const char* Cas;
        QByteArray Document;
        const char* Refus;
    } cas[] = {
        {"pas du XML", "pas du XML", "Document XML illisible : "},
        {"une autre racine", "<Autre><InfoBase placesparheure=\"2\"/></Autre>",
         "Document XML illisible : l'élément racine est \"Autre\" et non \"InfoOV\" : ce n'est pas une base de test"},
        {"sans information de base", "<InfoOV><Cours id=\"1\"/></InfoOV>",
         "Document XML illisible : l'élément \"InfoOV\" ne contient pas d'élément \"InfoBase\" : ce n'est pas une base "
         "de test"},
    };
    for (const auto& c : cas) {
        TGenerateurAbsOV g;
        QString refus;
        try {
            (void)Passer(c.Document, &RelireEcrireXML, g);
        } catch (const EConvertError& e) {
            refus = e.Message();
        }
        EXPECT_TRUE(refus.startsWith(QString::fromUtf8(c.Refus))) << c.Cas << ": " << refus.toStdString();
    }
}

TEST(RoutinesBaseXML, LeJournalAjouteSousSonEnTete)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString log = dossier.filePath(QStringLiteral("essai.log"));
    EcrireJournalErreurs(log, QStringLiteral("a.xml"), {});
    EXPECT_FALSE(QFile::exists(log));
    const TDynErreurAbs erreurs = {{QStringLiteral("Cours"), 3, 12, QStringLiteral("Diagnostic divergent")},
                                   {QStringLiteral("Professeur"), 1, 0, QStringLiteral("Disponibilitée manquante")}};
    EcrireJournalErreurs(log, QStringLiteral("a.xml"), erreurs);
    EcrireJournalErreurs(log, QStringLiteral("b.xml"), {erreurs[0]});
    EcrireJournalErreurs(QString(), QStringLiteral("c.xml"), erreurs);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(DepuisCp1252(f.readAll()).toStdString(),
              "a.xml :\r\n  Cours 3->12: Diagnostic divergent\r\n  Professeur 1->0: Disponibilitée manquante\r\n"
              "b.xml :\r\n  Cours 3->12: Diagnostic divergent\r\n");
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// The XML test bases kept in the repository.
QDir DossierBasesDepot()
{
    return QDir(QDir(qEnvironmentVariable("ORV_TEST_DATA")).filePath(QStringLiteral("../basexml/testdata")));
}

// With ORV_REGENERER_BASES_XML set, the repository's test base is first written again from the
// course made in the copy of the reference base, with the diagnostics of the current solver.
void RegenererBasesDepot(TBaseXiOV& ABase)
{
    TGenerateurAbsOV g(EnvironnementChoix(MasqueLectureNormale));
    const TListeProxiesServicesInvocables* s = ABase.ListeProxies();
    uint32_t classe = 0, prof = 0, numero = 0;
    DonnerServiceClasse(s)->Creer(QStringLiteral("RX2"), QStringLiteral("Regression 2"), 24, classe);
    DonnerServiceProfesseur(s)->Creer(QStringLiteral("REN"), QStringLiteral("Renard"), QStringLiteral("Alix"), 0, prof);
    const uint32_t matiere = DonnerServiceOV<IServiceMatiere>(s)->Creer(QStringLiteral("Sigillographie"), QStringLiteral("SIG"));
    // The teacher is away on Monday: the course's diagnostics say so.
    const uint32_t p = ABase.ParametresTemps()->PlacesParJour();
    DonnerServiceRessource(s)->AjouterDisponibilite(prof, 0, p - 1, DomainePlein, TypeGenreDisponibilite::GRDisponibilite);
    DonnerServiceCours(s)->Creer(matiere, 2, {prof, classe}, {DomainePlein, DomainePlein}, false, DomainePlein, DomainePlein,
                                 52, false, false, {}, numero);
    const EnsembleCardinal cours{numero};
    QFile f(DossierBasesDepot().filePath(QStringLiteral("cours_prof_indisponible.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ExporterSelectionXML(QStringLiteral("Cours"), cours, f, false, g);
}

// The suite over the repository's test bases: a solver change that alters a diagnostic fails it.
TEST(RegressionsXMLDuDepot, LesBasesDEssaiDonnentLesMemesDiagnostics)
{
    InitialiserModule_app_demarrage();
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    QStringList echecs;
    int cas = 0;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        try {
            if (!qEnvironmentVariableIsEmpty("ORV_REGENERER_BASES_XML"))
                RegenererBasesDepot(ABase);
            QStringList fichiers;
            for (const QString& n : DossierBasesDepot().entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
                fichiers << DossierBasesDepot().filePath(n);
            TGenerateurAbsOV g(EnvironnementChoix(MasqueLectureNormale));
            const QString log = programme.Dossier.filePath(QStringLiteral("regressions.log"));
            Possede<TTestSuite> suite = CreerSuiteCorrespondanceDiagnostiques(fichiers, g, log, programme.Dossier.path());
            TTestResult r;
            r.Run(*suite);
            cas = r.RunCount();
            for (const auto& e : r.Failures())
                echecs << e->ThrownExceptionMessage();
            for (const auto& e : r.Errors())
                echecs << e->ThrownExceptionName() + QStringLiteral(": ") + e->ThrownExceptionMessage();
            QFile journal(log);
            if (journal.open(QIODevice::ReadOnly))
                echecs << DepuisCp1252(journal.readAll());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    EXPECT_GE(cas, 1);
    EXPECT_TRUE(echecs.isEmpty()) << echecs.join(QLatin1Char('\n')).toStdString();
}

// A document whose diagnostics the solver no longer gives fails on the comparison, the
// differences in the log under the file's name.
TEST(RegressionsXMLDuDepot, UnDiagnosticChangeEchoueSurLaComparaison)
{
    InitialiserModule_app_demarrage();
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    QFile source(DossierBasesDepot().filePath(QStringLiteral("cours_prof_indisponible.xml")));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray octets = source.readAll();
    ASSERT_TRUE(octets.contains("places=\"(0; 0..18)\""));
    octets.replace("places=\"(0; 0..18)\"", "places=\"(0..1; 0..18)\"");
    const QString change = programme.Dossier.filePath(QStringLiteral("change.xml"));
    {
        QFile f(change);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    const QString log = programme.Dossier.filePath(QStringLiteral("regressions.log"));
    QStringList echecs;
    bool verifie = true;
    TDynErreurAbs erreurs;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        TGenerateurAbsOV g(EnvironnementChoix(MasqueLectureNormale));
        Possede<TTestSuite> suite = CreerSuiteCorrespondanceDiagnostiques({change}, g, log, programme.Dossier.path());
        TTestResult r;
        r.Run(*suite);
        for (const auto& e : r.Failures())
            echecs << e->ThrownExceptionMessage();
        for (const auto& e : r.Errors())
            echecs << e->ThrownExceptionName() + QStringLiteral(": ") + e->ThrownExceptionMessage();
        // The same document checked by the window's routine: false, with the differences.
        QBuffer entree(&octets);
        entree.open(QIODevice::ReadOnly);
        verifie = VerifierDiagnosticsXML(entree, programme.Dossier.filePath(QStringLiteral("verif.orv")), g, erreurs);
    });
    EXPECT_FALSE(verifie);
    EXPECT_TRUE(std::any_of(erreurs.begin(), erreurs.end(), [](const TypeErreurAbs& e) {
        return e.Genre == QStringLiteral("Cours") && e.Erreur.contains(QStringLiteral("IndisponibiliteRessource"));
    }));
    EXPECT_EQ(echecs, QStringList{QStringLiteral("Erreur Comparaison Elements")});
    QFile journal(log);
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const QString texte = DepuisCp1252(journal.readAll());
    EXPECT_TRUE(texte.startsWith(change + QStringLiteral(" :\r\n  Cours 1->"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("IndisponibiliteRessource"))) << texte.toStdString();
}

} // namespace
} // namespace orv

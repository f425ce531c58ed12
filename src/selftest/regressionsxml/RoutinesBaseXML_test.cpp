// The routines of the regression tests on a copy of the reference base: a selection exported and
// checked against a base rebuilt from it, a changed base found, a cancelled choice or a base that
// cannot be made is no pass, reading again and ROT13 twice give the document back, and the log.

#include "selftest/regressionsxml/RoutinesBaseXML.h"

#include "selftest/basexml/CorrespondanceBaseXMLOV.h"
#include "selftest/basexml/GenerateurAbsOV.h"

#include "app/demarrage/Module.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "business/services/ServiceCours.h"
#include "business/services/ServicesRessources.h"
#include "data/acces/ServicesOV.h"
#include "storage/cursus/ServiceMatiere.h"
#include "platform/rtl/Cp1252.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

#pragma once
// For the tests and benches of the absence and course service tests: the process as a
// service-test run finds it (TEnvironnementTestServiceEssai), a users base whose services create
// the modifying user and his group (the protections of courses name them), with the maker of wishes and
// unavailabilities and the course-modification right the program installs at start (both gone
// again after), configured in transaction
// mode with the image of the empty base kept; a suite run through the XML listener into the test's folder
// and its report read back; the number of test cases under a suite.
//
//   test::TExecutionSuiteEssai execution;
//   const test::TRapportSuiteEssai r = execution.Executer(*TTestServiceAbsenceEleve::Suite());
//   EXPECT_EQ(r.Echecs, 0);

#include "business/voeux/Module.h"
#include "selftest/cadre/Test.h"
#include "selftest/rapport/NUnitXMLTestRunner.h"
#include "selftest/services/TestService.h"
#include "selftest/services/testing/CreationsUtilisateursEssai.h"
#include "selftest/services/testing/EnvironnementTestServiceEssai.h"
#include "timetable/requetes/VoeuxEtIndispoRequetes.h"
#include "users/base/DroitModificationCours.h"
#include "users/locaux/EnregistrementsBaseUtilisateurs.h"
#include "users/testing/UtilisateursEssai.h"

#include <QDomDocument>
#include <QFile>
#include <QStringList>

namespace orv::test {

// What the XML report of one run says.
struct TRapportSuiteEssai
{
    bool Lu = false;
    int Total = 0;
    int Echecs = 0;
    QStringList Noms;
    // The failed test cases by name, with their messages in the same order.
    QStringList Echoues;
    QStringList Messages;
};

class TExecutionSuiteEssai
{
public:
    TExecutionSuiteEssai()
    {
        InstallerFabriqueVoeuxEtIndispo();
        EnregistrerDroitModificationCours();
        TTestService::InitialiserGlobal(false, false, false, true, true);
    }
    ~TExecutionSuiteEssai()
    {
        RetirerDroitModificationCours();
        DefinirFabriqueVoeuxEtIndispo(nullptr);
    }
    TExecutionSuiteEssai(const TExecutionSuiteEssai&) = delete;
    TExecutionSuiteEssai& operator=(const TExecutionSuiteEssai&) = delete;

    bool Valide() const { return Service.Valide(); }

    TRapportSuiteEssai Executer(TTest& ASuite)
    {
        const QString fichier = Service.Dossier.filePath(QStringLiteral("TestServicesInvocables.XML"));
        (void)RunTestXML(&ASuite, fichier);
        TRapportSuiteEssai r;
        QFile f(fichier);
        QDomDocument document;
        if (!f.open(QIODevice::ReadOnly) || !document.setContent(f.readAll()))
            return r;
        r.Lu = true;
        const QDomElement racine = document.documentElement();
        r.Total = racine.attribute(QStringLiteral("total")).toInt();
        r.Echecs = racine.attribute(QStringLiteral("failures")).toInt();
        const QDomNodeList cas = document.elementsByTagName(QStringLiteral("test-case"));
        for (int i = 0; i < cas.size(); ++i) {
            const QDomElement c = cas.at(i).toElement();
            const QString nom = c.attribute(QStringLiteral("name"));
            r.Noms << nom;
            if (c.attribute(QStringLiteral("success")) == QStringLiteral("False")) {
                r.Echoues << nom;
                r.Messages << c.firstChildElement().firstChildElement(QStringLiteral("message")).text().trimmed();
            }
        }
        return r;
    }

    static size_t NombreCas(const TTest& ATest)
    {
        if (!ATest.EstSuite())
            return 1;
        size_t n = 0;
        for (const TTest* t : ATest.Tests())
            n += NombreCas(*t);
        return n;
    }

    TEnvironnementTestServiceEssai Service;
    TEnvironnementUtilisateursEssai Utilisateurs;
    // The rights and the current profile the base's verifier reads, as the program registers them.
    TEnregistrementsBaseUtilisateurs Enregistrements{DonnerGestionBaseUtilisateurs(),
                                                  IPtr<IGestionUtilisateurConnecte>(Utilisateurs.Connecte.get())};
    IPtr<TCreationsUtilisateursEssai> Creations = EnregistrerCreationsUtilisateurs(Utilisateurs);
};

} // namespace orv::test

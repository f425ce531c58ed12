#pragma once
// For the tests and benches of the reference-data service tests: the process as a service-test
// run finds it (TEnvironnementTestServiceEssai), a users base whose services create the modifying
// user, the lower floors' access to it, and the run configured in transaction mode with the image
// of the empty base kept; a suite run through the XML listener and its report read back.
//
//   test::TEnvironnementTestsReferentielEssai environnement;
//   const test::TRapportSuiteEssai r = environnement.Executer(*TTestSuite::DeClasse<TTestServiceCivilite>());
//   EXPECT_EQ(r.Echecs, 0);

#include "platform/rtl/Possede.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/rapport/NUnitXMLTestRunner.h"
#include "selftest/services/TestService.h"
#include "selftest/services/testing/CreationsUtilisateursEssai.h"
#include "selftest/services/testing/EnvironnementTestServiceEssai.h"
#include "users/locaux/EnregistrementsBaseUtilisateurs.h"
#include "users/testing/UtilisateursEssai.h"

#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QStringList>

namespace orv::test {

// What the XML report of one run says.
struct TRapportSuiteEssai
{
    bool Lu = false;
    int Total = 0;
    int Echecs = 0;
    int NonExecutes = 0;
    // Test case name → failure message, for the failed ones.
    QMap<QString, QString> Messages;
    // The tests not written yet, by name.
    QStringList NonImplementes;
    QStringList Noms;
};

class TEnvironnementTestsReferentielEssai
{
public:
    TEnvironnementTestsReferentielEssai() { TTestService::InitialiserGlobal(false, false, false, true, true); }
    TEnvironnementTestsReferentielEssai(const TEnvironnementTestsReferentielEssai&) = delete;
    TEnvironnementTestsReferentielEssai& operator=(const TEnvironnementTestsReferentielEssai&) = delete;

    bool Valide() const { return Service.Valide(); }

    // ASuite run with the XML listener into a file of the test's folder, the report read back.
    TRapportSuiteEssai Executer(TTest& ASuite)
    {
        const QString fichier = Service.Dossier.filePath(QStringLiteral("TestServicesInvocables.XML"));
        const TExecutionXML execution = RunTestXML(&ASuite, fichier);
        TRapportSuiteEssai r;
        QFile f(fichier);
        QDomDocument document;
        if (!f.open(QIODevice::ReadOnly) || !document.setContent(f.readAll()))
            return r;
        r.Lu = true;
        const QDomElement racine = document.documentElement();
        r.Total = racine.attribute(QStringLiteral("total")).toInt();
        r.Echecs = racine.attribute(QStringLiteral("failures")).toInt();
        r.NonExecutes = racine.attribute(QStringLiteral("not-run")).toInt();
        const QDomNodeList cas = document.elementsByTagName(QStringLiteral("test-case"));
        for (int i = 0; i < cas.size(); ++i) {
            const QDomElement c = cas.at(i).toElement();
            const QString nom = c.attribute(QStringLiteral("name"));
            r.Noms << nom;
            const QString message = c.firstChildElement().firstChildElement(QStringLiteral("message")).text().trimmed();
            if (c.attribute(QStringLiteral("executed")) == QStringLiteral("False"))
                r.NonImplementes << nom;
            else if (c.attribute(QStringLiteral("success")) == QStringLiteral("False"))
                r.Messages.insert(nom, message);
        }
        return r;
    }

    TEnvironnementTestServiceEssai Service;
    TEnvironnementUtilisateursEssai Utilisateurs;
    // The rights and the current profile the base's verifier reads, as the program registers them.
    TEnregistrementsBaseUtilisateurs Enregistrements{DonnerGestionBaseUtilisateurs(),
                                                  IPtr<IGestionUtilisateurConnecte>(Utilisateurs.Connecte.get())};
    IPtr<TCreationsUtilisateursEssai> Creations = EnregistrerCreationsUtilisateurs(Utilisateurs);
};

} // namespace orv::test

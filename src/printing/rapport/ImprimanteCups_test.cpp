// The program's printer target on a real print server: two teachers of the fixture base printed
// through the machine's default printer, a cups-pdf queue of a cupsd the test starts on the
// loopback; the files the queue wrote are read back with pdftotext. A machine where cupsd
// cannot start fails the test (scripts/setup installs cups and printer-driver-cups-pdf).
#include "printing/rapport/CiblesRapportOV.h"

#include "platform/testing/TexteDuPdf.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/ImprimanteCourante.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportGrillesEssai.h"
#include "printing/testing/ServeurCupsEssai.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ImprimanteCups, DeuxEnseignantsSurUneFileCupsPdf)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    test::TServeurCupsEssai cups;
    ASSERT_TRUE(cups.Demarrer()) << cups.Erreur().toStdString();
    IImprimanteCourante& imprimante = ImprimanteCouranteSysteme();
    const std::optional<TInfosImprimante> defaut = imprimante.ImprimanteParDefaut();
    ASSERT_TRUE(defaut.has_value()) << cups.Journal().toStdString();
    EXPECT_EQ(defaut->Nom, test::TServeurCupsEssai::NomFile());

    test::TBaseGrillesEssai f;
    test::TRapportEmploiEssai e(*f.Base, TypeGenreRessourceGrilleImp::ProfesseurImp, {f.Rang(f.Durand), f.Rang(f.Martin)});
    e.Emploi.OptionsEmploi().GrilleAImprimer = TOptionsImprimableEmploi::TypeGrilleImprimer::impUneGrilleParSemaine;
    e.Rapport.Options().Orientation = TPrinterOrientation::poLandscape;
    e.Rapport.Options().NomDuJob = QStringLiteral("Emplois");
    TCibleRapportImprimanteOV cible(e.Rapport, imprimante, e.Communes);
    cible.Options().UnDocumentParRessource = true;
    e.Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
    ASSERT_TRUE(cible.Lancer());

    // One job a teacher, named after the job and the teacher's key, four weeks each.
    const QStringList fichiers = cups.AttendreFichiers(2);
    ASSERT_EQ(fichiers.size(), 2) << cups.Journal().toStdString();
    const QStringList noms = {QStringLiteral("Emplois_Durand_Durand"), QStringLiteral("Emplois_Martin_Martin")};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(fichiers[i].toStdString());
        EXPECT_TRUE(QFileInfo(fichiers[i]).fileName().startsWith(noms[i]));
        const QString texte = test::TexteDuPdf(fichiers[i]);
        EXPECT_EQ(texte.count(QStringLiteral("Lycée d'essai")), 4) << texte.toStdString();
        // The week headings in order, and the teacher's own courses: Durand's long Monday
        // course in room 101, Martin's lab.
        const qsizetype semaine1 = texte.indexOf(QStringLiteral("31/08"));
        const qsizetype semaine2 = texte.indexOf(QStringLiteral("07/09"));
        EXPECT_GE(semaine1, 0);
        EXPECT_GT(semaine2, semaine1);
        EXPECT_TRUE(texte.contains(i == 0 ? QStringLiteral("101") : QStringLiteral("Labo"))) << texte.toStdString();
    }
}

} // namespace
} // namespace orv

// The program's targets on the printed timetables of the fixture base: two teachers written to
// PDF, one file each read back with pdfinfo and pdftotext.
#include "printing/rapport/CiblesRapportOV.h"

#include "platform/testing/TexteDuPdf.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportGrillesEssai.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreRessourceGrilleImp;

// What a command-line tool prints; the test fails when the tool is missing (scripts/setup
// installs poppler-utils).
QString Sortie(const QString& AProgramme, const QStringList& AArguments)
{
    const QString chemin = QStandardPaths::findExecutable(AProgramme);
    EXPECT_FALSE(chemin.isEmpty()) << AProgramme.toStdString();
    QProcess processus;
    processus.start(chemin, AArguments);
    processus.waitForFinished(30000);
    return QString::fromUtf8(processus.readAllStandardOutput());
}

class CiblesGrillesOVEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(Dossier.isValid());
    }
    QStringList Fichiers(const QString& AFiltre) const
    {
        QStringList r = QDir(Dossier.path()).entryList({AFiltre}, QDir::Files);
        r.sort();
        return r;
    }

    test::TBaseGrillesEssai F;
    QTemporaryDir Dossier;
    test::TImprimantesEssai Imprimantes;
    test::TDialoguesCibleEssai Dialogues;
};

TEST_F(CiblesGrillesOVEssai, DeuxEnseignantsEnPDFUnFichierChacun)
{
    test::TRapportEmploiEssai e(*F.Base, G::ProfesseurImp, {F.Rang(F.Durand), F.Rang(F.Martin)});
    e.Emploi.OptionsEmploi().GrilleAImprimer = TOptionsImprimableEmploi::TypeGrilleImprimer::impUneGrilleParSemaine;
    e.Rapport.Options().Orientation = TPrinterOrientation::poLandscape;
    e.Rapport.Options().NomDuJob = QStringLiteral("Emplois");
    e.Communes.RepertoirePDF = Dossier.path();
    TCibleRapportPDFOV pdf(e.Rapport, Imprimantes, Dialogues, e.Communes);
    pdf.OptionsPDF().ConfirmationRepertoire = false;
    pdf.OptionsPDF().UnDocumentParRessource = true;
    e.Rapport.SetCibleRapport(&pdf, TypeCibleRapport::impCiblePDF);
    ASSERT_TRUE(pdf.Lancer());
    EXPECT_EQ(Dialogues.Questions, 0);
    const QStringList fichiers = Fichiers(QStringLiteral("*.pdf"));
    ASSERT_EQ(fichiers.size(), 2) << fichiers.join(u',').toStdString();
    const QRegularExpression taille(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    for (const QString& nom : fichiers) {
        SCOPED_TRACE(nom.toStdString());
        const QString chemin = QDir(Dossier.path()).filePath(nom);
        const QString info = Sortie(QStringLiteral("pdfinfo"), {chemin});
        // Four weeks of one teacher, landscape A4 (842 x 595 points).
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\b")))) << info.toStdString();
        const QRegularExpressionMatch m = taille.match(info);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_NEAR(m.captured(1).toDouble(), 842, 2);
        EXPECT_NEAR(m.captured(2).toDouble(), 595, 2);
        const QString texte = test::TexteDuPdf(chemin);
        // The establishment heads every page; Durand's long Monday course and Martin's lab.
        EXPECT_EQ(texte.count(QStringLiteral("Lycée d'essai")), 4);
        EXPECT_TRUE(texte.contains(nom.contains(QStringLiteral("Durand")) ? QStringLiteral("101") : QStringLiteral("Labo")))
            << texte.toStdString();
    }
    // Named after the job and each teacher's key.
    EXPECT_EQ(fichiers, (QStringList{QStringLiteral("Emplois_Durand_Durand.pdf"), QStringLiteral("Emplois_Martin_Martin.pdf")}));
}

} // namespace
} // namespace orv

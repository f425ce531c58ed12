// The label engine: its settings read back with the job, margins and gutters it imposes, the
// sizes that fit or not, and a sheet of 24 addresses written to PDF in both filling orders, read
// back with pdftotext.

#include "printing/etiquettes/ImpressionEtiquettes.h"

#include "core/proprietes/Proprietes.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/etiquettes/ImprimableEtiquettes.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsEtiquette.h"
#include "printing/options/OptionsRapport.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace orv {

namespace {

QString TextePdf(const QString& AChemin)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), AChemin, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of each non-empty line of the text.
std::vector<QStringList> Lignes(const QString& ATexte)
{
    std::vector<QStringList> lignes;
    for (const QString& l : ATexte.split(QLatin1Char('\n'))) {
        const QStringList mots = l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!mots.isEmpty())
            lignes.push_back(mots);
    }
    return lignes;
}

struct ImpressionEtiquettesEssai : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        Imprimante.AvecImprimante(600, QSize(4961, 7016), TRect{100, 100, 4861, 6916});
        Moteur.Alerte = [this](const QString& ATitre, const QString&) { Alertes << ATitre; };
        // A4 portrait, 3 × 8 labels of 70 × 37 mm without margins or gutters.
        Moteur.GetRapport().Options().Orientation = TPrinterOrientation::poPortrait;
        TOptionsImprimableEtiquette& o = Moteur.OptionsEtiquette();
        o.RenduPlanche().SetEtiquettesParLigne(3);
        o.RenduPlanche().SetEtiquettesParColonne(8);
        o.RenduEtiquette().Largeur10eMM = 700;
        o.RenduEtiquette().Hauteur10eMM = 370;
        o.Police.TailleSouhaitee = 9;
        Moteur.GetRapport().ConfigurerCible();
    }

    test::TImprimanteEssai Imprimante;
    TImpressionEtiquettes Moteur{TIdentiteRapportOV{QStringLiteral("Lycée"), QStringLiteral("base.orv")}, Imprimante};
    QStringList Alertes;
};

} // namespace

TEST_F(ImpressionEtiquettesEssai, LesReglagesRelusImposentLeTravailEtLesMargesDeLaPlanche)
{
    Moteur.OptionsEtiquette().RenduPlanche().Marges.SetGauche(0.5L);
    Moteur.OptionsEtiquette().RenduPlanche().Gouttieres.SetVertical(0.2L);
    Moteur.GetRapport().Options().AvecDate = true;
    TProprietes reglages;
    Moteur.EcrireOptions(reglages);
    EXPECT_TRUE(reglages.ProprieteExiste(QStringLiteral("CibleEtiquetteImprimante")));

    TImpressionEtiquettes autre(TIdentiteRapportOV{}, Imprimante);
    autre.LireOptions(reglages);
    const TOptionsRapport& o = autre.GetRapport().Options();
    EXPECT_EQ(o.NomDuJob, QStringLiteral("Etiquettes"));
    EXPECT_FALSE(o.AvecDate);
    EXPECT_FALSE(o.AvecPied);
    EXPECT_EQ(autre.OptionsEtiquette().RenduPlanche().EtiquettesParLigne(), 3);
    EXPECT_EQ(o.MargesPage.Gauche(), 0.5L) << "the page margins are the sheet's";
    EXPECT_EQ(autre.OptionsEtiquette().GouttieresBlocs.Vertical(), 0.2L);
    EXPECT_EQ(autre.GetRapport().TaillePapier(), QSize(2100, 2970));
}

TEST_F(ImpressionEtiquettesEssai, DesTaillesQuiNeTiennentPasRefusentLImpression)
{
    EXPECT_TRUE(Moteur.SontTaillesEnAdequation());
    Moteur.OptionsEtiquette().RenduEtiquette().Largeur10eMM = 800;
    EXPECT_FALSE(Moteur.EstPlancheEtiquetteEnAdequation(TSensEtiquettes::Horizontal));
    EXPECT_TRUE(Moteur.EstPlancheEtiquetteEnAdequation(TSensEtiquettes::Vertical));
    EXPECT_FALSE(Moteur.SontTaillesEnAdequation());
    EXPECT_FALSE(Moteur.LancerImpression({{QStringLiteral("M. Martin")}}, false));
    EXPECT_EQ(Alertes, QStringList{QStringLiteral("Impression impossible !")});
    EXPECT_FALSE(Moteur.LancerImpression({}, false)) << "nobody to print";
    EXPECT_TRUE(Imprimante.Travaux.empty());
}

TEST_F(ImpressionEtiquettesEssai, VingtQuatreAdressesDansLOrdreDeRemplissage)
{
    std::vector<QStringList> adresses;
    for (int i = 1; i <= 24; ++i)
        adresses.push_back({QStringLiteral("Nom%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("%1 rue Haute").arg(i)});
    struct TCas
    {
        const char* Nom;
        TypeOrdreParcoursEtiquette Ordre;
        QStringList PremiereLigne;
    };
    const TCas cas[] = {
        {"de gauche à droite", TypeOrdreParcoursEtiquette::opGaucheADroite,
         {QStringLiteral("Nom01"), QStringLiteral("Nom02"), QStringLiteral("Nom03")}},
        {"de haut en bas", TypeOrdreParcoursEtiquette::opHautEnBas,
         {QStringLiteral("Nom01"), QStringLiteral("Nom09"), QStringLiteral("Nom17")}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        QTemporaryDir dossier;
        test::TDialoguesCibleEssai dialogues;
        TCibleRapportPDF pdf(Moteur.GetRapport(), Imprimante, dialogues);
        pdf.OptionsPDF().Repertoire = dossier.path();
        pdf.OptionsPDF().ConfirmationRepertoire = false;
        Moteur.GetRapport().SetCibleRapport(&pdf, TypeCibleRapport::impCiblePDF);
        Moteur.OptionsEtiquette().OrdreParcours = c.Ordre;
        ASSERT_TRUE(Moteur.LancerImpression(adresses, false));
        Moteur.GetRapport().SetCibleRapport(Moteur.GetListeCibles().GetCible(TypeCibleRapport::impCibleImprimante),
                                            TypeCibleRapport::impCibleImprimante);
        QStringList pdfs;
        for (QDirIterator it(dossier.path(), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            pdfs << it.next();
        ASSERT_EQ(pdfs.size(), 1);
        const QString texte = TextePdf(pdfs[0]);
        EXPECT_EQ(texte.count(QLatin1Char('\f')), 1) << "one sheet";
        const std::vector<QStringList> lignes = Lignes(texte);
        ASSERT_FALSE(lignes.empty()) << texte.toStdString();
        EXPECT_EQ(lignes.front(), c.PremiereLigne) << texte.toStdString();
        for (int i = 1; i <= 24; ++i)
            EXPECT_TRUE(texte.contains(QStringLiteral("Nom%1").arg(i, 2, 10, QLatin1Char('0')))) << i;
    }
}

TEST_F(ImpressionEtiquettesEssai, UneFeuilleParPlancheEntamee)
{
    QTemporaryDir dossier;
    test::TDialoguesCibleEssai dialogues;
    TCibleRapportPDF pdf(Moteur.GetRapport(), Imprimante, dialogues);
    pdf.OptionsPDF().Repertoire = dossier.path();
    pdf.OptionsPDF().ConfirmationRepertoire = false;
    Moteur.GetRapport().SetCibleRapport(&pdf, TypeCibleRapport::impCiblePDF);
    std::vector<QStringList> adresses(49, QStringList{QStringLiteral("Dupont")});
    ASSERT_TRUE(Moteur.LancerImpression(adresses, false));
    EXPECT_EQ(Moteur.GetRapport().NumeroDernierePage(), 0) << "the pages go with the output";
    Moteur.GetRapport().SetCibleRapport(nullptr, TypeCibleRapport::impCibleAucune);
    QStringList pdfs;
    for (QDirIterator it(dossier.path(), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        pdfs << it.next();
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(TextePdf(pdfs[0]).count(QLatin1Char('\f')), 3) << "49 labels: two full sheets and one begun";
}

} // namespace orv

namespace orv {

// Without a printer the sheet is checked against A4 in the report's orientation.
TEST(ImpressionEtiquettesSansImprimante, LaPlancheSeMesureSurUnA4)
{
    test::TImprimanteEssai imprimante;
    TImpressionEtiquettes moteur(TIdentiteRapportOV{}, imprimante);
    moteur.GetRapport().Options().Orientation = TPrinterOrientation::poPortrait;
    EXPECT_EQ(moteur.Papier(), QSize(2100, 2970));
    moteur.GetRapport().Options().Orientation = TPrinterOrientation::poLandscape;
    EXPECT_EQ(moteur.Papier(), QSize(2970, 2100));
    EXPECT_EQ(moteur.Geometrie().LongueurSansMarges(TSensEtiquettes::Horizontal), 2970);
}

} // namespace orv

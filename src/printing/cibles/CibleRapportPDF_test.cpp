// The PDF target, its files read back with poppler's and qpdf's tools: names per document,
// sizes and orientation, texts, fonts, protection, streams, page ranges, failures, and no
// printer needed.

#include "printing/cibles/CibleRapportPDF.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/cibles/PDFSarvex.h"

#include "printing/dessin/ExceptionsImpression.h"
#include "printing/dessin/ListeDocuments.h"
#include "printing/options/OptionsCible.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/ProgressionEssai.h"

#include "core/objet/IPtr.h"
#include "platform/testing/PetitDisqueEssai.h"
#include "platform/testing/TexteDuPdf.h"
#include "runtime/testing/ApplicationEssai.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

// What a command-line tool prints (its standard output and error), empty when it is missing.
QString SortieOutilPdf(const QString& AProgramme, const QStringList& AArguments)
{
    const QString chemin = QStandardPaths::findExecutable(AProgramme);
    if (chemin.isEmpty())
        return QString();
    QProcess processus;
    // Both outputs are merged because the checks look for a sentence without caring which channel
    // the tool wrote it to.
    processus.setProcessChannelMode(QProcess::MergedChannels);
    processus.start(chemin, AArguments);
    // Waits for the tool to end, at most 30 seconds, so that readAll gets its whole output.
    processus.waitForFinished(30000);
    return QString::fromUtf8(processus.readAll());
}

// The page size pdfinfo reads, in points.
QSizeF TaillePagePdf(const QString& AChemin)
{
    const QRegularExpression taille(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    const QRegularExpressionMatch m = taille.match(SortieOutilPdf(QStringLiteral("pdfinfo"), {AChemin}));
    // An unreadable file gives an invalid size, which fails the comparisons instead of passing for
    // a page.
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// The value of one "Key:   value" line of pdfinfo, or an empty string when the key is absent. The
// multiline option makes ^ and $ match at each line; without it only the whole output could match.
// The key goes into the pattern unescaped, so it must hold no special characters.
QString InfoPdf(const QString& AChemin, const QString& ACle)
{
    const QRegularExpression ligne(QStringLiteral("^%1:\\s+(.*)$").arg(ACle), QRegularExpression::MultilineOption);
    return ligne.match(SortieOutilPdf(QStringLiteral("pdfinfo"), {AChemin})).captured(1).trimmed();
}

int32_t PagesPdf(const QString& AChemin)
{
    // An unreadable file gives no digits and therefore 0 pages.
    return InfoPdf(AChemin, QStringLiteral("Pages")).toInt();
}

class CiblePDFEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(Dossier.isValid());
        // Skipping from SetUp also skips the test body, so a machine without the tools reports a
        // skipped test rather than a failed one.
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty())
            GTEST_SKIP() << "poppler-utils and qpdf are installed by scripts/setup";
        E.Rapport.SetCibleRapport(&Cible, TypeCibleRapport::impCiblePDF);
        E.Rapport.Options().NomDuJob = QStringLiteral("Emplois");
        Cible.OptionsPDF().Repertoire = Dossier.path();
        // No question by default, so that Lancer uses the temporary folder; the test of the
        // question turns it back on.
        Cible.OptionsPDF().ConfirmationRepertoire = false;
        // A modifiable file is written without encryption, which leaves its text open to the
        // reading tools. The protection test sets its own values.
        Cible.OptionsPDF().PDFModifiable = true;
    }

    QString Fichier(const char* ANom) const { return Dossier.filePath(QString::fromUtf8(ANom)); }
    // Folders and hidden files are listed too, so a temporary file left behind would make the
    // comparisons fail. Sorting makes the result independent of the order of the file system.
    QStringList Fichiers() const
    {
        QStringList r = QDir(Dossier.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        r.sort();
        return r;
    }

    QTemporaryDir Dossier;
    // No printer installed: PDF files need none.
    test::TImprimantesEssai Imprimantes;
    test::TDialoguesCibleEssai Dialogues;
    test::TFauxDialogues Messages;
    test::TRapportDocumentsEssai E;
    // Declared last because it is built from references to the report, the printers and the
    // dialogs above.
    TCibleRapportPDF Cible{E.Rapport, Imprimantes, Dialogues};
};

TEST_F(CiblePDFEssai, UnFichierParDocumentDansLeDossier)
{
    E.AjouterDocuments({"6e A", "5e B"});
    Cible.OptionsPDF().UnDocumentParRessource = true;
    Cible.OptionsPDF().OuvertureDossier = true;
    // The files go into the options' folder, not the process's current one.
    ASSERT_NE(QDir::currentPath(), Dossier.path());
    EXPECT_TRUE(Cible.Lancer());
    // In sorted order, not in the order of the documents. Each name is the job's, a space and the
    // document's, with spaces turned into underscores.
    EXPECT_EQ(Fichiers(), (QStringList{"Emplois_5e_B.pdf", "Emplois_6e_A.pdf"}));
    EXPECT_EQ(Dialogues.Questions, 0);
    EXPECT_EQ(Dialogues.DossiersOuverts, QStringList{Dossier.path()});
    EXPECT_TRUE(Messages.Messages.isEmpty());

    const QString a = Fichier("Emplois_6e_A.pdf"), b = Fichier("Emplois_5e_B.pdf");
    for (const QString& f : {a, b}) {
        EXPECT_EQ(PagesPdf(f), 1);
        const QSizeF taille = TaillePagePdf(f);
        // A4 in points: 210 / 25.4 * 72 = 595.3 and 297 / 25.4 * 72 = 841.9, hence the tolerance
        // of one point.
        EXPECT_NEAR(taille.width(), 595, 1);
        EXPECT_NEAR(taille.height(), 842, 1);
        EXPECT_EQ(InfoPdf(f, QStringLiteral("Author")), QStringLiteral("Sarvex"));
        EXPECT_EQ(InfoPdf(f, QStringLiteral("Producer")), QStringLiteral("Sarvex"));
        EXPECT_TRUE(SortieOutilPdf(QStringLiteral("qpdf"), {QStringLiteral("--check"), f})
                        .contains(QStringLiteral("No syntax or stream encoding errors")));
    }
    const QString texte = test::TexteDuPdf(a);
    // The file holds its own document's page and not the other's, so the pages were really split
    // and not written twice.
    EXPECT_TRUE(texte.contains(QStringLiteral("Page 6e A")));
    EXPECT_FALSE(texte.contains(QStringLiteral("Page 5e B")));
    // Every font embedded (the column "emb" after the encoding).
    const QString fontes = SortieOutilPdf(QStringLiteral("pdffonts"), {a});
    EXPECT_TRUE(fontes.contains(QStringLiteral("LiberationSans"))) << qPrintable(fontes);
    // Three yes/no columns followed by the two numbers of the object, anchored to the end of the
    // line because font names and encodings before them vary. The first capture is the "emb"
    // column.
    const QRegularExpression colonnes(QStringLiteral("\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    // The first two lines are the column titles and the rule beneath them.
    for (const QString& ligne : fontes.split(QLatin1Char('\n')).mid(2)) {
        if (ligne.trimmed().isEmpty())
            continue;
        const QRegularExpressionMatch m = colonnes.match(ligne);
        EXPECT_TRUE(m.hasMatch() && m.captured(1) == QStringLiteral("yes")) << qPrintable(ligne);
    }
}

TEST_F(CiblePDFEssai, UnePageEnPaysageEstPlusLargeQueHaute)
{
    struct Cas
    {
        TPrinterOrientation Orientation;
        QSizeF Points;
    };
    const Cas cas[] = {
        {TPrinterOrientation::poPortrait, QSizeF(595, 842)},
        {TPrinterOrientation::poLandscape, QSizeF(842, 595)},
    };
    // Without a printer the pages are at the screen's resolution, with one at the printer's:
    // the PDF page is the same.
    test::TImprimantesEssai avecImprimante;
    // The same A4 sheet at another resolution: 4960 / 600 = 8.27 inches, or 595 points, and 7016 /
    // 600 = 11.69 inches, or 842 points.
    avecImprimante.AvecImprimante(600, QSize(4960, 7016), TRect{100, 100, 4860, 6916});
    for (const Cas& c : cas) {
        for (const test::TImprimantesEssai* imprimantes : {&Imprimantes, &avecImprimante}) {
            test::TRapportDocumentsEssai e;
            e.AjouterDocuments({"6e A"}, c.Orientation);
            e.Rapport.Options().NomDuJob = QStringLiteral("Orientation");
            TCibleRapportPDF cible(e.Rapport, *imprimantes, Dialogues);
            // Confirms that the two runs differ as intended; otherwise the second would merely
            // repeat the first.
            EXPECT_EQ(cible.PrinterDisponible(), imprimantes == &avecImprimante);
            e.Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
            cible.OptionsPDF().Repertoire = Dossier.path();
            cible.OptionsPDF().ConfirmationRepertoire = false;
            ASSERT_TRUE(cible.Lancer());
            // All four runs write the same file. Each has a new target with no names taken, so the
            // file is replaced and gets no "_2".
            const QSizeF taille = TaillePagePdf(Fichier("Orientation.pdf"));
            EXPECT_NEAR(taille.width(), c.Points.width(), 1) << int(c.Orientation);
            EXPECT_NEAR(taille.height(), c.Points.height(), 1) << int(c.Orientation);
        }
    }
}

// One file whose pages change orientation: each page of the PDF takes its own.
TEST_F(CiblePDFEssai, ChaquePageGardeSonOrientationDansLeFichier)
{
    // Each document gets two pages, one from the portrait printable and one from the landscape
    // printable added next. Two documents therefore alternate portrait, landscape, portrait,
    // landscape.
    E.AjouterDocuments({"6e A", "5e B"}, TPrinterOrientation::poPortrait);
    E.Rapport.CreerImprimable<test::TImprimableListeOrientee>(TPrinterOrientation::poLandscape);
    ASSERT_TRUE(Cible.Lancer());
    // Given a page range, pdfinfo prints one size line per page instead of a single one for the
    // file. The last page asked for, 10, is simply beyond the four that exist.
    const QString sortie =
        SortieOutilPdf(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                    QStringLiteral("10"), Fichier("Emplois.pdf")});
    const QRegularExpression taille(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    QStringList formes;
    for (auto m = taille.globalMatch(sortie); m.hasNext();) {
        const QRegularExpressionMatch p = m.next();
        // The orientation is deduced from the page's own dimensions: wider than high is landscape.
        formes << (p.captured(1).toDouble() > p.captured(2).toDouble() ? QStringLiteral("paysage")
                                                                        : QStringLiteral("portrait"));
    }
    EXPECT_EQ(formes, (QStringList{"portrait", "paysage", "portrait", "paysage"})) << sortie.toStdString();
}

TEST_F(CiblePDFEssai, LesTextesDansLOrdreEtToutesLesPagesMalgreLaPlage)
{
    E.AjouterDocuments({"Lundi", "Mardi", "Mercredi"});
    E.Rapport.GenererPages();
    // A range that would keep one page of three on the printer. The PDF must still have all three.
    E.Rapport.SetRangePage(2, 2);
    EXPECT_TRUE(Cible.Lancer());
    const QString f = Fichier("Emplois.pdf");
    EXPECT_EQ(PagesPdf(f), 3);
    const QString texte = test::TexteDuPdf(f);
    const qsizetype lundi = texte.indexOf(QStringLiteral("Page Lundi"));
    const qsizetype mardi = texte.indexOf(QStringLiteral("Page Mardi"));
    const qsizetype mercredi = texte.indexOf(QStringLiteral("Page Mercredi"));
    // indexOf gives -1 for a missing text, so checking the first position and then strict growth
    // proves that all three are present and in order.
    EXPECT_GE(lundi, 0);
    EXPECT_GT(mardi, lundi);
    EXPECT_GT(mercredi, mardi);
}

TEST_F(CiblePDFEssai, LaProtectionContreLaModification)
{
    struct Cas
    {
        bool Modifiable;
        bool Imprimable;
        const char* Attendu;
    };
    // Permission to print matters only when changes are forbidden: a modifiable file is not
    // encrypted at all, even with printing turned off, as the third case shows.
    const Cas cas[] = {
        {false, false, "print high resolution: not allowed"},
        {false, true, "print high resolution: allowed"},
        {true, false, "File is not encrypted"},
    };
    for (const Cas& c : cas) {
        test::TRapportDocumentsEssai e;
        e.AjouterDocuments({"6e A"});
        e.Rapport.Options().NomDuJob = QStringLiteral("Protection");
        TCibleRapportPDF cible(e.Rapport, Imprimantes, Dialogues);
        e.Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
        cible.OptionsPDF().Repertoire = Dossier.path();
        cible.OptionsPDF().ConfirmationRepertoire = false;
        cible.OptionsPDF().PDFModifiable = c.Modifiable;
        cible.OptionsPDF().PDFImprimable = c.Imprimable;
        ASSERT_TRUE(cible.Lancer());
        const QString f = Fichier("Protection.pdf");
        const QString chiffrement = SortieOutilPdf(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption"), f});
        // The tool's output is printed on failure, since its wording is what the check depends on.
        EXPECT_TRUE(chiffrement.contains(QString::fromUtf8(c.Attendu))) << qPrintable(chiffrement);
        if (!c.Modifiable) {
            // Opened without a password, changes refused.
            EXPECT_TRUE(chiffrement.contains(QStringLiteral("modify other: not allowed"))) << qPrintable(chiffrement);
            EXPECT_TRUE(chiffrement.contains(QStringLiteral("extract for any purpose: not allowed")));
            // The text is read without giving a password, although extraction is refused: the
            // protection restricts what may be done with the file, not opening it.
            EXPECT_TRUE(test::TexteDuPdf(f, test::TypeTextePdf::Flux).contains(QStringLiteral("Page 6e A")));
            // The owner password is no word anyone could guess: a short one unlocks nothing.
            EXPECT_FALSE(SortieOutilPdf(QStringLiteral("qpdf"), {QStringLiteral("--password=kelmu"),
                                                                 QStringLiteral("--show-encryption"), f})
                             .contains(QStringLiteral("Supplied password is owner password")));
        }
        // Run for encrypted and plain files alike, as encryption changes how the streams are
        // stored.
        EXPECT_TRUE(SortieOutilPdf(QStringLiteral("qpdf"), {QStringLiteral("--check"), f})
                        .contains(QStringLiteral("No syntax or stream encoding errors")));
    }
}

TEST_F(CiblePDFEssai, DansUnFluxSansFichier)
{
    E.AjouterDocuments({"6e A"});
    // A file of the stream's would-be name in the current folder stays.
    const QString courant = QDir::currentPath();
    // The writer's name is left empty, so the target makes it ".pdf", a relative path. Moving into
    // the temporary folder makes any file wrongly written under it visible in the listing.
    ASSERT_TRUE(QDir::setCurrent(Dossier.path()));
    QFile temoin(Fichier(".pdf"));
    ASSERT_TRUE(temoin.open(QIODevice::WriteOnly));
    temoin.close();
    // Without Lancer, the test must follow its order: generate and validate the pages, create the
    // writer, write, then release the writer and the pages.
    E.Rapport.GenererPages();
    E.Rapport.ValiderGenerationPage();
    Cible.InitPDF(false);
    QBuffer flux;
    flux.open(QIODevice::WriteOnly);
    EXPECT_TRUE(Cible.GenererUnDocumentPDF(*Cible.ListeDocuments().GetDocument(0), &flux));
    Cible.LibererPDF();
    E.Rapport.LibererPages();
    // Put back before the checks, because the current folder belongs to the whole process and the
    // temporary one is about to be deleted.
    QDir::setCurrent(courant);
    // The PDF signature at the very start shows that the document went into the buffer.
    EXPECT_TRUE(flux.data().startsWith("%PDF-"));
    EXPECT_EQ(Fichiers(), QStringList{".pdf"});
}

TEST_F(CiblePDFEssai, DeuxNomsQuiSeConfondentGardentChacunLeurFichier)
{
    // "6e A" and "6e_A" clean to the same name, so the second gets "_2". "6e  A" has two spaces,
    // each replaced by its own underscore, and so does not collide.
    E.AjouterDocuments({"6e A", "6e_A", "6e  A"});
    Cible.OptionsPDF().UnDocumentParRessource = true;
    EXPECT_TRUE(Cible.Lancer());
    QStringList attendus{"Emplois_6e_A.pdf", "Emplois_6e_A_2.pdf", "Emplois_6e__A.pdf"};
    attendus.sort();
    EXPECT_EQ(Fichiers(), attendus);
    // The number goes to the second document in job order, so this file must hold the page of
    // "6e_A".
    EXPECT_TRUE(test::TexteDuPdf(Fichier("Emplois_6e_A_2.pdf"), test::TypeTextePdf::Flux)
                    .contains(QStringLiteral("Page 6e_A")));
}

TEST_F(CiblePDFEssai, UnTravailSansNomNommeSesFichiersParLeursDocuments)
{
    struct Cas
    {
        bool UnDocumentParRessource;
        QStringList Fichiers;
    };
    // With one file per document the names come from the documents. A single file has no document
    // name to fall back on, hence "DocumentSansNom".
    const Cas cas[] = {
        {true, {"5e_B.pdf", "6e_A.pdf"}},
        {false, {"DocumentSansNom.pdf"}},
    };
    for (const Cas& c : cas) {
        // A folder per case, so the listing holds the files of that case alone.
        QTemporaryDir dossier;
        test::TRapportDocumentsEssai e;
        e.AjouterDocuments({"6e A", "5e B"});
        // A single space counts as no name, since the target trims before testing.
        e.Rapport.Options().NomDuJob = QStringLiteral(" ");
        TCibleRapportPDF cible(e.Rapport, Imprimantes, Dialogues);
        e.Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
        cible.OptionsPDF().Repertoire = dossier.path();
        cible.OptionsPDF().ConfirmationRepertoire = false;
        cible.OptionsPDF().UnDocumentParRessource = c.UnDocumentParRessource;
        EXPECT_TRUE(cible.Lancer());
        QStringList fichiers = QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden);
        fichiers.sort();
        EXPECT_EQ(fichiers, c.Fichiers);
    }
}

TEST_F(CiblePDFEssai, UnFichierImpossibleEstNommeALaFin)
{
    E.AjouterDocuments({"6e A", "5e B"});
    Cible.OptionsPDF().UnDocumentParRessource = true;
    // A folder holds the name: the file cannot be written there.
    ASSERT_TRUE(QDir(Dossier.path()).mkdir(QStringLiteral("Emplois_6e_A.pdf")));
    // False for the job as a whole, although the other document is written, as checked below.
    EXPECT_FALSE(Cible.Lancer());
    EXPECT_TRUE(QFileInfo(Fichier("Emplois_6e_A.pdf")).isDir());
    EXPECT_EQ(PagesPdf(Fichier("Emplois_5e_B.pdf")), 1);
    EXPECT_EQ(Cible.FichiersEnEchec(), QStringList{"Emplois_6e_A.pdf"});
    // One message for the whole job, shown at the end, whatever the number of failed files.
    ASSERT_EQ(Messages.Messages.size(), 1);
    // A single failure is named in the title; with several, the title is a general one and the
    // text lists them.
    EXPECT_EQ(Messages.Messages[0].Titre, QStringLiteral("Création de \"Emplois_6e_A.pdf\" impossible!"));
    // The system's reason, not a guess that the file is open elsewhere.
    EXPECT_TRUE(Messages.Messages[0].Message.contains(
        QStringLiteral("Emplois_6e_A.pdf : Le fichier %1 n'a pas pu être écrit : un dossier porte ce nom.")
            .arg(Fichier("Emplois_6e_A.pdf"))))
        << Messages.Messages[0].Message.toStdString();
    EXPECT_FALSE(Messages.Messages[0].Message.contains(QStringLiteral("déjà ouvert")));
    // Pages are released after a partial failure just as after a success.
    EXPECT_EQ(E.Rapport.NumeroDernierePage(), 0);
}

// The earlier file of a name is replaced only by a whole new one: on a disk that refuses the new
// file's end (a real small tmpfs) it stays byte for byte, with no temporary beside it, and the
// message says "Disque plein"; with room it is replaced.
TEST_F(CiblePDFEssai, UnDisquePleinGardeLeFichierPrecedent)
{
    test::TPetitDisqueEssai disque(Fichier("disque"), 256 * 1024);
    // Mounting needs rights that not every machine gives, so the test is skipped there.
    if (!disque.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    Cible.OptionsPDF().Repertoire = Fichier("disque");
    Cible.OptionsPDF().UnDocumentParRessource = true;
    E.AjouterDocuments({"6e A"});
    const QString pdf = disque.Chemin(QStringLiteral("Emplois_6e_A.pdf"));
    {
        // The block closes the file before the disk is filled, so its content is already written
        // when space runs out.
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PDF précédent");
    }
    disque.Remplir(QStringLiteral("remplissage"), 4096);
    EXPECT_FALSE(Cible.Lancer());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("PDF précédent"));
    f.close();
    // Nothing but the earlier file and the filler: a temporary file left by the failed writing
    // would appear here.
    EXPECT_EQ(disque.Entrees(), (QStringList{"Emplois_6e_A.pdf", "remplissage"}));
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_TRUE(Messages.Messages[0].Message.contains(QStringLiteral("Emplois_6e_A.pdf : Disque plein : le fichier ") + pdf))
        << Messages.Messages[0].Message.toStdString();

    ASSERT_TRUE(QFile::remove(disque.Chemin(QStringLiteral("remplissage"))));
    // The same target is launched again: answering true also shows that the failures noted by the
    // first launch were cleared and the pages generated anew.
    EXPECT_TRUE(Cible.Lancer());
    EXPECT_EQ(PagesPdf(pdf), 1);
}

TEST_F(CiblePDFEssai, UneInterruptionEnCoursDeDocumentNeLaisseAucunFichier)
{
    E.AjouterDocuments({"A", "B", "C"});
    IPtr<test::TProgressionEssai> progression = CreerPartage<test::TProgressionEssai>();
    // Generated before the progress object is installed, so the interruption falls while files are
    // being written and not during generation.
    E.Rapport.GenererPages();
    // Interrupts after one step, in the middle of the single file that holds the three pages.
    progression->InterruptionApres = 1;
    E.Rapport.SetProgression(IPtr<IProgression>(progression.get()));
    EXPECT_THROW(Cible.Lancer(), EExceptionImpressionInterruption);
    // Detached before the checks, so the report does not call on it again.
    E.Rapport.SetProgression({});
    EXPECT_TRUE(Fichiers().isEmpty());
    EXPECT_EQ(E.Rapport.NumeroDernierePage(), 0);
    // The writer is released on the way out, even though the exception passes through Lancer.
    EXPECT_EQ(Cible.PDF(), nullptr);
}

TEST_F(CiblePDFEssai, LeDossierDemandeOuAbandonne)
{
    E.AjouterDocuments({"6e A"});
    Cible.OptionsPDF().ConfirmationRepertoire = true;
    // Stands for a user who cancels: no file, no message, and the pages released.
    Dialogues.Confirmer = false;
    EXPECT_FALSE(Cible.Lancer());
    EXPECT_EQ(Dialogues.Questions, 1);
    EXPECT_TRUE(Fichiers().isEmpty());
    EXPECT_EQ(E.Rapport.NumeroDernierePage(), 0);

    QTemporaryDir autre;
    Dialogues.Confirmer = true;
    Dialogues.DossierChoisi = autre.path();
    // The chosen name replaces the job's name "Emplois" and is cleaned in the same way, so "Mon
    // emploi" becomes "Mon_emploi.pdf".
    Dialogues.NomChoisi = QStringLiteral("Mon emploi");
    EXPECT_TRUE(Cible.Lancer());
    EXPECT_EQ(PagesPdf(autre.filePath(QStringLiteral("Mon_emploi.pdf"))), 1);
    // The dialog changes the folder passed to it and Lancer stores it in the options, so the next
    // question starts from there.
    EXPECT_EQ(Cible.OptionsPDF().Repertoire, autre.path());
}

TEST(PDFSarvexEssai, UnDocumentSansPageEstUnEchec)
{
    TPDFSarvex pdf;
    pdf.SetSortieFichier(false);
    pdf.BeginDoc();
    // The writer refuses to finish a document in which no page was begun. The target tests the
    // page count first, so an empty document does not reach this point.
    EXPECT_THROW(pdf.EndDoc(), EExceptionImpression);
}

} // namespace
} // namespace orv

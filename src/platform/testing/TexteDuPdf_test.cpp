// The pdftotext reader on a small PDF written here (two columns of two lines): the layout keeps
// a line's columns together, the reading order does not; a file that is missing or is no PDF,
// and a machine without the tool, answer an empty text and the reason.

#include "platform/testing/TexteDuPdf.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

// A one-page PDF: "Gauche1", "Gauche2" at the left, "Droite1", "Droite2" at the right.
QByteArray PdfDeuxColonnes()
{
    // Td moves relative to the start of the current line, so the second word of each block lands
    // at y = 680. Both blocks use the same heights, 700 and 680, and differ only in x (72 and
    // 400), which makes two lines of two columns.
    const QByteArray contenu = "BT /F1 12 Tf 72 700 Td (Gauche1) Tj 0 -20 Td (Gauche2) Tj ET "
                               "BT /F1 12 Tf 400 700 Td (Droite1) Tj 0 -20 Td (Droite2) Tj ET";
    const QList<QByteArray> objets{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Length " + QByteArray::number(contenu.size()) + " >>\nstream\n" + contenu + "\nendstream",
    };
    QByteArray pdf = "%PDF-1.4\n";
    // Five objects give six entries, because entry 0 is the head of the free list that the format
    // requires.
    QByteArray xref = "xref\n0 " + QByteArray::number(objets.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype i = 0; i < objets.size(); ++i) {
        // The offset must be taken before the object is appended. The header is 9 bytes long, so
        // the first entry reads "0000000009 00000 n " and a newline: exactly 20 bytes, the fixed
        // entry size of the format.
        xref += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objets.at(i) + "\nendobj\n";
    }
    // The table is appended right after the objects, so the size of the body is the offset that
    // startxref must give.
    const QByteArray debutXref = QByteArray::number(pdf.size());
    return pdf + xref + "trailer\n<< /Size " + QByteArray::number(objets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           debutXref + "\n%%EOF\n";
}

class TexteDuPdfEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dossier.isValid());
        // The space in the name also checks that the path reaches the tool as one argument.
        Chemin = Dossier.filePath(QStringLiteral("deux colonnes.pdf"));
        QFile f(Chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is flushed and closed when f goes out of scope, before the test body reads it.
        ASSERT_EQ(f.write(PdfDeuxColonnes()), PdfDeuxColonnes().size());
    }
    QTemporaryDir Dossier;
    QString Chemin;
};

TEST_F(TexteDuPdfEssai, LaMiseEnPageGardeLesColonnesDUneLigneLeFluxNon)
{
    // The pattern accepts spaces only, not a line break, so it matches only when both words stand
    // on one line.
    const QRegularExpression memeLigne(QStringLiteral("Gauche1 +Droite1"));
    struct TCas
    {
        TypeTextePdf Type;
        bool ColonnesSurUneLigne;
    };
    for (const TCas& cas : {TCas{TypeTextePdf::MiseEnPage, true}, TCas{TypeTextePdf::Flux, false}}) {
        SCOPED_TRACE(cas.ColonnesSurUneLigne ? "layout" : "reading order");
        // Starts non-empty to prove that a successful read clears it.
        QString erreur = QStringLiteral("non effacée");
        const QString texte = TexteDuPdf(Chemin, cas.Type, &erreur);
        EXPECT_TRUE(erreur.isEmpty()) << erreur.toStdString();
        for (const char* mot : {"Gauche1", "Gauche2", "Droite1", "Droite2"})
            EXPECT_TRUE(texte.contains(QLatin1String(mot))) << mot << " in " << texte.toStdString();
        EXPECT_EQ(texte.contains(memeLigne), cas.ColonnesSurUneLigne) << texte.toStdString();
    }
    EXPECT_EQ(TexteDuPdfEnMemoire(PdfDeuxColonnes()), TexteDuPdf(Chemin));
}

TEST_F(TexteDuPdfEssai, UnFichierIlliblePasUnTexteMaisSaRaison)
{
    const QString pasUnPdf = Dossier.filePath(QStringLiteral("texte.pdf"));
    QFile f(pasUnPdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Gauche1 n'est pas un PDF\n");
    f.close();
    for (const QString& chemin : {Dossier.filePath(QStringLiteral("absent.pdf")), pasUnPdf}) {
        SCOPED_TRACE(chemin.toStdString());
        QString erreur;
        EXPECT_TRUE(TexteDuPdf(chemin, TypeTextePdf::MiseEnPage, &erreur).isEmpty());
        // A missing file and a file that is no PDF must both name the path in the reason.
        EXPECT_TRUE(erreur.contains(chemin)) << erreur.toStdString();
    }
    QString erreur;
    // The header alone, without objects or a cross-reference table. The temporary path is unknown
    // to the test, so only the presence of a reason is checked.
    EXPECT_TRUE(TexteDuPdfEnMemoire("%PDF-1.4 tronqué", TypeTextePdf::Flux, &erreur).isEmpty());
    EXPECT_FALSE(erreur.isEmpty());
}

TEST_F(TexteDuPdfEssai, SansLOutilLaRaisonNommeSonPaquet)
{
    const QByteArray chemins = qgetenv("PATH");
    // PATH now names a folder that holds only the test PDF, so the lookup of the tool finds
    // nothing. The variable belongs to the whole process, hence its restoration before the checks.
    qputenv("PATH", Dossier.path().toLocal8Bit());
    QString erreur;
    const QString texte = TexteDuPdf(Chemin, TypeTextePdf::MiseEnPage, &erreur);
    qputenv("PATH", chemins);
    EXPECT_TRUE(texte.isEmpty());
    EXPECT_TRUE(erreur.contains(QStringLiteral("poppler-utils"))) << erreur.toStdString();
}

} // namespace
} // namespace orv::test

// A letter's pages painted into pictures at 96 and 300 dpi (text, the envelope window only on
// page 0 and never on paper, the establishment header of the base within its box), two letters
// through the PDF target read back by pdftotext, and the conversion into MHTML (pictures named
// "Image1", "Image2", characters beyond Windows-1252 kept as entities), and the footer at the
// foot of every page.

#include "mail/courrier/CourrierOV.h"
#include "mail/courrier/ImprimableCourrier.h"
#include "mail/courrier/MiseEnPagesCourrier.h"
#include "mail/courrier/PeintreCourrier.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "core/serialisation/Stream.h"
#include "mail/rubriques/Rubriques.h"
#include "mail/mime/ObjetMime.h"
#include "controls/socle/Canevas.h"
#include "platform/testing/TexteDuPdf.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/plateforme/Rect.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "runtime/testing/ApplicationEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

namespace orv {
namespace {

// Exact comparison: a pixel only slightly tinted by a smoothed edge already counts as ink.
bool EstBlanc(const QImage& AImage, int AX, int AY)
{
    return AImage.pixelColor(AX, AY) == QColor(Qt::white);
}

// Pixels that are not white in the rectangle.
int Encres(const QImage& AImage, const QRect& ARect)
{
    int n = 0;
    // Clipping keeps the pixel reads inside the picture. A rectangle wholly outside it counts 0,
    // so a test that expects no ink must make sure its rectangle lies on the page.
    const QRect r = ARect.intersected(AImage.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += EstBlanc(AImage, x, y) ? 0 : 1;
    return n;
}

// The right and bottom of a TRect are taken as one past the last pixel, while both corners given
// to QRect belong to it, hence the - 1. The header box at 96 dpi, 68 to 321 across, becomes
// columns 68 to 320, still 253 wide.
QRect VersQRect(const TRect& R)
{
    return QRect(QPoint(R.Left, R.Top), QPoint(R.Right - 1, R.Bottom - 1));
}

// Each test gets a new fixture, hence a new empty letter with no rubrics context behind it. Tests
// that need a base build their own letter instead of using this one.
class PeintureCourrier : public ::testing::Test
{
protected:
    // The pages are laid out from font metrics, so page counts and ink positions only hold with
    // the test fonts loaded. A failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(test::ChargerPolicesImpressionEssai()); }

    TCourrierOV Lettre{TContexteRubriques{}};
};

// Draws the same layout three ways, page 0 for the screen, page 0 for paper and page 1 for the
// screen, and looks for ink in the one-pixel column of the window's left border. Only the first
// may show any. The text lines are short enough to end well before that column, so any ink there
// comes from the outline.
TEST_F(PeintureCourrier, CadreDeLEnveloppeSurLaPremierePageAEcranSeulement)
{
    QTextCursor c(Lettre.Document());
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Liberation Sans")});
    f.setFontPointSize(12);
    c.insertText(QStringLiteral("Bonjour Madame"), f);
    // A second page.
    for (int i = 0; i < 80; ++i)
        c.insertText(QStringLiteral("\nligne %1").arg(i), f);
    Lettre.SetEnveloppeAFenetre(true);
    TMiseEnPagesCourrier pages(*Lettre.Document(), Lettre.Page());
    // The 81 paragraphs must spill onto a second page, or the check that the window stays off page
    // 1 would have no page to look at.
    ASSERT_EQ(pages.NombrePages(), 2);
    for (int dpi : {96, 300}) {
        const QRect cadre = VersQRect(RectCadreAdresse(dpi, dpi));
        EXPECT_EQ(cadre.left(), qRound(dpi * 109 / 25.4));
        // A strip one pixel wide on the border itself, as the pen is one pixel wide.
        const QRect bordGauche(cadre.left(), cadre.top(), 1, cadre.height());
        const QImage ecran = pages.ImagePage(0, dpi, Lettre.Filigrane(), false);
        EXPECT_EQ(ecran.size(), pages.TaillePapierPixels(dpi));
        // A4 is 210 mm wide, 793.7 pixels at 96 dpi; the tolerance absorbs the rounding to whole
        // pixels.
        EXPECT_NEAR(ecran.width(), dpi * 210 / 25.4, 1.5);
        // The line is dashed, so the column is only partly inked. At 96 dpi the border is 132
        // pixels high and more than 44 of them must be drawn.
        EXPECT_GT(Encres(ecran, bordGauche), cadre.height() / 3) << dpi;
        // Starts two pixels in, clear of the border, to show that the brush left the inside
        // unfilled.
        EXPECT_EQ(Encres(ecran, QRect(cadre.left() + 2, cadre.top() + 2, 10, 10)), 0) << "an outline only";
        EXPECT_NE(ecran.pixelColor(cadre.left(), cadre.top()), QColor(Qt::black)) << "silver, not black";
        // The first line of text within the top margin of 2.5 cm.
        const int marge = qRound(dpi * 2.5 / 2.54);
        EXPECT_GT(Encres(ecran, QRect(marge, marge, dpi, dpi / 4)), 0) << dpi;
        // Nothing may be drawn above the margin, 94 pixels at 96 dpi. Stopping two pixels short
        // leaves room for rounding.
        EXPECT_EQ(Encres(ecran, QRect(0, 0, ecran.width(), marge - 2)), 0) << dpi;
        // The same page and painter with only the printing flag changed, so the flag alone must
        // make the outline go.
        const QImage papier = pages.ImagePage(0, dpi, Lettre.Filigrane(), true);
        EXPECT_EQ(Encres(papier, bordGauche), 0) << "never on paper";
        const QImage page1 = pages.ImagePage(1, dpi, Lettre.Filigrane(), false);
        EXPECT_EQ(Encres(page1, bordGauche), 0) << "page 0 only";
        EXPECT_GT(Encres(page1, QRect(marge, marge, dpi, dpi / 4)), 0) << "the rest of the text";
    }
}

// The letter's footer at the foot of every page, between the body's bottom margin and half an
// inch above the paper's edge; read back from the letter stream with the body.
TEST_F(PeintureCourrier, PiedDePageAuBasDeChaquePage)
{
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Liberation Sans")});
    f.setFontPointSize(12);
    QTextCursor c(Lettre.Document());
    c.insertText(QStringLiteral("Bonjour"), f);
    for (int i = 0; i < 80; ++i)
        c.insertText(QStringLiteral("\nligne %1").arg(i), f);
    QTextCursor(Lettre.Pied()).insertText(QStringLiteral("Lycée Jean Moulin - 04 72 00 00 00"), f);
    // The footer goes through the stream with the body. The letter read back must have the same
    // footer text and count as unmodified until its footer is edited.
    TMemoryStream flux;
    ASSERT_TRUE(Lettre.EcrireCourrier(&flux));
    TCourrierOV relue{TContexteRubriques{}};
    ASSERT_TRUE(relue.LireCourrier(&flux));
    EXPECT_EQ(relue.Pied()->toPlainText(), QStringLiteral("Lycée Jean Moulin - 04 72 00 00 00"));
    EXPECT_FALSE(relue.CourrierModifier());
    // This x stays in the footer for the drawings below, which only count ink and don't compare
    // the text.
    QTextCursor(relue.Pied()).insertText(QStringLiteral("x"));
    EXPECT_TRUE(relue.CourrierModifier()) << "a footer changed is a letter changed";

    // The letter as typed and the letter read back go through the same checks, so a footer that
    // survives as text but no longer draws would be caught.
    for (const TCourrier* lettre : {static_cast<const TCourrier*>(&Lettre), static_cast<const TCourrier*>(&relue)}) {
        // The layout without the footer is the control: the strip must be blank there, which
        // proves that the ink found in the other layout is the footer's and not the body running
        // into its margin.
        TMiseEnPagesCourrier sans(*lettre->Document(), lettre->Page());
        TMiseEnPagesCourrier avec(*lettre->Document(), lettre->Page(), lettre->Pied());
        ASSERT_EQ(avec.NombrePages(), 2);
        const int dpi = 96;
        const int hauteur = avec.TaillePapierPixels(dpi).height();
        // At 96 dpi the margin is 94 pixels, so the strip starts 92 above the paper's bottom edge
        // and is 44 high, ending 48 above it. The rectangle below starts at 46 above the edge and
        // runs down to it.
        const int marge = qRound(dpi * 2.5 / 2.54);
        // Between the bottom margin and the half inch left under the footer.
        const QRect bande(marge, hauteur - marge + 2, 300, marge - 2 - dpi / 2);
        const QRect dessous(0, hauteur - dpi / 2 + 2, avec.TaillePapierPixels(dpi).width(), dpi / 2 - 2);
        for (int page : {0, 1}) {
            const QImage image = avec.ImagePage(page, dpi, {}, true);
            EXPECT_GT(Encres(image, bande), 50) << page;
            EXPECT_EQ(Encres(image, dessous), 0) << page;
            EXPECT_EQ(Encres(sans.ImagePage(page, dpi, {}, true), bande), 0) << page;
        }
    }
}

// Checks that the header appears only once Logo is set as well, and that it stays within its box.
// Unlike the envelope window it must also reach paper, so the pages are drawn with the printing
// flag on.
TEST_F(PeintureCourrier, EnteteDeLEtablissementDansSaBoite)
{
    test::TBaseEssaiVide base;
    TParametresEtablissementEntete& entete = *base.Base->ParametresEtablissementEntete();
    entete.Initialiser();
    // Logo picture and frame are switched off, so the ink counted in the box can only come from
    // the text line.
    entete.FAfficherLeLogo = false;
    entete.FAfficherLeTexte = true;
    entete.FAffichageCadre = false;
    // Longer than the 67 mm of the box at this height, so that the cut at its right edge is put to
    // the test.
    entete.FTexte[0] = QStringLiteral("Lycée Jean Moulin, établissement public local d'enseignement de la ville");
    entete.FPolice[0] = entete.FPolice[1] = QStringLiteral("Liberation Sans");
    entete.FHeight[0] = 14;
    TCourrierOV lettre(TContexteRubriques{base.Base, {}, {}});
    // The box covers columns 68 to 320 and rows 72 to 154 at 96 dpi, and the body starts inside it
    // at 94. A body with visible text would put ink there, so the letter holds a single blank.
    lettre.Document()->setPlainText(QStringLiteral(" "));
    lettre.SetEnteteEtablissement(true);
    // One layout serves both states of Logo: the painter is asked for again at each drawing and is
    // no part of the layout.
    TMiseEnPagesCourrier pages(*lettre.Document(), lettre.Page());
    for (int dpi : {96, 300}) {
        const QRect boite = VersQRect(RectEnteteEtablissement(dpi, dpi));
        EXPECT_EQ(boite.left(), qRound(dpi * 18 / 25.4));
        EXPECT_EQ(boite.top(), qRound(dpi * 19 / 25.4));
        lettre.SetLogo(false);
        EXPECT_EQ(Encres(pages.ImagePage(0, dpi, lettre.Filigrane(), true), boite), 0) << "no header without Logo";
        lettre.SetLogo(true);
        const QImage image = pages.ImagePage(0, dpi, lettre.Filigrane(), true);
        EXPECT_GT(Encres(image, boite), 20) << dpi;
        // The long line is cut at the box: nothing right of it on its height.
        EXPECT_EQ(Encres(image, QRect(boite.right() + 1, boite.top(), dpi, boite.height())), 0) << dpi;
    }
}

// Records the drawing operations instead of pixels, so that the number of lines, their origins,
// clips and backgrounds can be read one by one.
TEST_F(PeintureCourrier, ChaineDansSonRectangle)
{
    struct TCas
    {
        uint32_t Format;
        const char* Texte;
        size_t Lignes;
    };
    const TCas cas[] = {
        {DT_LEFT, "Une phrase bien trop longue pour tenir sur une ligne de ce cadre", 1},
        {DT_CENTER | DT_WORDBREAK, "Une phrase bien trop longue pour tenir sur une ligne de ce cadre", 3},
        {DT_WORDBREAK, "Court", 1},
    };
    for (const TCas& c : cas) {
        TPageEnregistree page(QSize(1000, 1000), 96);
        TCanevasImp canevas(page);
        canevas.Police.Nom = QStringLiteral("Liberation Sans");
        canevas.Police.SetTaille(10);
        // A solid blue brush differs from the clear one set for the text, so a brush not put back,
        // or a background painted behind the text, would show.
        canevas.Pinceau = TPinceau{clBlue, TBrushStyle::bsSolid};
        const int32_t i = canevas.TextWidth(QStringLiteral("i"));
        // Once the margin of one i is taken off each side, a third of the text's width plus 20
        // pixels is left. The long sentence therefore needs three lines when broken. The height of
        // 300 is ample, so no line is dropped for lack of room.
        const TRect r{100, 100, 100 + canevas.TextWidth(QString::fromUtf8(c.Texte)) / 3 + 2 * i + 20, 400};
        DessinerChaine(canevas, r, QString::fromUtf8(c.Texte), c.Format);
        EXPECT_EQ(canevas.Pinceau, (TPinceau{clBlue, TBrushStyle::bsSolid})) << "the brush put back";
        std::vector<TOpTexte> textes;
        for (const TOperationPage& o : page.Operations())
            if (const auto* t = std::get_if<TOpTexte>(&o))
                textes.push_back(*t);
        ASSERT_EQ(textes.size(), c.Lignes) << c.Texte;
        for (const TOpTexte& t : textes) {
            EXPECT_EQ(t.Fond, clNone) << "transparent";
            EXPECT_GE(t.Origine.x(), r.Left + i) << c.Texte;
            EXPECT_TRUE(t.AvecClip);
            // The clip is the narrowed rectangle, so even the long sentence kept on one line
            // cannot reach the right margin.
            EXPECT_EQ(t.Clip.Right, r.Right - i);
            // A line of several words fits; a word alone may not.
            if ((c.Format & DT_WORDBREAK) && t.Texte.contains(u' ')) {
                EXPECT_LE(t.Largeur, r.Largeur() - 2 * i) << qPrintable(t.Texte);
            }
        }
    }
}

// A merged letter's first page as a person would look at it: the establishment header with its
// logo, the address block in the envelope window, the text, a table.
TEST_F(PeintureCourrier, PageDeReference)
{
    test::TBaseEssaiVide base;
    TParametresEtablissementEntete& entete = *base.Base->ParametresEtablissementEntete();
    entete.Initialiser();
    entete.FTexte[0] = QStringLiteral("Lycée Jean Moulin");
    entete.FTexte[1] = QStringLiteral("12 avenue de la République");
    entete.FTexte[2] = QStringLiteral("69003 Lyon");
    entete.FPolice[0] = entete.FPolice[1] = QStringLiteral("Liberation Sans");
    TCourrierOV lettre(TContexteRubriques{base.Base, {}, {}});
    QTextCursor c(lettre.Document());
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Liberation Sans")});
    f.setFontPointSize(11);
    c.insertText(QStringLiteral("Madame, Monsieur,"), f);
    c.insertBlock();
    c.insertText(QStringLiteral("Nous vous prions de trouver ci-dessous les absences de votre enfant, "
                                "relevées du 1er au 30 septembre, et vous remercions de les justifier."),
                 f);
    c.insertBlock();
    QTextTableFormat ft;
    ft.setBorder(0.5);
    ft.setCellPadding(2);
    ft.setCellSpacing(0);
    // A twip is 1/1440 inch and the layout has 96 units to the inch, hence the division by 15: 4
    // cm is about 2268 twips, or 151 units.
    ft.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, TCourrier::CmEnTwips(4) / 15.0),
                                  QTextLength(QTextLength::FixedLength, TCourrier::CmEnTwips(6) / 15.0)});
    QTextTable* t = c.insertTable(3, 2, ft);
    const char* cellules[3][2] = {{"Date", "Cours"}, {"02/09", "Mathématiques"}, {"15/09", "Histoire"}};
    for (int l = 0; l < 3; ++l)
        for (int k = 0; k < 2; ++k)
            t->cellAt(l, k).firstCursorPosition().insertText(QString::fromUtf8(cellules[l][k]), f);
    lettre.Page().MargeHaut = TCourrier::CmEnTwips(1);
    struct TFamilleAdresse : TRubriques
    {
        using TRubriques::TRubriques;
        TInfosEnveloppeAdresse GetInfosEnveloppeAdresse() const override
        {
            // The fields are filled by position, and the empty strings keep the later ones, town
            // and postcode, in their places.
            return {QStringLiteral("Mme"), QStringLiteral("DUPONT"), QStringLiteral("Claire"),
                    QStringLiteral("3 rue des Écoles"), QString(), QString(), QString(), QStringLiteral("Lyon"),
                    QString(), QStringLiteral("69007")};
        }
    } famille(nullptr);
    lettre.InsererEnveloppeAdresse(&famille);
    lettre.SetEnveloppeAFenetre(true);
    lettre.SetEnteteEtablissement(true);
    lettre.SetLogo(true);
    // The layout works on a copy of the body, so it is built only after the text, the table, the
    // margin and the address are in place. Later edits would not be drawn.
    TMiseEnPagesCourrier pages(*lettre.Document(), lettre.Page());
    // Drawn as for the screen, so the dashed window is part of the reference picture.
    const QImage image = pages.ImagePage(0, 96, lettre.Filigrane(), false);
    EXPECT_TRUE(test::ComparerAvecReference(image, test::DossierReferencesEssai(), QStringLiteral("page_courrier")));
}

// Sends two letters through one run of the PDF target and reads the file back as text. Both must
// land in the same file, one page each, with nothing around them.
TEST_F(PeintureCourrier, DeuxLettresVersLeFichierPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TImprimantesEssai imprimantes;
    test::TDialoguesCibleEssai dialogues;
    test::TFauxDialogues messages;
    test::TRapportDocumentsEssai e;
    TCibleRapportPDF cible(e.Rapport, imprimantes, dialogues);
    e.Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
    e.Rapport.Options().NomDuJob = QStringLiteral("Lettres");
    cible.OptionsPDF().Repertoire = dossier.path();
    cible.OptionsPDF().ConfirmationRepertoire = false;
    ConfigurerRapportCourrier(e.Rapport.Options());
    e.Rapport.CreerImprimable<TImprimableCourrier>();
    for (const QString& nom : {QStringLiteral("Madame Dupont"), QStringLiteral("Monsieur Œrsted")}) {
        // The same letter object is refilled on each turn, so a source must hold on to its text
        // when it is made. If it only referred to the letter, the file would show the second name
        // twice. The Œ lies outside Latin-1 and tests the PDF's text encoding.
        Lettre.Document()->setPlainText(QStringLiteral("Bonjour ") + nom + QStringLiteral(",\n\nVoici votre relevé."));
        Lettre.SetEnveloppeAFenetre(true);
        e.Rapport.AjouterSourceImprimable(TImprimableCourrier::Source(Lettre, QString()));
    }
    ASSERT_TRUE(cible.Lancer());
    const QStringList fichiers = QDir(dossier.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(fichiers.size(), 1) << qPrintable(fichiers.join(u' '));
    const QString texte = test::TexteDuPdf(dossier.filePath(fichiers.at(0)));
    EXPECT_TRUE(texte.contains(QStringLiteral("Bonjour Madame Dupont,"))) << qPrintable(texte);
    EXPECT_TRUE(texte.contains(QStringLiteral("Bonjour Monsieur Œrsted,"))) << qPrintable(texte);
    EXPECT_TRUE(texte.contains(QStringLiteral("relevé")));
    // pdftotext ends each page with a form feed, so two of them mean two pages.
    EXPECT_EQ(texte.count(u'\f'), 2) << "one page per letter";
    // simplified() turns line ends and form feeds into single blanks, so the whole file can be
    // compared as one sentence. Any title, page number or heading added by the report would break
    // the equality.
    EXPECT_EQ(texte.simplified(),
              QStringLiteral("Bonjour Madame Dupont, Voici votre relevé. Bonjour Monsieur Œrsted, Voici votre relevé."))
        << "nothing of the report's own frame";
}

TEST_F(PeintureCourrier, ImpressionSurLImprimanteParDefaut)
{
    test::TImprimanteEssai imprimante;
    // A4 at 150 pixels per inch, 0.5 cm unprintable all round.
    imprimante.AvecImprimante(150, QSize(1240, 1754), TRect{30, 30, 1210, 1724});
    QTextCursor c(Lettre.Document());
    for (int i = 0; i < 80; ++i)
        c.insertText(QStringLiteral("ligne %1\n").arg(i));
    Lettre.SetLibelle(QStringLiteral("Relevé"));
    Lettre.SetEnveloppeAFenetre(true);
    ASSERT_TRUE(ImprimerCourrier(Lettre, imprimante));
    ASSERT_EQ(imprimante.Travaux.size(), 1u);
    const test::TImprimanteEssai::TTravail& t = imprimante.Travaux[0];
    EXPECT_TRUE(t.Termine);
    EXPECT_EQ(t.Titre, QStringLiteral("Relevé"));
    ASSERT_EQ(t.Feuilles.size(), 2u);
    // The text at the letter's 2.5 cm margin from the paper's edge, 0.5 cm of it unprintable.
    ASSERT_TRUE(t.Feuilles[0].AvecTextes);
    // Text positions count from the printable area, not from the paper's edge: 147.6 pixels of
    // margin less 30 gives 117.6.
    EXPECT_NEAR(t.Feuilles[0].EtendueTextes.left(), 150 * 2.5 / 2.54 - 30, 3);
    struct TSansDocument : TCourrierOV
    {
        TSansDocument() : TCourrierOV(TContexteRubriques{}, nullptr, false) {}
    } sans;
    // With no document to print, the call must report failure through its result.
    EXPECT_FALSE(ImprimerCourrier(sans, imprimante));
}

// Converts a letter with accents, a very long paragraph, two pictures and one dangling picture
// name. The checks cover the numbering of the picture sections, the pure ASCII of the HTML, the
// length of its lines and the letter itself, which must stay as it was.
TEST_F(PeintureCourrier, ConversionMhtml)
{
    QTextDocument* d = Lettre.Document();
    QTextCursor c(d);
    c.insertText(QStringLiteral("Chère Zoë, ő et € "));
    // A long paragraph, one line of the HTML written, and more than a mail line can hold.
    QString paragraphe;
    // Written with entities each word takes 20 characters with its blank, so the paragraph comes
    // to about 6000, far beyond the 998 allowed on a mail line.
    for (int i = 0; i < 300; ++i)
        paragraphe += QStringLiteral("élève ");
    c.insertText(paragraphe);
    for (int i = 0; i < 2; ++i) {
        // Widths of 8 and 9 tell the pictures apart: section i must hold the one 7 + i wide, which
        // also checks their order.
        QImage image(8 + i, 6, QImage::Format_RGB32);
        image.fill(i == 0 ? Qt::red : Qt::blue);
        const QString nom = QStringLiteral("photo%1.png").arg(i);
        // The resource is stored under the very name the image format uses, as that is how the
        // document finds the picture.
        d->addResource(QTextDocument::ImageResource, QUrl(nom), image);
        QTextImageFormat f;
        f.setName(nom);
        c.insertImage(f);
    }
    // A picture reference without a picture is left alone.
    QTextImageFormat absente;
    absente.setName(QStringLiteral("absente.png"));
    c.insertImage(absente);

    TObjetMime mhtml(QStringLiteral("multipart/related; boundary=\"S\""), QString());
    // The section that receives the HTML exists before the call; the pictures must then bring the
    // count to three.
    mhtml.AjouterSection(QStringLiteral("text/html; charset=\"us-ascii\""), QStringLiteral("7bit"));
    Lettre.TraduireEnMhtml(mhtml, true);
    ASSERT_EQ(mhtml.NombreSections(), 3);
    for (int i = 1; i <= 2; ++i) {
        const QStringList entetes = mhtml.Sections(i)->Entetes();
        EXPECT_TRUE(entetes.contains(QStringLiteral("Content-ID: <Image%1>").arg(i))) << qPrintable(entetes.join(u'|'));
        EXPECT_TRUE(entetes.contains(QStringLiteral("Content-Disposition: inline")));
        EXPECT_TRUE(entetes.contains(QStringLiteral("Content-Type: image/png")));
        QImage relue;
        ASSERT_TRUE(relue.loadFromData(QByteArray::fromBase64(mhtml.Sections(i)->Contenu().toLatin1()), "PNG"));
        EXPECT_EQ(relue.width(), 7 + i);
    }
    const QString html = mhtml.Sections(0)->Contenu();
    EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n")));
    EXPECT_EQ(html.count(QStringLiteral("<!DOCTYPE")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral("src=\"cid:Image1\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("src=\"cid:Image2\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("absente.png")));
    // Outside Windows-1252 (ő) as well as inside it: every character beyond ASCII an entity.
    EXPECT_TRUE(html.contains(QStringLiteral("&#337;"))) << qPrintable(html);
    EXPECT_TRUE(html.contains(QStringLiteral("Ch&egrave;re Zo&euml;")));
    EXPECT_TRUE(html.contains(QStringLiteral("&euro;")));
    for (const QChar ch : html)
        ASSERT_LT(ch.unicode(), 128);
    // All 300 words must be found whole, so the line cuts may not fall inside a word or an entity.
    EXPECT_EQ(html.count(QStringLiteral("&eacute;l&egrave;ve")), 300);
    // Splitting at the line feed leaves the carriage return in the count, so the check is stricter
    // by one than the limit, which excludes both.
    for (const QString& ligne : html.split(u'\n'))
        ASSERT_LE(ligne.size(), 998) << ligne.left(80).toStdString();
    EXPECT_FALSE(d->toHtml().contains(QStringLiteral("cid:"))) << "the letter keeps its own names";

    // Without disposition.
    TObjetMime sans(QStringLiteral("multipart/related"), QString());
    sans.AjouterSection(QStringLiteral("text/html"), QString());
    // With a second section already there, Image2 is still expected in section 2. Picture n
    // therefore belongs to section n, and is not simply appended after the sections present.
    sans.AjouterSection(QStringLiteral("text/plain"), QString());
    Lettre.TraduireEnMhtml(sans, false);
    EXPECT_TRUE(sans.Sections(2)->Entetes().contains(QStringLiteral("Content-ID: <Image2>")));
    EXPECT_FALSE(sans.Sections(2)->Entetes().contains(QStringLiteral("Content-Disposition: inline")));
}

} // namespace
} // namespace orv

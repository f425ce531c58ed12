/*
 * Checks the footnotes of printed grids from numbering to publication, without a printer: the
 * canvas writes into a recorded page, and the tests read back its text and clip operations. The
 * fixture holds the page, the canvas, a two-column block and a fresh store, so that numbering
 * starts at 1 in each test. The layout tests measure first, check that the page is still empty,
 * then draw and compare the result with the measure. Widths depend on the test fonts, so most
 * expectations compare positions and line counts rather than fixed text widths.
 */
#include "platform/rtl/Possede.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/grille/RenvoisCoursGrille.h"
#include "printing/grille/RenvoisCoursImp.h"
#include "printing/options/PoliceImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CanevasImpEssai.h"
#include "printing/testing/PolicesEssai.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv {

namespace {

// Builds a bold subject that starts the line and, when a teacher is given, a plain second piece
// that " - " will precede. Without a teacher the list has one piece.
TypeInfosCours InfosRenvoiEssai(const QString& AMatiere, const QString& AProfesseur = QString())
{
    TypeInfosCours infos{{AMatiere, fsBold, TypePositionInfoCours::impPosDebutLigne}};
    if (!AProfesseur.isEmpty())
        infos.push_back({AProfesseur, 0, TypePositionInfoCours::impPosPremierDuGenre});
    return infos;
}

// A number column and a text column.
class TColonnesRenvoisEssai : public TColonnesImprimable
{
public:
    explicit TColonnesRenvoisEssai(int32_t ALargeurNumero) : FLargeurNumero(ALargeurNumero) {}
    int32_t GetNbColonnes() const override { return 2; }
    // Positions count from the block's left edge: with a number column of 300 in a block starting
    // at 500, the text column starts at 800.
    int32_t GetPositionColonne(int32_t ANumero) const override { return ANumero == 0 ? 0 : FLargeurNumero; }
    int32_t GetLargeurColonne(int32_t ANumero) const override
    {
        // The text column takes what the number column leaves, so it follows the width given to
        // PreparerBloc.
        return ANumero == 0 ? FLargeurNumero : LargeurVisible() - FLargeurNumero;
    }

private:
    int32_t FLargeurNumero;
};

// Members are built in the order they are declared: the converter exists before FPublication
// receives it, and the page before the canvas that writes into it. They go in the reverse order,
// so a new member that refers to another must come after it.
class RenvoisCoursEssai : public ::testing::Test
{
protected:
    // The measures need the test fonts; a failed load stops the test before its body runs.
    void SetUp() override { ASSERT_TRUE(test::ChargerPolicesImpressionEssai()); }

    // A block of the given width, rows of 100 pixels, the number column 300 pixels wide.
    void PreparerBloc(int32_t ALargeur)
    {
        // The block starts at x 500 and y 1000, so line n begins at y 1000 + 100 n and the right
        // edge is at 500 + ALargeur.
        FBloc.Reset(FCanevas, TRect{500, 1000, 500 + ALargeur, 3000});
        FBloc.SetColonnes(&FColonnes);
        FBloc.SetHauteurCellule(100);
    }

    // The texts drawn so far, in drawing order; clips and other operations are passed over.
    std::vector<TOpTexte> Textes() const
    {
        std::vector<TOpTexte> r;
        for (const TOperationPage& op : FPage->Operations())
            if (const auto* t = std::get_if<TOpTexte>(&op))
                r.push_back(*t);
        return r;
    }

    TConvertisseurUnitesImp FConvertisseur{QSize(600, 600)};
    TPublicationConvertisseur FPublication{FConvertisseur};
    Possede<TPageEnregistree> FPage = test::PageEssai();
    TCanevasImp FCanevas{*FPage};
    TColonnesRenvoisEssai FColonnes{300};
    TBlocImpression FBloc;
    TPoliceImpression FPolice{QStringLiteral("Arial"), 8, 3};
    TRenvoisCoursImp FRenvois;
};

} // namespace

TEST_F(RenvoisCoursEssai, Numerotation)
{
    TRenvoisCoursGrille& grille1 = FRenvois.CreerRenvoisGrille(1, QStringLiteral("M. Durand"));
    // The store exists but holds no footnote yet, so its maximum is 0 and the sample text has no
    // digit.
    EXPECT_EQ(grille1.GetNumeroRenvoiMax(), 0u);
    EXPECT_EQ(FRenvois.GetStringMaxNumerosCours(), QStringLiteral("() "));
    EXPECT_EQ(grille1.AjouterRenvoi(InfosRenvoiEssai(QStringLiteral("Maths"))), 1u);
    EXPECT_EQ(grille1.AjouterRenvoi(InfosRenvoiEssai(QStringLiteral("Physique"))), 2u);
    // The same pieces share a number; another style or position does not.
    EXPECT_EQ(grille1.AjouterRenvoi(InfosRenvoiEssai(QStringLiteral("Maths"))), 1u);
    // Only the style differs from footnote 1, which is enough for a new number.
    TypeInfosCours italique = InfosRenvoiEssai(QStringLiteral("Maths"));
    italique[0].Style = fsItalic;
    EXPECT_EQ(grille1.AjouterRenvoi(italique), 3u);
    EXPECT_EQ(grille1.EnumererRenvois(), (TypeArrayNumerosRenvois{1, 2, 3}));

    TRenvoisCoursGrille& grille2 = FRenvois.CreerRenvoisGrille(2, QStringLiteral("Mme Martin"));
    // Sharing stops at the grid: the text that is number 1 in grid 1 gets the next free number, 4,
    // here.
    EXPECT_EQ(grille2.AjouterRenvoi(InfosRenvoiEssai(QStringLiteral("Maths"))), 4u);
    // Each text is new, so the numbers follow the loop variable from 5 to 12.
    for (int i = 5; i <= 12; ++i)
        EXPECT_EQ(grille2.AjouterRenvoi(InfosRenvoiEssai(QStringLiteral("Option %1").arg(i))), uint32_t(i));
    EXPECT_EQ(grille1.GetNumeroRenvoiMax(), 3u);
    // Nine footnotes starting at 4: 9 + 4 - 1 = 12, whose two digits give "(88) " below.
    EXPECT_EQ(grille2.GetNumeroRenvoiMax(), 12u);
    EXPECT_EQ(FRenvois.GetStringMaxNumerosCours(), QStringLiteral("(88) "));
    EXPECT_EQ(FRenvois.GetNumeroGrilleATraiter(), 1u);

    // Dropping grid 2 gives its numbers back.
    FRenvois.SupprimerRenvoisGrille(2);
    // From here on grille2 refers to a dropped store and must not be used.
    EXPECT_EQ(FRenvois.GetRenvoisGrille(2), nullptr);
    // Grid 1 is the only one left and its highest number is 3, hence a single digit.
    EXPECT_EQ(FRenvois.GetStringMaxNumerosCours(), QStringLiteral("(8) "));
    TRenvoisCoursGrille& grille3 = FRenvois.CreerRenvoisGrille(3, QStringLiteral("Salle 12"));
    // Grid 2 began at 4, so 4 is handed out again, although it had gone up to 12.
    EXPECT_EQ(grille3.AjouterRenvoi(InfosRenvoiEssai(QStringLiteral("Chimie"))), 4u);
    EXPECT_EQ(grille3.NumeroPremierRenvoi(), 4u);

    // A grid without footnotes dropped leaves the numbering as it was.
    FRenvois.CreerRenvoisGrille(4, QString());
    FRenvois.SupprimerRenvoisGrille(4);
    // Number 4 went to the footnote of grid 3, so the next is still 5 after the empty grid 4 has
    // come and gone.
    EXPECT_EQ(FRenvois.NumeroProchainRenvoi(), 5u);

    FRenvois.SupprimerRenvoisGrille(1);
    // Grids 1, 2 and 4 are gone, which leaves 3 as the lowest.
    EXPECT_EQ(FRenvois.GetNumeroGrilleATraiter(), 3u);
    FRenvois.Vider();
    EXPECT_EQ(FRenvois.GetNumeroGrilleATraiter(), 0u);
    EXPECT_EQ(FRenvois.ReserverNumeroRenvoi(), 1u);
}

TEST_F(RenvoisCoursEssai, NumeroMaxAPartirDeQuatre)
{
    // Three numbers taken straight from the store make the grid's first footnote number 4.
    FRenvois.ReserverNumeroRenvoi();
    FRenvois.ReserverNumeroRenvoi();
    FRenvois.ReserverNumeroRenvoi();
    TRenvoisCoursGrille& grille = FRenvois.CreerRenvoisGrille(5, QString());
    for (const char* matiere : {"Anglais", "Histoire", "Latin"})
        grille.AjouterRenvoi(InfosRenvoiEssai(QString::fromUtf8(matiere)));
    EXPECT_EQ(grille.EnumererRenvois(), (TypeArrayNumerosRenvois{4, 5, 6}));
    // The first number has to enter the sum: 3 + 4 - 1 = 6, while the count alone would give 3.
    EXPECT_EQ(grille.GetNumeroRenvoiMax(), 6u);
}

// Compact: all on one line, pieces after their separators, the width measured as drawn.
TEST_F(RenvoisCoursEssai, Compact)
{
    TRenvoisCoursGrille& grille = FRenvois.CreerRenvoisGrille(1, QString());
    const uint32_t n = grille.AjouterRenvoi(InfosRenvoiEssai(QStringLiteral("Maths"), QStringLiteral("M. Durand")));
    // Kept to check that neither measuring nor drawing leaves its own font on the canvas.
    const TPoliceCanevas police = FCanevas.Police;
    const int32_t largeur = grille.LargeurRenvoiCompact(n, FCanevas, FPolice);
    // Measuring must leave no trace on the page.
    EXPECT_TRUE(FPage->Operations().empty());
    grille.ImprimerCompact(n, FCanevas, FPolice, TRect{100, 100, 4000, 200});
    EXPECT_EQ(FCanevas.Police, police);
    const std::vector<TOpTexte> textes = Textes();
    QStringList morceaux;
    int32_t total = 0;
    for (const TOpTexte& t : textes) {
        morceaux << t.Texte;
        total += t.Largeur;
    }
    // The number, each separator and the end mark are drawn as texts of their own, which lets
    // their styles be checked one by one.
    EXPECT_EQ(morceaux, (QStringList{QStringLiteral("(1) "), QStringLiteral("Maths"), QStringLiteral(" - "),
                                     QStringLiteral("M. Durand"), QStringLiteral(" ; ")}));
    EXPECT_EQ(textes[1].Style, fsBold);
    EXPECT_EQ(textes[2].Style, 0);
    // The widths drawn add up to the width measured, so both ways through the pieces agree on text
    // and style.
    EXPECT_EQ(total, largeur);
    // The rectangle starts at 100 and its left edge moves by each width drawn, so the subject
    // starts right after the number.
    EXPECT_EQ(textes[1].Origine.x(), 100 + textes[0].Largeur);
}

// Normal: the number in the first column, the text in the second, wrapping at a piece boundary
// into the text column; a piece that starts a line and is too wide is cut with ".".
TEST_F(RenvoisCoursEssai, NormalRetourALaLigneEtCoupure)
{
    TRenvoisCoursGrille& grille = FRenvois.CreerRenvoisGrille(1, QString());
    TypeInfosCours infos = InfosRenvoiEssai(QStringLiteral("Mathématiques"), QStringLiteral("M. Durand"));
    infos.push_back({QStringLiteral("Mme Martin"), 0, TypePositionInfoCours::impPosSuivantDuGenre});
    const uint32_t n = grille.AjouterRenvoi(infos);

    PreparerBloc(3000);
    EXPECT_EQ(grille.GetNombreLignesRenvoi(n, FBloc, FPolice, 2), 1);
    // The right edge is now at 1400, which leaves 600 pixels for the text column and forces a
    // wrap.
    PreparerBloc(900);
    const int32_t lignes = grille.GetNombreLignesRenvoi(n, FBloc, FPolice, 2);
    EXPECT_GE(lignes, 2);
    EXPECT_TRUE(FPage->Operations().empty());

    // Gives the canvas a clip that printing has to put back. The page is emptied afterwards, so
    // that the first operation recorded is the clip to the block.
    FCanevas.DefinirClip(TRect{0, 0, 100, 100});
    FPage->Vider();
    int32_t ligne = 2;
    grille.ImprimerNormal(n, FBloc, FPolice, ligne);
    EXPECT_EQ(ligne, 2 + lignes - 1);
    // Clipped to the block, then the clip found is back.
    EXPECT_EQ(std::get<TOpClip>(FPage->Operations().front()).Rect, FBloc.Rect());
    EXPECT_EQ(std::get<TOpClip>(FPage->Operations().back()).Rect, (TRect{0, 0, 100, 100}));
    const std::vector<TOpTexte> textes = Textes();
    ASSERT_GE(textes.size(), 5u);
    EXPECT_EQ(textes[0].Texte, QStringLiteral("(1) "));
    EXPECT_EQ(textes[0].Origine.x(), 500);
    EXPECT_EQ(textes[1].Texte, QStringLiteral("Mathématiques"));
    // The block's left edge at 500 plus the number column of 300.
    EXPECT_EQ(textes[1].Origine.x(), 800);
    // Every piece after the first line starts a line in the text column, below.
    const auto ligneDe = [&](const TOpTexte& t) { return (t.Origine.y() - 1000) / 100; };
    EXPECT_EQ(ligneDe(textes[1]), 2);
    for (const TOpTexte& t : textes)
        if (ligneDe(t) > 2 && t.Texte != QStringLiteral(" ; ")) {
            EXPECT_GE(t.Origine.x(), 800);
        }
    // The end mark is drawn last, so it sits on the last line that the measure counted.
    EXPECT_EQ(ligneDe(textes.back()), 2 + lignes - 1);

    // Too wide to fit even alone: cut with ".".
    FPage->Vider();
    // The right edge moves to 1100, leaving 300 pixels for the text column from 800.
    PreparerBloc(600);
    ligne = 0;
    grille.ImprimerNormal(n, FBloc, FPolice, ligne);
    const std::vector<TOpTexte> coupes = Textes();
    ASSERT_GE(coupes.size(), 2u);
    // Index 0 is the number and index 1 the subject; as the piece that starts the line, it is cut
    // rather than moved down.
    EXPECT_TRUE(coupes[1].Texte.endsWith(QLatin1Char('.'))) << coupes[1].Texte.toStdString();
    EXPECT_LE(coupes[1].Origine.x() + coupes[1].Largeur, 1100);
}

TEST_F(RenvoisCoursEssai, Titre)
{
    TRenvoisCoursGrille& grille =
        FRenvois.CreerRenvoisGrille(1, QStringLiteral("Emploi du temps de M. Durand du 2 au 6 septembre 2026"));
    // Wide enough for the whole title, so the count is 1.
    PreparerBloc(4000);
    EXPECT_EQ(grille.GetNombreLignesTitre(FBloc, false), 1);
    PreparerBloc(1000);
    // Measured with the suffix, as it is printed below; the suffix takes room and can change the
    // number of lines.
    const int32_t lignes = grille.GetNombreLignesTitre(FBloc, true);
    EXPECT_GE(lignes, 3);
    EXPECT_TRUE(FPage->Operations().empty());
    int32_t ligne = 1;
    grille.ImprimerTitreRenvoi(FBloc, ligne, true);
    // A title leaves the line after its last one, whereas a footnote leaves its last line.
    EXPECT_EQ(ligne, 1 + lignes);
    const std::vector<TOpTexte> textes = Textes();
    ASSERT_EQ(int32_t(textes.size()), lignes);
    EXPECT_EQ(textes.front().Style, fsBold);
    // The suffix is joined to the title before the cutting into lines, so it ends the last one.
    EXPECT_TRUE(textes.back().Texte.endsWith(QStringLiteral("(suite)")));
}

TEST_F(RenvoisCoursEssai, Publication)
{
    // Two numbers taken beforehand make the footnote number 3, which shows that the row prints the
    // footnote's number and not its rank in the grid.
    FRenvois.ReserverNumeroRenvoi();
    FRenvois.ReserverNumeroRenvoi();
    TRenvoisCoursGrille& grille = FRenvois.CreerRenvoisGrille(1, QString());
    const uint32_t n = grille.AjouterRenvoi(InfosRenvoiEssai(QStringLiteral("Maths")));
    ASSERT_EQ(n, 3u);
    QString html = QStringLiteral("<table>");
    grille.GetRenvoiHTML(n, html);
    // The row is added after the text already in html. The empty line comes from the break after
    // the opening cell tag followed by the one before the font tag.
    EXPECT_EQ(html, QStringLiteral("<table>\r\n<tr><td width=\"20px\" valign=\"top\">(3)</td>\r\n<td>\r\n"
                                   "\r\n<font style=\"font-weight:bold; \">\r\nMaths\r\n</font> ; \r\n</td></tr>"));

    // The first text holds a tag, an ampersand and quotes, to show that both forms escape it.
    TypeInfosCours infos{{QStringLiteral("Cours <TD> & \"suivi\""), fsBold | fsItalic,
                          TypePositionInfoCours::impPosDebutLigne},
                         {QStringLiteral("B12"), 0, TypePositionInfoCours::impPosPremierDuGenre},
                         {QStringLiteral("B14"), fsUnderline, TypePositionInfoCours::impPosSuivantDuGenre}};
    const uint32_t m = grille.AjouterRenvoi(infos);
    EXPECT_EQ(grille.GetLigneRenvoi(m),
              QStringLiteral("<b><i>Cours &lt;TD&gt; &amp; &quot;suivi&quot;</b></i> - B12, <u>B14</u>;"));
    html.clear();
    grille.GetRenvoiHTML(m, html);
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight:bold; font-style:italic; ")));
    EXPECT_TRUE(html.contains(QStringLiteral("Cours &lt;TD&gt; &amp; &quot;suivi&quot;")));
    // B12 has no style and so no font tag. The separators come before the tag, each on a new line.
    EXPECT_TRUE(html.contains(QStringLiteral("\r\n - B12\r\n, \r\n<font style=\"text-decoration:underline; \">")));
    EXPECT_FALSE(html.contains(QStringLiteral("<TD>")));

    // A footnote with no piece gives nothing in any form.
    const uint32_t vide = grille.AjouterRenvoi({});
    html.clear();
    grille.GetRenvoiHTML(vide, html);
    EXPECT_TRUE(html.isEmpty());
    EXPECT_TRUE(grille.GetLigneRenvoi(vide).isEmpty());
    // Not even the number is measured when there is no piece.
    EXPECT_EQ(grille.LargeurRenvoiCompact(vide, FCanevas, FPolice), 0);
    PreparerBloc(2000);
    // The start line is counted although nothing is drawn on it.
    EXPECT_EQ(grille.GetNombreLignesRenvoi(vide, FBloc, FPolice, 0), 1);
    // An unknown number gives nothing either.
    EXPECT_TRUE(grille.GetLigneRenvoi(99).isEmpty());
}

} // namespace orv

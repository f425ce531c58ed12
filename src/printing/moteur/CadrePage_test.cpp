// The frame of the pages, read from what the recording target kept: the usable area, the header
// and the footer, copies for cutting, page numbers, and a page framed once however many sources
// share it. Pages are A4 portrait at 600 pixels per inch: 1 cm is 236 pixels, 8 points 67.

#include "printing/moteur/Rapport.h"

#include "platform/rtl/Possede.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/blocs/ReservationRectsNumeroPage.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/ImprimableListe.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace orv {

namespace {

// 600 / 2.54 gives 236.2 pixels, kept whole; the sums below multiply this whole value.
constexpr int32_t UnCentimetre = 236;
constexpr int32_t HuitPoints = 67;
// 5 × 600 / 72 gives 41.67, rounded up to 42: the size below which the header text is not reduced.
constexpr int32_t CinqPoints = 42;

// Numbered from 1, so "d" and 80 give d1 to d80; a count of zero or less gives an empty list.
QStringList Lignes(const QString& APrefixe, int ANombre)
{
    QStringList r;
    for (int n = 1; n <= ANombre; ++n)
        r << APrefixe + QString::number(n);
    return r;
}

class CadrePageEssai : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no size or position is
    // measured without the test fonts.
    void SetUp() override { ASSERT_TRUE(test::ChargerPolicesImpressionEssai()); }

    TOptionsRapport& Options() { return E.Rapport.Options(); }

    // GoogleTest builds a new fixture for each test, so options set on this report do not reach
    // the next one.
    test::TRapportEssai E;
};

// The sheet is cut into two columns and two rows, and each quarter must carry the element, the
// header and the footer. The three texts are therefore each expected four times on the single
// recorded page.
TEST_F(CadrePageEssai, QuatreCopiesPourMassicotageChacuneAvecEnteteEtPied)
{
    Options().NbRepetitionsPourMassicotage = 4;
    Options().AvecBase = true;
    Options().NomBase = QStringLiteral("Base d'essai");
    Options().Pied = QStringList{QStringLiteral("Pied d'essai")};
    E.Rapport.CreerImprimable<test::TImprimableListe>(QStringList{QStringLiteral("a1")});
    ASSERT_TRUE(E.Cible.Lancer());
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const TPageEnregistree& feuille = E.Cible.Pages[0];
    for (const QString& texte : {QStringLiteral("a1"), QStringLiteral("Page 1 - Base d'essai"), QStringLiteral("Pied d'essai")}) {
        SCOPED_TRACE(texte.toStdString());
        const std::vector<QPoint> positions = test::PositionsTexte(feuille, texte);
        ASSERT_EQ(positions.size(), 4u);
        // The sets reduce the four positions to the distinct columns and rows they use, two of
        // each.
        QSet<int> xs, ys;
        for (const QPoint& p : positions) {
            xs.insert(p.x());
            ys.insert(p.y());
        }
        ASSERT_EQ(xs.size(), 2);
        ASSERT_EQ(ys.size(), 2);
        // A QSet has no order, so either column may come first and the distance is taken without
        // its sign: 4960 / 2 = 2480 pixels across, and 7016 / 2 = 3508 down for the rows.
        EXPECT_EQ(std::abs(*xs.begin() - *std::next(xs.begin())), 4960 / 2);
        EXPECT_EQ(std::abs(*ys.begin() - *std::next(ys.begin())), 7016 / 2);
    }
    // A quarter sheet with halved margins: the element starts half a centimetre in, after its
    // text margin.
    const std::vector<QPoint> a1 = test::PositionsTexte(feuille, QStringLiteral("a1"));
    // The smallest x belongs to a copy of the left column: 236 / 2 + 9 = 127.
    EXPECT_EQ(std::min_element(a1.begin(), a1.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); })->x(),
              UnCentimetre / 2 + 9);
}

// The margins the device cannot print, 1.5 cm or 354 pixels, exceed the 1 cm page margins and take
// their place. The usable area is then 4960 - 708 = 4252 pixels wide, with no page margin added
// inside it.
TEST_F(CadrePageEssai, MargesNonImprimablesPlusGrandesQueLesMargesDePage)
{
    TMarges& nonImprimable = E.Cible.Options().MargesNonImprimable;
    nonImprimable.SetGauche(1.5L);
    nonImprimable.SetHaut(1.5L);
    nonImprimable.SetDroite(1.5L);
    nonImprimable.SetBas(1.5L);
    E.Rapport.CreerImprimable<test::TImprimableListe>(QStringList{QStringLiteral("a1")});
    // Pages are generated without Lancer so that the report still holds them for the checks;
    // LibererPages then releases them at the end.
    E.Rapport.GenererPages();
    // The device's coordinates start at its printable part: the origin is its corner.
    EXPECT_EQ(E.Rapport.OriginePage(), QPoint(0, HuitPoints));
    EXPECT_EQ(E.Rapport.TaillePage().width(), 4960 - 2 * 354);
    EXPECT_EQ(E.Rapport.GetPage(1)->Taille(), QSize(4960 - 2 * 354, 7016 - 2 * 354));
    // 4960 pixels are 2099.7 tenths of a millimetre, kept whole.
    EXPECT_EQ(E.Rapport.TaillePapier(), QSize(2099, 2970));
    // The width is one tenth of a millimetre short of 2100, which the tolerance tried in the
    // EstFormatA4 test below accepts.
    EXPECT_TRUE(E.Rapport.EstFormatA4());
    E.Rapport.LibererPages();
}

// One row of the header table: a label for failure messages, the change made to the options and
// the header height that must follow.
struct CasEntete
{
    const char* Nom;
    // Runs on the options of a fresh report before its pages are generated, since the header
    // height is part of the page origin.
    std::function<void(TOptionsRapport&)> Regler;
    // In pixels, 0 when the header has nothing to show; it is added to the top margin to give the
    // expected origin.
    int32_t HauteurEntete;
};

TEST_F(CadrePageEssai, HauteurDeLEnteteSelonSesTextes)
{
    // The page number is on by default, so the second row changes nothing and still expects a line
    // of 67 pixels. The other rows switch it off, otherwise it would give the header its height
    // whatever the text under test.
    const std::vector<CasEntete> cas = {
        {"aucun texte", [](TOptionsRapport& o) { o.AvecPage = false; }, 0},
        {"le numéro de page", [](TOptionsRapport&) {}, HuitPoints},
        {"une base sans nom",
         [](TOptionsRapport& o) {
             o.AvecPage = false;
             o.AvecBase = true;
             // A name made of spaces counts as no text, so it must not reserve a line.
             o.NomBase = QStringLiteral("  ");
         },
         0},
        {"l'établissement",
         [](TOptionsRapport& o) {
             o.AvecPage = false;
             o.EnteteGauche = QStringLiteral("Lycée Jean Moulin");
         },
         HuitPoints},
    };
    for (const CasEntete& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A report of its own for each row, so that an option set by one row cannot change the
        // height measured in the next.
        test::TRapportEssai e;
        c.Regler(e.Rapport.Options());
        e.Rapport.CreerImprimable<test::TImprimableListe>(QStringList{QStringLiteral("a1")});
        e.Rapport.GenererPages();
        // The header pushes the origin down from the margin: y is 236 without a header and 236 +
        // 67 = 303 with one line. The x stays at the left margin.
        EXPECT_EQ(e.Rapport.OriginePage(), QPoint(UnCentimetre, UnCentimetre + c.HauteurEntete));
        e.Rapport.LibererPages();
    }
}

TEST_F(CadrePageEssai, TroisLignesDePiedEmpileesDepuisLeBas)
{
    Options().Pied = QStringList{QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3")};
    E.Rapport.CreerImprimable<test::TImprimableListe>(QStringList{QStringLiteral("a1")});
    ASSERT_TRUE(E.Cible.Lancer());
    const TPageEnregistree& page = E.Cible.Pages[0];
    const auto l1 = test::OperationsTexte(page, QStringLiteral("L1"));
    const auto l2 = test::OperationsTexte(page, QStringLiteral("L2"));
    const auto l3 = test::OperationsTexte(page, QStringLiteral("L3"));
    // Each line must be found exactly once before its first operation is read below.
    ASSERT_EQ(l1.size(), 1u);
    ASSERT_EQ(l2.size(), 1u);
    ASSERT_EQ(l3.size(), 1u);
    // The lines are one text height apart, in the order of the list, with no extra space between
    // them.
    EXPECT_EQ(l2[0].Origine.y() - l1[0].Origine.y(), HuitPoints);
    EXPECT_EQ(l3[0].Origine.y() - l2[0].Origine.y(), HuitPoints);
    // The last line sits on the bottom of the footer, the bottom page margin under it.
    const int32_t basPied = 7016 - UnCentimetre;
    // The middle of the text cell is compared rather than its top, because the cell may be taller
    // than the text size. The footer ends at 7016 - 236 = 6780, so the middle of its last line is
    // expected at 6746.5, within one pixel.
    EXPECT_NEAR(l3[0].Origine.y() + l3[0].HauteurCellule / 2.0, basPied - HuitPoints / 2.0, 1.0);
    EXPECT_EQ(l3[0].Origine.x(), UnCentimetre);
    EXPECT_EQ(l3[0].TaillePixels, HuitPoints);
}

// A printable that keeps the top of every page for its page number.
class TImprimableNumerote : public test::TImprimableListe
{
public:
    using TImprimableListe::TImprimableListe;
    // Registers the page and a band 100 pixels high for its number, then takes that band out of
    // the area left for the content. The rectangle is built from AOrigine and so must be set
    // before AOrigine moves.
    void ImprimerEnTetePage(TBlocImpression& ABloc, QPoint& AOrigine, QSize& ATaille) override
    {
        TReservationRectsNumeroPage& r = Rapport().ReservationRectsNumeroPage();
        r.AjouterPage(Rapport().NumeroDernierePage());
        r.SetDernierRect(TRect{AOrigine.x(), AOrigine.y(), AOrigine.x() + ATaille.width(), AOrigine.y() + 100});
        AOrigine.ry() += 100;
        // The height shrinks by as much as the origin went down, so the bottom edge of the content
        // area stays where it was.
        ATaille.rheight() -= 100;
        (void)ABloc;
    }
};

// One row of the numbering table: two settings of the reservations and the numbers then expected
// on the pages.
struct CasNumeros
{
    const char* Nom;
    // Whether a document that fits on one page is numbered as well, as "Page 1/1".
    bool AvecPageDeDocumentUnique;
    bool LibellePage;
    // One list per page, in page order; an empty list means that the page must carry no number.
    std::vector<QStringList> Attendus;
};

// Numbers count within each source's document, not through the report: the 80 lines of the first
// source fill two pages, numbered 1/2 and 2/2, and the second source starts again on the third
// page.
TEST_F(CadrePageEssai, NumerosDePageParDocument)
{
    const std::vector<CasNumeros> cas = {
        {"deux pages et une seule", false, true, {{QStringLiteral("Page 1/2")}, {QStringLiteral("Page 2/2")}, {}}},
        {"la page seule numérotée", true, true,
         {{QStringLiteral("Page 1/2")}, {QStringLiteral("Page 2/2")}, {QStringLiteral("Page 1/1")}}},
        {"sans libellé", false, false, {{QStringLiteral("1/2")}, {QStringLiteral("2/2")}, {}}},
    };
    for (const CasNumeros& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TRapportEssai e;
        // The header's own page number is switched off, so the numbers read below are those of the
        // reserved rectangles.
        e.Rapport.Options().AvecPage = false;
        e.Rapport.ReservationRectsNumeroPage().AvecPageDeDocumentUnique = c.AvecPageDeDocumentUnique;
        e.Rapport.ReservationRectsNumeroPage().LibellePage = c.LibellePage;
        e.Rapport.CreerImprimable<TImprimableNumerote>();
        e.Rapport.AjouterSourceImprimable(FairePossede<test::TSourceListe>(QStringLiteral("Dupont"), Lignes(QStringLiteral("d"), 80)));
        e.Rapport.AjouterSourceImprimable(FairePossede<test::TSourceListe>(QStringLiteral("Durand"), Lignes(QStringLiteral("e"), 1)));
        ASSERT_TRUE(e.Cible.Lancer());
        // The size of the table row is also the expected number of pages, and this check keeps the
        // indexes below within range.
        ASSERT_EQ(e.Cible.Pages.size(), c.Attendus.size());
        for (size_t p = 0; p < c.Attendus.size(); ++p) {
            QStringList numeros;
            // The slash tells the numbers apart from the printed lines, such as d1 or e1, which
            // have none.
            for (const QString& t : test::TextesPage(e.Cible.Pages[p]))
                if (t.contains(QLatin1Char('/')))
                    numeros << t;
            EXPECT_EQ(numeros, c.Attendus[p]) << "page " << p + 1;
        }
        // No reservation may remain after the job, or its pages would be counted with those of a
        // later one.
        EXPECT_EQ(e.Rapport.ReservationRectsNumeroPage().NombreElements(), 0);
    }
}

TEST_F(CadrePageEssai, UnEnteteTropLargeEstReduitSansDescendreSousLeMinimum)
{
    // Prints a page with the given text at the left of the header and returns the size of its page
    // number, which shrinks along with a header that is too wide.
    const auto taillesEntete = [](const QString& AEtablissement) {
        test::TRapportEssai e;
        e.Rapport.Options().EnteteGauche = AEtablissement;
        e.Rapport.CreerImprimable<test::TImprimableListe>(QStringList{QStringLiteral("a1")});
        EXPECT_TRUE(e.Cible.Lancer());
        const auto page = test::OperationsTexte(e.Cible.Pages[0], QStringLiteral("Page 1"));
        EXPECT_EQ(page.size(), 1u);
        // An ASSERT cannot be used in a function that returns a value, so a missing text gives 0,
        // a size that none of the comparisons below accept.
        return page.empty() ? 0 : page[0].TaillePixels;
    };
    EXPECT_EQ(taillesEntete(QStringLiteral("Lycée Jean Moulin")), HuitPoints);
    // Twelve words of 13 letters and 11 spaces make 167 characters: too wide at 67 pixels, but
    // they fit at a size above the minimum.
    QStringList mots;
    for (int n = 0; n < 12; ++n)
        mots << QStringLiteral("établissement");
    const int32_t reduite = taillesEntete(mots.join(QLatin1Char(' ')));
    EXPECT_LT(reduite, HuitPoints);
    EXPECT_GT(reduite, CinqPoints);
    // With 112 words, or 1567 characters, the reduction must stop at the 42 pixel minimum even
    // though the text is far longer.
    for (int n = 0; n < 100; ++n)
        mots << QStringLiteral("établissement");
    EXPECT_EQ(taillesEntete(mots.join(QLatin1Char(' '))), CinqPoints);
}

TEST_F(CadrePageEssai, UneTraceMontreLaZoneDeLEntete)
{
    Options().DebugTrace = true;
    E.Rapport.CreerImprimable<test::TImprimableListe>(QStringList{QStringLiteral("a1")});
    ASSERT_TRUE(E.Cible.Lancer());
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages[0], QStringLiteral("debug entete")), 1);
}

// Sizes are in tenths of a millimetre, and each side may differ from 2100 x 2970 by up to 100,
// bounds included: 2200 passes and 2201 fails, 2870 passes and 2869 fails. A sheet in landscape
// does not count as A4.
TEST(CadrePage, EstFormatA4)
{
    const struct
    {
        QSize Papier;
        bool A4;
    } cas[] = {{{2100, 2970}, true},  {{2000, 2870}, true},  {{2200, 3070}, true},
               {{2201, 2970}, false}, {{2100, 2869}, false}, {{2970, 2100}, false}};
    TRapport rapport;
    for (const auto& c : cas) {
        rapport.SetTaillePapier(c.Papier);
        EXPECT_EQ(rapport.EstFormatA4(), c.A4) << c.Papier.width() << " x " << c.Papier.height();
    }
}

// Two sources print on one page: the page is framed once, not once per source.
TEST_F(CadrePageEssai, UnePagePartageeEstTermineeUneFois)
{
    Options().AvecBase = true;
    Options().NomBase = QStringLiteral("Base unique");
    Options().Pied = QStringList{QStringLiteral("Pied unique")};
    // Created without lines of its own: what it prints comes from the sources added next.
    E.Rapport.CreerImprimable<test::TImprimableListe>();
    E.Rapport.AjouterSourceImprimable(FairePossede<test::TSourceListe>(QStringLiteral("Dupont"), QStringList{QStringLiteral("x1")}));
    // With false as its last argument the source goes on the page already begun; in the numbering
    // test, which leaves it out, the second source gets a page of its own.
    E.Rapport.AjouterSourceImprimable(
        FairePossede<test::TSourceListe>(QStringLiteral("Durand"), QStringList{QStringLiteral("y1")}, false));
    E.Rapport.AjouterSourceImprimable(
        FairePossede<test::TSourceListe>(QStringLiteral("Martin"), QStringList{QStringLiteral("z1")}, false));
    ASSERT_TRUE(E.Cible.Lancer());
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages[0], QStringLiteral("Page 1 - Base unique")), 1);
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages[0], QStringLiteral("Pied unique")), 1);
    // The folder and the PDF in it are deleted when this object goes out of scope.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("rapport.pdf"));
    ASSERT_TRUE(test::EcrirePdf(E.Cible.Pages, chemin));
    EXPECT_EQ(test::NombrePagesPdf(chemin), 1);
    const QString texte = test::TexteDuPdf(chemin);
    EXPECT_EQ(texte.count(QStringLiteral("Base unique")), 1) << texte.toStdString();
    EXPECT_EQ(texte.count(QStringLiteral("Pied unique")), 1) << texte.toStdString();
    // The first and last sources are looked for, so a single frame cannot be the result of a
    // source that did not print.
    EXPECT_TRUE(texte.contains(QStringLiteral("x1")) && texte.contains(QStringLiteral("z1"))) << texte.toStdString();
}

} // namespace

} // namespace orv

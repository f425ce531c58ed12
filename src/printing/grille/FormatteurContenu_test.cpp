/*
 * Checks how contents are cut into lines, sized, placed and, when they fit nowhere, replaced by a
 * footnote reference. The tests work on a one-grid printable and a recorded page: the formatter
 * writes through a canvas, and the text operations are then read back from the page. The line
 * steps are static and need no canvas, while the size search returns positions without the tests
 * reading the page. The grid sources must be filled before a reference is asked for, since a
 * footnote is filed under the current grid.
 */
#include "platform/rtl/Possede.h"
#include "printing/grille/CachePolicesFormatteur.h"
#include "printing/grille/FormatteurContenu.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grille/RenvoisCoursGrille.h"
#include "printing/grille/RenvoisCoursImp.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CanevasImpEssai.h"
#include "printing/testing/ImprimableGrilleEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv {

namespace {

using P = TypePositionInfoCours;

// Each test gets its own report, grid, page and canvas, so options changed or footnotes added in
// one test do not reach the next.
class FormatteurContenuEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp and keeps the test body from running, so nothing is
        // measured without the test fonts.
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        // In a job DebuterImpression does this; the tests never start one, so the sources are
        // filled by hand.
        FGrille.Sources().RemplirSourcesGrilles(FGrille.OptionsGrille());
    }

    // Texts come in the order they were written, other drawing operations being passed over.
    std::vector<TOpTexte> Textes() const
    {
        std::vector<TOpTexte> r;
        for (const TOperationPage& op : FPage->Operations())
            if (const auto* t = std::get_if<TOpTexte>(&op))
                r.push_back(*t);
        return r;
    }
    int32_t Souhaitee() const { return FGrille.OptionsExige().Police.TailleSouhaiteeEnPixels(); }
    // Measured on a canvas of its own, which leaves the font of FCanevas as it was.
    int32_t HauteurLigne(int32_t ATaille) const
    {
        TCanevasImp c(*FPage);
        c.Police.SetHauteurCaractere(ATaille);
        return c.TextHeight(QString());
    }

    test::TRapportEssai E;
    test::TImprimableGrilleEssai& FGrille =
        test::CreerImprimableGrilleEssai(E.Rapport, {test::TGrilleEssai{QStringLiteral("Durand"), {}, {}, {}}});
    // Members are built in this order and destroyed in reverse: the converter must precede its
    // publication, and the page must precede the canvas that writes on it.
    TConvertisseurUnitesImp FConvertisseur{QSize(600, 600)};
    TPublicationConvertisseur FPublication{FConvertisseur};
    Possede<TPageEnregistree> FPage = test::PageEssai();
    TCanevasImp FCanevas{*FPage};
};

} // namespace

// The arrangement of lines follows the items' roles, one step at a time.
TEST_F(FormatteurContenuEssai, LignesSelonLesRoles)
{
    const TypeInfosCours infos{{QStringLiteral("Mathématiques"), 0, P::impPosDebutLigne},
                               {QStringLiteral("M. Durand"), 0, P::impPosPremierDuGenre},
                               {QStringLiteral("Mme Martin"), 0, P::impPosSuivantDuGenre},
                               {QStringLiteral("Salle 12"), 0, P::impPosDebutLigne}};
    TFormatteurContenu::TypeDisposition d = TFormatteurContenu::DispositionInitiale(infos);
    // Only the item that continues its kind stays on the line before it.
    EXPECT_EQ(d, (TFormatteurContenu::TypeDisposition{1, 1, 0, 1}));
    // Joining: the one pair whose second line does not start with a line-start item.
    EXPECT_TRUE(TFormatteurContenu::JoindreLignes(infos, d));
    // The first three items now share a line; "Salle 12" keeps its own.
    EXPECT_EQ(d, (TFormatteurContenu::TypeDisposition{1, 0, 0, 1}));
    // The line left to join starts with a line-start item, so the step is refused.
    EXPECT_FALSE(TFormatteurContenu::JoindreLignes(infos, d));
    // Splitting the longest line (33 characters) where the longer part is shortest.
    EXPECT_TRUE(TFormatteurContenu::ScinderLigne(infos, d));
    // Counting the items' own characters, a cut before "M. Durand" leaves 13 and 19, a cut before
    // "Mme Martin" 22 and 10: the first wins because 19 is less than 22.
    EXPECT_EQ(d, (TFormatteurContenu::TypeDisposition{1, 1, 0, 1}));
    // The teachers' line is now the longest and has a single place to cut.
    EXPECT_TRUE(TFormatteurContenu::ScinderLigne(infos, d));
    EXPECT_EQ(d, (TFormatteurContenu::TypeDisposition{1, 1, 1, 1}));
    // Single items everywhere: nothing more to split.
    EXPECT_FALSE(TFormatteurContenu::ScinderLigne(infos, d));
}

// What the formatter writes for contents and rectangles of every kind.
TEST_F(FormatteurContenuEssai, Solutions)
{
    const TypeInfosCours court{{QStringLiteral("Maths"), fsBold, P::impPosDebutLigne}};
    const TypeInfosCours deuxLignes{{QStringLiteral("Maths"), 0, P::impPosDebutLigne},
                                    {QStringLiteral("Durand"), 0, P::impPosDebutLigne}};
    const TypeInfosCours suite{{QStringLiteral("Maths"), 0, P::impPosDebutLigne},
                               {QStringLiteral("Durand"), 0, P::impPosSuivantDuGenre}};
    const TypeInfosCours long30{{QString(30, QLatin1Char('W')), 0, P::impPosDebutLigne}};
    const int32_t desiree = Souhaitee();
    const int32_t h = HauteurLigne(desiree);
    // 0.05 / 2.54 × 600 is 11.8, rounded to 12 on each side.
    const int32_t marges = 24; // 0.05 cm above and below at 600 pixels per inch
    // The extra distance between two lines when packing is allowed: their tops are then h + tasse
    // apart.
    const int32_t tasse = 2 * FGrille.OptionsGrille().RenduGrille.MargesHorairesDansCours();

    struct TCas
    {
        const char* Nom;
        TypeInfosCours Infos;
        TRect Rect;
        bool Tassement;
        // Expected size: the desired one, smaller but at least the minimum, or none.
        enum { Souhaitee, Reduite, Aucune } Taille;
        // Counted as distinct heights among the positions; not checked when no size is expected.
        int32_t Lignes;
    };
    // The two-line rectangle is 2h + tasse + 24 high, exactly two packed lines and the margins, so
    // the same rectangle without packing forces a smaller font. The last two cases differ only in
    // width: at 2000 the continuing item stays beside the first, at 400 it moves to a second line
    // and the desired size is kept, a line break being preferred to a reduction.
    const std::vector<TCas> cas{
        {"tient à la taille souhaitée", court, TRect{1000, 1000, 3000, 1600}, true, TCas::Souhaitee, 1},
        {"un mot trop long est réduit", long30, TRect{1000, 1000, 2000, 1600}, true, TCas::Reduite, 1},
        {"un mot beaucoup trop long ne tient pas", long30, TRect{1000, 1000, 1200, 1600}, true, TCas::Aucune, 0},
        {"deux lignes tassées", deuxLignes, TRect{1000, 1000, 3000, 1000 + 2 * h + tasse + marges}, true,
         TCas::Souhaitee, 2},
        {"deux lignes sans tassement réduites", deuxLignes, TRect{1000, 1000, 3000, 1000 + 2 * h + tasse + marges},
         false, TCas::Reduite, 2},
        {"la suite d'un genre reste sur la ligne", suite, TRect{1000, 1000, 3000, 1600}, true, TCas::Souhaitee, 1},
        {"la suite passe à la ligne quand la largeur manque", suite, TRect{1000, 1000, 1400, 1600}, true,
         TCas::Souhaitee, 2},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The option belongs to the shared printable, so every case sets it again, before its
        // formatter is made.
        FGrille.OptionsGrille().RenduGrille.AutoriserTassementGouttieres = c.Tassement;
        TFormatteurContenu f(FCanevas, FGrille, TypeTaillesInsertsImp{}, c.Rect);
        const TypeSolutionFormatImp s = f.ChercherSolution(c.Infos, FGrille.OptionsExige().Police.TailleMinEnPixels());
        switch (c.Taille) {
        case TCas::Souhaitee:
            EXPECT_EQ(s.TaillePolice, desiree);
            break;
        case TCas::Reduite:
            EXPECT_LT(s.TaillePolice, desiree);
            EXPECT_GE(s.TaillePolice, FGrille.OptionsExige().Police.TailleMinEnPixels());
            break;
        case TCas::Aucune:
            EXPECT_EQ(s.TaillePolice, 0);
            EXPECT_TRUE(s.PosTextes.empty());
            break;
        }
        // Without a solution there are no positions to look at.
        if (c.Taille == TCas::Aucune)
            continue;
        // Being fatal, this stops the whole test rather than one case; the loop below relies on
        // one position per item.
        ASSERT_EQ(s.PosTextes.size(), c.Infos.size());
        std::vector<int32_t> ys;
        for (const QPoint& p : s.PosTextes) {
            EXPECT_TRUE(p.x() >= f.RectUtile().Left && p.y() >= f.RectUtile().Top) << p.x() << "," << p.y();
            // Items of one line follow each other and share their y, so comparing with the last
            // height is enough to count lines.
            if (ys.empty() || ys.back() != p.y())
                ys.push_back(p.y());
        }
        EXPECT_EQ(int32_t(ys.size()), c.Lignes);
        if (c.Tassement && c.Lignes == 2 && c.Infos == deuxLignes) {
            EXPECT_EQ(ys[1] - ys[0], h + tasse);
        }
    }
}

// A content that fits is centred in the rectangle, and between the corner inserts.
TEST_F(FormatteurContenuEssai, CentreEntreLesInserts)
{
    const TypeInfosCours court{{QStringLiteral("Maths"), 0, P::impPosDebutLigne}};
    const TRect rect{1000, 1000, 3000, 2000};
    const int32_t desiree = Souhaitee();
    TCanevasImp mesure(*FPage);
    mesure.Police.SetHauteurCaractere(desiree);
    const QSize t = mesure.TextExtent(QStringLiteral("Maths"));

    TFormatteurContenu sansInsert(FCanevas, FGrille, TypeTaillesInsertsImp{}, rect);
    const TRect u = sansInsert.RectUtile();
    // A minimum of 1 leaves the search free to shrink; the size check at the end shows that it did
    // not need to.
    TypeSolutionFormatImp s = sansInsert.ChercherSolution(court, 1);
    ASSERT_EQ(s.PosTextes.size(), 1u);
    // Positions are the top-left corners of the texts, hence half of what the text leaves free on
    // each axis.
    EXPECT_EQ(s.PosTextes[0], QPoint((u.Left + u.Right - t.width()) / 2, (u.Top + u.Bottom - t.height()) / 2));

    // An insert of 300 × 400 in the top-left corner: the line is centred between the insert's
    // limit and the bottom.
    TypeTaillesInsertsImp inserts{};
    inserts[size_t(TypePositionInsert::impHautGauche)] = QSize(300, 400);
    TFormatteurContenu avecInsert(FCanevas, FGrille, inserts, rect);
    s = avecInsert.ChercherSolution(court, 1);
    ASSERT_EQ(s.PosTextes.size(), 1u);
    // The limit lies 12 pixels under the insert. With 12-pixel margins, the useful height runs
    // from 1012 to 1988 and the limit is 1424, so the middle of the line goes from 1500 down to
    // 1706.
    const int32_t limite = u.Top + 400 + 12;
    EXPECT_EQ(s.PosTextes[0].y(), (limite + u.Bottom - t.height()) / 2);
    EXPECT_EQ(s.TaillePolice, desiree);
}

// A content that fits nowhere becomes a footnote reference: its number in a grid printable with
// footnotes, "..." without footnote handling, nothing when even the reference does not fit.
TEST_F(FormatteurContenuEssai, References)
{
    const TypeInfosCours long40{{QString(40, QLatin1Char('W')), 0, P::impPosDebutLigne}};
    const TRect etroit{1000, 1000, 1300, 1600};
    {
        TFormatteurContenu f(FCanevas, FGrille, TypeTaillesInsertsImp{}, etroit);
        f.AppliquerContenu(long40);
        // The same content a second time must find the first footnote instead of adding one.
        f.AppliquerContenu(long40);
    }
    // One footnote for the grid, both courses showing "(1)".
    ASSERT_NE(FGrille.RenvoisGrilles().GetRenvoisGrille(1), nullptr);
    EXPECT_EQ(FGrille.RenvoisGrilles().GetRenvoisGrille(1)->NombreRenvois(), 1);
    EXPECT_EQ(FGrille.RenvoisGrilles().GetRenvoisGrille(1)->TitreGrille(), QStringLiteral("Durand"));
    std::vector<TOpTexte> t = Textes();
    // Fatal, because t[0] is read next.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].Texte, QStringLiteral("(1)"));

    // Clears the two references already recorded, so that Textes returns what follows only.
    FPage->Vider();
    FGrille.OptionsGrille().GestionRenvois = TypeGestionRenvoisImp::impRenvoisAucun;
    {
        TFormatteurContenu f(FCanevas, FGrille, TypeTaillesInsertsImp{}, etroit);
        f.AppliquerContenu(long40);
    }
    t = Textes();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Texte, QStringLiteral("..."));
    EXPECT_GE(t[0].TaillePixels, FConvertisseur.PicasEnPixelsY(1));

    // "(12)" in a cell smaller than one pica: not written.
    FPage->Vider();
    TFormatteurContenu minuscule(FCanevas, FGrille, TypeTaillesInsertsImp{}, TRect{1000, 1000, 1040, 1030});
    // The cell is 30 pixels high, of which the 24 pixels of margins leave 6. EcrireRenvoi is
    // called directly to see its result, which AppliquerContenu does not return.
    EXPECT_FALSE(minuscule.EcrireRenvoi(12));
    EXPECT_TRUE(Textes().empty());
    TFormatteurContenu large(FCanevas, FGrille, TypeTaillesInsertsImp{}, TRect{1000, 1000, 2000, 1300});
    EXPECT_TRUE(large.EcrireRenvoi(12));
    ASSERT_EQ(Textes().size(), 1u);
    EXPECT_EQ(Textes()[0].Texte, QStringLiteral("(12)"));
}

// The job's font measures answer the sizes tried again from the cache.
TEST_F(FormatteurContenuEssai, CacheDesPolices)
{
    // The cache belongs to the printable, so it outlives the formatters made in the loop below.
    TCachePolicesFormatteur& cache = FGrille.CachePolicesFormatteur();
    cache.Vider();
    const TypeInfosCours infos{{QStringLiteral("Mathématiques avancées"), fsBold, P::impPosDebutLigne},
                               {QStringLiteral("Durand"), 0, P::impPosPremierDuGenre}};
    for (int i = 0; i < 10; ++i) {
        TFormatteurContenu f(FCanevas, FGrille, TypeTaillesInsertsImp{}, TRect{1000, 1000, 1500, 1300});
        f.AppliquerContenu(infos);
    }
    EXPECT_GT(cache.Creees(), 0);
    // The first pass may create every font it tries; the nine others repeat the same sizes and
    // must find them. With 5 fonts created, at least 45 lookups succeed.
    EXPECT_GE(cache.Trouvees(), 9 * cache.Creees());
    // A measure from the cache is the canvas's own.
    TPoliceCanevas police = FCanevas.Police;
    police.SetHauteurCaractere(50);
    police.Style = fsBold;
    TCanevasImp c(*FPage);
    c.Police = police;
    // Both sides use the same font, height 50 and bold, so a difference could only come from the
    // cache.
    EXPECT_EQ(cache.Mesurer(police, 600, QStringLiteral("Durand")), c.TextExtent(QStringLiteral("Durand")));
}

} // namespace orv

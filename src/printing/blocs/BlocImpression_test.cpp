/*
 * Checks the cell geometry of a block 1000 pixels wide and 300 high, placed at (100, 200), then
 * the grids of copies per sheet and the page number reservations. The fixture resets a new block
 * on a new recorded page for each of its tests. Drawing is verified by reading the operations that
 * the page recorded, so nothing is printed.
 */
#include "platform/rtl/Possede.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/blocs/RepartiteurBloc.h"
#include "printing/blocs/ReservationRectsNumeroPage.h"
#include "printing/dessin/ExceptionsImpression.h"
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

// Columns of the given widths, side by side.
class TColonnesEssai : public TColonnesImprimable
{
public:
    explicit TColonnesEssai(std::vector<int32_t> ALargeurs) : FLargeurs(std::move(ALargeurs)) {}
    int32_t GetNbColonnes() const override { return static_cast<int32_t>(FLargeurs.size()); }
    // Adds up the widths before the column. A number equal to the column count is valid and gives
    // the total width, which the block needs for the right edge of the last column.
    int32_t GetPositionColonne(int32_t ANumero) const override
    {
        int32_t x = 0;
        for (int32_t i = 0; i < ANumero; ++i)
            x += FLargeurs[size_t(i)];
        return x;
    }
    int32_t GetLargeurColonne(int32_t ANumero) const override { return FLargeurs[size_t(ANumero)]; }

private:
    std::vector<int32_t> FLargeurs;
};

class BlocImpressionEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes the framework skip the test body, so no width is measured
        // without the test fonts.
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        FPage = test::PageEssai();
        FCanevas = FairePossede<TCanevasImp>(*FPage);
        FBloc.Reset(*FCanevas, TRect{100, 200, 1100, 500});
    }

    // The page is declared before the canvas built on it: members are destroyed in reverse order,
    // so the canvas goes first.
    Possede<TPageEnregistree> FPage;
    Possede<TCanevasImp> FCanevas;
    TBlocImpression FBloc;
};

TEST_F(BlocImpressionEssai, LignesEtCellules)
{
    EXPECT_EQ(FBloc.Taille(), QSize(1000, 300));
    EXPECT_EQ(FBloc.HauteurCellule(), 300);
    FBloc.SetPosLigneRef(40);
    FBloc.SetHauteurCellule(20);
    // Row 2 starts 40 + 2 * 20 = 80 below the top, and three rows of 20 end at 140.
    EXPECT_EQ(FBloc.GetLignes(2, 3), (TRect{100, 200 + 80, 1100, 200 + 140}));
    EXPECT_EQ(FBloc.PremierPixelYLibre(), 240);
    // (300 - 0 - 40) / 20 = 13.
    EXPECT_EQ(FBloc.NbLignesLibres(), 13);
    // Row numbers count from the reference row.
    FBloc.SetNumLigneRef(2);
    // Row 2 is now the reference row, so it starts on the reference line at 200 + 40.
    EXPECT_EQ(FBloc.GetLignes(2, 1), (TRect{100, 240, 1100, 260}));
    // Without columns, only whole rows.
    EXPECT_THROW((void)FBloc.GetCellule(0, 1), EExceptionImpression);

    // The block keeps only a pointer to this local object, which must live as long as the block
    // uses it.
    TColonnesEssai colonnes({100, 200, 300});
    FBloc.SetColonnes(&colonnes);
    // The base class merely stores the width: these test columns still total 600.
    EXPECT_EQ(colonnes.LargeurVisible(), 1000);
    // Column 1 runs from 100 + 100 to 100 + 300.
    EXPECT_EQ(FBloc.GetCellule(2, 1), (TRect{200, 240, 400, 260}));
    EXPECT_EQ(FBloc.GetCellulesParRange(2, 0, 3, 1), (TRect{100, 240, 400, 280}));
    // The count -1 reaches the block's right edge at 1100, beyond 700 where the columns end.
    EXPECT_EQ(FBloc.GetCellulesParNombre(2, 1, 1, -1), (TRect{200, 240, 1100, 260}));
    FBloc.Reset(*FCanevas, TRect{0, 0, 10, 10});
    EXPECT_EQ(FBloc.Colonnes(), nullptr);
}

TEST_F(BlocImpressionEssai, LigneDeReferenceEtReserve)
{
    FBloc.SetReserve(60);
    // Set while the line is at 0, so the two rows below advance it by 2 * 30 = 60.
    FBloc.SetHauteurCellule(30);
    FBloc.AvancerLigneRef(2, true);
    EXPECT_EQ(FBloc.PosLigneRef(), 60);
    EXPECT_EQ(FBloc.NumLigneRef(), 2);
    FBloc.SetHauteurCellule(-1);
    // 300 - 60 for the reserve - 60 already used.
    EXPECT_EQ(FBloc.HauteurCellule(), 180);
    FBloc.AvancerLigneRef(1, false);
    EXPECT_EQ(FBloc.NumLigneRef(), 2);

    // Clears the reserve of 60 as well as the line, but leaves the cell height alone, so the next
    // line sets it again.
    FBloc.InitPositions();
    FBloc.SetHauteurCellule(25);
    FBloc.AvancerLigneRef(0.5);
    // 25 * 0.5 = 12.5, truncated to 12.
    EXPECT_EQ(FBloc.PosLigneRef(), 12);
    EXPECT_EQ(FBloc.NumLigneRef(), 0);

    FBloc.SetReserve(50);
    FBloc.SetNbLignesLibres(4);
    // The line still stands at 12, so it counts against the free height: 238 / 4 = 59.
    EXPECT_EQ(FBloc.HauteurCellule(), (300 - 50 - 12) / 4);
    EXPECT_THROW(FBloc.SetNbLignesLibres(0), EExceptionImpression);
    FBloc.AvancerALaReserve();
    EXPECT_EQ(FBloc.PosLigneRef(), 250);
    EXPECT_EQ(FBloc.HauteurCellule(), 50);
    // Moving to the reserve set the reference row back to 0, so row 0 is the reserve itself: 200 +
    // 250 = 450, down to the block's bottom at 500.
    EXPECT_EQ(FBloc.GetLignes(0, 1), (TRect{100, 450, 1100, 500}));
}

TEST_F(BlocImpressionEssai, CadreDansLeBlocSeulement)
{
    // A rectangle equal to the block counts as inside it, so the frame is drawn.
    FBloc.EncadrerRect(TRect{100, 200, 1100, 500}, impTraitCadre);
    EXPECT_EQ(FPage->Operations().size(), 4u);
    FPage->Vider();
    // One pixel too wide, yet accepted because no side is asked for.
    FBloc.EncadrerRect(TRect{100, 200, 1101, 500}, 0);
    EXPECT_TRUE(FPage->Operations().empty());
    EXPECT_THROW(FBloc.EncadrerRect(TRect{100, 200, 1101, 500}, impTraitHaut), EExceptionImpressionAnnoncee);
    // Caught by hand rather than with EXPECT_THROW, so that the message can be read too.
    try {
        FBloc.EncadrerRect(TRect{99, 200, 1100, 500}, impTraitBas);
        ADD_FAILURE() << "a rectangle left of the block is refused";
    } catch (const EExceptionImpressionAnnoncee& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("La zone d'impression déterminée")));
    }
    // The bounds are tested before any drawing, so the two refused frames recorded nothing.
    EXPECT_TRUE(FPage->Operations().empty());
    FBloc.PeindreRect(TRect{100, 200, 200, 300}, 0x0000FF00);
    EXPECT_EQ(std::get<TOpRemplissage>(FPage->Operations().at(0)).Couleur, 0x0000FF00);
}

TEST(RepartiteurBloc, CopiesParFeuille)
{
    const TRepartiteurBloc r;
    // Counts between two grids take the next larger one: 13 copies use the 3 x 5 grid of 15, and
    // 17 in landscape use 3 x 6 turned to 6 x 3. 65 is past the table and falls back to 1 x 1.
    const struct
    {
        int32_t Copies;
        TPrinterOrientation Orientation;
        QSize ColonnesLignes;
    } cas[] = {
        {0, TPrinterOrientation::poPortrait, QSize(1, 1)},   {1, TPrinterOrientation::poPortrait, QSize(1, 1)},
        {2, TPrinterOrientation::poPortrait, QSize(1, 2)},   {5, TPrinterOrientation::poPortrait, QSize(2, 3)},
        {5, TPrinterOrientation::poLandscape, QSize(3, 2)},  {7, TPrinterOrientation::poPortrait, QSize(2, 4)},
        {13, TPrinterOrientation::poPortrait, QSize(3, 5)},  {17, TPrinterOrientation::poLandscape, QSize(6, 3)},
        {21, TPrinterOrientation::poPortrait, QSize(5, 5)},  {64, TPrinterOrientation::poPortrait, QSize(8, 8)},
        {65, TPrinterOrientation::poPortrait, QSize(1, 1)},
    };
    for (const auto& k : cas)
        EXPECT_EQ(r.RepartirBlocs(k.Copies, k.Orientation), k.ColonnesLignes) << k.Copies;
    // The exact counts fill their grid.
    for (const int32_t n : r.NbExactsPourRepartirBlocs()) {
        const QSize s = r.RepartirBlocs(n, TPrinterOrientation::poPortrait);
        EXPECT_EQ(s.width() * s.height(), n) << n;
    }
}

TEST_F(BlocImpressionEssai, ReservationsDesNumerosDePage)
{
    TReservationRectsNumeroPage r;
    EXPECT_EQ(r.DernierRect(), TReservationRectsNumeroPage::RectParDefaut());
    // Nothing is reserved yet, so this rectangle is dropped.
    r.SetDernierRect(TRect{1, 2, 3, 4});
    EXPECT_EQ(r.NombreElements(), 0);
    EXPECT_TRUE(r.AjouterPage(3));
    EXPECT_FALSE(r.AjouterPage(3));
    EXPECT_EQ(r.NombreElements(), 1);
    // Goes to page 3, the last one reserved at this point; page 4, added next, starts with an
    // empty rectangle.
    r.SetDernierRect(TRect{900, 10, 1000, 60});
    EXPECT_TRUE(r.AjouterPage(4));
    EXPECT_EQ(r.RectDePage(3), (TRect{900, 10, 1000, 60}));
    EXPECT_EQ(r.RectDePage(4), TRect());
    // A page never reserved gives the same empty rectangle as page 4, so only ChercherPage tells
    // them apart.
    EXPECT_EQ(r.RectDePage(9), TRect());
    EXPECT_EQ(r.ChercherPage(4), 1);
    EXPECT_EQ(r.Alignment(), taRightJustify);
    EXPECT_EQ(TReservationRectsNumeroPage::StrPage(), QStringLiteral("Page"));

    const TConvertisseurUnitesImp convertisseur(QSize(600, 600));
    TPublicationConvertisseur publication(convertisseur);
    const TPoliceCanevas police = FCanevas->Police;
    const int32_t avecLibelle = r.LargeurTexteEnPixels(*FCanevas);
    r.LibellePage = false;
    r.AvecPageTotale = false;
    const int32_t chiffres = r.LargeurTexteEnPixels(*FCanevas);
    // Compared before the test changes the font itself on the next line.
    EXPECT_EQ(FCanevas->Police, police);
    FCanevas->Police.SetHauteurCaractere(67);
    EXPECT_EQ(chiffres, FCanevas->TextWidth(QStringLiteral("99")));
    EXPECT_EQ(avecLibelle, FCanevas->TextWidth(QStringLiteral("Page 99/99")));
    r.Vider();
    EXPECT_EQ(r.NombreElements(), 0);
}

} // namespace

} // namespace orv

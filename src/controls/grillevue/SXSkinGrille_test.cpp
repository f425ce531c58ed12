// The skinned grid's scroll bars on the test model: made when an axis no longer fits, removed
// when it fits again, made across when the orientation turns; the bars scroll the grid and the
// grid's scrolls move the bars.
#include "controls/grillevue/MultiGrille.h"
#include "controls/grillevue/SXSkinGrille.h"

#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/GrilleModeleEssai.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv {
namespace {

// A skinned grid of 5 days of 8 rows and ANbTranches slices, lanes 0 and 1.
struct GrilleSkinnee
{
    explicit GrilleSkinnee(QSize ATaille, int32_t ANbTranches = 2) : Commune(test::FabriqueDiagnosticEssai(&Etat))
    {
        Commune.FNbHorairesMaster = 8;
        Commune.FNbPlagesMaster = 5;
        Commune.FTailleSequenceMaster = 2;
        auto modele = FairePossede<test::TInfoGrilleEssai>(&Commune);
        std::vector<int32_t> tranches;
        for (int32_t t = 1; t <= ANbTranches; ++t)
            tranches.push_back(t);
        modele->Dimensionner({0, 1, 2, 3, 4}, {0, 1}, tranches, 8, 0);
        Parent = FairePossede<QWidget>();
        Parent->resize(ATaille);
        Grille = test::CreerEnfant<TSXSkinGrille>(Parent.get(), true, FairePossede<TRangeurBlocsParCliques>(),
                                                  FairePossede<TOptionsGrille>(), nullptr, std::move(modele));
        Grille->MultiGrille()->EtatSouris() = TEtatSourisGrilles{};
        Grille->Reconstruire();
        // Shown, so that a resize lays the grid out at once.
        Parent->show();
    }
    void Retailler(QSize ATaille) const { Grille->resize(ATaille); }
    // The first row shown, counted over the days end to end.
    int32_t PremiereLigne() const
    {
        return Grille->Geometrie().PlageScroll() * Grille->InfoGrille().GetNbHoraires() + Grille->Geometrie().HoraireScroll();
    }
    // The grid's bars among its children (the bar class adds no meta-object of its own).
    int32_t NbBarres() const
    {
        int32_t n = 0;
        for (QWidget* w : Grille->findChildren<QWidget*>())
            n += dynamic_cast<TSkinScrollBarGrille*>(w) != nullptr ? 1 : 0;
        return n;
    }
    void Molette(int32_t ADelta) const
    {
        const QPoint p = Grille->RectGrilleEcran().center();
        QWheelEvent e(p, Grille->mapToGlobal(p), QPoint(), QPoint(0, ADelta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Grille, &e);
    }

    test::TEtatDiagnosticEssai Etat;
    TInfoCommuneGrille Commune;
    Possede<QWidget> Parent;
    TSXSkinGrille* Grille = nullptr;
};

TEST(GrilleSkinnee, BarreDesLignesSelonLaPlace)
{
    // 40 rows fit in a tall grid: no row bar; shrunk, the bar appears beside the cells; grown
    // again, it goes.
    GrilleSkinnee v({600, 1400});
    EXPECT_EQ(v.Grille->ScrollBarHoraire(), nullptr);
    EXPECT_EQ(v.Grille->ScrollBarTranche(), nullptr);
    v.Retailler({600, 250});
    TSkinScrollBarGrille* barre = v.Grille->ScrollBarHoraire();
    ASSERT_NE(barre, nullptr);
    EXPECT_EQ(barre->orientation(), Qt::Vertical);
    EXPECT_TRUE(barre->isVisibleTo(v.Grille));
    const QRect cellules = v.Grille->RectGrilleEcran();
    EXPECT_EQ(barre->geometry().left(), cellules.right() + 2);
    EXPECT_EQ(barre->geometry().top(), cellules.top());
    EXPECT_EQ(barre->geometry().width(), v.Grille->Options().Taille.SCROLLBAR_SIZE);
    EXPECT_EQ(barre->value(), 0);
    v.Retailler({600, 1400});
    EXPECT_EQ(v.Grille->ScrollBarHoraire(), nullptr);
    EXPECT_EQ(v.NbBarres(), 0);
}

TEST(GrilleSkinnee, OrientationRefaitLesDeuxBarres)
{
    // Both axes scroll: turning the slices into rows makes both bars again, across.
    GrilleSkinnee v({300, 250}, 12);
    ASSERT_NE(v.Grille->ScrollBarHoraire(), nullptr);
    ASSERT_NE(v.Grille->ScrollBarTranche(), nullptr);
    EXPECT_EQ(v.Grille->ScrollBarTranche()->orientation(), Qt::Horizontal);
    v.Grille->SetTranchesVerticales(false);
    ASSERT_NE(v.Grille->ScrollBarHoraire(), nullptr);
    ASSERT_NE(v.Grille->ScrollBarTranche(), nullptr);
    EXPECT_EQ(v.Grille->ScrollBarHoraire()->orientation(), Qt::Horizontal);
    EXPECT_EQ(v.Grille->ScrollBarTranche()->orientation(), Qt::Vertical);
    EXPECT_EQ(v.NbBarres(), 2);
}

TEST(GrilleSkinnee, LesBarresDefilentEtSuiventLaGrille)
{
    GrilleSkinnee v({300, 250}, 12);
    TSkinScrollBarGrille* lignes = v.Grille->ScrollBarHoraire();
    TSkinScrollBarGrille* tranches = v.Grille->ScrollBarTranche();
    ASSERT_NE(lignes, nullptr);
    ASSERT_NE(tranches, nullptr);
    // Row 11 is day 1, row 3.
    lignes->setValue(11);
    EXPECT_EQ(v.Grille->Geometrie().PlageScroll(), 1);
    EXPECT_EQ(v.Grille->Geometrie().HoraireScroll(), 3);
    tranches->setValue(2);
    EXPECT_EQ(v.Grille->Geometrie().TrancheScroll(), 2);
    // The grid scrolled by other means moves the bars.
    v.Grille->DefilerVers(4, 2, 0);
    EXPECT_EQ(lignes->value(), 16);
    EXPECT_EQ(tranches->value(), 4);
    v.Grille->DefilerDe(-1, -2);
    EXPECT_EQ(lignes->value(), v.PremiereLigne());
    EXPECT_EQ(tranches->value(), 3);
}

TEST(GrilleSkinnee, BarreAuBoutSArreteALaDerniereLigne)
{
    // The row bar dragged to its end shows the last rows, no further than the grid itself allows.
    GrilleSkinnee v({600, 250});
    TSkinScrollBarGrille* lignes = v.Grille->ScrollBarHoraire();
    ASSERT_NE(lignes, nullptr);
    lignes->setValue(lignes->maximum());
    int32_t plage = 0, horaire = 0;
    EXPECT_TRUE(v.Grille->Geometrie().DernierHoraireVisible(plage, horaire));
    const int32_t auBout = v.PremiereLigne();
    v.Grille->DefilerDe(0, 100);
    EXPECT_EQ(v.PremiereLigne(), auBout);
    EXPECT_EQ(lignes->value(), auBout);
}

TEST(GrilleSkinnee, SansBarreLaMoletteNeChangeRien)
{
    // Every row fits: the wheel keeps the day and row, and a scroll asked to another row keeps
    // them too; a slice scroll keeps the slice without a slice bar.
    GrilleSkinnee v({600, 1400});
    ASSERT_EQ(v.Grille->ScrollBarHoraire(), nullptr);
    v.Molette(-120);
    EXPECT_EQ(v.PremiereLigne(), 0);
    v.Grille->DefilerVers(1, 2, 3);
    EXPECT_EQ(v.PremiereLigne(), 0);
    EXPECT_EQ(v.Grille->Geometrie().TrancheScroll(), 0);
}

} // namespace
} // namespace orv

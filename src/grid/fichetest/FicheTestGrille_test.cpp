// The zone selector's test window over the test base: its name and client size, a standard grid
// with vertical slices over a zone selector of every working day, a zone painted through the
// grid's model, a zone painted with the mouse on the grid (a rectangle of days and hours, whichever
// way it is dragged), and the shared object freed after the grid (the sanitizer watches the order).
#include "grid/fichetest/FicheTestGrille.h"
#include "grid/testing/GrilleCoursEssai.h"
#include "grid/vuestd/SXGrilleStd.h"
#include "grid/zones/ActionneurGrilleIndispo.h"
#include "grid/zones/InfoGrilleSelecteurZone.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillemodele/CelluleGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillevue/EtatSourisGrilles.h"
#include "controls/grillevue/MultiGrille.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

TEST(FicheTestGrille, GrilleDuSelecteurDeZones)
{
    test::TBaseEssaiRelations f;
    auto fiche = FairePossede<TFicheTestGrille>(FairePossede<test::TInfoCommuneGrilleCoursJourEssai>(f.Base), nullptr);
    EXPECT_EQ(fiche->objectName(), QStringLiteral("FicheTestGrille"));
    ASSERT_NE(fiche->Grille(), nullptr);
    EXPECT_EQ(fiche->Grille()->size(), QSize(TFicheTestGrille::cLargeur, TFicheTestGrille::cHauteur));
    EXPECT_TRUE(fiche->Grille()->TranchesVerticales());
    TInfoGrilleSelecteurZone* s = fiche->Selecteur();
    ASSERT_NE(s, nullptr);
    // Six working days of twenty rows, every week.
    EXPECT_EQ(s->GetNbTranches(), 6);
    EXPECT_EQ(s->GetNbHoraires(), 20);
    EXPECT_FALSE(s->EstVide());
    // Monday row 2 to Tuesday row 3, committed: the code lands in both days' rows 2 and 3.
    s->ModifierZone(CelluleMaster(0, 0, 0, 2), CelluleMaster(1, 0, 0, 3), true, false, 5);
    const struct { int32_t Place; uint32_t Code; } cas[] = {{2, 5}, {3, 5}, {22, 5}, {23, 5}, {4, 0}, {41, 0}};
    for (const auto& c : cas)
        EXPECT_EQ(s->Selection()[size_t(c.Place)], c.Code) << c.Place;
    fiche.reset();
}


TEST(FicheTestGrille, ZonePeinteALaSourisSurLeRectangleDesJoursEtDesHeures)
{
    test::TBaseEssaiRelations f;
    auto fiche = FairePossede<TFicheTestGrille>(FairePossede<test::TInfoCommuneGrilleCoursJourEssai>(f.Base), nullptr);
    TSXGrilleStd* g = fiche->Grille();
    TInfoGrilleSelecteurZone* s = fiche->Selecteur();
    ASSERT_NE(s, nullptr);
    InstallerActionneur<TActionneurGrilleIndispo>(*s, 7);
    g->MultiGrille()->EtatSouris() = TEtatSourisGrilles{};
    ASSERT_GE(g->Geometrie().NbHorairesVisibles(), 6);
    const auto centre = [&](int32_t AJour, TypeHoraire AHoraire) {
        return g->oEcran(g->Geometrie().CelluleEnPixels(CelluleGrille(AJour, 0, 0, AHoraire), true)).center();
    };
    const auto deplacer = [&](QPoint APoint) {
        QMouseEvent e(QEvent::MouseMove, APoint, g->mapToGlobal(APoint), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g, &e);
    };
    // Pressed on Wednesday's row 2, dragged through Tuesday to Monday's row 5.
    QTest::mousePress(g, Qt::LeftButton, {}, centre(2, 2));
    deplacer(centre(2, 4));
    deplacer(centre(1, 5));
    deplacer(centre(0, 5));
    QTest::mouseRelease(g, Qt::LeftButton, {}, centre(0, 5));
    QCoreApplication::processEvents();
    // Rows 2 to 5 of Monday, Tuesday and Wednesday (20 places a day), nothing around them.
    for (int32_t jour = 0; jour < 6; ++jour)
        for (int32_t h = 0; h < 8; ++h) {
            const bool dedans = jour <= 2 && h >= 2 && h <= 5;
            EXPECT_EQ(s->Selection()[size_t(jour * 20 + h)], dedans ? 7u : 0u) << "jour " << jour << " rang " << h;
        }
}

} // namespace
} // namespace orv

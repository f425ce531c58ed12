// The resource extraction dialog compared with its reference picture: the rooms tab with a
// rubric family, two sites and a few marks of each kind drawn on the grid.

#include "screens/listes/extraction/FicheExtractionRessource.h"

#include "screens/listes/extraction/MondeExtractionRessourceEssai.h"
#include "screens/planning/jourshoraires/TempsJoursHorairesEssai.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "screens/testing/SourisGrilleEssai.h"
#include "values/testing/DomaineEssai.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

namespace orv {
namespace {

// Plays a left-button drag as three mouse events sent straight to the grid's viewport: a press at
// the centre of ADe, then a move and a release at the centre of AVers. No cell between the two
// gets an event of its own.
void GlisserReferenceExtraction(TSXCustomGrille& AGrille, const TCoordonneeGrille& ADe, const TCoordonneeGrille& AVers)
{
    QWidget& vue = *AGrille.viewport();
    for (auto [type, cellule] : {std::pair{QEvent::MouseButtonPress, ADe}, std::pair{QEvent::MouseMove, AVers},
                                 std::pair{QEvent::MouseButtonRelease, AVers}}) {
        const QPointF point = AGrille.CoordToRect(cellule).center();
        // Qt separates the button that caused the event from those held once it has happened: a
        // move is caused by none while the left one stays held, and a release names the left one
        // with none held any more.
        QMouseEvent e(type, point, vue.mapToGlobal(point), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        QCoreApplication::sendEvent(&vue, &e);
    }
}

TEST(ReferencesExtractionRessource, SallesAvecMarques)
{
    // Declared before the context and the dialog, so it is destroyed after both; the context keeps
    // a pointer to it.
    test::TMondeExtractionRessourceEssai monde;
    monde.Ajouter(1);
    monde.ListeFamilles = {{QStringLiteral("Bâtiments"), {{100, QStringLiteral("Bâtiment A"), {}}, {101, QStringLiteral("Bâtiment B"), {}}}}};
    monde.Copies = {{31, QStringLiteral("admin"), false}, {32, QStringLiteral("dupont"), true}};
    monde.SitesVisibles = true;
    monde.ListeSites = {{70, QStringLiteral("Nord"), QColor(Qt::red)}, {71, QStringLiteral("Sud"), QColor(Qt::darkGreen)}};
    TContexteFicheExtractionRessource contexte{test::TempsEssai(8, 4), test::Intervalle(1, 10), &monde, {}, {}, {}, {}};
    TFicheExtractionRessource fiche(contexte);
    // The size is fixed because the grabbed picture takes the dialog's dimensions, which the
    // comparison depends on.
    fiche.resize(775, 604);
    fiche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
    // The first drag uses the brush the dialog opens with, the second the one chosen by
    // Pinceau(false). Their end cells, {0, 1} to {1, 3} and {3, 4} to {4, 6}, keep the two strokes
    // apart, so neither covers the other in the picture.
    GlisserReferenceExtraction(fiche.GrilleExtraction(), {0, 1}, {1, 3});
    test::CliquerBouton(fiche.Pinceau(false));
    GlisserReferenceExtraction(fiche.GrilleExtraction(), {3, 4}, {4, 6});
    EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("extraction_ressources_salles")));
}

} // namespace
} // namespace orv

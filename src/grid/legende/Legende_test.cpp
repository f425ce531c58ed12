// The legend window of the course sheet: where it goes beside the sheet, shown again over the
// sheet or apart, closed by the user, hidden and shown again without windows piling up, and its
// head-count paragraph.
#include "grid/legende/FicheLegendable.h"
#include "grid/legende/FicheLegende.h"
#include "grid/legende/LegendeDiagnostic.h"
#include "grid/legende/PlacementLegende.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/formes/SXPanelTitre.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Stands in for the course sheet. Both flags start true, so a test can tell that LegendeFermee
// really ran.
class TFicheCoursEssai : public IFicheLegendable
{
public:
    QRect RectEcranLegendable() const override { return Rect; }
    void LegendeFermee(const QString& AHint) override
    {
        LegendeOuverte = false;
        BoutonEnfonce = false;
        Hint = AHint;
    }
    QRect Rect;
    bool LegendeOuverte = true;
    bool BoutonEnfonce = true;
    QString Hint;
};

// Counts the legend windows still alive, hidden ones included.
int NbLegendes()
{
    // Windows given to deleteLater wait for the event loop, which does not run here; without this
    // flush a forgotten window would still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += dynamic_cast<TFicheLegende*>(w) != nullptr;
    return n;
}

TEST(PlacementLegende, PremiereRegleQuiTient)
{
    const QRect ecran(0, 0, 1000, 800);
    const QSize taille(300, 360);
    // The legend is 300 x 360 on a 1000 x 800 screen. First case: 400 - 300 = 100, so the left
    // fits. Second: 0 - 300 is off the screen, but below ends at 400 + 360 = 760. Third: below
    // would end at 1060, so above, at 500 - 360 = 140. Fourth: below ends at 960 and above starts
    // at -60, so right, at 300. The last two differ only by the forcing, which moves a legend that
    // overlaps nothing.
    const struct { const char* Nom; QPoint Legende; QRect Fiche; bool Forcer; QPoint Attendu; } cas[] = {
        {"à gauche de la fiche", {500, 100}, {400, 100, 300, 300}, false, {100, 100}},
        {"bord gauche : dessous", {0, 100}, {0, 100, 300, 300}, false, {0, 400}},
        {"bord gauche, pas de place dessous : dessus", {0, 500}, {0, 500, 300, 200}, false, {0, 140}},
        {"ni à gauche, ni dessous, ni dessus : à droite", {0, 300}, {0, 300, 300, 300}, false, {300, 300}},
        {"à l'écart de la fiche : reste", {700, 400}, {0, 100, 300, 200}, false, {700, 400}},
        {"à l'écart mais forcée", {700, 400}, {0, 100, 300, 200}, true, {0, 300}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(PlacerLegende(QRect(c.Legende, taille), c.Fiche, ecran, c.Forcer), c.Attendu) << c.Nom;
}

// Positions are taken from the primary screen's own corner, which need not be at 0,0.
struct Legende : ::testing::Test
{
    TFicheCoursEssai fiche;
    QRect ecran = QGuiApplication::primaryScreen()->geometry();
    // Windows forgotten by a test are freed before the next one counts them.
    ~Legende() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(Legende, AffichageAuBordGaucheDeLEcran)
{
    // The height decides the expected top when the legend goes above; it is measured on a
    // temporary window, gone before the cases run.
    const int hauteur = [] { TFicheLegende l(false); return l.frameGeometry().height(); }();
    // Both sheets touch the left edge, which rules out the first choice. The second leaves only 21
    // pixel rows under it, so the legend has to go above.
    const struct { const char* Nom; QRect Fiche; bool Dessous; } cas[] = {
        {"place dessous", QRect(ecran.left(), ecran.top() + 10, 200, 100), true},
        {"pas de place dessous", QRect(ecran.left(), ecran.bottom() - 120, 200, 100), false},
    };
    for (const auto& c : cas) {
        // A new object for each case, so that the placement is the forced one of a first showing.
        TLegendeDiagnostic legende(&fiche, false);
        legende.ShowLegendeDiagnostic(c.Fiche);
        ASSERT_NE(legende.Fiche(), nullptr);
        EXPECT_TRUE(legende.Fiche()->isVisible()) << c.Nom;
        EXPECT_EQ(legende.Fiche()->frameGeometry().left(), c.Fiche.left()) << c.Nom;
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: a sheet at top 10
        // and 100 high has its bottom at 109, and the legend starts at 110.
        EXPECT_EQ(legende.Fiche()->frameGeometry().top(), c.Dessous ? c.Fiche.bottom() + 1 : c.Fiche.top() - hauteur) << c.Nom;
        // Showing the legend must not take the focus from the sheet.
        EXPECT_FALSE(legende.Fiche()->isActiveWindow()) << c.Nom;
    }
}

TEST_F(Legende, MontreeDeNouveauSurLaFicheOuALEcart)
{
    TLegendeDiagnostic legende(&fiche, false);
    const QRect rect(ecran.left() + 400, ecran.top() + 50, 200, 150);
    legende.ShowLegendeDiagnostic(rect);
    TFicheLegende* premiere = legende.Fiche();
    // Where the first, forced placement put it; the second showing must find the same spot again.
    const QPoint placee = premiere->pos();
    // Moved by the user over the sheet: shown again, it goes back beside it.
    premiere->move(rect.topLeft() + QPoint(10, 10));
    legende.ShowLegendeDiagnostic(rect);
    EXPECT_EQ(legende.Fiche(), premiere) << "the same window";
    EXPECT_EQ(premiere->pos(), placee);
    // Moved apart: it stays where the user put it.
    const QPoint aLEcart(rect.right() + 100, rect.bottom() + 100);
    premiere->move(aLEcart);
    legende.ShowLegendeDiagnostic(rect);
    EXPECT_EQ(premiere->pos(), aLEcart);
}

TEST_F(Legende, FermeeParLeBoutonRelacheLeBoutonDeLaFiche)
{
    TLegendeDiagnostic legende(&fiche, false);
    legende.ShowLegendeDiagnostic(QRect(ecran.left() + 400, ecran.top() + 50, 200, 150));
    // Clicking the real title button runs the whole chain: the title's event, the hiding, then the
    // notice to the sheet.
    QWidget* fermer = legende.Fiche()->Titre()->ControleBouton(EnumBoutonTitre::Fermer);
    ASSERT_NE(fermer, nullptr);
    QTest::mouseClick(fermer, Qt::LeftButton);
    // The pointer is null at once, while the window itself goes with the flush made by NbLegendes
    // below.
    EXPECT_EQ(legende.Fiche(), nullptr);
    EXPECT_FALSE(fiche.LegendeOuverte);
    EXPECT_FALSE(fiche.BoutonEnfonce);
    EXPECT_FALSE(fiche.Hint.isEmpty());
    EXPECT_EQ(NbLegendes(), 0);
}

TEST_F(Legende, CacherPuisMontrerNEmpilePasLesFenetres)
{
    TLegendeDiagnostic legende(&fiche, false);
    const QRect rect(ecran.left() + 400, ecran.top() + 50, 200, 150);
    for (int i = 0; i < 3; ++i) {
        legende.ShowLegendeDiagnostic(rect);
        // From the second pass on, this also checks that the window hidden in the pass before has
        // been freed.
        EXPECT_EQ(NbLegendes(), 1) << i;
        legende.HideLegendeDiagnostic();
    }
    EXPECT_EQ(legende.Fiche(), nullptr);
    EXPECT_EQ(NbLegendes(), 0);
}

TEST_F(Legende, TexteDeLEffectif)
{
    const struct { bool Saisi; const char* Contient; } cas[] = {{false, "nombre d'étudiants"}, {true, "effectif saisi du cours"}};
    for (const auto& c : cas) {
        TFicheLegende l(c.Saisi);
        EXPECT_TRUE(l.TexteEffectif().contains(QString::fromUtf8(c.Contient))) << l.TexteEffectif().toStdString();
    }
    // The texts placed after a picture start 7 pixels after it, after a swatch 2.
    TFicheLegende l(false);
    // QRect::right() is the last column inside, so a gap of 7 pixels is written + 8 and a gap of 2
    // is written + 3.
    EXPECT_EQ(l.Controle(QStringLiteral("LabelJoursFeries"))->x(), l.Controle(QStringLiteral("ImageJoursFeries"))->geometry().right() + 8);
    EXPECT_EQ(l.Controle(QStringLiteral("LabelVoeuCoursInfo"))->x(), l.Controle(QStringLiteral("LabelVoeuCours"))->geometry().right() + 3);
    EXPECT_EQ(l.Controle(QStringLiteral("LabelLegendeGroupeDeSalle"))->x(),
              l.Controle(QStringLiteral("LabelIncompatibiliteMatiereInfo"))->x());
}

} // namespace
} // namespace orv

// The sketch of a printed page: its setters, the page fitted into the panel, the footer cut to
// fit, the reversed reading order, the samples that fit the rows, and a reference picture.

#include "printing/cadres/SXSkinImpressionPrevi.h"

#include "controls/testing/ImagesReferenceEssai.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

QStringList Jours()
{
    // Five slices in a fixed order: the reading-direction test compares the reversed list with
    // this one.
    return {QStringLiteral("Lu"), QStringLiteral("Ma"), QStringLiteral("Me"), QStringLiteral("Je"),
            QStringLiteral("Ve")};
}

QStringList Heures(int ANombre)
{
    // Labels start at 8: Heures(3) gives 8h, 9h and 10h. A count of 0 gives an empty list, which
    // the sample test uses for a grid without rows.
    QStringList resultat;
    for (int i = 0; i < ANombre; ++i)
        resultat << QStringLiteral("%1h").arg(8 + i);
    return resultat;
}

// Paints the panel once, off screen, as the dialog would show it.
QImage Peindre(TSXSkinImpressionPrevi& APrevi)
{
    // grab paints the widget synchronously, shown or not, so RectPage, the sample count and a
    // shortened footer can be read as soon as this returns.
    return APrevi.grab().toImage();
}

// A panel of 240 by 300 pixels with five slices and nine hours, which also counts its paintings.
// The callback captures this; that holds because a QWidget member makes the fixture impossible to
// copy.
struct TPreviEssai
{
    TSXSkinImpressionPrevi Previ;
    int NombrePeintures = 0;
    TPreviEssai()
    {
        Previ.resize(240, 300);
        Previ.SetItems1(Jours());
        Previ.SetItems2(Heures(9));
        Previ.OnPaintPrevi = [this](TSXSkinImpressionPrevi&) { ++NombrePeintures; };
    }
};

} // namespace

TEST(SXSkinImpressionPrevi, NombreZeroIgnore)
{
    TPreviEssai e;
    // Values other than the default 1 come first, so that a zero that is ignored can be told from
    // one that resets the property.
    e.Previ.SetNombreX(3);
    e.Previ.SetNombreY(2);
    e.Previ.SetNombreX(0);
    e.Previ.SetNombreY(0);
    EXPECT_EQ(e.Previ.NombreX(), 3);
    EXPECT_EQ(e.Previ.NombreY(), 2);
}

TEST(SXSkinImpressionPrevi, SansHauteurDePapierSeulLePanneau)
{
    TPreviEssai e;
    e.Previ.SetHauteurPage(0);
    const QImage image = Peindre(e.Previ);
    // The painting still runs to its end and calls OnPaintPrevi; what has to be missing is the
    // page and its samples.
    EXPECT_EQ(e.NombrePeintures, 1);
    EXPECT_TRUE(e.Previ.RectPage().isNull());
    EXPECT_EQ(e.Previ.NombreTemoinsDessines(), 0);
    // The middle of the panel keeps the panel's colour: no white page is painted.
    EXPECT_NE(image.pixelColor(120, 150), QColor(Qt::white));
}

TEST(SXSkinImpressionPrevi, PageAjusteeSelonLeFormat)
{
    // The paper is given as 210 by 297 in all the cases: the format alone has to turn it. The last
    // two panels are limited by one side, the height of 200 or the width of 100.
    struct TCas
    {
        const char* Nom;
        TSXSkinImpressionPrevi::TFormat Format;
        QSize Panneau;
        bool PlusLargeQueHaute;
    };
    const TCas cas[] = {
        {"portrait", TSXSkinImpressionPrevi::TFormat::Portrait, QSize(240, 300), false},
        {"paysage", TSXSkinImpressionPrevi::TFormat::Paysage, QSize(240, 300), true},
        {"paysage dans un panneau large", TSXSkinImpressionPrevi::TFormat::Paysage, QSize(600, 200), true},
        {"portrait dans un panneau étroit", TSXSkinImpressionPrevi::TFormat::Portrait, QSize(100, 400), false},
    };
    for (const TCas& c : cas) {
        TPreviEssai e;
        e.Previ.resize(c.Panneau);
        e.Previ.SetHauteurPage(297);
        e.Previ.SetLargeurPage(210);
        e.Previ.SetFormat(c.Format);
        Peindre(e.Previ);
        const QRect page = e.Previ.RectPage();
        EXPECT_EQ(page.width() > page.height(), c.PlusLargeQueHaute) << c.Nom;
        // At least 6 pixels are left in each direction: a panel of 240 by 300 gives the page at
        // most 234 by 294.
        EXPECT_LE(page.width(), c.Panneau.width() - 6) << c.Nom;
        EXPECT_LE(page.height(), c.Panneau.height() - 6) << c.Nom;
        // The proportions of the paper are kept, to a pixel.
        const double rapport = double(std::max(page.width(), page.height())) / std::min(page.width(), page.height());
        // Longer side over shorter makes one expected value, about 1.414, serve both formats. The
        // tolerance covers whole pixels: a page 94 wide should be 132.9 high, and 133 / 94 gives
        // 1.415.
        EXPECT_NEAR(rapport, 297.0 / 210.0, 0.03) << c.Nom;
    }
}

TEST(SXSkinImpressionPrevi, PiedDePageCoupeParLaFin)
{
    TPreviEssai e;
    e.Previ.SetPiedDePage(true);
    // Three hundred letters cannot fit across a panel of 240 pixels, whatever the font.
    const QString long_ = QStringLiteral("Pied de page ") + QString(300, QLatin1Char('x'));
    e.Previ.SetLibellePiedDePage(long_);
    Peindre(e.Previ);
    const QString coupe = e.Previ.LibellePiedDePage();
    EXPECT_LT(coupe.size(), long_.size());
    EXPECT_FALSE(coupe.isEmpty());
    // A prefix, so the text is cut from its end and nothing such as an ellipsis is added.
    EXPECT_TRUE(long_.startsWith(coupe));
    // A label that fits is kept whole.
    e.Previ.SetLibellePiedDePage(QStringLiteral("Court"));
    // The label has to be set again first, since the previous painting replaced the property with
    // its shortened text.
    Peindre(e.Previ);
    EXPECT_EQ(e.Previ.LibellePiedDePage(), QStringLiteral("Court"));
}

TEST(SXSkinImpressionPrevi, SensDeLectureInverseDeuxFois)
{
    // The horizontal axis carries Items1 in Abscisse and Items2 in Ordonnee, so the list that must
    // be reversed changes with the orientation and the other must stay as it was.
    for (auto orientation : {TSXSkinImpressionPrevi::TOrientation::Abscisse, TSXSkinImpressionPrevi::TOrientation::Ordonnee}) {
        TPreviEssai e;
        e.Previ.SetOrientation(orientation);
        const QStringList items1 = e.Previ.Items1();
        const QStringList items2 = e.Previ.Items2();
        e.Previ.SetSensLectureInverse(true);
        const bool abscisse = orientation == TSXSkinImpressionPrevi::TOrientation::Abscisse;
        QStringList inverse = abscisse ? items1 : items2;
        std::reverse(inverse.begin(), inverse.end());
        EXPECT_EQ(abscisse ? e.Previ.Items1() : e.Previ.Items2(), inverse);
        EXPECT_EQ(abscisse ? e.Previ.Items2() : e.Previ.Items1(), abscisse ? items2 : items1);
        // Going back reverses the same list again: Lu to Ve became Ve to Lu and must read Lu to Ve
        // once more.
        e.Previ.SetSensLectureInverse(false);
        EXPECT_EQ(e.Previ.Items1(), items1);
        EXPECT_EQ(e.Previ.Items2(), items2);
    }
}

TEST(SXSkinImpressionPrevi, TemoinsSelonLesLignes)
{
    // Samples at rows 1, 2, 3 (first column) and 4 (second column).
    const struct
    {
        int Lignes;
        // A sample whose row does not exist is dropped: with three rows the one at row 4 goes and
        // three remain, and with none nothing is drawn.
        int Temoins;
    } cas[] = {{9, 4}, {4, 4}, {3, 3}, {2, 2}, {1, 1}, {0, 0}};
    for (const auto& c : cas) {
        TPreviEssai e;
        e.Previ.SetItems2(Heures(c.Lignes));
        Peindre(e.Previ);
        EXPECT_EQ(e.Previ.NombreTemoinsDessines(), c.Temoins) << c.Lignes << " lignes";
    }
    // One sample per grid, on every grid of the page.
    TPreviEssai e;
    e.Previ.SetNombreX(2);
    e.Previ.SetNombreY(2);
    Peindre(e.Previ);
    // Nine rows hold the four samples, so 2 × 2 grids give 4 × 4 = 16: the count runs over the
    // page and not over the last grid.
    EXPECT_EQ(e.Previ.NombreTemoinsDessines(), 16);
}

TEST(SXSkinImpressionPrevi, RepeintSeulementAuChangement)
{
    TPreviEssai e;
    e.Previ.show();
    // The first painting of the shown panel has to be over before the count is taken, or it would
    // be mistaken for one caused by the setters.
    QCoreApplication::processEvents();
    const int avant = e.NombrePeintures;
    e.Previ.SetMargeGauche(e.Previ.MargeGauche());
    e.Previ.SetAfficheQuadrillage(e.Previ.AfficheQuadrillage());
    // update() only queues a painting; without this call the count could not move and the check
    // would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(e.NombrePeintures, avant);
    e.Previ.SetAfficheQuadrillage(!e.Previ.AfficheQuadrillage());
    QCoreApplication::processEvents();
    // Greater rather than exactly one more, as the platform may ask for paintings of its own.
    EXPECT_GT(e.NombrePeintures, avant);
}

TEST(SXSkinImpressionPrevi, ImageDeReference)
{
    struct TCas
    {
        const char* Nom;
        std::function<void(TSXSkinImpressionPrevi&)> Regler;
    };
    const TCas cas[] = {
        {"previ-emploi",
         [](TSXSkinImpressionPrevi& p) {
             p.SetMargeGauche(10);
             p.SetMargeDroite(10);
             p.SetMargeHaut(10);
             p.SetMargeBas(10);
             p.SetAfficheLaDate(true);
             p.SetAfficheLeNumeroPage(true);
             p.SetAfficheNomEtablissement(true);
             p.SetPiedDePage(true);
             p.SetAfficheQuadrillage(true);
             p.SetAfficheDemiPension(true);
             p.SetCouleurCoursTemoin(TypeCouleurCoursPrevi::PreviCouleurFondMatiere);
             p.SetCommentaireTitre(QStringLiteral("M. Durand"));
         }},
        {"previ-etiquettes",
         [](TSXSkinImpressionPrevi& p) {
             p.SetTypeDessin(TSXSkinImpressionPrevi::TTypeDessin::PlancheEtiquettes);
             p.SetNombreX(3);
             p.SetNombreY(8);
             // On the default 210 by 297 paper, three widths of 64 and the left margin take 197 mm
             // and eight heights of 33 and the top margin take 274, which leaves 13 and 23 mm for
             // the gutters.
             p.SetGrilleLargeur(64);
             p.SetGrilleHauteur(33);
             p.SetGouttiereHorizontale(3);
             p.SetGouttiereVerticale(2);
             p.SetMargeGauche(5);
             p.SetMargeHaut(10);
         }},
    };
    for (const TCas& c : cas) {
        TPreviEssai e;
        // Each case starts from a new fixture, so no setting of one picture carries over to the
        // next.
        c.Regler(e.Previ);
        EXPECT_TRUE(test::ComparerAvecReference(Peindre(e.Previ), test::DossierReferencesEssai(),
                                                QString::fromLatin1(c.Nom)));
    }
}

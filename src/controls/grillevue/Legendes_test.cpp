// The legend bands of the grid: where a label puts its text and icon, the hour labels of one
// day (an hour without label, labels past the rows shown), the day labels written across the
// band, the slice labels shortened with their hint, and the icon room of centred labels.
#include "controls/grillevue/LibelleLegende.h"
#include "controls/grillevue/PlaceurLegende.h"
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/images/GestionCacheImages.h"
#include "controls/socle/CacheImages.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/GrilleModeleEssai.h"
#include "platform/rtl/Possede.h"

#include <QImage>
#include <QMap>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orv {
namespace {

TEST(LibelleLegende, PlacementDuTexteEtDeLIcone)
{
    using A = TypeAlignementIcone;
    const QRect r(10, 0, 100, 20); // x from 10 to 109
    struct Cas
    {
        const char* nom;
        QSize icone;
        QSize reserve;
        A alignIcone;
        Qt::Alignment alignH;
        int32_t xTexte;
        int32_t xIcone;
    };
    const Cas cas[] = {
        {"sans icone, a gauche", {}, {}, A::cIconeGauche, Qt::AlignLeft, 10, 0},
        {"sans icone, a droite", {}, {}, A::cIconeGauche, Qt::AlignRight, 110 - 30, 0},
        {"sans icone, centre", {}, {}, A::cIconeGauche, Qt::AlignHCenter, 10 + 35, 0},
        {"icone au bord gauche", {8, 8}, {}, A::cIconeGauche, Qt::AlignLeft, 10 + 10, 10},
        {"icone au bord gauche, place reservee", {8, 8}, {12, 8}, A::cIconeGauche, Qt::AlignLeft, 10 + 14, 10},
        {"icone au bord droit", {8, 8}, {}, A::cIconeDroite, Qt::AlignRight, 110 - 10 - 30, 110 - 8},
        {"icone avant un texte centre", {8, 8}, {}, A::cIconeGaucheTexte, Qt::AlignHCenter, 20 + 30, 20 + 30 - 10},
        {"icone apres un texte centre", {8, 8}, {}, A::cIconeDroiteTexte, Qt::AlignHCenter, 10 + 30, 10 + 30 + 30 + 2},
        {"icone avant un texte a droite", {8, 8}, {}, A::cIconeGaucheTexte, Qt::AlignRight, 80, 70},
    };
    for (const Cas& c : cas) {
        const TypePlacementTexte p = PlacerTexteEtIcone(r, 30, 10, c.icone, c.reserve, c.alignIcone, c.alignH, Qt::AlignVCenter);
        EXPECT_EQ(p.Texte.left(), c.xTexte) << c.nom;
        EXPECT_EQ(p.Texte.top(), 5) << c.nom;
        if (!c.icone.isEmpty()) {
            EXPECT_EQ(p.Icone.x(), c.xIcone) << c.nom;
            EXPECT_EQ(p.Icone.y(), 6) << c.nom;
        }
    }
    // A centred text wider than the room starts at the start, never before.
    EXPECT_EQ(PlacerTexteEtIcone(r, 300, 10, {}, {}, A::cIconeGauche, Qt::AlignHCenter, Qt::AlignTop).Texte.left(), 10);
}

// A common information with hour labels and slice texts given by the test.
class TInfoCommuneLegendes : public TInfoCommuneGrille
{
public:
    using TInfoCommuneGrille::TInfoCommuneGrille;
    QString GetLabelHoraire(bool APourFin, TypeHoraire AHoraire) const override { return Libelles.value(AHoraire * 2 + APourFin); }
    TypeInfoTranche GetInfoTranche(int32_t ATranche) const override
    {
        return Tranches.contains(ATranche) ? Tranches.value(ATranche) : TInfoCommuneGrille::GetInfoTranche(ATranche);
    }
    QMap<int32_t, QString> Libelles;
    QMap<int32_t, TypeInfoTranche> Tranches;
};

// A grid of ANbPlages days of 8 rows and slices 1 and 2 over that information.
struct GrilleLegendes
{
    GrilleLegendes(QMap<int32_t, QString> ALibelles, QSize ATaille, bool AVerticales = true, int32_t ANbPlages = 1,
                   const std::function<void(TOptionsGrille&)>& AOptions = {}, QMap<int32_t, TypeInfoTranche> ATranches = {})
    {
        Commune.FNbHorairesMaster = 10;
        Commune.FNbPlagesMaster = 5;
        for (auto it = ALibelles.begin(); it != ALibelles.end(); ++it)
            Commune.Libelles[it.key() * 2] = it.value();
        Commune.Tranches = std::move(ATranches);
        auto modele = FairePossede<test::TInfoGrilleEssai>(&Commune);
        std::vector<TypePlage> plages;
        for (int32_t p = 0; p < ANbPlages; ++p)
            plages.push_back(p);
        modele->Dimensionner(plages, {0}, {1, 2}, 8, 0);
        InstallerActionneur<test::TActionneurGrilleEssai>(*modele, TypeModeSelection::cSelecBloc);
        auto options = FairePossede<TOptionsGrille>();
        if (AOptions)
            AOptions(*options);
        Parent.resize(ATaille);
        Grille = test::CreerEnfant<TSXGrille>(&Parent, AVerticales, FairePossede<TRangeurBlocsParCliques>(), std::move(options),
                                              nullptr, std::move(modele));
        Grille->Reconstruire();
    }
    TLibelleLegende* Horaire(int32_t AIndice) const { return Grille->PlaceurHoraire().Libelle(AIndice); }
    TLibelleLegende* Tranche(int32_t AIndice) const { return Grille->PlaceurTranche().Libelle(AIndice); }
    int32_t DebutLibelle(int32_t AHoraire) const
    {
        TypeOptionsGrillePaint p;
        Grille->Options().Paint(p);
        return Grille->Geometrie().HoraireEnPixels(0, AHoraire) - p.DECALAGE_LIBELLE_HORAIRE;
    }

    TInfoCommuneLegendes Commune;
    QWidget Parent;
    TSXGrille* Grille = nullptr;
};

TEST(LegendeHoraire, UneHeureSansLibelleNeCoupePasLeLibellePrecedent)
{
    // Rows of 11 pixels and a text taller than a row.
    auto options = [](TOptionsGrille& AOptions) {
        AOptions.Taille.MIN_TAILLE_HORAIRE = 11;
        AOptions.Taille.MAX_TAILLE_HORAIRE = 11;
        AOptions.PaintTheme(TypeThemeGrille::cThemeStd).TAILLE_POLICE_LIBELLE = 14;
    };
    struct Cas
    {
        QString heure3;
        bool coupeEn3;
    };
    for (const Cas& c : {Cas{QString(), false}, Cas{QStringLiteral("09h00"), true}}) {
        GrilleLegendes g({{2, QStringLiteral("08h30")}, {3, c.heure3}, {5, QStringLiteral("10h00")}}, {300, 400}, true, 1, options);
        TLibelleLegende* l = g.Horaire(2);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(g.Horaire(3) != nullptr, c.coupeEn3);
        EXPECT_EQ(l->y(), g.DebutLibelle(2));
        const QFontMetrics fm(l->font());
        ASSERT_GT(fm.height(), 11);
        if (c.coupeEn3) {
            // The next hour has a text: the label ends just before it, whatever its own text.
            EXPECT_EQ(l->geometry().bottom() + 1, g.DebutLibelle(3) - 1);
        } else {
            // Not cut at the empty hour: it runs past its whole text, and ends before the next label.
            EXPECT_GE(l->height(), fm.height());
            EXPECT_LE(l->geometry().bottom() + 1, g.DebutLibelle(5) - 1);
        }
        EXPECT_EQ(l->text(), QStringLiteral("08h30"));
        EXPECT_FALSE(l->EstEditable());
    }
}

TEST(LegendeHoraire, LibellesAuDelaDeLaDerniereLigneVisibleNonCrees)
{
    QMap<int32_t, QString> libelles;
    for (int32_t h = 0; h < 8; ++h)
        libelles[h] = QStringLiteral("%1h00").arg(8 + h, 2, 10, QLatin1Char('0'));
    GrilleLegendes g(libelles, {300, 100});
    const TSXGrille& grille = *g.Grille;
    auto verifier = [&](const char* AEtape) {
        int32_t omis = 0;
        for (int32_t h = 0; h < 8; ++h) {
            const bool attendu = g.DebutLibelle(h) < grille.Geometrie().oRectGrille().Bottom;
            EXPECT_EQ(g.Horaire(h) != nullptr, attendu) << AEtape << " " << h;
            omis += !attendu;
        }
        return omis;
    };
    EXPECT_GT(verifier("depart"), 0);
    EXPECT_EQ(g.Horaire(7), nullptr);
    // Scrolling to the end makes the labels again for the rows now shown.
    ASSERT_TRUE(g.Grille->DefilerDe(0, 8));
    verifier("apres defilement");
    EXPECT_NE(g.Horaire(7), nullptr);
}

TEST(LegendeHoraire, JoursEcritsEnTraversQuandLesTranchesSontDesColonnes)
{
    for (const bool verticales : {true, false}) {
        GrilleLegendes g({}, {500, 500}, verticales, 3);
        for (int32_t p = 0; p < 3; ++p) {
            TLibelleLegende* l = g.Horaire(p);
            ASSERT_NE(l, nullptr) << p;
            EXPECT_EQ(l->text(), QStringLiteral("Plage %1").arg(p));
            EXPECT_EQ(l->EcritVertical(), verticales);
            EXPECT_FALSE(l->EstEditable());
        }
    }
}

TEST(LegendeTranche, TexteTropLongRaccourciAvecSonHint)
{
    struct Cas
    {
        QString long1;
        bool raccourci;
    };
    for (const Cas& c : {Cas{QStringLiteral("A"), false}, Cas{QStringLiteral("Une tranche au nom bien trop long"), true}}) {
        TypeInfoTranche t1;
        t1.TexteLong = c.long1;
        t1.TexteCourt = QStringLiteral("a");
        TypeInfoTranche t2;
        t2.TexteLong = QStringLiteral("B");
        t2.TexteCourt = QStringLiteral("b");
        GrilleLegendes g({}, {300, 400}, true, 1, {}, {{1, t1}, {2, t2}});
        ASSERT_NE(g.Tranche(0), nullptr);
        ASSERT_NE(g.Tranche(1), nullptr);
        EXPECT_EQ(g.Tranche(0)->text(), c.raccourci ? QStringLiteral("a") : c.long1);
        EXPECT_EQ(g.Tranche(0)->toolTip(), c.raccourci ? c.long1 : QString());
        // Every slice follows: the other one is shortened too.
        EXPECT_EQ(g.Tranche(1)->text(), c.raccourci ? QStringLiteral("b") : QStringLiteral("B"));
        EXPECT_EQ(g.Tranche(1)->toolTip(), c.raccourci ? QStringLiteral("B") : QString());
    }
}

// A square picture in the registered cache, for the slice icons.
class TTraitementCarreLegende : public TTraitementImage
{
public:
    QImage Traitement() const override
    {
        QImage image(9, 7, QImage::Format_ARGB32);
        image.fill(Qt::green);
        return image;
    }
};

class LegendeTrancheIcones : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnregistrerGestionCacheImages();
        DonnerGestionCacheImages()->AjouterTraitementImage(QStringLiteral("TSXPngImage-#CarreLegende"),
                                                            FairePossede<TTraitementCarreLegende>());
    }
    void TearDown() override { RetirerGestionCacheImages(); }
};

TEST_F(LegendeTrancheIcones, LibelleCentreSansPlaceDIcone)
{
    TypeInfoTranche t;
    t.TexteLong = QStringLiteral("A");
    t.TexteCourt = QStringLiteral("a");
    t.NomIcone = QStringLiteral("CarreLegende");
    t.AlignementSiHorizontal = Qt::AlignLeft;
    t.AlignementIcone = TypeAlignementIcone::cIconeGaucheTexte;
    t.AlignementIconeSiHorizontal = TypeAlignementIcone::cIconeDroite;
    struct Cas
    {
        bool verticales;
        QSize reserve;
        TypeAlignementIcone alignIcone;
    };
    // Columns: centred labels, no room kept. Rows: left-aligned labels keep the largest icon's room.
    for (const Cas& c : {Cas{true, QSize(), TypeAlignementIcone::cIconeGaucheTexte}, Cas{false, QSize(9, 7), TypeAlignementIcone::cIconeDroite}}) {
        GrilleLegendes g({}, {400, 400}, c.verticales, 1, {}, {{1, t}, {2, t}});
        TLibelleLegende* l = g.Tranche(0);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->ReserveIcone(), c.reserve) << c.verticales;
        EXPECT_EQ(l->NomIcone(), t.NomIcone);
        EXPECT_EQ(l->AlignIcone(), c.alignIcone);
        // The band is wide enough for text and icon.
        const QSize oExtent = g.Grille->PlaceurTranche().TextExtentLegende();
        EXPECT_GE(c.verticales ? oExtent.height() : oExtent.width(), 7);
    }
}

} // namespace
} // namespace orv

// The standard grid view: the holiday word tiled once across a day's holiday cells, attached to
// the day as the hours scroll, in red without skin and in the skin's colour with one; the
// resources and weeks handed to a model standing for resources, ignored by one that does not.
#include "grid/vuestd/SXBlocStd.h"
#include "grid/vuestd/SXGrilleStd.h"

#include "grid/standard/InfoCommuneGrillePlace.h"
#include "grid/testing/GrilleStdEssai.h"

#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/SkinEssai.h"
#include "platform/rtl/Possede.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace orv {
namespace {

using test::GenreEssai;
using test::Prof;
using test::Semaines;

// Records each tiling asked, then paints it.
class TSXGrilleStdEssai : public TSXGrilleStd
{
public:
    using TSXGrilleStd::TSXGrilleStd;
    struct Tuilage
    {
        TypeRectPixels Rect;
        int32_t Decalage;
    };
    std::vector<Tuilage> Tuilages;

protected:
    void PeindreTuilageFeries(QPainter& APainter, const TypeRectPixels& ARect, int32_t ADecalage,
                              const TypeParametreTuilageFeries& AParametres) override
    {
        Tuilages.push_back({ARect, ADecalage});
        TSXGrilleStd::PeindreTuilageFeries(APainter, ARect, ADecalage, AParametres);
    }
};

// Two days of eight rows, slices 1 and 2, lane 0; day 0 of slice 2 is a public holiday.
template <class TModele>
struct VueStd
{
    explicit VueStd(QSize ATaille = {500, 600})
    {
        Commune.FNbHorairesMaster = 8;
        Commune.FNbPlagesMaster = 2;
        Commune.FNbJoursMaster = 2;
        Commune.FTailleSequenceMaster = 2;
        auto modele = FairePossede<TModele>(&Commune);
        Modele = modele.get();
        Modele->Genre = GenreEssai::Unique;
        Modele->Dimensionner({0, 1}, {0}, {1, 2}, 8, 0);
        Modele->Feries = {{0, 2}};
        Parent = FairePossede<QWidget>();
        Parent->resize(ATaille);
        Grille = test::CreerEnfant<TSXGrilleStdEssai>(Parent.get(), true, FairePossede<TRangeurBlocsParCliques>(),
                                                      FairePossede<TOptionsGrille>(), nullptr, std::move(modele));
        Grille->resize(ATaille);
        Grille->Reconstruire();
    }
    QImage Image()
    {
        Grille->Tuilages.clear();
        QImage image(Grille->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        Grille->render(&image);
        return image;
    }
    TypeRectPixels Cellule(int32_t ATranche, int32_t APlage, int32_t AHoraire) const
    {
        return Grille->Geometrie().CelluleEnPixels(CelluleGrille(ATranche, APlage, 0, AHoraire), true);
    }
    // Pixels of exactly that colour in the screen rectangle of an oriented one.
    int32_t Pixels(const QImage& AImage, const TypeRectPixels& AoRect, QColor ACouleur) const
    {
        const QRect r = Grille->oEcran(AoRect).intersected(AImage.rect());
        int32_t n = 0;
        for (int32_t y = r.top(); y <= r.bottom(); ++y)
            for (int32_t x = r.left(); x <= r.right(); ++x)
                n += AImage.pixelColor(x, y) == ACouleur;
        return n;
    }

    TInfoCommuneGrillePlace Commune;
    TModele* Modele = nullptr;
    Possede<QWidget> Parent;
    TSXGrilleStdEssai* Grille = nullptr;
};

using VueRessource = VueStd<test::TInfoGrilleRessourceEssai>;

TEST(SXGrilleStd, FerieTuileUneFoisSurLesCellulesDuJour)
{
    VueRessource v;
    v.Image();
    ASSERT_EQ(v.Grille->Tuilages.size(), 1u);
    const int32_t nH = v.Grille->Geometrie().NbHorairesVisibles();
    ASSERT_GE(nH, 2);
    // One rectangle over every visible cell of day 0 in slice 2 (rank 1), continuous.
    const TypeRectPixels premiere = v.Cellule(1, 0, 0), derniere = v.Cellule(1, 0, std::min(nH, 8) - 1);
    const TypeRectPixels& r = v.Grille->Tuilages[0].Rect;
    EXPECT_EQ(r.Left, premiere.Left);
    EXPECT_EQ(r.Top, premiere.Top);
    EXPECT_EQ(r.Right, premiere.Right);
    EXPECT_EQ(r.Bottom, derniere.Bottom);
    EXPECT_EQ(v.Grille->Tuilages[0].Decalage, 0);

    // Two holidays on one day: one tiling for each slice.
    v.Modele->Feries = {{0, 2}, {0, 1}};
    v.Image();
    EXPECT_EQ(v.Grille->Tuilages.size(), 2u);
    v.Modele->Feries = {};
    v.Image();
    EXPECT_TRUE(v.Grille->Tuilages.empty());
}

TEST(SXGrilleStd, FerieSuitLeDefilementDesHeures)
{
    // Too short for 16 rows: the hours scroll.
    VueRessource v({500, 200});
    v.Image();
    ASSERT_EQ(v.Grille->Tuilages.size(), 1u);
    const int32_t ancreAvant = v.Grille->Tuilages[0].Rect.Top - v.Grille->Tuilages[0].Decalage;
    ASSERT_TRUE(v.Grille->DefilerDe(0, 2));
    const QImage apres = v.Image();
    ASSERT_EQ(v.Grille->Tuilages.size(), 1u);
    const int32_t pph = v.Grille->Geometrie().PixelsParHoraire();
    // The first cell painted is now row 2: the tiling starts two rows above it, where the day
    // starts, so the words move up with the cells.
    EXPECT_EQ(v.Grille->Tuilages[0].Decalage, 2 * pph);
    EXPECT_EQ(v.Grille->Tuilages[0].Rect.Top - v.Grille->Tuilages[0].Decalage, ancreAvant - 2 * pph);
    EXPECT_GT(v.Pixels(apres, v.Grille->Tuilages[0].Rect, Qt::red), 0);
}

TEST(SXGrilleStd, CouleurDuMotSelonLeSkin)
{
    TSXbsSkinData skin;
    ASSERT_TRUE(test::ChargerSkinEssai(skin));
    const QColor moyen = QColorDeCouleur(skin.SkinJeuxCouleurs().CouleurMoyen1);
    ASSERT_NE(moyen, QColor(Qt::red));
    const struct { const char* Nom; TSXbsSkinData* Skin; QColor Attendue, Absente; } cas[] = {
        {"sans skin", nullptr, Qt::red, moyen},
        {"avec skin", &skin, moyen, Qt::red},
    };
    for (const auto& c : cas) {
        VueRessource v;
        if (c.Skin)
            v.Grille->SetSXSkinData(c.Skin);
        const QImage image = v.Image();
        ASSERT_EQ(v.Grille->Tuilages.size(), 1u) << c.Nom;
        const TypeRectPixels ferie = v.Grille->Tuilages[0].Rect;
        EXPECT_GT(v.Pixels(image, ferie, c.Attendue), 20) << c.Nom;
        EXPECT_EQ(v.Pixels(image, ferie, c.Absente), 0) << c.Nom;
        // The ordinary slice beside it carries no word.
        TypeRectPixels autre = ferie;
        autre.Left = v.Cellule(0, 0, 0).Left;
        autre.Right = v.Cellule(0, 0, 0).Right;
        EXPECT_EQ(v.Pixels(image, autre, c.Attendue), 0) << c.Nom;
    }
}

TEST(SXGrilleStd, RessourcesEtSemainesSelonLeContexte)
{
    {
        VueRessource v;
        v.Modele->Liste = {{5, Semaines({1}), 1, 2, 2}};
        ASSERT_NE(v.Grille->ContexteRessourceStd(), nullptr);
        v.Grille->SetRessourceEtDomaine({Prof(3)}, Semaines({1, 2}));
        QCoreApplication::processEvents();
        EXPECT_EQ(v.Modele->GetDomaineGrille(), Semaines({1, 2}));
        std::vector<TSXBlocStd*> blocs;
        for (const auto& c : v.Grille->Controles())
            if (auto* b = dynamic_cast<TSXBlocStd*>(c.get()))
                blocs.push_back(b);
        ASSERT_EQ(blocs.size(), 2u);
        for (TSXBlocStd* b : blocs) {
            EXPECT_EQ(b->GetRessource(), Prof(3));
            EXPECT_EQ(b->GetDomaine(), Semaines({1, 2}));
        }
    }
    {
        VueStd<test::TInfoGrilleStdEssai> v;
        EXPECT_EQ(v.Grille->ContexteRessourceStd(), nullptr);
        EXPECT_NE(v.Grille->ContexteDomaineStd(), nullptr);
        v.Grille->SetRessourceEtDomaine({Prof(3)}, Semaines({1, 2}));
        QCoreApplication::processEvents();
        EXPECT_EQ(v.Modele->GetDomaineGrille(), DomaineVide);
        // Resources set behind the view's back: the blocks still give no resource.
        v.Modele->Liste = {{5, Semaines({1}), 1, 2, 2}};
        v.Modele->SetRessourceGrille({Prof(3)}, Semaines({1}));
        v.Grille->Reconstruire();
        int32_t nbBlocs = 0;
        for (const auto& c : v.Grille->Controles())
            if (auto* b = dynamic_cast<TSXBlocStd*>(c.get())) {
                ++nbBlocs;
                EXPECT_EQ(b->GetRessource(), RessourceVide());
                EXPECT_EQ(b->GetDomaine(), Semaines({1}));
            }
        EXPECT_EQ(nbBlocs, 2);
    }
}


TEST(SXGrilleStd, CoursDuMemeCreneauCoteACoteSansSeCacher)
{
    // Two lanes. On day 1: course 5 in lane 0 and course 6 in lane 1 at rows 2-3, course 7 over
    // both lanes at row 5.
    VueRessource v;
    v.Modele->Dimensionner({0, 1}, {0, 1}, {1, 2}, 8, 0);
    v.Modele->Liste = {{5, Semaines({1}), 1, 2, 2, true, Couloir(0)},
                       {6, Semaines({1}), 1, 2, 2, true, Couloir(1)},
                       {7, Semaines({1}), 1, 5, 1, true, Couloir(0) | Couloir(1)}};
    v.Modele->SetRessourceGrille({Prof(3)}, Semaines({1}));
    v.Grille->Reconstruire();
    ASSERT_GE(v.Grille->Geometrie().NbHorairesVisibles(), 6);
    for (int32_t rang = 0; rang < 2; ++rang) {
        std::map<uint32_t, TSXBlocStd*> blocs;
        for (const auto& c : v.Grille->Controles())
            if (auto* b = dynamic_cast<TSXBlocStd*>(c.get()); b && b->Tranche() == rang + 1)
                blocs[b->InfoBloc()->InfoCours->NumeroRef] = b;
        ASSERT_EQ(blocs.size(), 3u) << "tranche " << rang + 1;
        // The slice's cell at row 2: both lanes' cells.
        const QRect cellule = v.Grille->oEcran(v.Cellule(rang, 1, 2))
                                  .united(v.Grille->oEcran(v.Grille->Geometrie().CelluleEnPixels(CelluleGrille(rang, 1, 1, 2), true)));
        for (const auto& [numero, b] : blocs) {
            const QRect r = b->Rect();
            ASSERT_FALSE(r.isEmpty()) << numero;
            EXPECT_GE(r.left(), cellule.left() - 1) << numero;
            EXPECT_LE(r.right(), cellule.right() + 1) << numero;
            // Visible: the pointer at its centre reaches it, not a neighbour.
            EXPECT_EQ(v.Grille->ControleEn(r.center()), b) << numero;
        }
        // Side by side on the same rows, lane 0 first, neither over the other.
        const QRect r5 = blocs[5]->Rect(), r6 = blocs[6]->Rect();
        EXPECT_FALSE(r5.intersects(r6));
        EXPECT_LT(r5.right(), r6.left());
        EXPECT_EQ(r5.top(), r6.top());
        EXPECT_EQ(r5.bottom(), r6.bottom());
        // The course over both lanes spans them both.
        EXPECT_LE(blocs[7]->Rect().left(), r5.left());
        EXPECT_GE(blocs[7]->Rect().right(), r6.right());
    }
}

} // namespace
} // namespace orv

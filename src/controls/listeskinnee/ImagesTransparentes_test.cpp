// A skinned list draws its cell pictures and its sort cursors with their magenta made
// transparent: the program's opaque pictures stand for transparent with magenta, and a list
// shows the cell's own background there, whatever its right bar holds, whichever picture cache
// answers and whichever class the picture was first asked as.

#include "controls/images/GestionCacheImages.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/SXInfoColonneSkinnee.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "core/objet/DictionnaireExtensions.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <string>
#include <tuple>

namespace orv {

namespace {

// An opaque picture drawn over magenta: a green tick in a frame.
const QString ImageCoche = QStringLiteral("CocheVerteAvecCadre");
constexpr QRgb Magenta = qRgb(255, 0, 255);
constexpr QRgb VertCoche = qRgb(0, 0xAA, 0);

// A column whose cells draw the tick picture from the shared cache; it keeps where it drew the
// first row, in the grid's coordinates.
class TColonneCoche : public TSXInfoColonneSkinnee
{
public:
    explicit TColonneCoche(QRect& ACellule) : TSXInfoColonneSkinnee(QStringLiteral("Coche"), 40), FCellule(ACellule) {}
    void DessinerCellule(int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) override
    {
        TCanevas& canevas = *OzmStringList->Canevas();
        canevas.RemplirRectangle(ARect);
        canevas.DessinerImage(ARect.left() + 2, ARect.top() + 1, DonnerImageDepuisCache(ImageCoche));
        if (ARow == OzmStringList->FixedRows())
            FCellule = ARect;
    }

private:
    QRect& FCellule;
};

int Compter(const QImage& AImage, const QRect& AZone, QRgb ACouleur)
{
    int n = 0;
    const QRect zone = AZone.intersected(AImage.rect());
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            n += (AImage.pixel(x, y) & 0x00FFFFFFu) == (ACouleur & 0x00FFFFFFu) ? 1 : 0;
    return n;
}

enum class Cache { Simple, Enregistre };

class ImagesTransparentesListe : public ::testing::TestWithParam<std::tuple<Cache, bool>>
{
protected:
    // The registered cache is process-wide: the one there before comes back afterwards.
    ImagesTransparentesListe() : FAvant(DonnerExtension<IGestionCacheImages>())
    {
        RetirerGestionCacheImages();
        if (std::get<0>(GetParam()) == Cache::Enregistre)
            EnregistrerGestionCacheImages();
    }
    ~ImagesTransparentesListe() override
    {
        RetirerGestionCacheImages();
        if (FAvant)
            TSingletonDictionnaireExtensions::AjouterExtension(IGestionCacheImages::IID, IPtr<IInterface>(FAvant.get()));
    }

private:
    IPtr<IGestionCacheImages> FAvant;
};

TEST_P(ImagesTransparentesListe, AucunMagentaDansLaCelluleNiLesCurseursDeTri)
{
    // The same name asked first as an opaque bitmap (magenta kept) must not leak into the PNG
    // picture the cell draws.
    if (std::get<1>(GetParam())) {
        const QImage& bitmap = DonnerImageDepuisCache(ImageCoche, TypeClasseGraphique::Bitmap);
        ASSERT_EQ(bitmap.pixel(0, 0) & 0x00FFFFFFu, Magenta & 0x00FFFFFFu);
    }
    TSXSkinListe liste;
    QRect cellule;
    liste.Liste()->SetFixedCols(0);
    liste.AjouterColonne(FairePossede<TColonneCoche>(cellule));
    liste.SetNombreTris(2);
    liste.DefinirColonneTri(1, QStringLiteral("Coche"));
    liste.InitialiserNombreLignes(3, 0);
    liste.resize(200, 120);
    liste.show();
    // Nothing on the right bar.
    for (TBoutonListe b : {TBoutonListe::Cle, TBoutonListe::Crayon, TBoutonListe::Poubelle, TBoutonListe::Deploiement,
                           TBoutonListe::Stat})
        ASSERT_FALSE(liste.AvecBouton(b));
    const QImage image = liste.grab().toImage();
    ASSERT_FALSE(cellule.isEmpty());
    const QRect zone(liste.Liste()->viewport()->mapTo(&liste, cellule.topLeft()), cellule.size());
    EXPECT_GT(Compter(image, zone, VertCoche), 0) << "the tick is drawn";
    EXPECT_EQ(Compter(image, zone, Magenta), 0);
    const QRect tris(liste.PanelTri()->mapTo(&liste, QPoint(0, 0)), liste.PanelTri()->size());
    EXPECT_EQ(Compter(image, tris, Magenta), 0);
}

INSTANTIATE_TEST_SUITE_P(Caches, ImagesTransparentesListe,
                         ::testing::Combine(::testing::Values(Cache::Simple, Cache::Enregistre), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Cache, bool>>& AInfo) {
                             return std::string(std::get<0>(AInfo.param) == Cache::Simple ? "CacheSimple" : "CacheEnregistre") +
                                    (std::get<1>(AInfo.param) ? "_BitmapDAbord" : "");
                         });

} // namespace

} // namespace orv

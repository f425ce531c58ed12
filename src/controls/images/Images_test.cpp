/*
 * Checks the loading of pictures, their cache, and the helpers that write text, draw patterns and
 * size widgets. The loading and cache tests share state that lives as long as the program, so the
 * fixture resets it around each test. Small treatments make pictures of a known size or count the
 * living ones, which shows where a picture came from and when it was freed. Text widths are
 * measured at run time rather than written down, so the checks do not depend on the metrics of one
 * font. A QApplication must exist before the tests that build widgets run.
 */
#include "controls/images/GestionCacheImages.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/images/SXDessinerObjet.h"
#include "controls/images/SXEcrireTexte.h"
#include "controls/images/SXPngImage.h"
#include "controls/images/SXRetaillageObjet.h"
#include "controls/images/TraitementImageEcriture.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/DessinTexte.h"
#include "controls/testing/CanevasEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QComboBox>
#include <QPushButton>

namespace orv {

namespace {

constexpr QRgb KRougeVerrou = 0xFFDC2828; // the red of the lock
constexpr QRgb KBleuVerrou = 0xFF285ADC;  // its colour-blind variant

// Every test starts with no variant declared, the option off and no registered cache.
class ImagesControles : public ::testing::Test
{
protected:
    void SetUp() override { Reinitialiser(); }
    void TearDown() override { Reinitialiser(); }
    // Runs before and after each test, so the removal is also called when no cache is registered
    // and must accept that. The list of absent names is not emptied here.
    static void Reinitialiser()
    {
        ReinitialiserVariantesDaltonien();
        RetirerGestionCacheImages();
    }
};

// The colour in the body of the lock.
QRgb CouleurVerrou(const QImage& AImage)
{
    // The alpha byte is forced to FF so that the same constants serve for the opaque and the
    // transparent picture classes.
    return AImage.pixel(8, 11) | 0xFF000000u;
}

TEST_F(ImagesControles, VarianteDaltonienSelonOptionEtClasse)
{
    // The last case declares the variant for Png and asks for a Bitmap: the class is part of the
    // key, so the plain red picture must come back.
    const struct
    {
        const char* Nom;
        bool Declaree;
        bool Option;
        TypeClasseGraphique Classe;
        QRgb Couleur;
    } cas[] = {
        {"sans option", true, false, TypeClasseGraphique::Png, KRougeVerrou},
        {"option, variante déclarée", true, true, TypeClasseGraphique::Png, KBleuVerrou},
        {"option, rien de déclaré", false, true, TypeClasseGraphique::Png, KRougeVerrou},
        {"option, variante d'une autre classe", true, true, TypeClasseGraphique::Bitmap, KRougeVerrou},
    };
    for (const auto& c : cas) {
        // Declarations add up, so without this reset the third case would still find the variant
        // declared by the second.
        ReinitialiserVariantesDaltonien();
        if (c.Declaree)
            DeclarerVarianteDaltonien(TypeClasseGraphique::Png, QStringLiteral("VerrouRouge"));
        DefinirOptionAccessibiliteCouleur(c.Option);
        const QImage image = ChargerGraphiqueRessource(c.Classe, QStringLiteral("VerrouRouge"));
        // A placeholder is 2 by 2, and the pixel at 8, 11 would lie outside it; the size must hold
        // before the colour is read.
        ASSERT_EQ(image.size(), QSize(16, 16)) << c.Nom;
        EXPECT_EQ(CouleurVerrou(image), c.Couleur) << c.Nom;
    }
    EXPECT_TRUE(EstVarianteDaltonienDeclaree(QStringLiteral("tsxpngimage-#verrourouge"))); // case ignored
}

TEST_F(ImagesControles, ImageAbsenteDonneDeuxSurDeux)
{
    for (TypeClasseGraphique classe : {TypeClasseGraphique::Png, TypeClasseGraphique::Bitmap, TypeClasseGraphique::Jpeg})
        EXPECT_EQ(ChargerGraphiqueRessource(classe, QStringLiteral("Inexistante")).size(), QSize(2, 2));
    // An icon has no placeholder: its failed load stays a null image.
    EXPECT_TRUE(ChargerGraphiqueRessource(TypeClasseGraphique::Icone, QStringLiteral("Inexistante")).isNull());
    // A name reaches no other folder of the resources.
    EXPECT_EQ(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("../images/VerrouRouge")).size(),
              QSize(2, 2));
    // A bitmap is opaque, the transparent part magenta.
    const QImage bitmap = ChargerGraphiqueRessource(TypeClasseGraphique::Bitmap, QStringLiteral("VerrouRouge"));
    EXPECT_FALSE(bitmap.hasAlphaChannel());
    // The corner of the lock picture is transparent in the file, so it shows the magenta laid
    // under it, with full alpha.
    EXPECT_EQ(bitmap.pixel(0, 0), 0xFFFF00FFu);
}

// Its 5 by 5 size tells a treated picture from the 16 by 16 lock and from the 2 by 2 placeholder.
class TTraitementCarre : public TTraitementImage
{
public:
    QImage Traitement() const override
    {
        QImage image(5, 5, QImage::Format_ARGB32);
        image.fill(Qt::green);
        return image;
    }
};

TEST_F(ImagesControles, CacheParNomEtClasse)
{
    const IPtr<TGestionCacheImages> cache = CreerPartage<TGestionCacheImages>();
    const QString verrou = QStringLiteral("VerrouRouge");
    const QImage& a = cache->DonnerImage(TypeClasseGraphique::Png, verrou);
    const QImage& b = cache->DonnerImage(TypeClasseGraphique::Png, verrou);
    // The addresses are compared, not the contents: the second request must give the very same
    // object, which the controls share.
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    const QImage copie = cache->DonnerCopieImage(TypeClasseGraphique::Png, verrou);
    // A deep copy has its own pixels and so another cacheKey, while the == below compares contents
    // and still holds.
    EXPECT_NE(copie.cacheKey(), a.cacheKey());
    EXPECT_EQ(copie, a);
    const QImage& bitmap = cache->DonnerImage(TypeClasseGraphique::Bitmap, verrou);
    EXPECT_NE(&bitmap, &a);
    // One entry for Png and one for Bitmap; the second request and the copy added none.
    EXPECT_EQ(cache->NombreImages(), 2);
    EXPECT_EQ(cache->CleCache(verrou, TypeClasseGraphique::Png), QStringLiteral("TSXPngImage-#VerrouRouge"));

    // A treatment makes the picture of its key instead of the resource.
    cache->AjouterTraitementImage(cache->CleCache(QStringLiteral("Carre"), TypeClasseGraphique::Png),
                                  FairePossede<TTraitementCarre>());
    EXPECT_EQ(cache->DonnerImage(TypeClasseGraphique::Png, QStringLiteral("Carre")).size(), QSize(5, 5));

    // Purging forgets the pictures with a variant, which load again in the new mode.
    DeclarerVarianteDaltonien(TypeClasseGraphique::Png, verrou);
    // The option is not part of the key, so the picture loaded before the change is still the red
    // one until the purge.
    DefinirOptionAccessibiliteCouleur(true);
    EXPECT_EQ(CouleurVerrou(cache->DonnerImage(TypeClasseGraphique::Png, verrou)), KRougeVerrou);
    // This frees the picture that a and b refer to; neither may be used from here on.
    cache->PurgerImagesAccessibiliteCouleur();
    // There were three pictures: the lock as Png, the lock as Bitmap, and Carre. The variant is
    // declared for Png alone, so just that one goes.
    EXPECT_EQ(cache->NombreImages(), 2);
    EXPECT_EQ(CouleurVerrou(cache->DonnerImage(TypeClasseGraphique::Png, verrou)), KBleuVerrou);
    cache->ViderCache();
    EXPECT_EQ(cache->NombreImages(), 0);
    // Emptying drops the treatments too, so Carre is now sought in the resources, where it does
    // not exist, and gives the placeholder.
    EXPECT_EQ(cache->DonnerImage(TypeClasseGraphique::Png, QStringLiteral("Carre")).size(), QSize(2, 2));
}

TEST_F(ImagesControles, LesControlesDuSocleAtteignentLeCacheEnregistre)
{
    // The fixture has removed any registration, so the lookup must answer null rather than an
    // older cache.
    EXPECT_EQ(DonnerGestionCacheImages(), nullptr);
    EnregistrerGestionCacheImages();
    IGestionCacheImages* cache = DonnerGestionCacheImages();
    ASSERT_NE(cache, nullptr);
    // The key is spelled out here because DonnerImageDepuisCache takes a name without a class; the
    // next lines show that it looks among the Png pictures.
    cache->AjouterTraitementImage(QStringLiteral("TSXPngImage-#Carre"), FairePossede<TTraitementCarre>());
    const QImage& image = DonnerImageDepuisCache(QStringLiteral("Carre"));
    // Equal addresses prove that the free function went through this registered cache and not
    // through a second one.
    EXPECT_EQ(&image, &cache->DonnerImage(TypeClasseGraphique::Png, QStringLiteral("Carre")));
    EXPECT_EQ(image.size(), QSize(5, 5));
}

// A treatment whose pictures count themselves: each one made adds one to Vivantes, and its
// last copy going takes one away; the treatment itself counts in Traitements.
struct TCompteurImages
{
    int Vivantes = 0;
    int Traitements = 0;
};

class TTraitementCompte : public TTraitementImage
{
public:
    explicit TTraitementCompte(TCompteurImages& ACompteur) : FCompteur(ACompteur) { ++FCompteur.Traitements; }
    // Replacing or dropping a treatment shows here, as the count falls only when the object is
    // really destroyed.
    ~TTraitementCompte() override { --FCompteur.Traitements; }
    QImage Traitement() const override
    {
        // QImage does not copy a buffer handed to it, so the pixels must outlive the pictures;
        // static storage ensures that. The size is 4 by 4 pixels of 4 bytes, 64 in all.
        static uchar pixels[4 * 4 * 4] = {};
        ++FCompteur.Vivantes;
        // Qt calls the cleanup function when the last QImage sharing this data goes. It is given
        // the counter and not the treatment, so it still works if the treatment is destroyed
        // first.
        return QImage(pixels, 4, 4, QImage::Format_ARGB32,
                      [](void* ACompteur) { --static_cast<TCompteurImages*>(ACompteur)->Vivantes; }, &FCompteur);
    }

private:
    // The counter must outlive the cache, its pictures and its treatments; the tests declare it
    // before the cache, so it is destroyed after.
    TCompteurImages& FCompteur;
};

TEST_F(ImagesControles, CleDuCacheParClasse)
{
    const IPtr<TGestionCacheImages> cache = CreerPartage<TGestionCacheImages>();
    // Without a class the key is that of a Png picture, the same as the next check obtains by
    // naming the class.
    EXPECT_EQ(cache->CleCache(QStringLiteral("VerrouVert")), QStringLiteral("TSXPngImage-#VerrouVert"));
    EXPECT_EQ(cache->CleCache(QStringLiteral("VerrouVert"), TypeClasseGraphique::Png),
              QStringLiteral("TSXPngImage-#VerrouVert"));
    // Only the end of the key is checked, which leaves the name of the Bitmap class free; the next
    // line wants it to differ from the Png one.
    EXPECT_TRUE(cache->CleCache(QStringLiteral("X"), TypeClasseGraphique::Bitmap).endsWith(QStringLiteral("-#X")));
    EXPECT_NE(cache->CleCache(QStringLiteral("X"), TypeClasseGraphique::Bitmap), cache->CleCache(QStringLiteral("X")));
}

TEST_F(ImagesControles, PurgeDesSeulesImagesDependantesDeLaCouleur)
{
    TCompteurImages compteur;
    const IPtr<TGestionCacheImages> cache = CreerPartage<TGestionCacheImages>();
    const QStringList noms{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    for (const QString& n : noms) {
        // The treatment must be registered before the first request: a request made earlier would
        // store the placeholder under that key.
        cache->AjouterTraitementImage(cache->CleCache(n), FairePossede<TTraitementCompte>(compteur));
        cache->DonnerImage(TypeClasseGraphique::Png, n);
    }
    ASSERT_EQ(compteur.Vivantes, 4);

    // No dependent key: nothing moves.
    const QImage* avant = &cache->DonnerImage(TypeClasseGraphique::Png, QStringLiteral("B"));
    // Even with nothing to remove, the purge moves the entries out and back and rebuilds the
    // index. The pictures are owned one by one, so their addresses must come through unchanged.
    cache->PurgerImagesAccessibiliteCouleur();
    EXPECT_EQ(cache->ClesImages(), QStringList({QStringLiteral("TSXPngImage-#A"), QStringLiteral("TSXPngImage-#B"),
                                                QStringLiteral("TSXPngImage-#C"), QStringLiteral("TSXPngImage-#D")}));
    EXPECT_EQ(compteur.Vivantes, 4);
    EXPECT_EQ(&cache->DonnerImage(TypeClasseGraphique::Png, QStringLiteral("B")), avant);

    // B and D depend on the option (declared in another case): exactly they go, freed; the rest
    // keep their order and their pictures, and the treatments stay to make B and D again.
    DeclarerVarianteDaltonien(TypeClasseGraphique::Png, QStringLiteral("b"));
    DeclarerVarianteDaltonien(TypeClasseGraphique::Png, QStringLiteral("D"));
    // Kept across the purge to show that a picture handed out earlier stays valid when its
    // neighbours are freed.
    const QImage* c = &cache->DonnerImage(TypeClasseGraphique::Png, QStringLiteral("C"));
    cache->PurgerImagesAccessibiliteCouleur();
    EXPECT_EQ(cache->ClesImages(), QStringList({QStringLiteral("TSXPngImage-#A"), QStringLiteral("TSXPngImage-#C")}));
    // Two of the four pictures have run their cleanup function, so they were freed and not merely
    // left out of the list.
    EXPECT_EQ(compteur.Vivantes, 2);
    EXPECT_EQ(cache->NombreTraitements(), 4);
    EXPECT_EQ(&cache->DonnerImage(TypeClasseGraphique::Png, QStringLiteral("c")), c); // case ignored
    // D is made again by its own treatment, which the purge left in place: 2 living pictures
    // become 3, and the new entry goes to the end of the list, after C.
    cache->DonnerImage(TypeClasseGraphique::Png, QStringLiteral("D"));
    EXPECT_EQ(compteur.Vivantes, 3);
    EXPECT_EQ(cache->ClesImages().last(), QStringLiteral("TSXPngImage-#D"));
}

TEST_F(ImagesControles, ViderLeCacheLibereImagesPuisTraitements)
{
    TCompteurImages compteur;
    const IPtr<TGestionCacheImages> cache = CreerPartage<TGestionCacheImages>();
    for (const QString& n : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        cache->AjouterTraitementImage(cache->CleCache(n), FairePossede<TTraitementCompte>(compteur));
        cache->DonnerImage(TypeClasseGraphique::Png, n);
    }
    // A treatment registered again under the same key (other case) replaces the former.
    cache->AjouterTraitementImage(QStringLiteral("tsxpngimage-#a"), FairePossede<TTraitementCompte>(compteur));
    // Four were built, but the one for "a" took the place of the one for "A", which was destroyed:
    // 4 - 1 = 3.
    EXPECT_EQ(compteur.Traitements, 3);
    cache->DonnerImage(TypeClasseGraphique::Png, QStringLiteral("VerrouRouge"));
    // Three counted pictures and the lock, which comes from the resources and does not touch the
    // counter.
    ASSERT_EQ(cache->NombreImages(), 4);

    cache->ViderCache();
    EXPECT_EQ(cache->NombreImages(), 0);
    EXPECT_EQ(cache->NombreTraitements(), 0);
    // No copy was kept by the test, so emptying the cache must bring the count back to 0; a
    // picture still held elsewhere would keep it above.
    EXPECT_EQ(compteur.Vivantes, 0);
    EXPECT_EQ(compteur.Traitements, 0);
    // Without its treatment a name loads from the resources again (none here: the small stand-in).
    EXPECT_EQ(cache->DonnerImage(TypeClasseGraphique::Png, QStringLiteral("A")).size(), QSize(2, 2));
}

TEST_F(ImagesControles, TexteEcritSurUneImage)
{
    QFont police(QStringLiteral("Arial"));
    // A size in pixels does not vary with the screen's resolution, so the text fits the 16 by 16
    // picture everywhere.
    police.setPixelSize(12);
    police.setBold(true);
    const TTraitementImageEcriture traitement(TypeClasseGraphique::Png, QStringLiteral("BtnVide"), QStringLiteral("8"),
                                              police, 0x000000);
    const QImage image = traitement.Traitement();
    ASSERT_EQ(image.size(), QSize(16, 16));
    // Counts opaque pure black pixels. The threshold below is low because the exact number depends
    // on how the font is drawn.
    int noirs = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            noirs += image.pixel(x, y) == 0xFF000000u;
    EXPECT_GT(noirs, 3);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0); // the magenta corner became transparent

    QImage png(4, 4, QImage::Format_ARGB32);
    png.fill(Qt::transparent);
    // The only opaque pixel: it must keep its blue, while the transparent ones take the magenta
    // given as the third argument.
    png.setPixel(1, 1, 0xFF0000FFu);
    QImage bitmap;
    TSXPngImage::InitTransparentBitmap(png, bitmap, 0xFF00FF);
    EXPECT_EQ(bitmap.pixel(0, 0), 0xFFFF00FFu);
    EXPECT_EQ(bitmap.pixel(1, 1), 0xFF0000FFu);
}

TEST_F(ImagesControles, TexteCentreTropLargeEtEperluette)
{
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    test::TCanevasEnregistre canevas(peintre);
    const QString texte = QStringLiteral("Un texte bien trop long");
    // Measured with the metrics of the canvas that will draw, as the limit tested below is exact
    // to one pixel.
    const int largeur = canevas.Metriques().horizontalAdvance(texte);
    // One pixel too wide: from the left, 3 pixels in.
    DessinerTexteDansRect(canevas, QRect(10, 0, largeur + 2, 20), texte, DT_CENTER);
    ASSERT_EQ(canevas.Textes.size(), 1u);
    // A margin of 3 on each side: the left edge goes from 10 to 13, and the width from largeur + 2
    // to largeur + 2 - 6 = largeur - 4.
    EXPECT_EQ(canevas.Textes[0].Rect, QRect(13, 0, largeur - 4, 20));
    EXPECT_EQ(canevas.Textes[0].Flags & DT_CENTER, 0u);
    EXPECT_NE(canevas.Textes[0].Flags & DT_SINGLELINE, 0u);
    canevas.Effacer();
    // Wide enough: centred where it was.
    TSXEcrireTexte::AfficherChaineDansCanvas(canevas, QRect(10, 0, largeur + 3, 20), texte, DT_CENTER);
    // With one more pixel of width than before the rectangle passes through unchanged and the
    // centring flag stays.
    EXPECT_EQ(canevas.Textes[0].Rect, QRect(10, 0, largeur + 3, 20));
    EXPECT_NE(canevas.Textes[0].Flags & DT_CENTER, 0u);
    // Word-wrapped: narrowed, still centred.
    canevas.Effacer();
    DessinerTexteDansRect(canevas, QRect(0, 0, 20, 20), texte, DT_CENTER | DT_WORDBREAK);
    // The same margins of 3: 20 - 6 leaves 14. Wrapped text keeps its centring even though it is
    // wider than the rectangle.
    EXPECT_EQ(canevas.Textes[0].Rect, QRect(3, 0, 14, 20));
    EXPECT_EQ(canevas.Textes[0].Flags, DT_CENTER | DT_WORDBREAK);
    peintre.end();

    // "&" is drawn: the picture of "&" is not the picture of an empty text.
    QImage avec(40, 20, QImage::Format_RGB32), sans(40, 20, QImage::Format_RGB32);
    for (QImage* im : {&avec, &sans}) {
        im->fill(Qt::white);
        QPainter p(im);
        TCanevas c(p);
        DessinerTexteDansRect(c, QRect(0, 0, 40, 20), im == &avec ? QStringLiteral("&") : QString(), DT_LEFT);
    }
    // If "&" were taken as a shortcut mark nothing would be drawn, and both pictures would stay
    // white and equal.
    EXPECT_NE(avec, sans);
    EXPECT_EQ(TSXEcrireTexte::DoublerEperluette(QStringLiteral("A & B&C")), QStringLiteral("A && B&&C"));
}

TEST_F(ImagesControles, TexteTronque)
{
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(12);
    const QFontMetrics m(police);
    const QString texte = QStringLiteral("Emploi du temps");
    const QString points = QStringLiteral("...");
    QString s = texte;
    // Room for "Emploi", the dots and one pixel more: the cut falls after the word, and the space
    // that follows it is not kept.
    TSXEcrireTexte::Truncate(s, &m, m.horizontalAdvance(QStringLiteral("Emploi")) + m.horizontalAdvance(points) + 1, points);
    EXPECT_EQ(s, QStringLiteral("Emploi..."));
    // A suffix wider than the room: the text stays.
    s = texte;
    TSXEcrireTexte::Truncate(s, &m, m.horizontalAdvance(points) - 1, points);
    EXPECT_EQ(s, texte);
    // Without metrics nothing can be measured, so the text must come back untouched; a width of 0,
    // just below, empties it instead.
    TSXEcrireTexte::Truncate(s, nullptr, 1, points);
    EXPECT_EQ(s, texte);
    TSXEcrireTexte::Truncate(s, &m, 0, points);
    EXPECT_TRUE(s.isEmpty());
    // A text that fits keeps its end.
    s = texte;
    TSXEcrireTexte::Truncate(s, &m, m.horizontalAdvance(texte) + 1, points);
    EXPECT_EQ(s, texte);

    const QString chemin = QStringLiteral("C:\\Bases\\Lycee\\Annee2026\\Emplois.orv");
    EXPECT_EQ(TSXEcrireTexte::TruncatePath(chemin, &m, 10000), chemin);
    // Five pixels short of the full path, so something has to go: the start "C:\", the dots and
    // the file name must remain, within the width allowed.
    const QString court = TSXEcrireTexte::TruncatePath(chemin, &m, m.horizontalAdvance(chemin) - 5);
    EXPECT_TRUE(court.startsWith(QStringLiteral("C:\\"))) << court.toStdString();
    EXPECT_TRUE(court.contains(points)) << court.toStdString();
    EXPECT_TRUE(court.endsWith(QStringLiteral("\\Emplois.orv"))) << court.toStdString();
    EXPECT_LE(m.horizontalAdvance(court), m.horizontalAdvance(chemin) - 5);
}

TEST_F(ImagesControles, HachuresDuCarreDeSept)
{
    QImage image(7, 7, QImage::Format_RGB32);
    image.fill(Qt::white);
    TSXDessinerObjet::DessinerHachures(image, QRect(0, 0, 7, 7), 3, 1, 0x000000);
    // Row by row, '#' filled: (row + 1) mod 4 first, then one empty and three filled.
    const char* attendu[] = {"#.###.#", "##.###.", "###.###", ".###.##", "#.###.#", "##.###.", "###.###"};
    // Row 0 starts with 1 filled pixel, then one empty, three filled, one empty, and is cut at 7.
    // Row 3 starts with (3 + 1) mod 4 = 0 filled, so with the empty one.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(image.pixel(x, y) == 0xFF000000u, attendu[y][x] == '#') << x << "," << y;

    // Negative coordinates and a rectangle past the picture are clipped, the pattern kept.
    QImage decale(7, 7, QImage::Format_RGB32);
    decale.fill(Qt::white);
    TSXDessinerObjet::DessinerHachures(decale, QRect(-2, -2, 20, 20), 3, 1, 0x000000);
    // The pattern is anchored to the rectangle and not to the picture: with its corner at -2, -2,
    // the pixel at 0, 0 is row 2, column 2 of the pattern.
    EXPECT_EQ(decale.pixel(0, 0) == 0xFF000000u, attendu[2][2] == '#');
    // Both widths at 0 give a pattern with no length to advance by; the call just has to return.
    TSXDessinerObjet::DessinerHachures(decale, QRect(0, 0, 7, 7), 0, 0, 0x000000); // no endless run
}

TEST_F(ImagesControles, DegradeSansExceptionNiCouleurManquante)
{
    QImage image(40, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    TSXDessinerObjet::DrawGradient(p, QRect(0, 0, 40, 10), {0x0000FF}, true); // one colour: nothing
    EXPECT_EQ(image.pixel(20, 5), 0xFFFFFFFFu);
    // The colours have red in the low byte, so 0x0000FF is red and 0xFF0000 is blue, the reverse
    // of QRgb.
    TSXDessinerObjet::DrawGradient(p, QRect(0, 0, 40, 10), {0x0000FF, int32_t(0xFF000005u), 0xFF0000}, true);
    p.end();
    EXPECT_EQ(qRed(image.pixel(0, 5)), 255);
    // The last column may stop just short of the end colour, hence limits instead of exact values.
    EXPECT_GT(qBlue(image.pixel(39, 5)), 240);
    EXPECT_LT(qRed(image.pixel(39, 5)), 15);
}

TEST_F(ImagesControles, BoutonRetailleSelonLaCharte)
{
    QPushButton bouton;
    TSXRetaillageObjet::RetaillerBoutonPourTexte(bouton, QStringLiteral("Ok"), true);
    // The width has a floor: "Ok" and its margin are narrower than 75, so 75 it is. The longer
    // text below exceeds it and gets its own width plus 30.
    EXPECT_EQ(bouton.size(), QSize(75, 26));
    const QString long_ = QStringLiteral("Enregistrer et fermer la fenêtre");
    TSXRetaillageObjet::RetaillerBoutonPourTexte(bouton, long_, true);
    // The width is measured with the font the button has after the call, since the call itself
    // sets that font.
    EXPECT_EQ(bouton.width(), TSXRetaillageObjet::LargeurTexteSelonPolice(bouton.font(), long_) + 30);
    EXPECT_EQ(bouton.font().family(), QStringLiteral("Arial"));
    TSXRetaillageObjet::RetaillerBoutonPourTexte(bouton, long_, false);
    EXPECT_EQ(bouton.width(), TSXRetaillageObjet::LargeurTexteSelonPolice(bouton.font(), long_));

    // A combo as wide as its widest item, or its text when nothing is selected, plus 25.
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({QStringLiteral("Lundi"), QStringLiteral("Mercredi")});
    // Clearing the selection also clears the edit field of an editable combo, so the typed text
    // has to be set after it.
    combo.setCurrentIndex(-1);
    combo.setEditText(QStringLiteral("Un texte saisi bien plus long"));
    TSXRetaillageObjet::RetaillerComboFonctionContenu(combo, true);
    EXPECT_TRUE(combo.font().bold());
    EXPECT_EQ(combo.height(), 20);
    EXPECT_EQ(combo.width(), 25 + TSXRetaillageObjet::LargeurTexteSelonPolice(combo.font(), combo.currentText()));
    // Selecting "Lundi" replaces the typed text. The width then follows "Mercredi", the widest
    // item, although it is not the one shown.
    combo.setCurrentIndex(0);
    TSXRetaillageObjet::RetaillerComboFonctionContenu(combo, true);
    EXPECT_EQ(combo.width(), 25 + TSXRetaillageObjet::LargeurTexteSelonPolice(combo.font(), QStringLiteral("Mercredi")));
}

TEST_F(ImagesControles, ImageCentreeEtFondSousUnControle)
{
    QImage carre(4, 4, QImage::Format_RGB32);
    carre.fill(Qt::red);
    QImage cible(10, 10, QImage::Format_RGB32);
    cible.fill(Qt::white);
    {
        QPainter p(&cible);
        DessinerGraphiqueCentre(carre, p, QRect(0, 0, 9, 10)); // 5 and 6 in excess: 2 and 3
        DessinerGraphiqueCentre(carre, p, QRect(8, 8, 2, 2));  // too small: at the corner
    }
    // The square covers columns 2 to 5 and rows 3 to 6; the checks take its first pixel, the one
    // just left of it, and its last.
    EXPECT_EQ(cible.pixel(2, 3), qRgb(255, 0, 0));
    EXPECT_EQ(cible.pixel(1, 3), qRgb(255, 255, 255));
    EXPECT_EQ(cible.pixel(5, 6), qRgb(255, 0, 0));
    // The second square starts at 8, 8 and runs beyond the 2 by 2 rectangle; the edge of the
    // picture cuts it, and 9, 9 is still red.
    EXPECT_EQ(cible.pixel(9, 9), qRgb(255, 0, 0));

    // What lies under a control: its parent's background where the control is.
    QWidget parent;
    parent.resize(100, 50);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    parent.setPalette(palette);
    QWidget controle(&parent);
    controle.setGeometry(20, 10, 30, 20);
    // As large as the control and filled with another colour, so that the two opposite corners
    // checked below prove that the whole surface was painted.
    QImage fond(30, 20, QImage::Format_RGB32);
    fond.fill(Qt::white);
    {
        QPainter p(&fond);
        TSXDessinerObjet::DoTrans(p, controle, false);
    }
    EXPECT_EQ(fond.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(fond.pixel(29, 19), qRgb(10, 20, 30));
    QWidget seul;
    QImage rien(5, 5, QImage::Format_RGB32);
    rien.fill(Qt::white);
    {
        QPainter p(&rien);
        TSXDessinerObjet::DoTrans(p, seul, true); // no parent: nothing
    }
    EXPECT_EQ(rien.pixel(2, 2), qRgb(255, 255, 255));
}

} // namespace
} // namespace orv

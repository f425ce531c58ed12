// The rows of the selection box adding components to a group, drawn into a picture: the
// heading's brush unless selected, the partition colour's square of a TD, the colours that say
// whether a row may be added, and the "+" of a promotion's partitions only when the box shows it.

#include "screens/parties/appartenances/DessinSelectionComposantes.h"

#include "controls/socle/Canevas.h"
#include "rules/selection/TypesSelection.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <cstdlib>

namespace orv {
namespace {

constexpr int32_t KLargeurLigneSelection = 200;
constexpr int32_t KHauteurLigneSelection = 18;

QColor CouleurBgr(int32_t ABgr)
{
    return QColor(ABgr & 0xFF, (ABgr >> 8) & 0xFF, (ABgr >> 16) & 0xFF);
}

// The row drawn on white.
QImage DessinerLigneEssai(const TypeSelection& ALigne, const TInfosLigneSelectionComposante& AInfos, bool ASelectionnee)
{
    QImage image(KLargeurLigneSelection, KHauteurLigneSelection, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    TCanevas canevas(peintre);
    DessinerLigneSelectionComposante(canevas, QRect(0, 0, KLargeurLigneSelection, KHauteurLigneSelection), ALigne, AInfos,
                                     ASelectionnee);
    peintre.end();
    return image;
}

// The pixels of the zone close to the colour.
int PixelsProches(const QImage& AImage, const QRect& AZone, const QColor& ACouleur)
{
    int n = 0;
    for (int y = AZone.top(); y <= AZone.bottom(); ++y)
        for (int x = AZone.left(); x <= AZone.right(); ++x) {
            const QColor c = AImage.pixelColor(x, y);
            if (std::abs(c.red() - ACouleur.red()) + std::abs(c.green() - ACouleur.green())
                    + std::abs(c.blue() - ACouleur.blue())
                < 60)
                ++n;
        }
    return n;
}

TEST(DessinSelectionComposantes, CouleursEtPlusSelonLaLigne)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")}}));
    const TDispositionSelectionComposante d;
    const QRect texte(30, 0, 120, KHauteurLigneSelection);
    const QRect plus(KLargeurLigneSelection - d.LargeurPlus, 0, d.LargeurPlus, KHauteurLigneSelection);
    const int32_t violet = 0x00800080;
    struct TCas
    {
        const char* Nom;
        TypeSelection Ligne;
        bool Selectionnee, AvecPlus;
        // Colour expected in the text's zone, and whether the "+" zone is drawn.
        int32_t CouleurTexte;
        bool Plus;
    };
    TypeSelection rubrique;
    rubrique.EstInfo = true;
    TypeSelection td;
    td.GenrePointeur = TypeGenreRessource::TD;
    td.NumeroPointeur = 4;
    td.EstDispo = true;
    TypeSelection tdIndispo = td;
    tdIndispo.EstDispo = false;
    TypeSelection promotion;
    promotion.GenrePointeur = TypeGenreRessource::Classe;
    promotion.NumeroPointeur = 2;
    promotion.EstDispo = true;
    promotion.AvecPartition = true;
    TypeSelection promotionIndispo = promotion;
    promotionIndispo.EstDispo = false;
    const TCas cas[] = {
        {"TD disponible", td, false, false, d.CouleurDisponible, false},
        {"TD indisponible", tdIndispo, false, false, d.CouleurIndisponible, false},
        {"TD choisi", td, true, false, d.CouleurSelection, false},
        {"promotion avec ses partitions", promotion, false, true, d.CouleurTexte, true},
        {"promotion, partitions cachées", promotion, false, false, d.CouleurTexte, false},
        {"promotion indisponible", promotionIndispo, false, true, d.CouleurIndisponible, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TInfosLigneSelectionComposante infos;
        infos.Nom = QStringLiteral("WWWWWWWW");
        infos.CouleurPartition = violet;
        infos.AvecPlus = c.AvecPlus;
        QImage image(KLargeurLigneSelection, KHauteurLigneSelection, QImage::Format_RGB32);
        if (c.Selectionnee) {
            // A chosen row's highlight is the list's: the row is drawn over it.
            image.fill(QColor(0, 0, 128));
            QPainter peintre(&image);
            TCanevas canevas(peintre);
            DessinerLigneSelectionComposante(canevas, image.rect(), c.Ligne, infos, true);
        } else {
            image = DessinerLigneEssai(c.Ligne, infos, false);
        }
        EXPECT_GT(PixelsProches(image, texte, CouleurBgr(c.CouleurTexte)), 10);
        const int fondPlus = PixelsProches(image, plus, c.Selectionnee ? QColor(0, 0, 128) : QColor(Qt::white));
        EXPECT_EQ(fondPlus < plus.width() * plus.height(), c.Plus);
        if (c.Ligne.GenrePointeur == TypeGenreRessource::TD) {
            EXPECT_EQ(image.pixelColor(d.GaucheCarre + 2, d.HautCarre + 3), CouleurBgr(violet)) << "the partition's square";
        }
    }
    // A heading shows on the first level's brush unless it is chosen.
    TInfosLigneSelectionComposante entete;
    entete.CouleurRubrique = 0x00C0E0F0;
    EXPECT_EQ(DessinerLigneEssai(rubrique, entete, false).pixelColor(2, 2), CouleurBgr(entete.CouleurRubrique));
    EXPECT_EQ(DessinerLigneEssai(rubrique, entete, true).pixelColor(2, 2), QColor(Qt::white));
    EXPECT_GT(PixelsProches(DessinerLigneEssai(rubrique, entete, false), QRect(40, 0, 120, KHauteurLigneSelection), QColor(Qt::black)), 10)
        << "the default word of a heading without sub-family";
}

} // namespace
} // namespace orv

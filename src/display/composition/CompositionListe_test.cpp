// A list laid out for a size class: its columns take the catalogued widths of that class (the
// others keep theirs), its rows the class's height, and its rectangle shrinks to its columns but
// never widens.

#include "display/composition/CompositionListe.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/composition/SXCompositionAffichage.h"
#include "platform/rtl/Possede.h"

#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

struct ListeDeuxColonnes
{
    ListeDeuxColonnes()
    {
        Liste.AjouterColonne(FairePossede<TInfoColonne>(QStringLiteral("Nom"), 50));
        Liste.AjouterColonne(FairePossede<TInfoColonne>(QStringLiteral("Libre"), 40));
        Liste.resize(600, 300);
    }
    TSXSkinListe Liste;
};

// The catalogue knows "Nom": 80 at the 1024 x 768 kind, 60 otherwise.
std::optional<int32_t> CatalogueEssai(const QString& ANom, uint8_t AGenre)
{
    if (ANom != QStringLiteral("Nom"))
        return std::nullopt;
    return AGenre == 3 ? 80 : 60;
}

TEST(CompositionListe, LargeursDuCatalogueSelonLaClasse)
{
    ListeDeuxColonnes l;
    TypeInfoRetaillage info = InfoRetaillage(0x0504);
    info.HauteurLigne = 23;
    QRect r(10, 10, 1000, 300);
    AppliquerCompositionListe(l.Liste, CatalogueEssai, info, r);
    TOzMStringList& liste = *l.Liste.Liste();
    EXPECT_EQ(liste.LargeurColonneParNom(QStringLiteral("Nom")), 80);
    EXPECT_EQ(liste.LargeurColonneParNom(QStringLiteral("Libre")), 40) << "not catalogued: kept";
    EXPECT_EQ(l.Liste.RowHeights(1), 23);
    info = InfoRetaillage(0x0502);
    AppliquerCompositionListe(l.Liste, CatalogueEssai, info, r);
    EXPECT_EQ(liste.LargeurColonneParNom(QStringLiteral("Nom")), 60);
}

TEST(CompositionListe, LeRectangleSeRetrecitSansJamaisSElargir)
{
    ListeDeuxColonnes l;
    const TypeInfoRetaillage info = InfoRetaillage(0x0504);
    QRect large(10, 10, 1000, 300);
    AppliquerCompositionListe(l.Liste, {}, info, large);
    const int32_t total = l.Liste.Liste()->LargeurTotale();
    EXPECT_EQ(large.width(), total) << "shrunk to the columns";
    EXPECT_EQ(large.left(), 10);
    QRect etroit(10, 10, 30, 300);
    AppliquerCompositionListe(l.Liste, {}, info, etroit);
    EXPECT_EQ(etroit.width(), 30) << "never widened";
}

// A list screen lays its list out before its frame is shown: the list keeps the visibility it
// had (shown with its parent), and one hidden on purpose stays hidden.
TEST(CompositionListe, LaVisibiliteDUneListePasEncoreMontreeEstGardee)
{
    QWidget parent;
    parent.resize(800, 400);
    ListeDeuxColonnes montree;
    montree.Liste.setParent(&parent);
    ListeDeuxColonnes cachee;
    cachee.Liste.setParent(&parent);
    cachee.Liste.hide();
    const TypeInfoRetaillage info = InfoRetaillage(0x0504);
    for (ListeDeuxColonnes* l : {&montree, &cachee}) {
        QRect r(10, 10, 600, 300);
        AppliquerCompositionListe(l->Liste, {}, info, r);
    }
    parent.show();
    EXPECT_TRUE(montree.Liste.isVisible()) << "the list shows with its parent";
    EXPECT_FALSE(cachee.Liste.isVisible()) << "a list hidden on purpose stays hidden";
    // Laid out again once shown, it stays shown.
    QRect r(10, 10, 600, 300);
    AppliquerCompositionListe(montree.Liste, {}, info, r);
    EXPECT_TRUE(montree.Liste.isVisible());
}

} // namespace
} // namespace orv

// The skinned list view: rows, selection and header in the shades of the skin data's colour set
// (followed at the next paint), the rows' pictures and the skinned scroll bars.

#include "controls/boutons/SXbsSkinListView.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/skin/EnregistrementSkin.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace orv {

namespace {

// Fixture with a loaded skin and a list of three rows and two columns. The skin data is not
// attached in SetUp: each test does it, which lets one of them check the view without it.
class ListeSkinnee : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Skin.ChargerSkin(QStringLiteral("OVSkin2011.skn")));
        // Sets a known starting set, so the expected shades do not depend on the loaded skin.
        Skin.SetSkinJeuxCouleurs(JeuxCouleursReference());
        ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), Azur));
        Vue.setColumnCount(2);
        Vue.setHeaderLabels({QStringLiteral("Nom"), QStringLiteral("Taille")});
        for (const char* nom : {"a", "b", "c"})
            Items.append(new QTreeWidgetItem(&Vue, {QString::fromLatin1(nom), QStringLiteral("1")})); // owned by the view
        Vue.header()->resizeSection(0, 120);
        Vue.resize(260, 140);
    }
    // Shows the view and waits for its window before grabbing, so layout and scroll bars are
    // settled. The fixed RGB32 format lets pixels be compared directly with opaque colours.
    QImage Capture()
    {
        Vue.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Vue));
        return Vue.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // A point of the row, in the list view, right of the texts of both columns.
    QPoint DansLaLigne(int ARang) const
    {
        // The rectangle spans all columns but is in viewport coordinates; the capture covers the
        // whole list view, header included, hence the mapping.
        const QRect r = Vue.visualItemRect(Items[ARang]);
        return Vue.viewport()->mapTo(&Vue, QPoint(r.right() - 4, r.center().y()));
    }
    QPoint DansLEntete() const
    {
        const QHeaderView* h = Vue.header();
        // Eight pixels before the end of the second section: right of its short left-aligned title
        // and clear of the dark line at its edge.
        return h->mapTo(&Vue, QPoint(h->sectionViewportPosition(1) + h->sectionSize(1) - 8, h->height() / 2));
    }
    static QRgb Rgb(int32_t ACouleur) { return QColorDeCouleur(ACouleur).rgb(); }

    // Declared before the view, so it is destroyed after the view that is attached to it.
    TSXbsSkinData Skin;
    TJeuxCouleurs Azur;
    TSXbsSkinListView Vue;
    // Plain pointers for access by row number.
    QList<QTreeWidgetItem*> Items;
};

// Row 0 gives the background shade, row 1 the selection shade. The second turn changes the set on
// a view already shown and expects the next capture to follow, with no call on the view itself.
TEST_F(ListeSkinnee, CouleursDuJeuSuiviesAuDessinSuivant)
{
    Items[1]->setSelected(true);
    Vue.SetSXSkinData(&Skin);
    // The cast gives both elements the same pointer type, without which the braced list would not
    // compile.
    for (const TJeuxCouleurs* jeu : {&JeuxCouleursReference(), static_cast<const TJeuxCouleurs*>(&Azur)}) {
        SCOPED_TRACE(jeu->Nom.toStdString());
        Skin.SetSkinJeuxCouleurs(*jeu);
        const QImage image = Capture();
        EXPECT_EQ(image.pixel(DansLaLigne(0)), Rgb(jeu->CouleurLight));
        EXPECT_EQ(image.pixel(DansLaLigne(1)), Rgb(jeu->CouleurMoyen1));
        EXPECT_EQ(image.pixel(DansLEntete()), Rgb(jeu->CouleurClaire));
        EXPECT_EQ(Vue.palette().color(QPalette::HighlightedText).rgb(),
                  Rgb(CouleurTexteSurFond(jeu->CouleurMoyen1)));
    }
}

TEST_F(ListeSkinnee, SansSkinLeJeuGris)
{
    // The size asked for in SetUp must win over the height of 17 given at creation.
    EXPECT_EQ(Vue.height(), 140);
    const QImage image = Capture();
    EXPECT_EQ(image.pixel(DansLaLigne(0)), Rgb(JeuxCouleursGris().CouleurLight));
    EXPECT_EQ(image.pixel(DansLEntete()), Rgb(JeuxCouleursGris().CouleurClaire));
}

TEST_F(ListeSkinnee, PoliceDuSkin)
{
    const QFont avant = Vue.font();
    TEnregistrementSkin enregistrement;
    enregistrement.FontName = QStringLiteral("Arial");
    enregistrement.FontHeight = 13;
    enregistrement.FontBold = true;
    Skin.DefinirEnregistrement(QStringLiteral("listview"), enregistrement);
    // Without the skin's fonts, the list view keeps its own.
    TSXbsSkinListView sansPolice;
    // Set before the skin data is attached, because the font is taken at that moment: the checks
    // on Vue below pass without any paint.
    sansPolice.SXSkinInformations().SetUseSkinFont(false);
    sansPolice.SetSXSkinData(&Skin);
    EXPECT_EQ(sansPolice.font(), avant);
    Vue.SetSXSkinData(&Skin);
    EXPECT_EQ(Vue.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(Vue.font().pixelSize(), 13);
    EXPECT_TRUE(Vue.font().bold());
}

TEST_F(ListeSkinnee, BarresDeDefilementSkinnees)
{
    auto* verticale = dynamic_cast<TSXbsSkinScrollBar*>(Vue.verticalScrollBar());
    auto* horizontale = dynamic_cast<TSXbsSkinScrollBar*>(Vue.horizontalScrollBar());
    ASSERT_NE(verticale, nullptr);
    ASSERT_NE(horizontale, nullptr);
    EXPECT_EQ(verticale->orientation(), Qt::Vertical);
    // With the three rows of the fixture this makes 33, far more than a height of 140 can show, so
    // the vertical bar must appear.
    for (int i = 0; i < 30; ++i)
        new QTreeWidgetItem(&Vue, {QStringLiteral("ligne")}); // owned by the view
    Vue.SetSXSkinData(&Skin);
    Capture();
    ASSERT_TRUE(verticale->isVisible());
    // The test attaches the skin data to the list view only; the bar must have reached the same
    // object by itself.
    EXPECT_EQ(verticale->SXSkinInformations().GetSXSkinData(), &Skin);
}

// A 12 × 12 picture: magenta around a pure red square of 4.
QImage ImageEssai(QRgb ACentre)
{
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 255));
    // Fills pixels 4 to 7 both ways, so (5, 5) lies in the centre colour and (0, 0) in the
    // magenta. The temporary painter ends with the statement, before the image is returned.
    QPainter(&image).fillRect(4, 4, 4, 4, QColor::fromRgb(ACentre));
    return image;
}

// Whether the row holds a pixel of that colour.
bool LigneContient(const QImage& AImage, const QRect& ALigne, QRgb ACouleur)
{
    // QRect's bottom and right are the last row and column inside it, hence the inclusive bounds.
    for (int y = ALigne.top(); y <= ALigne.bottom(); ++y)
        for (int x = ALigne.left(); x <= ALigne.right(); ++x)
            if (AImage.pixel(x, y) == ACouleur)
                return true;
    return false;
}

// Covers the pictures first through Image, then as drawn in the rows. The indices handed out are
// 0, 1 and 2, so 3 is the first one out of range.
TEST_F(ListeSkinnee, ImagesDesLignes)
{
    const int rouge = Vue.AjouterImage(ImageEssai(qRgb(255, 0, 0)));
    const int dossier = Vue.AjouterImageSkinnee(QStringLiteral("DossierEssai"));
    const int absente = Vue.AjouterImageSkinnee(QStringLiteral("Absente"));
    EXPECT_EQ(Vue.NombreImages(), 3);
    // Magenta is transparent; a picture out of range or missing from the skin data is none.
    EXPECT_EQ(qAlpha(Vue.Image(rouge).pixel(0, 0)), 0);
    EXPECT_EQ(Vue.Image(rouge).pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_TRUE(Vue.Image(3).isNull());
    EXPECT_TRUE(Vue.Image(-1).isNull());
    EXPECT_TRUE(Vue.Image(absente).isNull());
    EXPECT_EQ(TSXbsSkinListView::ImageIndex(*Items[0]), -1);

    // A skinned picture drawn in the reference colours follows the colour set.
    const QRgb fonce = Rgb(JeuxCouleursReference().CouleurFoncee);
    // Added to the skin data after its name was registered in the view, which works because the
    // name is resolved only when the picture is asked for.
    Skin.AddImageASkinnee(ImageEssai(fonce), QStringLiteral("DossierEssai"), true);
    Vue.SetSXSkinData(&Skin);
    EXPECT_EQ(Vue.Image(dossier).pixel(5, 5), fonce);
    Skin.SetSkinJeuxCouleurs(Azur);
    // The same index now answers a recoloured picture, without anything being changed in the view.
    EXPECT_NE(Vue.Image(dossier).pixel(5, 5), fonce);

    TSXbsSkinListView::SetImageIndex(*Items[0], rouge);
    // Row 2 has a valid index whose picture does not exist, while row 1 has no index at all;
    // neither may show a picture.
    TSXbsSkinListView::SetImageIndex(*Items[2], absente);
    EXPECT_EQ(TSXbsSkinListView::ImageIndex(*Items[0]), rouge);
    const QImage image = Capture();
    // Gives the row's rectangle in the coordinates of the capture.
    auto ligne = [&](int ARang) {
        const QRect r = Vue.visualItemRect(Items[ARang]);
        return QRect(Vue.viewport()->mapTo(&Vue, r.topLeft()), r.size());
    };
    EXPECT_TRUE(LigneContient(image, ligne(0), qRgb(255, 0, 0)));
    // Magenta here would mean that the picture's background was drawn instead of being
    // transparent.
    EXPECT_FALSE(LigneContient(image, ligne(0), qRgb(255, 0, 255)));
    EXPECT_FALSE(LigneContient(image, ligne(1), qRgb(255, 0, 0)));
    EXPECT_FALSE(LigneContient(image, ligne(2), qRgb(255, 0, 255)));
    Vue.ViderImages();
    EXPECT_EQ(Vue.NombreImages(), 0);
}

} // namespace

} // namespace orv

// The cell primitives of the list columns: the read-only grey (the skin's or the plain one)
// except on a selected cell, a missing picture, the lines of a multi-line text.

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXInfoColonneSkinnee.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/CanevasEssai.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace orv {

namespace {

// The member order matters. Image is built before the painter that draws on it and is destroyed
// after it, and Skin outlives Liste, which is given a pointer to it.
struct Cellules : ::testing::Test
{
    Cellules() : Peintre(&Image), Canevas(Peintre)
    {
        Skin.SetSkinJeuxCouleurs(JeuxCouleursReference());
        Liste.SXSkinInformations().SetSXSkinData(&Skin);
    }
    // The cell is 80 wide and 48 high with its corner at (10, 20). The offset from the origin
    // makes a drawing that ignores the cell's position fail the checks.
    TypeInfosCelluleListe Cellule(TListOzMDrawState AEtat = 0) const { return {1, 2, QRect(10, 20, 80, 48), AEtat}; }
    TSXbsSkinData Skin;
    TSXSkinListe Liste;
    QImage Image{200, 200, QImage::Format_RGB32};
    QPainter Peintre;
    test::TCanevasEnregistre Canevas;
};

} // namespace

TEST_F(Cellules, GrisDesCellulesEnLectureSeule)
{
    TSXInfoColonneSkinnee skinnee(QStringLiteral("Nom"), 80);
    TSXInfoColonneClientGraphique simple(QStringLiteral("Nom"), 80);
    // A column reaches its list, and through it the skin, by this pointer; the end of the test
    // changes it to get other greys.
    skinnee.OzmStringList = Liste.Liste();
    simple.OzmStringList = Liste.Liste();
    struct Cas
    {
        const char* Nom;
        const TSXInfoColonneClientGraphique* Colonne;
        bool LectureSeule;
        TListOzMDrawState Etat;
        int32_t Fond;
    };
    // This colour is put in the brush before each drawing. Finding it in the first fill shows that
    // the column left the brush alone, as expected for selected and editable cells; a read-only
    // cell must replace it.
    const int32_t selection = 0x00FF0000;
    const std::vector<Cas> cas = {
        {"skinned, read-only", &skinnee, true, 0, 0x00C2F2F1},
        {"plain, read-only", &simple, true, 0, 0x00808080},
        {"read-only but selected", &skinnee, true, EtatCelluleSelectionnee, selection},
        {"editable", &skinnee, false, 0, selection},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The canvas accumulates its records, so they are cleared for front() to be the first fill
        // of this case.
        Canevas.Remplissages.clear();
        Canevas.CouleurPinceau = selection;
        TypeInfosCelluleListe cellule = Cellule(c.Etat);
        c.Colonne->AfficherChaine(Canevas, cellule, c.LectureSeule, QStringLiteral("Dupont"), 0);
        // An assertion rather than an expectation, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(Canevas.Remplissages.empty());
        EXPECT_EQ(Canevas.Remplissages.front().Couleur, c.Fond);
    }
    // Outside a skinned list the skinned column's grey is white.
    TOzMStringList seule;
    skinnee.OzmStringList = &seule;
    EXPECT_EQ(skinnee.CouleurCelluleNonEditable(), 0x00FFFFFF);
    // Without skin data, the plain grey.
    Liste.SXSkinInformations().ResetSkinData(false);
    // The column is attached to the skinned list again, so that the plain grey can come only from
    // the missing skin data and not from the separate list used just before.
    skinnee.OzmStringList = Liste.Liste();
    EXPECT_EQ(skinnee.CouleurCelluleNonEditable(), 0x00808080);
}

TEST_F(Cellules, ImageAbsenteRemplitSeulement)
{
    TSXInfoColonneClientGraphique colonne(QStringLiteral("Photo"), 80);
    TypeInfosCelluleListe cellule = Cellule();
    // A null QImage stands for the missing picture: the cell background is still filled, but no
    // image is drawn.
    colonne.AfficherImage(Canevas, cellule, false, QImage());
    EXPECT_EQ(Canevas.Remplissages.size(), 1u);
    EXPECT_TRUE(Canevas.Images.empty());
    // The pixels are left uninitialised because only the size counts here. A 16 by 10 picture
    // centred in the cell lands at x = 10 + 32 = 42 and y = 20 + 19 = 39.
    QImage image(16, 10, QImage::Format_ARGB32);
    colonne.AfficherImage(Canevas, cellule, false, image);
    ASSERT_EQ(Canevas.Images.size(), 1u);
    EXPECT_EQ(Canevas.Images[0].X, 10 + (80 - 16) / 2);
    EXPECT_EQ(Canevas.Images[0].Y, 20 + (48 - 10) / 2);
}

TEST_F(Cellules, LaDeuxiemeLigneUneHauteurDeLigneEnDessous)
{
    TSXInfoColonneClientGraphique colonne(QStringLiteral("Memo"), 80);
    colonne.OzmStringList = Liste.Liste();
    TypeInfosCelluleListe cellule = Cellule();
    colonne.AfficherChaineMultiLigne(Canevas, cellule, false, QStringLiteral("premier\nsecond"), 0);
    // Stops the test here if the text was not split in two, since both entries are indexed below.
    ASSERT_EQ(Canevas.Textes.size(), 2u);
    EXPECT_EQ(Canevas.Textes[0].Texte, QStringLiteral("premier"));
    EXPECT_EQ(Canevas.Textes[1].Texte, QStringLiteral("second"));
    EXPECT_EQ(Canevas.Textes[1].Rect.top() - Canevas.Textes[0].Rect.top(), Liste.Liste()->DefaultRowHeight());
    EXPECT_EQ(Canevas.Remplissages.back().Rect.bottom(), cellule.Rect.bottom()) << "the bottom stays";

    const QFontMetrics m(Canevas.Police);
    // The limit is the measured width of the first two words, so they fit exactly and the third
    // has to wrap. Measuring with the same metrics keeps the result independent of the installed
    // font.
    const QStringList lignes = TSXInfoColonneClientGraphique::DecomposerTexteAvecRetourChariot(
        QStringLiteral("un deux trois"), m.horizontalAdvance(QStringLiteral("un deux")), m);
    EXPECT_EQ(lignes, (QStringList{QStringLiteral("un deux"), QStringLiteral("trois")}));
}

} // namespace orv

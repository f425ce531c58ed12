// The shared cell painters on a recording canvas: the creation row's name, the room access cell
// (dot, gap, small font put back), the civility rows.

#include "screens/listes/edition/PeintureCellulesListes.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/testing/CanevasEssai.h"
#include "runtime/traduction/Dictionnaire.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace orv {
namespace {

class PeintureCellulesListes : public testing::Test
{
protected:
    // Declaration order matters for these three: the painter is built on the image and the canvas
    // on the painter, and destruction in reverse ends the painter before its image goes.
    QImage Image{200, 40, QImage::Format_ARGB32};
    QPainter Peintre{&Image};
    test::TCanevasEnregistre Canevas{Peintre};
    // The origin is not (0, 0), so a painter that ignored the cell's position would give different
    // coordinates.
    const QRect Cellule{10, 5, 150, 20};
};

TEST_F(PeintureCellulesListes, LeNomSaisiSurLaLigneDeCreationSeulement)
{
    DessinerCelluleCreationNom(Canevas, Cellule, false, QStringLiteral("Durand"));
    // Off the creation row neither the text nor the white background may appear, even though a
    // name is passed.
    EXPECT_TRUE(Canevas.Textes.empty());
    EXPECT_TRUE(Canevas.Remplissages.empty());
    DessinerCelluleCreationNom(Canevas, Cellule, true, QStringLiteral("Durand"));
    ASSERT_EQ(Canevas.Remplissages.size(), 1u);
    EXPECT_EQ(Canevas.Remplissages[0].Couleur, 0x00FFFFFF);
    ASSERT_EQ(Canevas.Textes.size(), 1u);
    EXPECT_EQ(Canevas.Textes[0].Texte, QStringLiteral("Durand"));
    // 10 + 2 = 12: the recorded rectangle is the one already moved in by the margin.
    EXPECT_EQ(Canevas.Textes[0].Rect.left(), Cellule.left() + 2);
}

TEST_F(PeintureCellulesListes, LaCelluleDAccesDUneSalle)
{
    // The size and the colour both differ from the 8 points and the black the painter may set, so
    // a missing restore shows in the checks below.
    Canevas.Police.setPointSize(11);
    Canevas.CouleurPolice = 0x000000FF;
    TypeCelluleAccesSalle c;
    c.Protegee = true;
    c.ProtegeePourConnecte = true;
    c.Proprietaire = QStringLiteral("Dupond");
    DessinerCelluleAccesSalle(Canevas, Cellule, c);
    ASSERT_EQ(Canevas.Textes.size(), 1u);
    EXPECT_EQ(Canevas.Textes[0].Texte, QStringLiteral("Dupond"));
    EXPECT_EQ(Canevas.Textes[0].Police.pointSize(), 8);
    EXPECT_EQ(Canevas.Police.pointSize(), 11) << "the font is put back";
    EXPECT_EQ(Canevas.CouleurPolice, 0x000000FF);
    EXPECT_TRUE(Canevas.Remplissages.empty()) << "outside the search list nothing is filled";
    // Kept as a reference rather than a fixed number, since this edge includes the width of the
    // dot image.
    const int ailleurs = Canevas.Textes[0].Rect.left();

    // In the search list: black text on the non-editable colour, the text nearer the dot.
    Canevas.Textes.clear();
    c.ListeRecherche = true;
    c.CouleurNonEditable = 0x00C0C0C0;
    // The canvas text colour is still 0x000000FF before this call, so the recorded 0 can only come
    // from the painter's own switch to black.
    DessinerCelluleAccesSalle(Canevas, Cellule, c);
    ASSERT_EQ(Canevas.Remplissages.size(), 1u);
    EXPECT_EQ(Canevas.Remplissages[0].Couleur, 0x00C0C0C0);
    ASSERT_EQ(Canevas.Textes.size(), 1u);
    EXPECT_EQ(Canevas.Textes[0].Couleur, 0);
    // Outside the search list the text starts at 10 + dot width + 3 + 2, in it at 10 + dot width:
    // the gap and the margin both vanish.
    EXPECT_EQ(Canevas.Textes[0].Rect.left(), ailleurs - 3 - 2);
    // In consultation the search list's cell is not filled.
    Canevas.Remplissages.clear();
    c.EnConsultation = true;
    DessinerCelluleAccesSalle(Canevas, Cellule, c);
    EXPECT_TRUE(Canevas.Remplissages.empty());
}

TEST_F(PeintureCellulesListes, LaPremiereLigneDesCivilitesNeDonneAucune)
{
    test::TBaseEssaiRelations f;
    DessinerLigneCivilite(*f.Base, Canevas, Cellule, 0);
    ASSERT_EQ(Canevas.Textes.size(), 1u);
    EXPECT_EQ(Canevas.Textes[0].Texte, Txt_(u"SupConstAucune1"));
    // Row 0 is the "none" choice rather than a civility, and its text starts at 10 + 8 = 18.
    EXPECT_EQ(Canevas.Textes[0].Rect.left(), Cellule.left() + 8);
}

} // namespace
} // namespace orv

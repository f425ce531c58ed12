// The swatch and text of a course type, checked against the font metrics on a canvas that notes
// what it draws: the swatch's place in each mode, the text's room and alignment, no swatch for
// an empty name, the default type's colour, the brush put back.

#include "presentation/typologies/DessinTypologieCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/socle/Couleurs.h"
#include "controls/testing/CanevasEssai.h"
#include "data/sql/Couleur.h"
#include "domain/matieres/TypologieCours.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Draws cells through DessinerNomEtCouleur and DessinerCelluleTypologieCours on a recording
// canvas, then reads back the fills and texts it noted. The fixture supplies an empty base, one
// translation and a known brush colour. The checks find fills by position: the cell first, then
// the swatch's outline, then its inside. So the record is emptied before each further drawing
// within a test.
constexpr int32_t Rouge = 0x000000FF;
constexpr int32_t Fond = 0x00ABCDEF;

class DessinTypologieCoursEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default type's name is expected as "Aucun" further down, so this entry must load; a
        // fatal failure here keeps the test body from running.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstAucun1"), QStringLiteral("Aucun")}}));
        Canevas.CouleurPinceau = Fond;
    }
    uint32_t Type(const QString& ANom, TColor ACouleur)
    {
        // InitialiserArticle fills the whole article first; the name and colour set after it would
        // otherwise be overwritten.
        TypeTypologieCours t;
        F.Base->XiTypologieCours()->InitialiserArticle(t);
        t.Nom = ANom;
        t.Couleur = ACouleur;
        return F.Base->XiTypologieCours()->CreerCS(t);
    }
    // Measured with the canvas's own metrics, so the expected places follow whatever font the
    // machine supplies.
    int Largeur(const QString& ATexte) { return Canevas.Metriques().horizontalAdvance(ATexte); }
    // The two fills of the swatch after the cell's: outline in the contrast colour, inside in ACouleur.
    void AttendrePastille(const QRect& APastille, int32_t ACouleur, const char* ACas)
    {
        // Guards the indexing below. A fatal assertion in a helper leaves only the helper, so the
        // calling test goes on to its next case.
        ASSERT_EQ(Canevas.Remplissages.size(), 3u) << ACas;
        EXPECT_EQ(Canevas.Remplissages[1].Rect, APastille) << ACas;
        EXPECT_EQ(Canevas.Remplissages[1].Couleur, CouleurTexteSurFond(ACouleur)) << ACas;
        EXPECT_EQ(Canevas.Remplissages[2].Rect, APastille.adjusted(1, 1, -1, -1)) << ACas;
        EXPECT_EQ(Canevas.Remplissages[2].Couleur, ACouleur) << ACas;
        EXPECT_EQ(Canevas.CouleurPinceau, Fond) << ACas << ": the brush is put back";
    }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide F;
    // The order of these members matters: the painter needs the image and the canvas needs the
    // painter, and destruction in reverse ends the painter before its image goes.
    QImage Image{200, 40, QImage::Format_ARGB32};
    QPainter Peintre{&Image};
    test::TCanevasEnregistre Canevas{Peintre};
};

TEST_F(DessinTypologieCoursEssai, LaPastilleSelonLeMode)
{
    const QRect cellule(0, 0, 120, 19);
    const QString nom = QStringLiteral("TP");
    const int t = Largeur(nom);
    // Of the 120 wide cell, 13 are kept for the swatch; the remaining 107 halve to 53 in integers.
    // For a text 16 wide the swatch starts at 2 + 53 - 8 = 47.
    const int centree = 2 + (120 - 13) / 2 - t / 2;
    struct Cas
    {
        const char* Nom;
        uint32_t Format;
        uint8_t Mode;
        QRect Pastille;
    };
    const Cas cas[] = {
        {"square left of the text", DT_LEFT, 0, QRect(3, 3, 8, 13)},
        {"square over a centred text", DT_CENTER, 0, QRect(centree, 3, 8, 13)},
        {"bar left of the text", DT_LEFT, 1, QRect(3, 2, 7, 16)},
        {"bar centred", DT_LEFT, 2, QRect(centree, 1, 7, 17)},
    };
    for (const Cas& c : cas) {
        Canevas.Effacer();
        DessinerNomEtCouleur(Canevas, cellule, {nom, Rouge}, c.Format, c.Mode);
        EXPECT_EQ(Canevas.Remplissages.front().Rect, cellule) << c.Nom;
        EXPECT_EQ(Canevas.Remplissages.front().Couleur, Fond) << c.Nom;
        ASSERT_EQ(Canevas.Textes.size(), 1u) << c.Nom;
        EXPECT_EQ(Canevas.Textes[0].Rect, QRect(13, 2, 107, 17)) << c.Nom << ": 2 lower in a cell over 15 high";
        EXPECT_EQ(Canevas.Textes[0].Flags, c.Format) << c.Nom;
        AttendrePastille(c.Pastille, Rouge, c.Nom);
    }

    // A tall cell: the square stays at most 13 high.
    Canevas.Effacer();
    DessinerNomEtCouleur(Canevas, QRect(0, 0, 120, 30), {nom, Rouge}, DT_LEFT, 0);
    // Only the text's room grows with the cell: 30 - 2 = 28 high, while the swatch keeps the size
    // it has in a cell 19 high.
    EXPECT_EQ(Canevas.Textes[0].Rect, QRect(13, 2, 107, 28));
    AttendrePastille(QRect(3, 3, 8, 13), Rouge, "tall cell");
}

TEST_F(DessinTypologieCoursEssai, UnTexteTropLargeSAligneAGaucheDansSaPlace)
{
    const QString nom = QStringLiteral("Travaux pratiques de chimie");
    const QRect cellule(10, 5, 40, 19);
    // The case means nothing if the font makes the name fit, so the test stops here then.
    ASSERT_GT(Largeur(nom), 40);
    DessinerNomEtCouleur(Canevas, cellule, {nom, Rouge}, DT_CENTER | DT_VCENTER, 0);
    ASSERT_EQ(Canevas.Textes.size(), 1u);
    // The cell ends at 10 + 40 = 50 and the text at 23 + 25 = 48. A text that fits has its room
    // run to the cell's full right instead, as 13 + 107 = 120 shows above.
    EXPECT_EQ(Canevas.Textes[0].Rect, QRect(23, 7, 25, 17)) << "up to the cell's right less 2";
    // DT_CENTER is dropped and the vertical flag kept; left alignment has no bit of its own.
    EXPECT_EQ(Canevas.Textes[0].Flags, uint32_t(DT_VCENTER));
    AttendrePastille(QRect(13, 8, 8, 13), Rouge, "left-aligned: the square left of the text");

    // In a narrow cell the square stops at the cell's right less 2.
    Canevas.Effacer();
    // The swatch starts at 3 and must end at 12 - 2 = 10, which leaves 7 of its usual 8.
    DessinerNomEtCouleur(Canevas, QRect(0, 0, 12, 19), {nom, Rouge}, DT_LEFT, 0);
    AttendrePastille(QRect(3, 3, 7, 13), Rouge, "narrow cell");
}

TEST_F(DessinTypologieCoursEssai, LaCelluleDUnTypeSelonSonNumero)
{
    const uint32_t tp = Type(QStringLiteral("TP"), Rouge);
    const uint32_t aucun = F.Base->XiTypologieCours()->FNumeroTypologieAucun;
    // Converted to RGB because it is compared with the colours of the recorded fills.
    const int32_t parDefaut = ColorToRGB(TXiTypologieCours::CouleurParDefautTypologie());
    const QRect cellule(0, 0, 120, 19);
    struct Cas
    {
        const char* Nom;
        uint32_t Type;
        bool VideSiAucun;
        QString Texte;
        int32_t Couleur; // 0: no swatch
    };
    const Cas cas[] = {
        {"a known type", tp, true, QStringLiteral("TP"), Rouge},
        {"the default type by its name", aucun, false, QStringLiteral("Aucun"), parDefaut},
        {"the default type left empty", aucun, true, QString(), 0},
        {"an unknown number", 999999, false, QString(), 0},
        {"no type", 0, false, QString(), 0},
    };
    for (const Cas& c : cas) {
        Canevas.Effacer();
        DessinerCelluleTypologieCours(*F.Base, Canevas, cellule, c.Type, DT_LEFT, 0, c.VideSiAucun);
        // A text is recorded even when the name is empty, so the count is one in all five cases.
        ASSERT_EQ(Canevas.Textes.size(), 1u) << c.Nom;
        EXPECT_EQ(Canevas.Textes[0].Texte, c.Texte) << c.Nom;
        // Zero serves as the "no swatch" mark, so a case that expects a swatch can't use black.
        if (c.Couleur == 0) {
            EXPECT_EQ(Canevas.Remplissages.size(), 1u) << c.Nom << ": no swatch for an empty name";
        } else {
            AttendrePastille(QRect(3, 3, 8, 13), c.Couleur, c.Nom);
        }
    }
}

} // namespace
} // namespace orv

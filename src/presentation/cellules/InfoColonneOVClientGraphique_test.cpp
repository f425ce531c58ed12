/*
 * Drives the shared column routines on a canvas that records fills, pictures and texts, then
 * compares those records with rectangles worked out from the cell. The fixture supplies the grid,
 * the column and the canvas, and each case clears the records, builds a cell for a column, row and
 * state, and calls one routine. The cell is passed by reference, so several tests also check the
 * rectangle it holds afterwards. The family titles need a header and a selection control as well,
 * and read the current family from a test base. The course cells are checked for band, indent, box
 * and text colour against the line's place in its parent/child block.
 */
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/testing/ListeSkinneeEssai.h"

#include "business/calendriers/Calendriers.h"
#include "presentation/cellules/ParametresListes.h"
#include "business/testing/BaseEssaiRelations.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/matieres/Famille.h"
#include "controls/socle/CacheImages.h"
#include "controls/testing/CanevasEssai.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace orv {
namespace {

// Adds nothing to the base fixture; it gives the suite its name and is the parent of
// TitreFamilleEssai, which therefore works on the same grid, column and canvas.
class CellulesListeEssai : public test::TListeSkinneeEssai
{
};

// The column is 150 wide and the rows 24 high, which is where the constants in the expected
// positions come from.
TEST_F(CellulesListeEssai, TromboneALaGaucheDuTitreSurLesDeuxPremieresLignes)
{
    const QString titre = QStringLiteral("Documents");
    const QImage& trombone = DonnerImageDepuisCache(QStringLiteral("Trombone"));
    ASSERT_FALSE(trombone.isNull());
    for (int row : {0, 1}) {
        FCanevas.Effacer();
        TypeInfosCelluleListe c = Cellule(1, row);
        FColonne.DessinerTitreAvecTrombone(FCanevas, c, titre);
        ASSERT_EQ(FCanevas.Images.size(), 1u);
        const int largeurTexte = FCanevas.Metriques().horizontalAdvance(titre);
        // The clip is placed from the measured text, not from the cell's edge. With a text 60 wide
        // and a clip 16 wide, the text would start at (150 - 60) / 2 = 45 and the clip at 45 - 16
        // - 5 = 24 from the cell's left.
        EXPECT_EQ(FCanevas.Images[0].X, c.Rect.left() + (150 - largeurTexte) / 2 - trombone.width() - 5);
        EXPECT_EQ(FCanevas.Images[0].Y, c.Rect.top() + (24 - trombone.height()) / 2);
        EXPECT_EQ(FCanevas.Images[0].Cle, Cle("Trombone"));
        ASSERT_EQ(FCanevas.Textes.size(), 1u);
        EXPECT_EQ(FCanevas.Textes[0].Texte, titre);
        EXPECT_EQ(FCanevas.Textes[0].Flags & DT_CENTER, DT_CENTER);
    }
    // From row 2 on the routine must leave the canvas untouched: even a fill here would paint over
    // an ordinary line of the list.
    FCanevas.Effacer();
    TypeInfosCelluleListe c = Cellule(1, 2);
    FColonne.DessinerTitreAvecTrombone(FCanevas, c, titre);
    EXPECT_TRUE(FCanevas.Images.empty());
    EXPECT_TRUE(FCanevas.Textes.empty());
    EXPECT_TRUE(FCanevas.Remplissages.empty());
}

// The sex sign is checked for the grey of read-only cells and for centring in a column 64 wide,
// then the publishable mark for being drawn only on demand.
TEST_F(CellulesListeEssai, ImagesCentreesEtCouleurNonEditable)
{
    // A list without skin data greys read-only cells in $808080.
    const struct
    {
        TListOzMDrawState Etat;
        bool NonEditable;
        bool Feminin;
        int32_t Pinceau;
        const char* Image;
    } cas[] = {
        {0, true, true, 0x00808080, "SexeVenus"},
        {EtatCelluleSelectionnee, true, false, 0x00FFFFFF, "SexeMars"}, // a selected cell keeps its colours
        {0, false, false, 0x00FFFFFF, "SexeMars"},
    };
    for (const auto& k : cas) {
        FCanevas.Effacer();
        // The white expected in the last two cases is this brush: the routine fills with whatever
        // brush it finds unless it has put the non-editable grey in its place.
        FCanevas.CouleurPinceau = 0x00FFFFFF;
        TypeInfosCelluleListe c = Cellule(0, 3, k.Etat);
        FColonne.DessinerCelluleSexe(FCanevas, c, k.NonEditable, k.Feminin);
        ASSERT_EQ(FCanevas.Remplissages.size(), 1u);
        EXPECT_EQ(FCanevas.Remplissages[0].Couleur, k.Pinceau);
        ASSERT_EQ(FCanevas.Images.size(), 1u);
        const QImage& image = DonnerImageDepuisCache(QString::fromLatin1(k.Image));
        ASSERT_FALSE(image.isNull());
        // Copies of a QImage share their cache key, so equal keys show that the picture drawn is
        // the one held by the cache, not merely one of the same size.
        EXPECT_EQ(FCanevas.Images[0].Cle, image.cacheKey());
        EXPECT_EQ(FCanevas.Images[0].X, c.Rect.left() + (64 - image.width()) / 2);
        EXPECT_EQ(FCanevas.Images[0].Y, c.Rect.top() + (24 - image.height()) / 2);
    }

    // The cell is filled in both cases, so a mark drawn earlier does not remain once the item is
    // no longer publishable.
    for (bool publiable : {true, false}) {
        FCanevas.Effacer();
        TypeInfosCelluleListe c = Cellule(1, 4);
        FColonne.DessinerCellulePubliable(FCanevas, c, publiable);
        EXPECT_EQ(FCanevas.Remplissages.size(), 1u);
        ASSERT_EQ(FCanevas.Images.size(), publiable ? 1u : 0u);
        if (publiable) {
            EXPECT_EQ(FCanevas.Images[0].Cle, Cle("Publiable"));
        }
    }
}

// The value is divided by 100 and written without trailing zeros: 150 gives "1,5", 100 gives "1"
// and 1234 gives "12,34".
TEST_F(CellulesListeEssai, CoefficientEnCentiemes)
{
    // The first case asks for left alignment and expects right: for 0 the dash ignores the
    // caller's flags, while the other values keep theirs.
    const struct
    {
        uint32_t Valeur;
        uint32_t Flags;
        const char* Texte;
        uint32_t FlagsDessin;
    } cas[] = {
        {0, DT_LEFT, "-", DT_RIGHT},
        {150, DT_LEFT, "1,5", DT_LEFT},
        {100, DT_RIGHT, "1", DT_RIGHT},
        {1234, DT_CENTER, "12,34", DT_CENTER},
    };
    for (const auto& k : cas) {
        FCanevas.Effacer();
        TypeInfosCelluleListe c = Cellule(2, 5);
        FColonne.DessinerCelluleCoefficient(FCanevas, c, k.Valeur, k.Flags);
        ASSERT_EQ(FCanevas.Textes.size(), 1u);
        EXPECT_EQ(FCanevas.Textes[0].Texte, QString::fromUtf8(k.Texte));
        EXPECT_EQ(FCanevas.Textes[0].Flags, k.FlagsDessin | DT_SINGLELINE); // one line: no word break asked
        EXPECT_EQ(FCanevas.Textes[0].Rect, c.Rect.adjusted(3, 2, -3, 0));
    }
}

// Adds what a family title needs besides the cell: the header widget, whose position shifts the
// control, and the selection control to be moved.
class TitreFamilleEssai : public CellulesListeEssai
{
protected:
    TitreFamilleEssai()
    {
        // The header starts at y = 40 so that a control placed in grid coordinates alone, without
        // the header's offset, would miss the expected position.
        FEntete.setGeometry(0, 40, 400, 48);
        FSelection.setGeometry(0, 0, 80, 20);
        // Shown from the start, so that the hidden state expected for a narrow column can come
        // only from the routine.
        FSelection.show();
    }
    QWidget FEntete;
    QWidget FSelection;
};

// The base has no current family here, so the title falls back on the default dictionary text.
TEST_F(TitreFamilleEssai, LeTitreCouvreLesLignesFixesEtLeControleSePlaceDessus)
{
    test::TBaseEssaiVide base;
    TypeInfosCelluleListe c = Cellule(1, 0);
    FColonne.DessinerTitreFamille(*base.Base, FCanevas, c, FEntete, FSelection, TypeGenreFamilles::GF_Professeurs);
    // Column 1, rows 0 to 1: the title takes both fixed rows, and the cell's rectangle must have
    // been enlarged to match.
    const QRect titre = FGrille->BoxRect(1, 0, 1, 1);
    EXPECT_EQ(c.Rect, titre);
    // One pixel in from the title's left edge and 15 below its top, moved down by the header's 40:
    // a title at top 0 puts the control at y = 55.
    EXPECT_EQ(FSelection.pos(), QPoint(titre.left() + 1, 40 + titre.top() + 15));
    EXPECT_FALSE(FSelection.isHidden());
    ASSERT_EQ(FCanevas.Textes.size(), 1u);
    EXPECT_EQ(FCanevas.Textes[0].Texte, Txt_(u"SupConstFamille1"));
    // The text begins after the control, at 1 + 80 + 3 = 84 pixels from the title's left edge, so
    // the two do not overlap.
    EXPECT_EQ(FCanevas.Textes[0].Rect.left(), FSelection.x() + 80 + 3);
    EXPECT_EQ(FCanevas.Textes[0].Rect.right(), titre.right() - 3);
    EXPECT_EQ(FCanevas.Textes[0].Flags, DT_CENTER | DT_SINGLELINE);
    EXPECT_TRUE(FCanevas.Textes[0].Police.bold());

    // The creation row of a list that creates rows is left out; a column narrower than the
    // control hides it.
    FGrille->SetOzMOptions(FGrille->OzMOptions() | AvecCreation);
    // 60 is less than the control's width of 80, which is the condition for hiding it; the title
    // text is still drawn.
    FGrille->SetColWidths(0, 60);
    FCanevas.Effacer();
    c = Cellule(0, 0);
    FColonne.DessinerTitreFamille(*base.Base, FCanevas, c, FEntete, FSelection, TypeGenreFamilles::GF_Professeurs);
    // With the creation row left out only row 0 remains, so the rectangle is that of the single
    // cell.
    EXPECT_EQ(c.Rect, Cellule(0, 0).Rect);
    EXPECT_TRUE(FSelection.isHidden());
    EXPECT_EQ(FCanevas.Textes.size(), 1u);

    FCanevas.Effacer();
    // Row 1 is already covered by the title drawn from row 0; drawing it again would paint over
    // that title, so nothing is drawn and the rectangle stays as it was.
    c = Cellule(1, 1);
    FColonne.DessinerTitreFamille(*base.Base, FCanevas, c, FEntete, FSelection, TypeGenreFamilles::GF_Professeurs);
    EXPECT_TRUE(FCanevas.Textes.empty());
    EXPECT_EQ(c.Rect, Cellule(1, 1).Rect);
}

// This routine receives no kind of family: it derives it from the current list kind, which is
// state set outside both the column and the base.
TEST_F(TitreFamilleEssai, LeNomDeLaFamilleCouranteDuGenreDeLaListe)
{
    test::TBaseEssaiRelations base;
    TypeFamille f;
    base.Base->XiFamille()->InitialiserArticle(f);
    f.Nom = QStringLiteral("Sections");
    f.Genres.Inclure(TypeGenreFamilles::GF_Professeurs);
    base.Base->XiFamille()->CreerCS(f);
    // Creating the family is not enough for it to appear in the title; it must also be made the
    // current one for its kind.
    DefinirRangFamilleCourante(base.Base, TypeGenreFamilles::GF_Professeurs, 1);

    const struct
    {
        TypeGenreListe GenreListe;
        QString Attendu;
    } cas[] = {{TypeGenreListe::GL_Professeur, QStringLiteral("Sections")},
               {TypeGenreListe::GL_Salle, Txt_(u"SupConstFamille1")}};
    // The family carries only the teachers' kind, so the teacher list shows its name and the room
    // list falls back on the default text.
    for (const auto& k : cas) {
        DefinirGenreListeCourant(k.GenreListe);
        FCanevas.Effacer();
        TypeInfosCelluleListe c = Cellule(1, 0);
        FColonne.DessinerTitreFamilleListeCourante(*base.Base, FCanevas, c, FEntete, FSelection);
        ASSERT_EQ(FCanevas.Textes.size(), 1u);
        EXPECT_EQ(FCanevas.Textes[0].Texte, k.Attendu);
    }
}

// Bits count from 0, so bit 1 is the value 2 and bit 2 the value 4. The value 6 has both and takes
// the colour of bit 2; the value 1 has neither and takes the default.
TEST(BandesParente, CouleurSelonLesFlagsDAffichage)
{
    const struct
    {
        uint32_t Flags;
        int32_t Couleur;
    } cas[] = {{0, CouleurBandeParDefaut}, {1, CouleurBandeParDefaut}, {2, CouleurBandeFlag1},
               {4, CouleurBandeFlag2}, {6, CouleurBandeFlag2}};
    for (const auto& k : cas)
        EXPECT_EQ(CouleurBandeParente(k.Flags), k.Couleur) << k.Flags;
}

TEST_F(CellulesListeEssai, BlocParentEtFilsDansLaColonneDeParente)
{
    // A parent, two children, then a simple course, the text flag clear: the children show
    // their text, the parent only its band.
    const struct
    {
        TypeParenteCours Parente;
        // The next line's place decides where the band ends: a child followed by another child
        // keeps the full 24 pixels so that the bands join, and one followed by a simple course
        // stops at 24 - 7 = 17.
        TypeParenteCours Suivante;
        int Bande; // height of the band fill, 0: none
        bool Texte;
    } lignes[] = {
        {TypeParenteCours::CoursPere, TypeParenteCours::CoursFils, 24, false},
        {TypeParenteCours::CoursFils, TypeParenteCours::CoursFils, 24, true},
        {TypeParenteCours::CoursFils, TypeParenteCours::CoursSimple, 24 - 7, true},
        {TypeParenteCours::CoursSimple, TypeParenteCours::CoursSimple, 0, true},
    };
    int row = 2;
    for (const auto& l : lignes) {
        FCanevas.Effacer();
        FCanevas.Police = QFont();
        TypeInfosCelluleListe c = Cellule(1, row++);
        FColonne.DessinerCelluleParenteCours(FCanevas, c, QStringLiteral("Maths"), l.Suivante, TypeEtatCours::Pose, 2,
                                             false, false, l.Parente);
        const bool avecBande = l.Bande > 0;
        // The band must be the first fill, under whatever follows; a line that draws a text may
        // add fills of its own, hence a minimum and not an exact count.
        ASSERT_GE(FCanevas.Remplissages.size(), avecBande ? 1u : 0u);
        if (avecBande) {
            EXPECT_EQ(FCanevas.Remplissages[0].Couleur, CouleurBandeFlag1);
            EXPECT_EQ(FCanevas.Remplissages[0].Rect, QRect(c.Rect.left(), c.Rect.top(), 150, l.Bande));
        }
        EXPECT_EQ(FCanevas.CouleurPinceau, 0x00FFFFFF); // the brush is given back
        ASSERT_EQ(FCanevas.Textes.size(), l.Texte ? 1u : 0u) << int(l.Parente);
        if (!l.Texte)
            continue;
        const auto& t = FCanevas.Textes[0];
        EXPECT_EQ(t.Flags, DT_RIGHT | DT_SINGLELINE);
        if (l.Parente == TypeParenteCours::CoursFils) {
            // A child's text has no left margin and 4 pixels at the right, where a simple course
            // has the usual 3 on both sides and the colour of its state.
            EXPECT_EQ(t.Rect, c.Rect.adjusted(0, 2, -4, 0));
            EXPECT_EQ(t.Couleur, CouleurTexteSecondaire);
        } else {
            EXPECT_EQ(t.Rect, c.Rect.adjusted(3, 2, -3, 0));
            EXPECT_EQ(t.Couleur, CouleurEtatCours(TypeEtatCours::Pose));
        }
    }

    // The text flag set: the parent shows its text, italic, inside its band; a child is only
    // filled.
    FCanevas.Effacer();
    TypeInfosCelluleListe pere = Cellule(1, 2);
    FColonne.DessinerCelluleParenteCours(FCanevas, pere, QStringLiteral("EPS"), TypeParenteCours::CoursFils,
                                         TypeEtatCours::Pose, 4, true, false, TypeParenteCours::CoursPere);
    ASSERT_EQ(FCanevas.Textes.size(), 1u);
    EXPECT_TRUE(FCanevas.Textes[0].Police.italic());
    // The text lies inside the band, 4 pixels in from the sides, 2 from the top and 3 from the
    // bottom: 24 - 2 - 3 = 19 pixels of height.
    EXPECT_EQ(FCanevas.Textes[0].Rect, pere.Rect.adjusted(4, 3 - 1, -4, -3));
    EXPECT_EQ(FCanevas.Remplissages[0].Couleur, CouleurBandeFlag2);
    FCanevas.Effacer();
    TypeInfosCelluleListe fils = Cellule(1, 3);
    // The child's own colour is asked for here, yet the text flag still hides its text: the flag
    // decides whether there is a text, the colour only how it looks.
    FColonne.DessinerCelluleParenteCours(FCanevas, fils, QStringLiteral("EPS"), TypeParenteCours::CoursFils,
                                         TypeEtatCours::Pose, 4, true, true, TypeParenteCours::CoursFils);
    EXPECT_TRUE(FCanevas.Textes.empty());

    // A selected cell keeps the selection's text colour.
    FCanevas.Effacer();
    // Set before the call so that the test can tell this colour from that of the failed state,
    // which the routine must not apply to a selected cell.
    FCanevas.CouleurPolice = 0x00FFFFFF;
    TypeInfosCelluleListe simple = Cellule(1, 5, EtatCelluleSelectionnee);
    FColonne.DessinerCelluleParenteCours(FCanevas, simple, QStringLiteral("EPS"), TypeParenteCours::CoursSimple,
                                         TypeEtatCours::EnEchec, 0, false, false, TypeParenteCours::CoursSimple);
    EXPECT_EQ(FCanevas.Textes[0].Couleur, 0x00FFFFFF);
}

// Gives a cell colour other than white, so that a fill in the column's colour can be told from one
// with the canvas's white brush.
class TColonneColoree : public TInfoColonneOVClientGraphique
{
public:
    using TInfoColonneOVClientGraphique::TInfoColonneOVClientGraphique;
    int32_t CouleurCellule() const override { return 0x00CCEEFF; }
};

TEST_F(CellulesListeEssai, CellulesDeCoursRetraitDesFilsEtBoite)
{
    TColonneColoree colonne(QStringLiteral("Coloree"), 150);
    // A column built by hand belongs to no list until it is given one, and the routines work on
    // the list of their column.
    colonne.OzmStringList = FGrille;
    // A child line, text flag clear, left-aligned: filled in the column's colour, indented by 10.
    TypeInfosCelluleListe c = Cellule(1, 3);
    // Kept before the call, because the routine writes the rectangle it used back into the cell.
    const QRect cellule = c.Rect;
    colonne.DessinerCelluleCours(FCanevas, c, true, 0, false, false, false, TypeEtatCours::Pose,
                                 TypeParenteCours::CoursFils, false, DT_LEFT, QStringLiteral("Durand"));
    // The whole cell is filled before the indent, so the 10 pixels left free also take the
    // column's colour. The text then starts at 10 + 3 = 13 from the cell's left.
    EXPECT_EQ(c.Rect, cellule.adjusted(10, 0, 0, 0));
    ASSERT_EQ(FCanevas.Remplissages.size(), 2u);
    EXPECT_EQ(FCanevas.Remplissages[0].Rect, cellule);
    EXPECT_EQ(FCanevas.Remplissages[0].Couleur, 0x00CCEEFF);
    ASSERT_EQ(FCanevas.Textes.size(), 1u);
    EXPECT_EQ(FCanevas.Textes[0].Texte, QStringLiteral("Durand"));
    EXPECT_EQ(FCanevas.Textes[0].Rect, cellule.adjusted(13, 2, -3, 0));
    EXPECT_EQ(FCanevas.Textes[0].Couleur, CouleurTexteSecondaire);

    // Right-aligned: no indent; the text flag set hides a child's text.
    FCanevas.Effacer();
    c = Cellule(1, 3);
    colonne.DessinerCelluleCours(FCanevas, c, false, 0, false, false, true, TypeEtatCours::Pose,
                                 TypeParenteCours::CoursFils, true, DT_RIGHT, QStringLiteral("Durand"));
    EXPECT_EQ(c.Rect, cellule);
    // The hidden text is still drawn, as an empty string, unlike in the parent/child column, where
    // no text is recorded at all.
    EXPECT_TRUE(FCanevas.Textes.back().Texte.isEmpty());

    // A box: black text in a box 5 in from the sides and 2 from top and bottom, brush given back.
    FCanevas.Effacer();
    FCanevas.CouleurPinceau = 0x00FFFFFF;
    c = Cellule(1, 4);
    colonne.DessinerCelluleCours(FCanevas, c, false, 0x0000FF00, true, true, false, TypeEtatCours::APoser,
                                 TypeParenteCours::CoursSimple, false, DT_CENTER, QStringLiteral("101"));
    ASSERT_EQ(FCanevas.Remplissages.size(), 2u);
    // The first fill is the cell, the second the box: 150 - 10 = 140 pixels wide and 24 - 4 = 20
    // high. The text uses the box itself, without the usual margins.
    EXPECT_EQ(FCanevas.Remplissages[1].Rect, c.Rect.adjusted(5, 2, -5, -2));
    EXPECT_EQ(FCanevas.Remplissages[1].Couleur, 0x0000FF00);
    EXPECT_EQ(FCanevas.Textes[0].Rect, c.Rect.adjusted(5, 2, -5, -2));
    EXPECT_EQ(FCanevas.Textes[0].Couleur, 0x00000000);
    EXPECT_EQ(FCanevas.CouleurPinceau, 0x00FFFFFF);

    // A grey parent line keeps its text only with the text flag.
    for (bool texte : {true, false}) {
        FCanevas.Effacer();
        c = Cellule(1, 2);
        colonne.DessinerCelluleCours(FCanevas, c, false, 0, false, true, texte, TypeEtatCours::Pose,
                                     TypeParenteCours::CoursPere, false, DT_LEFT, QStringLiteral("EPS"));
        // The flag works the other way round for a parent than for a child. Without it the text is
        // empty but still drawn, so its grey colour and italic font can be checked in both cases.
        EXPECT_EQ(FCanevas.Textes[0].Texte, texte ? QStringLiteral("EPS") : QString());
        EXPECT_EQ(FCanevas.Textes[0].Couleur, CouleurTexteSecondaire);
        EXPECT_TRUE(FCanevas.Textes[0].Police.italic());
    }
}

} // namespace
} // namespace orv

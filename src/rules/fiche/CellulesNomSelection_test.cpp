// The name cell of the resource-choice rows: what it writes, in which colour and type, by kind
// of row.

#include "rules/fiche/CellulesNomSelection.h"

#include "controls/testing/CanevasEssai.h"
#include "rules/selection/TypesSelection.h"
#include "runtime/traduction/Dictionnaire.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace orv;
using R = TypeGenreRessource;

namespace {

// The members depend on one another in this order: the painter draws on the image and the canvas
// on the painter. They are destroyed in reverse, so the painter ends before its image goes.
struct TDessin
{
    QImage Image{300, 20, QImage::Format_RGB32};
    QPainter Peintre{&Image};
    test::TCanevasEnregistre Canevas{Peintre};
};

// A row for the given pointer; 0 leads to the text of no resource unless the row is a title or a
// partition.
TypeSelection Ligne(uint32_t APointeur)
{
    TypeSelection l;
    l.NumeroPointeur = APointeur;
    l.EstExtrait = true;
    l.EstLibre = true;
    return l;
}

// The other fields keep their defaults, so no mark is asked for until a test sets one.
TInfosCelluleNom Infos(R AGenre, const QString& ANom)
{
    TInfosCelluleNom i;
    i.Genre = AGenre;
    i.Nom = ANom;
    return i;
}

} // namespace

TEST(CellulesNomSelection, TitresPartitionsEtAucun)
{
    // The second case has pointer 0 and EstInfo together, and expects the title text: it holds the
    // order of the tests in the drawing code. The last three differ in genre alone and check which
    // of the two "none" texts is picked.
    const struct
    {
        TypeSelection ligne;
        TInfosCelluleNom infos;
        QString texte;
        int32_t couleur;
    } cas[] = {
        {[] { TypeSelection l = Ligne(7); l.EstInfo = true; return l; }(), Infos(R::Salle, QStringLiteral("Bâtiment A")),
         QStringLiteral("Bâtiment A"), CouleurTitreSelection},
        {[] { TypeSelection l = Ligne(0); l.EstInfo = true; return l; }(), Infos(R::Salle, QString()),
         Txt_(u"SupConstSans_rubrique2"), CouleurTitreSelection},
        {[] { TypeSelection l = Ligne(3); l.EstPartition = true; return l; }(), Infos(R::TD, QStringLiteral("Langues")),
         QStringLiteral("    Langues"), 0},
        {Ligne(0), Infos(R::Salle, QString()), Txt_(u"SupConstAucune1"), 0},
        {Ligne(0), Infos(R::Option, QString()), Txt_(u"SupConstAucune1"), 0},
        {Ligne(0), Infos(R::Professeur, QString()), Txt_(u"SupConstAucun1"), 0},
    };
    for (const auto& c : cas) {
        // A fresh canvas for each case, since the recorded texts add up and exactly one is
        // expected.
        TDessin d;
        DessinerCelluleNomSelection(d.Canevas, QRect(0, 0, 300, 17), c.ligne, c.infos, false);
        // An ASSERT, because front() on an empty record would be undefined.
        ASSERT_EQ(d.Canevas.Textes.size(), 1u) << c.texte.toStdString();
        EXPECT_EQ(d.Canevas.Textes.front().Texte, c.texte);
        EXPECT_EQ(d.Canevas.Textes.front().Couleur, c.couleur) << c.texte.toStdString();
    }
}

TEST(CellulesNomSelection, MarquesDesSallesEtDesRegroupements)
{
    {
        // A room someone else holds: silver; too small on a week: a red "<"; protected against
        // the user: a red dot and the owner's name.
        TypeSelection l = Ligne(9);
        l.ProprietaireAcces = 4;
        // Negative is what brings the "<", together with the entered head count set below.
        l.ChampInteger = -1;
        TInfosCelluleNom i = Infos(R::Salle, QStringLiteral("101"));
        i.AvecEffectifSaisi = true;
        i.Protegee = true;
        i.ProtegeeContreUtilisateur = true;
        i.NomProprietaire = QStringLiteral("M. Durand");
        TDessin d;
        DessinerCelluleNomSelection(d.Canevas, QRect(0, 0, 300, 17), l, i, false);
        // Texts are recorded in drawing order: name, "<", owner. The size is asserted first
        // because the lines below index up to 2.
        ASSERT_EQ(d.Canevas.Textes.size(), 3u);
        EXPECT_EQ(d.Canevas.Textes[0].Texte, QStringLiteral("101"));
        EXPECT_EQ(d.Canevas.Textes[0].Couleur, CouleurAccesRefuse);
        EXPECT_EQ(d.Canevas.Textes[1].Texte, QStringLiteral("<"));
        EXPECT_EQ(d.Canevas.Textes[1].Couleur, CouleurAlerteSelection);
        EXPECT_EQ(d.Canevas.Textes[2].Texte, QStringLiteral("M. Durand"));
        // The dot is the single fill of a room; the coloured square belongs to parts and options.
        ASSERT_EQ(d.Canevas.Remplissages.size(), 1u);
        EXPECT_EQ(d.Canevas.Remplissages.front().Couleur, CouleurAlerteSelection);
    }
    {
        // Large enough, or no head count entered: no "<".
        TypeSelection l = Ligne(9);
        // Still negative, but AvecEffectifSaisi keeps its default of false, so the name stands
        // alone.
        l.ChampInteger = -1;
        TDessin d;
        DessinerCelluleNomSelection(d.Canevas, QRect(0, 0, 300, 17), l, Infos(R::Salle, QStringLiteral("102")), false);
        EXPECT_EQ(d.Canevas.Textes.size(), 1u);
    }
    {
        TInfosCelluleNom i = Infos(R::Groupe, QStringLiteral("Tronc commun"));
        i.SansComposante = true;
        TDessin d;
        // Pointer 5 and not 0, otherwise the row would be drawn as no resource before its genre is
        // looked at.
        DessinerCelluleNomSelection(d.Canevas, QRect(0, 0, 300, 17), Ligne(5), i, false);
        ASSERT_EQ(d.Canevas.Textes.size(), 1u);
        EXPECT_EQ(d.Canevas.Textes.front().Couleur, CouleurAlerteSelection);
    }
    {
        // A part: its partition's square, then its name bold italic in blue (white when selected).
        TInfosCelluleNom i = Infos(R::TD, QStringLiteral("G1"));
        // A colour that differs from the cell's own constants, so the check on the fill proves
        // that it comes from the partition.
        i.CouleurPartition = 0x0000FF00;
        TDessin d;
        // Drawn selected: the name turns white, while the square keeps the partition's colour.
        DessinerCelluleNomSelection(d.Canevas, QRect(0, 0, 300, 17), Ligne(6), i, true);
        ASSERT_EQ(d.Canevas.Remplissages.size(), 1u);
        EXPECT_EQ(d.Canevas.Remplissages.front().Couleur, 0x0000FF00);
        EXPECT_EQ(d.Canevas.Remplissages.front().Rect.size(), QSize(5, 7));
        ASSERT_EQ(d.Canevas.Textes.size(), 1u);
        // The font is checked as recorded with the text, so the bold italic must be set before the
        // name is written.
        EXPECT_TRUE(d.Canevas.Textes.front().Police.bold());
        EXPECT_TRUE(d.Canevas.Textes.front().Police.italic());
        EXPECT_EQ(d.Canevas.Textes.front().Couleur, 0x00FFFFFF);
    }
}

// A list printed with its own columns through the columns panel: the panel takes the list's
// shown columns in its order, each as wide on paper as on a 96 dpi screen; the page prints those
// whose left edge lies on it, the last one cut at the page edge, with the list's titles and cells
// in the columns' formats.

#include "presentation/cellules/ColonnesListeImprimee.h"
#include "printing/panneauliste/GestionnaireColonnesListe.h"
#include "printing/panneauliste/testing/ImpressionColonnesListeEssai.h"
#include "printing/testing/PolicesEssai.h"

#include "controls/socle/Canevas.h"

#include <gtest/gtest.h>

#include <QFont>

#include <numeric>
#include <vector>

namespace orv {
namespace {

// A list given in code: its columns (name, title, width in pixels, format) and its rows' texts.
struct TColonneEssai
{
    QString Nom;
    QString Titre;
    int32_t Largeur;
    uint32_t Format;
};

class TListeEssai final : public IColonnesListeImprimee
{
public:
    std::vector<TColonneEssai> Colonnes;
    std::vector<QStringList> Lignes;

    QStringList ColonnesMontrees() const override
    {
        QStringList noms;
        for (const TColonneEssai& c : Colonnes)
            noms.append(c.Nom);
        return noms;
    }
    QString TitreColonne(const QString& ANom) const override
    {
        const TColonneEssai* c = De(ANom);
        return c ? c->Titre : QString();
    }
    int32_t LargeurColonne(const QString& ANom) const override
    {
        const TColonneEssai* c = De(ANom);
        return c ? c->Largeur : 0;
    }
    uint32_t AlignementColonne(const QString& ANom) const override
    {
        const TColonneEssai* c = De(ANom);
        return c ? c->Format : 0;
    }
    size_t NombreLignes() const override { return Lignes.size(); }
    QString TexteCellule(const QString& ANom, int32_t ARang) const override
    {
        const qsizetype c = ColonnesMontrees().indexOf(ANom);
        if (c < 0 || ARang < 1 || size_t(ARang) > Lignes.size())
            return {};
        return Lignes[size_t(ARang) - 1].value(c);
    }

private:
    const TColonneEssai* De(const QString& ANom) const
    {
        for (const TColonneEssai& c : Colonnes)
            if (c.Nom == ANom)
                return &c;
        return nullptr;
    }
};

// The printed pages measured with the pinned print fonts; the screen's substitution of Arial,
// which the pictures of the other tests are drawn with, is put back after.
struct ColonnesListeImprimees : ::testing::Test
{
    void SetUp() override
    {
        SubstitutsArial = QFont::substitutes(QStringLiteral("Arial"));
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    }
    void TearDown() override
    {
        QFont::removeSubstitutions(QStringLiteral("Arial"));
        QFont::insertSubstitutions(QStringLiteral("Arial"), SubstitutsArial);
    }
    QStringList SubstitutsArial;
};

TEST(GestionnaireColonnesListe, UnPixelDEcranSImprimeCommeA96PointsParPouce)
{
    struct TCas
    {
        int32_t Pixels;
        int32_t Dixiemes;
    };
    for (const TCas& c : {TCas{0, 0}, TCas{1, 3}, TCas{96, 254}, TCas{140, 370}, TCas{300, 794}})
        EXPECT_EQ(TGestionnaireColonnesListe::PixelsEnDixiemesMM(c.Pixels), c.Dixiemes) << c.Pixels;
}

TEST_F(ColonnesListeImprimees, LaPageImprimeLesColonnesQuiCommencentSurElle)
{
    struct TCas
    {
        const char* Nom;
        std::vector<int32_t> Largeurs;
        // The columns printed; the last one's printed width when cut at the page edge (0: not cut).
        int32_t Imprimees;
        bool DerniereCoupee;
    };
    const TCas cas[] = {
        {"tout tient", {50, 140, 70}, 3, false},
        // 79.4 mm each: the third begins at 158.8 mm, on the 190 mm page, and is cut; the fourth
        // begins beyond it.
        {"la page coupe la troisième", {300, 300, 300, 300}, 3, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TListeEssai liste;
        for (size_t i = 0; i < c.Largeurs.size(); ++i)
            liste.Colonnes.push_back({QStringLiteral("Col%1").arg(i), QStringLiteral("Titre %1").arg(i), c.Largeurs[i],
                                      i == 0 ? DT_RIGHT : DT_LEFT});
        for (int r = 1; r <= 3; ++r) {
            QStringList ligne;
            for (size_t i = 0; i < c.Largeurs.size(); ++i)
                ligne.append(QStringLiteral("L%1C%2").arg(r).arg(i));
            liste.Lignes.push_back(ligne);
        }
        const test::TImpressionColonnesListe impression = test::ImprimerColonnesListe(liste);
        ASSERT_EQ(impression.Colonnes.size(), c.Imprimees);
        EXPECT_EQ(impression.Colonnes, liste.ColonnesMontrees().mid(0, c.Imprimees));
        for (int32_t i = 0; i + 1 < c.Imprimees; ++i)
            EXPECT_NEAR(impression.Largeurs[size_t(i)], TGestionnaireColonnesListe::PixelsEnDixiemesMM(c.Largeurs[size_t(i)]), 1)
                << i;
        const int32_t derniere = impression.Largeurs.back();
        const int32_t pleine = TGestionnaireColonnesListe::PixelsEnDixiemesMM(c.Largeurs[size_t(c.Imprimees - 1)]);
        if (c.DerniereCoupee) {
            EXPECT_LT(derniere, pleine);
            EXPECT_NEAR(std::accumulate(impression.Largeurs.begin(), impression.Largeurs.end(), 0), 1900, 2);
        } else {
            EXPECT_NEAR(derniere, pleine, 1);
        }
        // The titles, then the rows in the list's order; nothing of a column left off the page.
        ASSERT_EQ(impression.Pages.size(), 1u);
        const test::TTablesImprimees tables = test::LirePremierePage(impression, liste);
        EXPECT_EQ(tables.Imprime, tables.Attendu);
        ASSERT_EQ(tables.Attendu.size(), 4u);
        EXPECT_EQ(tables.Attendu[1].size(), c.Imprimees);
        if (c.Largeurs.size() > size_t(c.Imprimees)) {
            EXPECT_EQ(test::CompterTexte(impression.Pages[0], QStringLiteral("L1C%1").arg(c.Imprimees)), 0);
        }
    }
}

} // namespace
} // namespace orv

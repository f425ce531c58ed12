// The ghost's shape and placement, the shared cursors and the link to the running editor.

#include "controls/listes/CurseursPartages.h"
#include "controls/listes/Fantome.h"
#include "controls/listes/SaisieDynamique.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegion>
#include <QScreen>

namespace orv {

namespace {

TEST(Fantome, UneBulleProcheDuBordDroitSeRetourne)
{
    TFantome f;
    f.SurSXSkinListe = true;
    f.PourOzMHint = true;
    f.PourListe = true;
    f.SetTexte(QStringLiteral("Nom de l'enseignant"));
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    f.Positionner(QPoint(ecran.right() - 10, ecran.center().y()), true);
    EXPECT_TRUE(f.InverserBulle);
    EXPECT_LT(f.geometry().right(), ecran.right());
    f.Positionner(QPoint(ecran.left() + 10, ecran.center().y()), true);
    EXPECT_FALSE(f.InverserBulle);
    // The tail moves to the right side of the bubble.
    const QRegion gauche = TFantome::Region(100, 40, true, false);
    const QRegion droite = TFantome::Region(100, 40, true, true);
    EXPECT_TRUE(gauche.contains(QPoint(1, 38)));
    EXPECT_FALSE(gauche.contains(QPoint(98, 38)));
    EXPECT_TRUE(droite.contains(QPoint(98, 38)));
    EXPECT_FALSE(droite.contains(QPoint(1, 38)));
}

TEST(Fantome, UnPetitFantomePrendSaTailleCommeRayon)
{
    EXPECT_EQ(TFantome::Rayon(100, 10), 10);
    EXPECT_EQ(TFantome::Rayon(12, 40), 12);
    EXPECT_EQ(TFantome::Rayon(100, 40), 16);
}

TEST(Fantome, SuivreLaSourisColoreSelonLaListe)
{
    TFantome f;
    f.SuivreSouris({100, 100}, {10, 10}, 50, 50);
    EXPECT_EQ(f.Couleur(), 0x0000FFFF);
    EXPECT_EQ(f.CouleurPolice(), 0);
    f.SuivreSouris({100, 100}, {60, 10}, 50, 50);
    EXPECT_EQ(f.Couleur(), 0x000000FF);
    EXPECT_EQ(f.CouleurPolice(), 0x00FFFFFF);
}

class TEditeurEssai : public IControleDynamiqueSaisie
{
public:
    void TerminerSaisie(bool) override {}
    bool EstVisible() override { return Visible; }
    bool Visible = true;
};

// The link is process-wide: each case starts and ends without editor and with clear flags.
struct SaisieDynamique : ::testing::Test
{
    SaisieDynamique() { Reinitialiser(); }
    ~SaisieDynamique() override { Reinitialiser(); }
    static void Reinitialiser()
    {
        DefinirControleDynamiqueSaisie(nullptr);
        DefinirSaisieDynamiqueEnCours(nullptr);
        IndicateursSaisieDynamique() = 0;
    }
};

TEST_F(SaisieDynamique, TerminerSansEditeurNeChangeRien)
{
    IndicateursSaisieDynamique() = SaisieErreurAffichee;
    EXPECT_FALSE(TerminerSaisieDynamique(false));
    EXPECT_EQ(IndicateursSaisieDynamique(), SaisieErreurAffichee);
}

TEST_F(SaisieDynamique, TerminerAvecUnEditeurVisible)
{
    TEditeurEssai editeur;
    DefinirControleDynamiqueSaisie(&editeur);
    EXPECT_TRUE(TerminerSaisieDynamique(true));
    EXPECT_EQ(IndicateursSaisieDynamique(), SaisieTerminee | SaisieAnnulee);
    EXPECT_TRUE(TerminerSaisieDynamique(false));
    EXPECT_EQ(IndicateursSaisieDynamique(), SaisieTerminee | SaisieParToucheValidation | SaisieParSortie);
    editeur.Visible = false;
    IndicateursSaisieDynamique() = 0;
    EXPECT_FALSE(TerminerSaisieDynamique(true));
    EXPECT_EQ(IndicateursSaisieDynamique(), 0u);
}

TEST(CurseursPartages, ChargesUneSeuleFois)
{
    const int avant = NombreEnregistrementsCurseurs();
    EnregistrerCurseurs();
    EnregistrerCurseurs();
    EXPECT_EQ(NombreChargementsCurseurs(), 1);
    EXPECT_EQ(NombreEnregistrementsCurseurs(), avant + 2);
    LibererCurseurs();
    LibererCurseurs();
    EXPECT_EQ(NombreEnregistrementsCurseurs(), avant);
    // Released, the cursors stay loaded, drawn from the program's pictures with their hot spot.
    EXPECT_EQ(NomCurseurPartage(2), QStringLiteral("CurseurClicDroit"));
    EXPECT_EQ(NomCurseurPartage(31), QStringLiteral("CurseurPeriodeCloturee"));
    for (int i = 1; i <= NombreCurseursPartages; ++i) {
        const QCursor c = CurseurPartage(i);
        EXPECT_EQ(c.shape(), Qt::BitmapCursor) << i;
        EXPECT_EQ(c.pixmap().width(), 32) << i;
    }
    EXPECT_EQ(CurseurPartage(16).hotSpot(), QPoint(2, 29));
}

} // namespace

} // namespace orv

// The selection box of the attendance sheets over a small promotion list (6A with its TD 6A1,
// then 5B): the title row ticks every row or unticks them all, a TD row ticks anywhere on it, a
// promotion row ticks in its check column and folds elsewhere; the box running offscreen hands
// the ticked list back when confirmed and leaves it when cancelled.

#include "screens/impression/absences/SelectionRessource.h"

#include "controls/selection/SXSelec.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/CanevasEssai.h"
#include "controls/testing/SkinEssai.h"
#include "screens/impression/absences/LignesSelectionRessource.h"
#include "screens/impression/absences/Module.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {

namespace {

using G = TypeGenreRessource;
using S = TSelectionRessource::TypeSelection;

class TLignesEssai : public ILignesSelectionRessource
{
public:
    struct TLigne
    {
        uint32_t Numero;
        G Genre;
        QString Texte;
    };
    std::vector<TLigne> Lignes{{10, G::Classe, QStringLiteral("6A")}, {11, G::TD, QStringLiteral("6A1")}, {20, G::Classe, QStringLiteral("5B")}};
    std::vector<int32_t> Plies;

    int32_t NombreLignes() const override { return int32_t(Lignes.size()); }
    uint32_t Numero(int32_t ARow) const override { return Lignes[size_t(ARow)].Numero; }
    G Genre(int32_t ARow) const override { return Lignes[size_t(ARow)].Genre; }
    QString Texte(int32_t ARow) const override { return Lignes[size_t(ARow)].Texte; }
    uint32_t CouleurPartie(int32_t ARow) const override { return Lignes[size_t(ARow)].Genre == G::TD ? 0x0000FF00u : 0u; }
    bool Deploye(int32_t ARow) const override { return std::count(Plies.begin(), Plies.end(), ARow) % 2 == 0; }
    void PloyerOuDeployer(int32_t ARow) override { Plies.push_back(ARow); }
};

struct SelectionRessourceEssai : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerSkinEssai(Skin));
        InitialiserModule_screens_impression_absences();
    }
    // What the box recomputes after a click: the rows ticked and unticked since the start.
    void Recalculer(TSelectionRessource& ADeco, TTableauEntiers& APlus, TTableauEntiers& AMoins)
    {
        int32_t nombre = 0;
        (void)ADeco.RecalculerChoix(nullptr, APlus, AMoins, nombre, true);
        EXPECT_EQ(nombre, 3);
    }

    TSXbsSkinData Skin;
    TLignesEssai Lignes;
};

} // namespace

TEST_F(SelectionRessourceEssai, LaLigneDeTitreCocheOuDecocheTout)
{
    struct TCas
    {
        const char* Nom;
        std::vector<uint32_t> Initiales;
        S Action;
        TTableauEntiers Plus, Moins;
        bool Tous;
    };
    const TCas cas[] = {
        {"une partie cochée: tout cocher", {20}, S::ToutCocher, {0, 1}, {}, true},
        {"rien de coché: tout cocher", {}, S::ToutCocher, {0, 1, 2}, {}, true},
        {"tout coché: tout décocher", {10, 11, 20}, S::ToutDecocher, {}, {0, 1, 2}, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TSelectionRessource deco(Lignes, G::Classe);
        deco.InitialiseSelection(c.Initiales);
        EXPECT_EQ(deco.GetCheckInitiale(nullptr, -1) == TypeEtatCoche::cEtatCoche, c.Initiales.size() == 3u);
        EXPECT_FALSE(deco.OnRequeteClic(nullptr, -1, 0));
        EXPECT_EQ(deco.Action(), c.Action);
        TTableauEntiers plus, moins;
        Recalculer(deco, plus, moins);
        EXPECT_EQ(plus, c.Plus);
        EXPECT_EQ(moins, c.Moins);
        EXPECT_EQ(deco.Tous(), c.Tous);
        EXPECT_EQ(deco.Action(), S::RienFaire);
        EXPECT_TRUE(deco.ValiderSelection(nullptr, plus, moins));
        EXPECT_EQ(deco.RecupereSelection().size(), c.Tous ? 3u : 0u);
    }
}

TEST_F(SelectionRessourceEssai, UnTDSeCocheParToutUnePromotionSePlie)
{
    TSelectionRessource deco(Lignes, G::Classe);
    deco.InitialiseSelection({20});
    EXPECT_EQ(deco.GetCheckInitiale(nullptr, 2), TypeEtatCoche::cEtatCoche);
    EXPECT_EQ(deco.GetCheckInitiale(nullptr, 1), TypeEtatCoche::cEtatDecoche);
    // The TD row anywhere: ticked.
    EXPECT_TRUE(deco.OnRequeteClic(nullptr, 1, 0));
    // The promotion row off its check box: folded, not ticked.
    EXPECT_FALSE(deco.OnRequeteClic(nullptr, 0, 0));
    EXPECT_EQ(Lignes.Plies, std::vector<int32_t>{0});
    // The promotion row in its check column: unticked.
    EXPECT_TRUE(deco.OnRequeteClic(nullptr, 2, -1));
    TTableauEntiers plus, moins;
    Recalculer(deco, plus, moins);
    EXPECT_EQ(plus, TTableauEntiers{1});
    EXPECT_EQ(moins, TTableauEntiers{2});
    EXPECT_TRUE(deco.ValiderSelection(nullptr, plus, moins));
    EXPECT_EQ(deco.RecupereSelection(), std::vector<uint32_t>{11});
    // The texts: the title of the kind, the parts further in.
    QFont police;
    int32_t brosse = 0;
    QRect rect;
    uint32_t format = 0;
    EXPECT_EQ(deco.GetTexte(nullptr, 0, -1, false, police, brosse, rect, format, 0), QStringLiteral("Promotion"));
    EXPECT_EQ(deco.GetTexte(nullptr, 0, 0, false, police, brosse, rect, format, 0).trimmed(), QStringLiteral("6A"));
    EXPECT_GT(deco.GetTexte(nullptr, 0, 1, false, police, brosse, rect, format, 0).indexOf(u'6'),
              deco.GetTexte(nullptr, 0, 0, false, police, brosse, rect, format, 0).indexOf(u'6'));
    TSelectionRessource groupes(Lignes, G::Groupe);
    EXPECT_EQ(groupes.GetTexte(nullptr, 0, -1, false, police, brosse, rect, format, 0), QStringLiteral("Regroupement"));
    TSelectionRessource autre(Lignes, G::Salle);
    EXPECT_EQ(autre.GenreRessource(), G::Classe) << "any other kind stands for promotions";
}

TEST_F(SelectionRessourceEssai, LesCellulesMontrentLePliageEtLaCouleurDesParties)
{
    TSelectionRessource deco(Lignes, G::Classe, &Skin);
    deco.InitialiseSelection({20});
    struct TDessin
    {
        bool Dessine;
        std::vector<test::TCanevasEnregistre::TRemplissage> Remplissages;
        std::vector<test::TCanevasEnregistre::TTexte> Textes;
        std::vector<test::TCanevasEnregistre::TImage> Images;
        QImage Pixels;
    };
    auto dessiner = [&](int32_t ACol, int32_t ARow) {
        QImage image(200, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        TDessin d;
        {
            QPainter peintre(&image);
            test::TCanevasEnregistre c(peintre);
            d.Dessine = deco.DessinerCellule(nullptr, ACol, ARow, false, c, QRect(0, 0, 200, 20));
            d.Remplissages = c.Remplissages;
            d.Textes = c.Textes;
            d.Images = c.Images;
        }
        d.Pixels = image.copy(0, 0, 20, 20);
        return d;
    };
    // The title's check cell painted over while not all is ticked; left alone once all is.
    const TDessin titre = dessiner(-1, -1);
    EXPECT_TRUE(titre.Dessine);
    EXPECT_EQ(titre.Remplissages.size(), 1u);
    // A promotion: the fold picture, a different one once folded, no colour square.
    const TDessin ouvert = dessiner(0, 0);
    ASSERT_TRUE(ouvert.Dessine);
    ASSERT_EQ(ouvert.Images.size(), 1u);
    EXPECT_LE(ouvert.Images[0].Taille.height(), 10) << "half the row's height";
    EXPECT_TRUE(ouvert.Remplissages.empty());
    EXPECT_FALSE(deco.OnRequeteClic(nullptr, 0, 0));
    const TDessin plie = dessiner(0, 0);
    ASSERT_EQ(plie.Images.size(), 1u);
    EXPECT_NE(plie.Pixels, ouvert.Pixels) << "the folded picture differs from the unfolded one";
    // A TD: its partition's colour, half a square, in the second square; its name after it.
    const TDessin td = dessiner(0, 1);
    EXPECT_TRUE(td.Images.empty());
    ASSERT_EQ(td.Remplissages.size(), 1u);
    EXPECT_EQ(td.Remplissages[0].Couleur, 0x0000FF00);
    EXPECT_EQ(td.Remplissages[0].Rect, QRect(25, 5, 10, 10));
    ASSERT_EQ(td.Textes.size(), 1u);
    EXPECT_EQ(td.Textes[0].Texte, QStringLiteral("6A1"));
    EXPECT_GE(td.Textes[0].Rect.left(), 40);
    // Other columns are the box's.
    EXPECT_FALSE(dessiner(1, 0).Dessine);
    deco.InitialiseSelection({10, 11, 20});
    EXPECT_FALSE(dessiner(-1, -1).Dessine);
}

TEST_F(SelectionRessourceEssai, AnnulerLaisseLaListeValiderLaRemplace)
{
    for (const bool valider : {false, true}) {
        SCOPED_TRACE(valider ? "validée" : "annulée");
        std::vector<uint32_t> liste{20};
        const bool confirme = ChoisirRessourcesFeuillePresence(
            Lignes, G::Classe, &Skin, liste, [valider](TSXSelec& ABoite, TSelectionRessource& ADeco) {
                QTimer::singleShot(0, &ABoite, [&ABoite, &ADeco, valider] {
                    // Every row ticked through the title row, then the box closed.
                    (void)ADeco.OnRequeteClic(&ABoite, -1, 0);
                    if (valider)
                        ABoite.Valider();
                    else
                        ABoite.Annuler();
                });
            });
        EXPECT_EQ(confirme, valider);
        EXPECT_EQ(liste, valider ? (std::vector<uint32_t>{20, 10, 11}) : std::vector<uint32_t>{20});
    }
}

} // namespace orv

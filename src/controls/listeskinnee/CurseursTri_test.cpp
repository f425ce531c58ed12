// The sort cursors: how many, dragged, dropped in place, double-clicked, moved by a click in the
// sort panel or its menu, following a hidden column, an unknown name.

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/CurseurTri.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/testing/MenusEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace orv {

namespace {

struct Rapport
{
    bool Inversion;
    TSXSkinListe::TypeTrisChanges Tris;
    bool operator==(const Rapport&) const = default;
};

constexpr TSXSkinListe::TypeTrisChanges T1 = 1u << 1;
constexpr TSXSkinListe::TypeTrisChanges T2 = 1u << 2;

struct CurseursTri : ::testing::Test
{
    CurseursTri()
    {
        Liste.Liste()->SetFixedCols(0);
        for (const char* nom : {"Nom", "Prenom", "Classe", "Salle"})
            Liste.AjouterColonne(Liste.Liste()->CreerColonne(QLatin1String(nom), 60));
        Liste.resize(320, 200);
        Liste.SurTrierColonnes = [this](TSXSkinListe*, TSXSkinListe::TypeTrisChanges T) { Rapports.push_back({false, T}); };
        Liste.SurInverserTri = [this](TSXSkinListe*, TSXSkinListe::TypeTrisChanges T) { Rapports.push_back({true, T}); };
        Liste.show();
    }
    // Drags a cursor by its arrow to the middle of a column (x in the sort panel).
    void Glisser(TCurseurTri* ACurseur, int AX)
    {
        const QPoint depart(ACurseur->LargeurImage() / 2, 3);
        auto envoyer = [&](QEvent::Type AType, QPoint APoint, Qt::MouseButtons ABoutons) {
            QMouseEvent e(AType, APoint, ACurseur->mapToGlobal(APoint), Qt::LeftButton, ABoutons, Qt::NoModifier);
            QApplication::sendEvent(ACurseur, &e);
        };
        envoyer(QEvent::MouseButtonPress, depart, Qt::LeftButton);
        // The mouse stays on the arrow's centre while the cursor follows it.
        envoyer(QEvent::MouseMove, QPoint(AX - ACurseur->x(), 3), Qt::LeftButton);
        envoyer(QEvent::MouseButtonRelease, QPoint(AX - ACurseur->x(), 3), Qt::NoButton);
    }
    static int Milieu(int AColonne) { return AColonne * 61 + 30; }
    TSXSkinListe Liste;
    std::vector<Rapport> Rapports;
};

} // namespace

TEST_F(CurseursTri, NombreBorne)
{
    Liste.SetNombreTris(5);
    EXPECT_EQ(Liste.NombreTris(), 2);
    EXPECT_FALSE(Liste.PanelTri()->isHidden());
    EXPECT_EQ(Liste.PanelTri()->height(), 13);
    Liste.SetNombreTris(-1);
    EXPECT_EQ(Liste.NombreTris(), 0);
    EXPECT_TRUE(Liste.PanelTri()->isHidden());
    EXPECT_TRUE(Liste.CurseurTri(1)->isHidden()) << "kept, hidden";
}

TEST_F(CurseursTri, DeposerSurLaColonneDeLAutreEchangeLesCles)
{
    Liste.SetNombreTris(2);
    Liste.DefinirColonneTri(1, QStringLiteral("Nom"));
    Liste.DefinirColonneTri(2, QStringLiteral("Classe"));
    Rapports.clear();
    Glisser(Liste.CurseurTri(1), Milieu(2));
    EXPECT_EQ(Liste.NomColonneTri(1), QStringLiteral("Classe"));
    EXPECT_EQ(Liste.NomColonneTri(2), QStringLiteral("Nom"));
    EXPECT_EQ(Rapports, (std::vector<Rapport>{{false, T1 | T2}})) << "reported once, both cursors";
}

TEST_F(CurseursTri, DeposerEnPlaceInverse)
{
    Liste.SetNombreTris(1);
    Liste.DefinirColonneTri(1, QStringLiteral("Prenom"));
    Rapports.clear();
    Glisser(Liste.CurseurTri(1), Milieu(1) + 5);
    EXPECT_EQ(Rapports, (std::vector<Rapport>{{true, T1}}));
    // A cursor dragged elsewhere reports a new sort, and stands centred on its column.
    Glisser(Liste.CurseurTri(1), Milieu(3));
    EXPECT_EQ(Rapports.back(), (Rapport{false, T1}));
    EXPECT_EQ(Liste.CurseurTri(1)->x(), 3 * 61 + 1 + (60 - Liste.CurseurTri(1)->LargeurImage()) / 2);
}

TEST_F(CurseursTri, DoubleClic)
{
    Liste.SetNombreTris(2);
    Liste.DefinirColonneTri(1, QStringLiteral("Nom"));
    Liste.DefinirColonneTri(2, QStringLiteral("Salle"));
    Rapports.clear();
    TCurseurTri* curseur = Liste.CurseurTri(2);
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(3, 3), curseur->mapToGlobal(QPointF(3, 3)), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(curseur, &e);
    EXPECT_EQ(Rapports, (std::vector<Rapport>{{false, T2}}));
}

TEST_F(CurseursTri, ClicDansLePanneau)
{
    Liste.SetNombreTris(1);
    Liste.DefinirColonneTri(1, QStringLiteral("Nom"));
    Liste.CliquerPanelTri(Milieu(2), {});
    EXPECT_EQ(Liste.NomColonneTri(1), QStringLiteral("Classe"));

    // Two cursors: the menu, captioned with the labels or "Trier".
    Liste.SetNombreTris(2);
    Liste.DefinirLibelleTri(1, QStringLiteral("Clé 1"));
    ASSERT_NE(Liste.PopupMenuTri(), nullptr);
    const QList<QAction*> items = Liste.PopupMenuTri()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Clé 1"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Trier"));
    // A click in the sort panel over the fourth column opens the menu; "Trier" clicked in it.
    test::ActiverFenetreDuClic(*Liste.PanelTri());
    QTest::mouseClick(Liste.PanelTri(), Qt::LeftButton, {}, QPoint(Milieu(3), Liste.PanelTri()->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Liste.PopupMenuTri()->isVisible(); }, 2000)) << "the sort menu did not open";
    test::CliquerItemDuMenu(*Liste.PopupMenuTri(), *items[1]);
    EXPECT_FALSE(Liste.PopupMenuTri()->isVisible());
    EXPECT_EQ(Liste.NomColonneTri(2), QStringLiteral("Salle"));
}

TEST_F(CurseursTri, UneColonneCacheeDeplaceSonCurseur)
{
    Liste.SetNombreTris(1);
    Liste.DefinirColonneTri(1, QStringLiteral("Classe"));
    Rapports.clear();
    Liste.AfficherColonneParNom(QStringLiteral("Classe"), false);
    EXPECT_EQ(Liste.NomColonneTri(1), QStringLiteral("Prenom")) << "the nearest shown column before it";
    EXPECT_EQ(Rapports, (std::vector<Rapport>{{false, T1}}));

    // A name no column has leaves the cursor.
    Liste.DefinirColonneTri(1, QStringLiteral("Inconnue"));
    EXPECT_EQ(Liste.NomColonneTri(1), QStringLiteral("Prenom"));
    EXPECT_EQ(Liste.LibelleTri(3), QString());
    EXPECT_EQ(Liste.NomColonneTri(0), QString());
}

} // namespace orv

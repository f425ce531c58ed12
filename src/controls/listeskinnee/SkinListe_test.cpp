// The skinned list: its defaults, forwarded rows and columns, the visibility guard, layout and
// corner, hints, the context-menu rule and the level colours.

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurHListe.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/formes/SXArrondi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QContextMenuEvent>

namespace orv {

namespace {

// Delivers the event synchronously: sendEvent returns once the handlers have run, so a test can
// check the result on the next line. APoint is in the target's own coordinates and the screen
// position is derived from it.
void Souris(QWidget* ACible, QEvent::Type AType, QPoint APoint, Qt::MouseButton ABouton, Qt::MouseButtons ABoutons)
{
    QMouseEvent e(AType, APoint, ACible->mapToGlobal(APoint), ABouton, ABoutons, Qt::NoModifier);
    QApplication::sendEvent(ACible, &e);
}

// Shared starting point: three columns of 60 (180 in all) in a control 300 wide, with 20 rows. The
// list is not shown here, so a test that depends on visibility calls show() itself.
struct ListeTroisColonnes : ::testing::Test
{
    ListeTroisColonnes()
    {
        // With no fixed column, Nom, Prenom and Classe are columns 1, 2 and 3; LargeurPourRemplir
        // relies on this when it resizes column 3.
        Liste.Liste()->SetFixedCols(0);
        for (const char* nom : {"Nom", "Prenom", "Classe"})
            Liste.AjouterColonne(Liste.Liste()->CreerColonne(QLatin1String(nom), 60));
        Liste.resize(300, 200);
        Liste.InitialiserNombreLignes(20, 0);
    }
    TSXSkinListe Liste;
};

} // namespace

TEST(SkinListe, SansColonnes)
{
    TSXSkinListe liste;
    EXPECT_EQ(liste.ColCount(), 5);
    EXPECT_EQ(liste.RowCount(), 5);
    EXPECT_EQ(liste.size(), QSize(320, 120));
    EXPECT_TRUE(liste.Liste()->EstSXSkinListe);
    EXPECT_EQ(liste.ScrollBars(), TScrollStyle::ssBoth);
    EXPECT_EQ(TSXSkinListe::GetSXSkinListeFromOzmStringList(liste.Liste()), &liste);
    EXPECT_EQ(TSXSkinListe::GetSXSkinListeMere(liste.PanelDroite()), &liste);
    // A plain list that belongs to no skinned list must give nothing, not a wrong owner.
    TOzMStringList seule;
    EXPECT_EQ(TSXSkinListe::GetSXSkinListeFromOzmStringList(&seule), nullptr);
}

TEST_F(ListeTroisColonnes, SelectionTransmise)
{
    // Adding and removing return whether the selection changed, so repeating either one gives
    // false.
    EXPECT_TRUE(Liste.AjouterSelection(4));
    EXPECT_FALSE(Liste.AjouterSelection(4)) << "a row added twice";
    EXPECT_EQ(Liste.NombreLignesSelectionnees(), 1);
    // Places in the selection count from 1. With one row selected, places 0 and 2 are both out of
    // range and give 0 instead of failing.
    EXPECT_EQ(Liste.LigneSelectionnee(1), 4u);
    EXPECT_EQ(Liste.LigneSelectionnee(0), 0u);
    EXPECT_EQ(Liste.LigneSelectionnee(2), 0u);
    EXPECT_TRUE(Liste.EnleverSelection(4));
    EXPECT_FALSE(Liste.EnleverSelection(4));
}

TEST_F(ListeTroisColonnes, SupprimerColonnesMasqueJusquALaFinDeLaGarde)
{
    // A hidden list: no guard, still hidden.
    EXPECT_FALSE(Liste.SupprimerColonnes(true));
    EXPECT_TRUE(Liste.isHidden());

    // The list needs a column and must be on screen before the guard can be tested, since a hidden
    // list gets none.
    Liste.AjouterColonne(Liste.Liste()->CreerColonne(QStringLiteral("Nom"), 60));
    Liste.show();
    {
        // The inner braces set the guard's lifetime: the list has to stay hidden until the closing
        // brace releases it, even when a column is added meanwhile.
        IPtr<IRestaurationVisibilite> garde = Liste.SupprimerColonnes(true);
        ASSERT_TRUE(garde);
        EXPECT_EQ(Liste.Liste()->TotalColCount(), 0);
        EXPECT_TRUE(Liste.isHidden()) << "hidden while the columns are rebuilt";
        Liste.AjouterColonne(Liste.Liste()->CreerColonne(QStringLiteral("Autre"), 60));
        EXPECT_TRUE(Liste.isHidden());
    }
    EXPECT_TRUE(Liste.isVisible());
    // Without the flag no guard, and the list stays shown.
    EXPECT_FALSE(Liste.SupprimerColonnes(false));
    EXPECT_TRUE(Liste.isVisible());
}

TEST_F(ListeTroisColonnes, LargeurPourRemplir)
{
    EXPECT_EQ(Liste.LargeurColonnePourRemplirParNom(QStringLiteral("Inconnue")), 0);
    // The width is worked out for the other columns as they stand. Once it is applied to Classe,
    // the three must add up to exactly the control's width, with no gap and no overflow.
    const int32_t l = Liste.LargeurColonnePourRemplirParNom(QStringLiteral("Classe"));
    Liste.ModifierLargeurColonne(3, l);
    EXPECT_EQ(Liste.LargeurTotale(), Liste.width());
}

TEST_F(ListeTroisColonnes, DispositionEtCoin)
{
    // Each case gives the settings and the expected geometry. The inner list loses 2 pixels
    // without the right panel and 18 with it, so that panel accounts for 16; the corner is
    // expected only when both panels are there.
    struct Cas
    {
        const char* Nom;
        TScrollStyle Barres;
        bool LibellesVisibles;
        int Reduction; // inner list narrower than the control by
        bool Coin;
    };
    const std::vector<Cas> cas = {
        {"both panels", TScrollStyle::ssBoth, true, 18, true},
        {"no right panel", TScrollStyle::ssHorizontal, true, 2, false},
        {"no bottom panel", TScrollStyle::ssVertical, false, 18, false},
        {"no panel", TScrollStyle::ssNone, false, 2, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The cases without a bottom panel hide both labels as well as dropping the horizontal
        // bar.
        Liste.LibelleExtraction().SetVisible(c.LibellesVisibles);
        Liste.LibelleSelection().SetVisible(c.LibellesVisibles);
        Liste.SetScrollBars(c.Barres);
        EXPECT_EQ(Liste.width() - Liste.Liste()->width(), c.Reduction);
        // Compares with a default TCoinsArrondis, so the test tells whether some corner setting is
        // present, not which one.
        EXPECT_EQ(Liste.Arrondi().CoinsArrondis() != TCoinsArrondis(), c.Coin);
    }
}

TEST_F(ListeTroisColonnes, UnHintQuiTientNEstMontreQueSiAutorise)
{
    Liste.show();
    Liste.SurAccederHint = [](TSXSkinListe*, int32_t, int32_t, QString&, int32_t&) { return QStringLiteral("ab"); };
    // This point lies in column Nom (0 to 60) and in row 2, the pair the authorising handler below
    // accepts.
    const QPoint cellule(30, 60);
    Souris(Liste.Liste()->viewport(), QEvent::MouseMove, cellule, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(Liste.HintCourant().isEmpty()) << "the text fits in its column";

    Liste.SurAutoriserHint = [](TSXSkinListe*, int32_t ALigne, const QString& ANom) {
        return ALigne == 2 && ANom == QLatin1String("Nom");
    };
    // The pointer has not moved since the first event, so the flag asks for the hint to be worked
    // out again for the same cell.
    Liste.ForcerMAJOzMHint = true;
    Souris(Liste.Liste()->viewport(), QEvent::MouseMove, cellule, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Liste.HintCourant(), QStringLiteral("ab"));

    // A long text is shown without asking; over the titles nothing.
    Liste.SurAutoriserHint = nullptr;
    // Forty characters cannot fit in a column of 60, so the hint is due even with no authorising
    // handler.
    Liste.SurAccederHint = [](TSXSkinListe*, int32_t, int32_t, QString&, int32_t&) { return QString(40, QLatin1Char('x')); };
    // x = 90 falls in Prenom (60 to 120), another cell than before, and the forcing flag is not
    // set again.
    Souris(Liste.Liste()->viewport(), QEvent::MouseMove, {90, 60}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Liste.HintCourant().size(), 40);
    Souris(Liste.Liste()->viewport(), QEvent::MouseMove, {90, 5}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(Liste.HintCourant().isEmpty());
}

TEST_F(ListeTroisColonnes, MenuSurUneLigneSelectionneeSeulement)
{
    Liste.show();
    TSXSkinPopupMenu* menu = Liste.PopupContextuel();
    menu->addAction(QStringLiteral("Supprimer"));
    // Sends a right click and tells whether the menu came up. It hides the menu before returning,
    // so that each call starts with a closed menu and one result cannot leak into the next.
    auto clicDroit = [&](QPoint APoint) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, APoint, Liste.Liste()->viewport()->mapToGlobal(APoint));
        QApplication::sendEvent(Liste.Liste()->viewport(), &e);
        const bool montre = menu->isVisible();
        menu->hide();
        return montre;
    };
    Liste.AjouterSelection(2);
    EXPECT_FALSE(clicDroit({30, 30})) << "row 1 is not selected";
    EXPECT_TRUE(clicDroit({30, 55})) << "row 2 is";
}

TEST(SkinListe, CouleurSelonNiveau)
{
    TSXSkinListe liste;
    const TJeuxCouleurs& jeu = JeuxCouleursGris();
    struct Cas
    {
        int Niveau, Nombre;
        int32_t Couleur;
    };
    // The colour follows the distance from the level to the count: 2 of 2 is 0 (CouleurLight), 1
    // of 2 is 1 (CouleurClaire), 0 of 4 is 4 (CouleurSombre), and 0 of 5 gets 0x00FFFFFF. A level
    // above the count, 3 of 2, is treated like the count itself.
    const std::vector<Cas> cas = {
        {2, 2, jeu.CouleurLight}, {1, 2, jeu.CouleurClaire}, {0, 5, 0x00FFFFFF}, {3, 2, jeu.CouleurLight}, {0, 4, jeu.CouleurSombre},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TSXSkinListe::GetCouleurSelonNiveau(liste.Liste(), c.Niveau, c.Nombre), c.Couleur)
            << c.Niveau << " of " << c.Nombre;
    liste.SetNombreNiveaux(3);
    // A count of -1 means the list's own, here 3: level 2 is then one below it and gets the same
    // colour as 1 of 2.
    EXPECT_EQ(TSXSkinListe::GetCouleurSelonNiveau(liste.Liste(), 2, -1), jeu.CouleurClaire) << "the list's own count";
    TOzMStringList seule;
    // Outside a skinned list the level is ignored: 1 of 1 would otherwise give CouleurLight.
    EXPECT_EQ(TSXSkinListe::GetCouleurSelonNiveau(&seule, 1, 1), 0x00FFFFFF);
    EXPECT_EQ(TSXSkinListe::GetCouleurNonEditable(liste.Liste()), 0x00808080) << "no skin data";
    EXPECT_EQ(TSXSkinListe::GetCouleurNonEditable(&seule), 0x00FFFFFF);
}

} // namespace orv

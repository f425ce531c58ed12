// The selection box: rows shown, single and multiple choices, check marks and their change sets,
// incompatible items, placement beside the asking control, title lines, column widths, the
// typing search, resizing, and a content with nothing to choose.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listes/OzMStringList.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/ContenuEssai.h"
#include "controls/selection/SXSelec.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MenusEssai.h"
#include "controls/testing/SelectionLignesEssai.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace orv {

namespace {

using O = TypeOptionSelec;
using test::CliquerItem;
using test::Pendant;
using test::Lancer;
using test::TContenuEssai;

// The number is padded to two digits, as in "Élément 03", so up to 100 labels sort in the same
// order as their indices.
QStringList Textes(int ANombre)
{
    QStringList t;
    for (int i = 0; i < ANombre; ++i)
        t << QStringLiteral("Élément %1").arg(i, 2, 10, QLatin1Char('0'));
    return t;
}


const QRect BoutonEnHaut(100, 100, 80, 20);

} // namespace

TEST(Selec, LignesAAfficher)
{
    struct Cas
    {
        int32_t NbChoix, NbMax, Lignes;
    };
    // The count of rows has a floor of 2, even for no items, and a ceiling of NbMax: 40 items with
    // a maximum of 25 give 25. A maximum of 0 sets no ceiling, so 40 items give 40 rows.
    for (const Cas& c : {Cas{3, 25, 3}, Cas{1, 25, 2}, Cas{40, 25, 25}, Cas{0, 25, 2}, Cas{40, 0, 40}, Cas{25, 25, 25}})
        EXPECT_EQ(TSXSelec::LignesAAfficher(c.NbChoix, c.NbMax), c.Lignes) << c.NbChoix << " items, max " << c.NbMax;
}

TEST(Selec, LignesMontreesEtAscenseur)
{
    struct Cas
    {
        int NbItems, Lignes;
        bool Ascenseur;
    };
    for (const Cas& c : {Cas{3, 3, false}, Cas{1, 2, false}, Cas{40, 25, true}}) {
        TSXSelec boite(nullptr, BoutonEnHaut, nullptr);
        TContenuEssai contenu(Textes(c.NbItems));
        int32_t visibles = -1;
        bool ascenseur = false;
        const int32_t r = Lancer(boite, contenu, {}, [&](TSXSelec* B) {
            TOzMStringList* liste = B->ListeChoix()->Liste();
            // Each row takes its height plus the line drawn below it. Leaving the line out would
            // overstate the number of rows that fit.
            visibles = liste->viewport()->height() / (liste->DefaultRowHeight() + liste->ListLineWidth());
            ascenseur = B->ListeChoix()->PanelDroite()->ScrollBar()->isEnabled();
            B->Annuler();
        });
        EXPECT_EQ(r, SelecResultatAnnule);
        // The box is a local one here, so it can still be questioned once its run is over.
        EXPECT_EQ(boite.NombreLignesAffichees(), c.Lignes) << c.NbItems;
        EXPECT_EQ(visibles, c.Lignes) << c.NbItems << " items: the list holds exactly the rows shown";
        EXPECT_EQ(ascenseur, c.Ascenseur) << c.NbItems;
        EXPECT_EQ(boite.NbLignesMax(), 25) << "the computed height leaves the maximum as it was";
    }
}

TEST(Selec, ChoixSimple)
{
    struct Cas
    {
        const char* Nom;
        int32_t Defaut;
        std::function<void(TSXSelec*)> Action;
        int32_t Attendu;
    };
    // -7 is the value handed over to be returned on a cancel. It differs from the items 0 to 4 and
    // from -1, which means no default, so a wrong result cannot pass for it.
    const Cas cas[] = {
        {"cancelled", 2, [](TSXSelec* B) { QTest::keyClick(B, Qt::Key_Escape); }, -7},
        {"cancelled from the list", 2,
         [](TSXSelec* B) {
             // The key goes to the list, not to the box, to check that Escape still cancels when
             // the list has the focus.
             B->ListeChoix()->Liste()->setFocus();
             QTest::keyClick(B->ListeChoix()->Liste(), Qt::Key_Escape);
         },
         -7},
        {"validated with nothing", -1, [](TSXSelec* B) { B->Valider(); }, -7},
        {"default validated", 2, [](TSXSelec* B) { test::CliquerBouton(*B->BoutonValider()); }, 2},
        {"row clicked", -1,
         [](TSXSelec* B) {
             CliquerItem(B, 3);
             EXPECT_TRUE(B->BoutonValider()->isEnabled());
             test::CliquerBouton(*B->BoutonValider());
         },
         3},
    };
    for (const Cas& c : cas) {
        // Each case needs a new box because a run frees the one it used. The action is registered
        // before the run, since ExecuterSaisieSimple returns only once the box has closed.
        auto* boite = CreerBoiteAutodetruite<TSXSelec>(nullptr, BoutonEnHaut, nullptr);
        Pendant(boite, c.Action);
        EXPECT_EQ(boite->ExecuterSaisieSimple(5, c.Defaut, -7, {}), c.Attendu) << c.Nom;
    }
}

TEST(Selec, ChoixMultipleDansLOrdre)
{
    auto* boite = CreerBoiteAutodetruite<TSXSelec>(nullptr, BoutonEnHaut, nullptr);
    Pendant(boite, [](TSXSelec* B) {
        // Item 4 is clicked before item 1 on purpose: the answer must be {1, 4}, in the order of
        // the items and not of the clicks.
        CliquerItem(B, 4);
        CliquerItem(B, 1);
        B->Valider();
    });
    int32_t resultat = 0;
    const TTableauEntiers choix = boite->ExecuterSaisieMultiple(6, {}, {O::cSelecAvecCheck}, &resultat);
    EXPECT_EQ(resultat, SelecResultatOk);
    EXPECT_EQ(choix, (TTableauEntiers{1, 4}));

    boite = CreerBoiteAutodetruite<TSXSelec>(nullptr, BoutonEnHaut, nullptr);
    Pendant(boite, [](TSXSelec* B) { B->Annuler(); });
    // The preselection {2, 3} must not come back from a cancelled run; only the result code tells
    // it from a run validated with nothing chosen.
    EXPECT_TRUE(boite->ExecuterSaisieMultiple(6, {2, 3}, {}, &resultat).empty());
    EXPECT_EQ(resultat, SelecResultatAnnule);
}

// Items picked as a user picks them: a click, a Shift-click for a run, Ctrl-clicks to add one
// and take one out, then "Valider" clicked; exactly those items come back, in increasing order.
// With check marks, a preselected item unticked and another ticked come back the same way.
TEST(Selec, ChoixMultipleAuxClicsEtAuBoutonValider)
{
    struct Cas
    {
        const char* Nom;
        TOptionsSelec Options;
        TTableauEntiers Preselection;
        std::function<void(TSXSelec*)> Clics;
        TTableauEntiers Attendu;
    };
    const Cas cas[] = {
        {"Shift and Ctrl in the list", {}, {},
         [](TSXSelec* B) {
             TSXSkinListe& liste = *B->ListeChoix();
             // These helpers count the list's rows, here one more than the item. Rows 2 to 4
             // select items 1, 2 and 3, the Ctrl-click on row 7 adds item 6, and the one on row 3
             // takes item 2 out, which leaves {1, 3, 6}.
             test::CliquerLignes(liste, {2});
             test::ShiftCliquerLigne(liste, 4);
             test::CtrlCliquerLigne(liste, 7);
             test::CtrlCliquerLigne(liste, 3);
         },
         {1, 3, 6}},
        {"check marks over a preselection", {O::cSelecAvecCheck}, {2, 5},
         [](TSXSelec* B) {
             // Item 5 is preselected, so this click unticks it while the next one ticks item 0.
             // From {2, 5} the selection becomes {0, 2}.
             CliquerItem(B, 5);
             CliquerItem(B, 0);
         },
         {0, 2}},
    };
    for (const Cas& c : cas) {
        auto* boite = CreerBoiteAutodetruite<TSXSelec>(nullptr, BoutonEnHaut, nullptr);
        Pendant(boite, [&c](TSXSelec* B) {
            c.Clics(B);
            ASSERT_TRUE(B->BoutonValider()->isEnabled()) << c.Nom;
            test::CliquerBouton(*B->BoutonValider());
        });
        int32_t resultat = 0;
        EXPECT_EQ(boite->ExecuterSaisieMultiple(8, c.Preselection, c.Options, &resultat), c.Attendu) << c.Nom;
        EXPECT_EQ(resultat, SelecResultatOk) << c.Nom;
    }
}

TEST(Selec, CocheInitialeCliqueeDeuxFois)
{
    struct Cas
    {
        bool PasValiderSansChangement;
        bool ValiderApresUnClic, ValiderApresDeux;
    };
    // The option changes only what happens when no change is left: after one click the button is
    // enabled in both cases, after two only where the option is absent.
    for (const Cas& c : {Cas{false, true, true}, Cas{true, true, false}}) {
        TSXSelec boite(nullptr, BoutonEnHaut, nullptr);
        TContenuEssai contenu(Textes(4));
        contenu.Coches = {1};
        TOptionsSelec options{O::cSelecAvecCheck};
        if (c.PasValiderSansChangement)
            options.Ajouter(O::cSelecPasValiderSiAucuneSelectionAvecCheck);
        Lancer(boite, contenu, options, [&](TSXSelec* B) {
            EXPECT_EQ(B->EtatCoche(1), TypeEtatCoche::cEtatCoche);
            CliquerItem(B, 1, 1);
            EXPECT_EQ(B->EtatCoche(1), TypeEtatCoche::cEtatDecoche);
            // Unticking an item that started checked is recorded as a removal. Ticking it again
            // cancels that removal instead of adding the item to SelectionPlus, so both sets end
            // up empty.
            EXPECT_EQ(B->SelectionMoins(), (TTableauEntiers{1}));
            EXPECT_EQ(B->BoutonValider()->isEnabled(), c.ValiderApresUnClic);
            CliquerItem(B, 1, 1);
            EXPECT_EQ(B->EtatCoche(1), TypeEtatCoche::cEtatCoche);
            EXPECT_TRUE(B->SelectionPlus().empty());
            EXPECT_TRUE(B->SelectionMoins().empty());
            EXPECT_EQ(B->BoutonValider()->isEnabled(), c.ValiderApresDeux) << c.PasValiderSansChangement;
            // Valider is called directly and not through the button, so the content is validated
            // once even in the case where the button is disabled.
            B->Valider();
        });
        EXPECT_EQ(contenu.NombreValidations, 1);
        EXPECT_TRUE(contenu.PlusValide.empty());
        EXPECT_TRUE(contenu.MoinsValide.empty());
    }
}

TEST(Selec, IncompatiblesDecoches)
{
    TSXSelec boite(nullptr, BoutonEnHaut, nullptr);
    TContenuEssai contenu(Textes(5));
    contenu.Coches = {0};
    contenu.Incompatibles = {{0, 3}, {2, 3}};
    Lancer(boite, contenu, {O::cSelecAvecCheck}, [&](TSXSelec* B) {
        // Item 3 comes last so that it meets both kinds of conflict: item 0, checked from the
        // start, and item 2, checked just before. Item 0 becomes a removal, whereas item 2 simply
        // leaves SelectionPlus, as it was never part of the initial state.
        B->BasculerItem(2);
        B->BasculerItem(4);
        B->BasculerItem(3);
        EXPECT_EQ(B->EtatCoche(3), TypeEtatCoche::cEtatCoche);
        EXPECT_EQ(B->EtatCoche(0), TypeEtatCoche::cEtatDecoche) << "initially checked, incompatible";
        EXPECT_EQ(B->EtatCoche(2), TypeEtatCoche::cEtatDecoche) << "checked by the user, incompatible";
        EXPECT_EQ(B->EtatCoche(4), TypeEtatCoche::cEtatCoche) << "compatible";
        EXPECT_EQ(B->SelectionPlus(), (TTableauEntiers{3, 4}));
        EXPECT_EQ(B->SelectionMoins(), (TTableauEntiers{0}));
        EXPECT_EQ(B->GetSelectionAbsolue(), (TTableauEntiers{3, 4}));
        // Item 0 was checked at the start, so selecting it again cancels its removal and only item
        // 4 counts as an addition. Item 3 goes, although nothing unticked it by hand.
        B->SetSelectionAbsolue({0, 4});
        EXPECT_EQ(B->GetSelectionAbsolue(), (TTableauEntiers{0, 4}));
        EXPECT_TRUE(B->SelectionPlus() == TTableauEntiers{4} && B->SelectionMoins().empty());
        B->Annuler();
    });
}

TEST(Selec, PlacementPresDuControle)
{
    const QRect ecran(0, 0, 1280, 1024);
    struct Cas
    {
        const char* Nom;
        QRect Protege;
        QSize Taille;
        QPoint Attendu;
    };
    // The box normally stands 5 pixels right of the control and 5 below: 100 + 80 + 5 = 185 and
    // 100 + 20 + 5 = 125. On one overflow it slides back to the edge, as in 1280 - 200 = 1080.
    // When both edges overflow it would cover the control, so a tall box goes above it, 900 - 300
    // - 5 = 595, and a wide one to its left, 1150 - 300 - 5 = 845. Positions never go below 0.
    const Cas cas[] = {
        {"room", {100, 100, 80, 20}, {200, 300}, {185, 125}},
        {"right edge: left by the overflow, still below", {1150, 100, 80, 20}, {200, 300}, {1080, 125}},
        {"bottom edge: up by the overflow, still right", {100, 900, 80, 20}, {200, 300}, {185, 724}},
        {"corner, tall box: above the control", {1150, 900, 80, 20}, {200, 300}, {1080, 595}},
        {"corner, tall box taller than the room above", {1150, 200, 80, 800}, {200, 300}, {1080, 0}},
        {"corner, wide box: left of the control", {1150, 900, 80, 20}, {300, 200}, {845, 824}},
        {"corner, wide box wider than the room left", {200, 900, 1000, 20}, {300, 200}, {0, 824}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TSXSelec::PlacerPresDe(c.Protege, c.Taille, ecran), c.Attendu) << c.Nom;

    // A box really placed by its run on the test screen.
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    // The control ends 10 pixels short of the right edge, so the box has to slide left to fit. Its
    // right side must then touch the edge of the usable area, while its top stays at 100 + 20 + 5
    // = 125.
    TSXSelec boite(nullptr, QRect(zone.right() - 30, 100, 20, 20), nullptr);
    TContenuEssai contenu(Textes(3));
    QRect place;
    Lancer(boite, contenu, {}, [&](TSXSelec* B) {
        place = B->geometry();
        B->Annuler();
    });
    EXPECT_EQ(place.x() + place.width(), zone.x() + zone.width());
    EXPECT_EQ(place.y(), 125);
}

TEST(Selec, FacteursDesLignesDeTitre)
{
    // Returns the list's height for the given title factors. Items and box are otherwise the same
    // on each call, so a difference between two heights comes from the title lines alone.
    auto hauteur = [](std::vector<double> AFacteurs) {
        TSXSelec boite(nullptr, BoutonEnHaut, nullptr);
        boite.SetTaillesLignesTitre(AFacteurs);
        TContenuEssai contenu(Textes(4));
        int h = 0;
        Lancer(boite, contenu, {}, [&](TSXSelec* B) {
            h = B->ListeChoix()->height();
            B->Annuler();
        });
        return h;
    };
    const int ligne = TSXSelec::Dimensions().HauteurLigne;
    // A factor of 0 stands for a normal line, as the next check confirms. Against two normal
    // lines, 1.5 adds half a line and 2 adds a whole one.
    EXPECT_EQ(hauteur({1.5, 2}) - hauteur({0, 0}), ligne / 2 + ligne);
    EXPECT_EQ(hauteur({1, 1}), hauteur({0, 0}));
}

TEST(Selec, RienAChoisir)
{
    TSXSelec boite(nullptr, BoutonEnHaut, nullptr);
    TContenuEssai contenu({});
    // No action is registered for this run: with nothing to choose, it must return at once without
    // showing the box.
    EXPECT_EQ(boite.ExecuterSaisie(&contenu, {O::cSelecModale}), SelecResultatRienAChoisir);
    EXPECT_FALSE(boite.isVisible());

    // A content that empties itself during the run ends it the same way.
    TSXSelec autre(nullptr, BoutonEnHaut, nullptr);
    TContenuEssai qui(Textes(2));
    // A refused validation would normally keep the box open. With the items gone as well, the run
    // has to end, and its result must be the one for nothing to choose.
    qui.ReponseValidation = false;
    EXPECT_EQ(Lancer(autre, qui, {O::cSelecAvecCheck}, [&](TSXSelec* B) {
                  qui.Textes.clear();
                  B->Valider();
              }),
              SelecResultatRienAChoisir);
}

TEST(Selec, ValidationRefuseeGardeLaBoite)
{
    TSXSelec boite(nullptr, BoutonEnHaut, nullptr);
    TContenuEssai contenu(Textes(3));
    contenu.ReponseValidation = false;
    EXPECT_EQ(Lancer(boite, contenu, {O::cSelecAvecCheck}, [&](TSXSelec* B) {
                  B->BasculerItem(1);
                  B->Valider();
                  EXPECT_TRUE(B->isVisible());
                  EXPECT_EQ(B->SelectionPlus(), (TTableauEntiers{1})) << "the changes stay";
                  // The content now accepts, so the second call ends the run. Both calls count as
                  // validations, the refused one included.
                  contenu.ReponseValidation = true;
                  B->Valider();
              }),
              SelecResultatOk);
    EXPECT_EQ(contenu.NombreValidations, 2);
}

TEST(Selec, LargeursDesColonnes)
{
    struct Cas
    {
        const char* Nom;
        TTableauEntiers Largeurs;
        int32_t Disponible;
        bool Accepte;
        TTableauEntiers Attendu;
    };
    // Positive widths are shares of the space available and negative ones are fixed pixels, which
    // that space does not include: beside -40, two equal shares of 100 get 50 each. Shares are
    // rounded, ties to even, and the last column takes the rest: 42 over {1, 1, 2} gives 10.5, so
    // 10 and 10, then 22. A share under 10 pixels makes the whole split fail.
    const Cas cas[] = {
        {"shares", {1, 3}, 200, true, {50, 150}},
        {"fixed columns kept", {-40, 1, 1}, 100, true, {-40, 50, 50}},
        {"rounding rest to the last", {1, 1, 1}, 100, true, {33, 33, 34}},
        {"ties to even", {1, 1, 2}, 10 * 2 + 10 * 2 + 2, true, {10, 10, 22}},
        {"a column under 10 pixels", {1, 100}, 50, false, {1, 100}},
    };
    for (const Cas& c : cas) {
        // The widths are changed in place, so each case works on a copy. It also shows that a
        // refused split leaves them untouched.
        TTableauEntiers l = c.Largeurs;
        EXPECT_EQ(TSXSelec::RepartirLargeurs(l, c.Disponible), c.Accepte) << c.Nom;
        EXPECT_EQ(l, c.Attendu) << c.Nom;
    }

    TSXSelec boite(nullptr, BoutonEnHaut, nullptr);
    boite.SetLargeursColonnes({1, 300});
    const TTableauEntiers avant = boite.LargeursColonnes();
    // The first column would get less than one pixel, so the new width is refused and the columns
    // stay as they were.
    EXPECT_FALSE(boite.SetLargeur(200, true)) << "1/301 of 200 pixels";
    EXPECT_EQ(boite.LargeursColonnes(), avant);
    boite.SetLargeursColonnes({3, -4, 0});
    EXPECT_EQ(boite.LargeursColonnes()[1], -10) << "a fixed width under 10 becomes 10";
    EXPECT_EQ(boite.LargeursColonnes()[2], 0);
}

TEST(Selec, RechercheEnTapant)
{
    struct Cas
    {
        const char* Nom;
        bool AvecTri;
        int32_t Ignorer;
        QString Tape;
        int32_t Item; // -1: no move
    };
    // The names are in order only when case is ignored, which the sorted search relies on. For "k"
    // the first name not below it is "rouge", item 3. For "a" with one row skipped, "Aucun" is
    // passed over and the search stops at "bleu", item 1.
    const QStringList noms{"Aucun", "bleu", "Jaune", "rouge", "vert"};
    const Cas cas[] = {
        {"sorted: first not less", true, 0, "k", 3},
        {"sorted, case ignored", true, 0, "J", 2},
        {"sorted, past the end: the last", true, 0, "z", 4},
        {"sorted, first rows skipped", true, 1, "a", 1},
        {"starts with", false, 0, "ve", 4},
        {"starts with, none", false, 0, "k", -1},
    };
    for (const Cas& c : cas) {
        TSXSelec boite(nullptr, BoutonEnHaut, nullptr);
        boite.ConfigurerParseurDefaut(c.AvecTri, c.Ignorer, 0);
        TContenuEssai contenu(noms);
        TTableauEntiers choisis;
        Lancer(boite, contenu, {}, [&](TSXSelec* B) {
            QTest::keyClicks(B->ListeChoix()->Liste(), c.Tape);
            choisis = B->SelectionPlus();
            B->Annuler();
        });
        // A search that finds nothing must leave the selection empty, not fall back on some row.
        EXPECT_EQ(choisis, c.Item < 0 ? TTableauEntiers{} : TTableauEntiers{c.Item}) << c.Nom;
    }
}

TEST(Selec, RetaillerChangeLeNombreDeLignes)
{
    TSXSelec boite(nullptr, BoutonEnHaut, nullptr);
    TContenuEssai contenu(Textes(40));
    // The extra pixel is the line between two rows, so that each multiple of this height is a
    // whole number of rows.
    const int ligne = TSXSelec::Dimensions().HauteurLigne + 1;
    Lancer(boite, contenu, {O::cSelecResizeable}, [&](TSXSelec* B) {
        EXPECT_EQ(B->NbLignesMax(), 25);
        // A new height changes the maximum itself, by the rows gained or lost: 25 + 3 = 28, then
        // 28 - 5 = 23. With 40 items there are always enough to fill the list.
        B->resize(B->width(), B->height() + 3 * ligne);
        EXPECT_EQ(B->NbLignesMax(), 28);
        B->resize(B->width(), B->height() - 5 * ligne);
        EXPECT_EQ(B->NbLignesMax(), 23);
        B->Annuler();
    });
}

// The sort button clicked, then the criterion of that label clicked in its menu.
void ChoisirTri(TSXSelec& ABoite, const QString& ALibelle)
{
    test::CliquerBouton(*ABoite.BoutonPopupTri());
    // The menu may open only after the click has returned, so the test waits for up to two
    // seconds. If it stays closed, the function ends here and no item is clicked.
    ASSERT_TRUE(QTest::qWaitFor([&ABoite] { return ABoite.PopupTri()->isVisible(); }, 2000)) << "the sort menu did not open";
    test::CliquerItemDuMenu(*ABoite.PopupTri(), ALibelle);
}

TEST(Selec, TriParCritere)
{
    TSXSelec boite(nullptr, BoutonEnHaut, nullptr);
    boite.SetLibellesTris({"Nom", "Classe", "Âge"}, 0);
    TContenuEssai contenu(Textes(3));
    Lancer(boite, contenu, {O::cSelecAvecTri}, [&](TSXSelec* B) {
        EXPECT_TRUE(B->PanelTri()->isVisible());
        EXPECT_EQ(B->LibelleTri(), "Nom");
        // "Nom" is already the current criterion, set by the index 0 above. Choosing it again must
        // not ask the content for a sort, so DernierTri keeps its -1.
        ChoisirTri(*B, QStringLiteral("Nom"));
        EXPECT_EQ(contenu.DernierTri, -1) << "the current criterion again";
        ChoisirTri(*B, QStringLiteral("Âge"));
        EXPECT_EQ(contenu.DernierTri, 2);
        EXPECT_EQ(B->LibelleTri(), "Âge");
        B->Annuler();
    });
}

TEST(Selec, NomsDesOptions)
{
    // The space after the opening bracket and the one before the closing bracket are written even
    // with no name between them, hence two spaces for an empty set.
    EXPECT_EQ(StrOptions({}), "[  ]");
    EXPECT_EQ(StrOptions({O::cSelecModale, O::cSelecAvecCheck, O::cSelecPasValiderSiAucuneSelectionAvecCheck}),
              "[ cSelecModale, cSelecAvecCheck, cSelecPasValiderSiAucuneSelectionAvecCheck ]");
}

} // namespace orv

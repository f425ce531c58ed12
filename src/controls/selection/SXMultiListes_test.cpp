// The stacked lists: rows handed out in the room of the panel, lists stacked with a shared
// border, selection cleared in the other lists, events naming their list, columns on every
// list, scroll bars by row count, an empty panel.

#include "controls/listes/OzMStringList.h"
#include "controls/selection/SXMListe.h"
#include "controls/selection/SXMultiListes.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

// A panel of that many lists with room for ALignes rows of the default height.
struct Panneau
{
    // Builds a panel 300 wide whose height is ALignes rows of 25 pixels with the default row
    // height (24 plus one line), so room for 8 rows is 200 pixels. The lists must exist before the
    // resize for the layout to have something to share out.
    Panneau(int32_t AListes, int32_t ALignes)
    {
        P.SetListCount(AListes);
        P.resize(300, ALignes * (P.DefaultRowHeight() + 1));
    }
    // Reads MaxRows, the number of rows each list was granted, and not the number of rows it
    // holds.
    std::vector<int32_t> Montrees() const
    {
        std::vector<int32_t> m;
        for (int32_t i = 1; i <= P.ListCount(); ++i)
            m.push_back(P.Liste(i)->MaxRows);
        return m;
    }
    TSXMultiListes P;
};

} // namespace

TEST(MultiListes, RepartitionDesLignes)
{
    struct Cas
    {
        const char* Nom;
        int32_t Place;
        std::vector<int32_t> Lignes, Montrees;
    };
    // In the first case the short list takes its 3 rows and leaves 8 - 3 = 5 to the other. With
    // three lists over 10 rows, each gets 3 and the one left over goes to the list of 40 rows.
    const Cas cas[] = {
        {"3 and 10 rows in room for 8", 8, {3, 10}, {3, 5}},
        {"10 and 3 rows: the same whatever the order", 8, {10, 3}, {5, 3}},
        {"three lists over 10 rows, by priority", 10, {20, 30, 40}, {3, 3, 4}},
        {"every list fitting", 20, {2, 5, 4}, {2, 5, 4}},
        {"one list", 6, {12}, {6}},
    };
    for (const Cas& c : cas) {
        Panneau p(int32_t(c.Lignes.size()), c.Place);
        // Each call lays the panel out again, so the expected figures hold for the state after the
        // last list has received its rows, whatever was handed out in between.
        for (size_t i = 0; i < c.Lignes.size(); ++i)
            p.P.DefinirNombreLignes(int32_t(i + 1), c.Lignes[i]);
        EXPECT_EQ(p.Montrees(), c.Montrees) << c.Nom;
    }
}

TEST(MultiListes, ListesEmpileesBordPartage)
{
    Panneau p(3, 20);
    // The lists get 2, 3 and 4 rows, 9 in all for a room of 20, so none is cut and the stack ends
    // above the bottom of the panel.
    for (int32_t i = 1; i <= 3; ++i)
        p.P.DefinirNombreLignes(i, i + 1);
    const int32_t bord = TSXSkinListe::Dimensions().EpaisseurBordure;
    EXPECT_EQ(p.P.Liste(1)->y(), 0);
    for (int32_t i = 2; i <= 3; ++i) {
        const TSXMListe* avant = p.P.Liste(i - 1);
        // Each list starts one border thickness before the end of the one above, so that two
        // neighbours draw a single line between them.
        EXPECT_EQ(p.P.Liste(i)->y(), avant->y() + avant->height() - bord) << i;
        EXPECT_EQ(p.P.Liste(i)->width(), 300);
    }
    const TSXMListe* derniere = p.P.Liste(3);
    EXPECT_LT(derniere->y() + derniere->height(), p.P.height()) << "the rest of the panel stays empty";
    EXPECT_EQ(p.P.GetHauteurUtileTotale(), derniere->y() + derniere->height());
    // A list shown in part: its rows and the border.
    Panneau q(1, 5);
    // 12 rows in room for 5: the height follows the 5 rows shown, not the 12 held.
    q.P.DefinirNombreLignes(1, 12);
    EXPECT_EQ(q.P.Liste(1)->height(), 5 * (q.P.DefaultRowHeight() + 1) + bord);
}

TEST(MultiListes, SelectionDansUneSeuleListe)
{
    Panneau p(3, 20);
    for (int32_t i = 1; i <= 3; ++i)
        p.P.DefinirNombreLignes(i, 4);
    TSXSkinListe* recue = nullptr;
    p.P.SurSelection = [&](TSXSkinListe* L) { recue = L; };
    p.P.Liste(1)->AjouterSelection(1);
    p.P.Liste(3)->AjouterSelection(2);
    p.P.Liste(2)->AjouterSelection(3);
    // The handler is called by hand, standing for a selection made by the user. The three lists
    // hold one selected row each until then, and this call is what clears lists 1 and 3.
    p.P.Liste(2)->SurSelection(p.P.Liste(2));
    EXPECT_EQ(recue, p.P.Liste(2));
    EXPECT_EQ(p.P.Liste(1)->NombreLignesSelectionnees(), 0);
    EXPECT_EQ(p.P.Liste(3)->NombreLignesSelectionnees(), 0);
    EXPECT_EQ(p.P.NombreLignesSelectionnees(), 1);
    EXPECT_EQ(p.P.IndexOf(p.P.Liste(2)), 2);
    EXPECT_EQ(p.P.IndexOf(p.P.Liste(3)->Liste()), 3) << "an inner list stands for its list";
    TSXMultiListes autre;
    EXPECT_EQ(p.P.IndexOf(autre.Liste(1)), 0) << "a stranger";
    EXPECT_EQ(p.P.IndexOf(nullptr), 0);
}

TEST(MultiListes, EvenementsNommentLeurListe)
{
    Panneau p(2, 10);
    int32_t noListe = -1, haut = -1;
    p.P.SurListeAutoriserHint = [&](TSXMultiListes*, int32_t N, uint32_t, const QString&) {
        noListe = N;
        return true;
    };
    p.P.SurTopLeftChange = [&](TSXSkinListe*, int32_t N) { haut = N; };
    // The hint events count the lists from 0, so list 2 is announced as 1, whereas
    // SurTopLeftChange below counts from 1 and announces the same list as 2.
    EXPECT_TRUE(p.P.Liste(2)->SurAutoriserHint(p.P.Liste(2), 1, QString()));
    EXPECT_EQ(noListe, 1) << "counted from 0";
    p.P.Liste(2)->OnTopLeftChanged(p.P.Liste(2));
    EXPECT_EQ(haut, 2);
    // No handler is set on the panel for this text, so the list's own default is what comes back.
    EXPECT_EQ(p.P.Liste(1)->Liste()->SurAccederInfoFantome(p.P.Liste(1)->Liste(), 0, 1), "Sélection");
    std::vector<std::pair<int32_t, int32_t>> lignes;
    p.P.SurNombreLignesChange = [&](TSXMultiListes*, int32_t N, int32_t V) { lignes.push_back({N, V}); };
    p.P.DefinirNombreLignes(2, 6);
    // One change gives exactly one notification, with the list number from 1 and the new row
    // count.
    EXPECT_EQ(lignes, (std::vector<std::pair<int32_t, int32_t>>{{2, 6}}));
}

TEST(MultiListes, ColonnesSurChaqueListe)
{
    Panneau p(3, 10);
    EXPECT_EQ(p.P.ColCount(), 2);
    p.P.SupprimerColonnes();
    EXPECT_EQ(p.P.ColCount(), 0);
    const uint32_t nom = p.P.DefinirColonne(QStringLiteral("Nom"), 80);
    p.P.DefinirColonne(QStringLiteral("Salle"), 40);
    EXPECT_EQ(p.P.ColCount(), 2);
    std::vector<int32_t> retaillees;
    p.P.SurRetaillerColonne = [&](TSXMultiListes*, int32_t N, int32_t) { retaillees.push_back(N); };
    p.P.ModifierLargeurColonne(int32_t(nom), 120);
    // Changing the width on the panel resizes the column in each list and raises the event once
    // per list, in display order.
    EXPECT_EQ(retaillees, (std::vector<int32_t>{1, 2, 3}));
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ(p.P.Liste(i)->LargeurColonne(int32_t(nom)), 120) << i;
    EXPECT_EQ(p.P.LargeurColonne(int32_t(nom)), 120);
    p.P.SetColCount(4);
    EXPECT_EQ(p.P.Liste(2)->Liste()->TotalColCount(), 4);
    // Going from 2 to 4 columns creates the missing ones, and a column created this way is named
    // after its number.
    EXPECT_EQ(p.P.Liste(2)->Liste()->NomColonne(4), "4");
}

TEST(MultiListes, BarreSelonLeNombreDeLignes)
{
    Panneau p(1, 10);
    struct Cas
    {
        int32_t Lignes;
        TScrollStyle Barre;
    };
    // The row count includes the title row. The bar appears from 3 rows on, even though 9 rows
    // would fit in the room for 10.
    for (const Cas& c : {Cas{1, TScrollStyle::ssNone}, Cas{2, TScrollStyle::ssNone}, Cas{3, TScrollStyle::ssVertical},
                         Cas{9, TScrollStyle::ssVertical}}) {
        p.P.DefinirNombreLignes(1, c.Lignes);
        EXPECT_EQ(p.P.Liste(1)->ScrollBars(), c.Barre) << c.Lignes;
    }
}

TEST(MultiListes, PanneauSansListe)
{
    TSXMultiListes p;
    // Options are set while lists exist, then the lists are removed: the getters read the first
    // list, so they fall back to 0 afterwards.
    p.SetOptions(goVertLine);
    p.SetOzMOptions(AvecMultiSelec);
    p.SetListCount(0);
    EXPECT_EQ(p.ListCount(), 0);
    EXPECT_EQ(p.LargeurColonne(1), 0);
    EXPECT_EQ(p.Options(), 0u);
    EXPECT_EQ(p.OzMOptions(), 0u);
    EXPECT_EQ(p.LargeurScrollBar(), 0);
    EXPECT_EQ(p.Liste(1), nullptr);
    // Laying out an empty panel must simply return, since there is no list to share the height
    // between.
    p.DisposerListes();
    // Options kept when the lists are made again.
    TSXMultiListes q;
    // The options are given before the list count changes, and the third list must still carry
    // them.
    q.SetOptions(goVertLine | goRangeSelect);
    q.SetListCount(3);
    EXPECT_EQ(q.Liste(3)->Liste()->Options(), goVertLine | goRangeSelect);
}

} // namespace orv

/*
 * Pins down the behaviour of the table that callers can observe: the capacity steps, zero-filled
 * slots, range errors with their message and lack of effect, moves and removals, and sorting by a
 * given comparison. Two helpers convert between a table and a plain list of values, so most checks
 * compare whole contents and not single slots.
 */
#include "business/ressources/TableauCardinaux.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <vector>

namespace orv {
namespace {

// Reads through the checked accessor, so it starts at 1 and goes up to Count included.
std::vector<uint32_t> Elements(const TTableauCardinaux& t)
{
    std::vector<uint32_t> r;
    for (int32_t i = 1; i <= t.Count(); ++i)
        r.push_back(t.GetElement(i));
    return r;
}

TTableauCardinaux Tableau(std::initializer_list<uint32_t> AValeurs)
{
    TTableauCardinaux t;
    for (uint32_t v : AValeurs)
        t.Add(v);
    return t;
}

TEST(TableauCardinaux, CroissanceDeLaCapacite)
{
    TTableauCardinaux t;
    std::vector<int32_t> capacites;
    for (uint32_t i = 0; i < 95; ++i) {
        t.Add(i);
        // Notes a capacity when it differs from the last one noted, which turns 95 additions into
        // the short list of growth steps.
        if (capacites.empty() || capacites.back() != t.Capacity())
            capacites.push_back(t.Capacity());
    }
    // The steps are +4 up to 12, +16 up to 76, then 76 / 4 = 19. The 95 additions exactly fill the
    // last capacity, so no further step appears.
    EXPECT_EQ(capacites, (std::vector<int32_t>{4, 8, 12, 28, 44, 60, 76, 95}));
    t.Clear();
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.Capacity(), 0);
}

TEST(TableauCardinaux, CompteEcritDonneDesZeros)
{
    TTableauCardinaux t;
    // A written count takes exactly the capacity it needs, 100, without going through the growth
    // steps.
    t.SetCount(100);
    EXPECT_EQ(t.Capacity(), 100);
    EXPECT_EQ(Elements(t), std::vector<uint32_t>(100, 0));
}

// Each range error raises with its message and the offending value, and changes nothing.
TEST(TableauCardinaux, ErreursDeBornesSansEffet)
{
    struct Cas
    {
        const char* nom;
        std::function<void(TTableauCardinaux&)> operation;
        QString message;
        bool vide;
    };
    // On an empty table First asks for position 1 and Last for position Count, hence 0 in its
    // message. The capacity 0x8000000 is one above the bound.
    const std::vector<Cas> cas = {
        {"Insert à 0", [](TTableauCardinaux& t) { t.Insert(0, 9); }, "Indice de liste hors limites (0)", false},
        {"Insert après Count+1", [](TTableauCardinaux& t) { t.Insert(5, 9); }, "Indice de liste hors limites (5)", false},
        {"First vide", [](TTableauCardinaux& t) { (void)t.First(); }, "Indice de liste hors limites (1)", true},
        {"Last vide", [](TTableauCardinaux& t) { (void)t.Last(); }, "Indice de liste hors limites (0)", true},
        {"Delete", [](TTableauCardinaux& t) { t.Delete(4); }, "Indice de liste hors limites (4)", false},
        {"Exchange", [](TTableauCardinaux& t) { t.Exchange(1, 0); }, "Indice de liste hors limites (0)", false},
        {"Move cible", [](TTableauCardinaux& t) { t.Move(1, 7); }, "Indice de liste hors limites (7)", false},
        {"Capacité < Count", [](TTableauCardinaux& t) { t.SetCapacity(2); }, "Capacité de liste hors limites (2)", false},
        {"Capacité > borne", [](TTableauCardinaux& t) { t.SetCapacity(0x8000000); },
         "Capacité de liste hors limites (134217728)", false},
        {"Count négatif", [](TTableauCardinaux& t) { t.SetCount(-1); }, "Compte de liste hors limites (-1)", false},
    };
    for (const Cas& c : cas) {
        TTableauCardinaux t = c.vide ? TTableauCardinaux() : Tableau({3, 1, 2});
        // Content and capacity are both noted before the call, since an operation could fail after
        // growing the table and leave the content equal.
        const auto avant = Elements(t);
        const int32_t capacite = t.Capacity();
        try {
            c.operation(t);
            // Reached when the operation returns normally, so a missing error fails the test
            // instead of passing unseen.
            ADD_FAILURE() << c.nom << ": no error";
        } catch (const ETableauCardinauxError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.nom;
        }
        EXPECT_EQ(Elements(t), avant) << c.nom;
        EXPECT_EQ(t.Capacity(), capacite) << c.nom;
    }
}

TEST(TableauCardinaux, InsertionsDeplacementsEtRetraits)
{
    TTableauCardinaux t = Tableau({10, 20, 30});
    t.Insert(4, 40); // Count + 1 appends
    t.Insert(1, 5);
    EXPECT_EQ(Elements(t), (std::vector<uint32_t>{5, 10, 20, 30, 40}));
    // The element leaves position 1 and the others move down, so target 5 is its position in the
    // finished table.
    t.Move(1, 5);
    EXPECT_EQ(Elements(t), (std::vector<uint32_t>{10, 20, 30, 40, 5}));
    t.Move(99, 99); // equal positions: nothing, even out of range
    // Gives 20, 10, 30, 40, 5, so the value 30 removed next is at position 3.
    t.Exchange(1, 2);
    EXPECT_EQ(t.Remove(30), 3);
    EXPECT_EQ(t.Remove(77), -1);
    EXPECT_EQ(Elements(t), (std::vector<uint32_t>{20, 10, 40, 5}));
    EXPECT_EQ(t.IndexOf(77), -1);
    EXPECT_EQ(t.First(), 20u);
    EXPECT_EQ(t.Last(), 5u);
    EXPECT_EQ(TTableauCardinaux().Add(3), 1);
}

TEST(TableauCardinaux, TriSelonLaComparaison)
{
    // The value 3 appears twice, to check that equal elements survive the partition; the next sort
    // then starts from a table in the reverse order.
    TTableauCardinaux t = Tableau({5, 3, 9, 1, 3, 7, 2, 8, 0, 6});
    t.Sort([](uint32_t a, uint32_t b) { return a < b ? -1 : (a > b ? 1 : 0); });
    EXPECT_EQ(Elements(t), (std::vector<uint32_t>{0, 1, 2, 3, 3, 5, 6, 7, 8, 9}));
    t.Sort([](uint32_t a, uint32_t b) { return a > b ? -1 : (a < b ? 1 : 0); });
    EXPECT_EQ(t.First(), 9u);
    TTableauCardinaux vide;
    vide.Sort([](uint32_t, uint32_t) { return 0; });
    EXPECT_EQ(vide.Count(), 0);
}

} // namespace
} // namespace orv

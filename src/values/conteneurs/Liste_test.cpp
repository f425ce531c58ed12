/*
 * Exercises the list templates through their public calls, with Google Test and mostly on lists of
 * unsigned integers. A typical test builds a small list, changes it, and compares the whole
 * content with a literal vector or a joined text, so order, length and values are checked
 * together. The cases also pin down contracts that callers depend on: which indexes are accepted,
 * what a failed search returns, and what a loop or a copy sees once its list changes. Each test
 * creates its own lists, so they can run in any order.
 */
#include "values/conteneurs/ListeCardinal.h"
#include "values/conteneurs/ListeObjet.h"
#include "values/conteneurs/ListeString.h"
#include "values/conteneurs/TableauxValeurs.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using V = std::vector<uint32_t>;
V Elements(const ListeCardinal& l) { return l.CopierVersTableau(); }
ListeString Chaines(std::initializer_list<const char*> s)
{
    ListeString l;
    for (const char* c : s)
        l.Ajouter(QString::fromUtf8(c));
    return l;
}

TEST(Liste, CroissanceVingtPuisMoitiePlusUn)
{
    ListeCardinal l;
    std::vector<int32_t> capacites;
    // The 72nd element is the first that no longer fits in 71, which forces the last growth. Each
    // step is n + n/2 + 1 with integer division: 20 gives 31, 31 gives 47, 47 gives 71, 71 gives
    // 107.
    for (uint32_t i = 0; i < 72; ++i) {
        EXPECT_EQ(l.Ajouter(i * 10), static_cast<int32_t>(i));
        if (capacites.empty() || capacites.back() != l.Capacite())
            capacites.push_back(l.Capacite());
    }
    EXPECT_EQ(capacites, (std::vector<int32_t>{20, 31, 47, 71, 107}));
    // A capacity below the count truncates the list. The elements cut off don't come back when the
    // count grows again: positions 5 to 7 read 0, not 50, 60 and 70.
    l.FixerCapacite(5);
    EXPECT_EQ(l.Count(), 5);
    l.FixerNombre(8);
    EXPECT_EQ(Elements(l), (V{0, 10, 20, 30, 40, 0, 0, 0}));
    EXPECT_EQ(l.Capacite(), 8);
}

TEST(Liste, IndicesNegatifsEtErreurs)
{
    ListeCardinal l{4, 5, 6};
    // A negative index counts from the end, so with three elements -1 is position 2 and -3 is
    // position 0. The accepted range is -3 to 2.
    EXPECT_EQ(l.GetElement(-1), 6u);
    EXPECT_EQ(l.GetElement(-3), 4u);
    for (int32_t hors : {3, -4})
        EXPECT_THROW(l.GetElement(hors), ERangeError) << hors;
    EXPECT_THROW(l.SetElement(3, 1), ERangeError);
    l.SetElement(-1, 9);
    EXPECT_EQ(Elements(l), (V{4, 5, 9}));
    l.InsererA(-1, 7); // before the last element
    EXPECT_EQ(Elements(l), (V{4, 5, 7, 9}));
}

TEST(Liste, RecherchesDepuisLesDeuxBouts)
{
    const ListeCardinal l{7, 1, 7, 2};
    // Absence in this four-element list is reported as -5, not -1. Since -1 to -4 name real
    // elements here, the result can't be mistaken for a usable index; callers should test for a
    // negative result.
    EXPECT_EQ(l.IndiceDe(3), -5);
    EXPECT_EQ(l.IndiceDe(7), 0);
    EXPECT_EQ(l.IndiceDe(7, 1), 2);
    EXPECT_EQ(l.IndiceDe(7, -1), -5); // only the last element is looked at
    EXPECT_EQ(l.IndiceDe(2, -1), 3);
    EXPECT_EQ(l.DernierIndiceDe(7), 2);
    EXPECT_EQ(l.DernierIndiceDe(7, 2), 0); // only indexes 1 and 0
    // The limit is exclusive: 2 sits at index 3, which a limit of 3 leaves out.
    EXPECT_EQ(l.DernierIndiceDe(2, 3), -5);
    EXPECT_TRUE(l.Contient(1));
    EXPECT_FALSE(l.Contient(8));
}

TEST(Liste, IndicesHorsDeLaListeSansDebordement)
{
    // Starts and limits beyond either end: the searches look at what exists and report
    // absence; insertion and removal refuse the index and leave the list as it was.
    const ListeCardinal l{7, 1, 7, 2};
    // A start before the first element searches from 0; a start at or past the count finds
    // nothing.
    const struct { int32_t Debut; int32_t Attendu; } debuts[] = {{-100, 0}, {-5, 0}, {4, -5}, {100, -5}};
    for (const auto& c : debuts)
        EXPECT_EQ(l.IndiceDe(7, c.Debut), c.Attendu) << c.Debut;
    for (int32_t limite : {5, 100})
        EXPECT_EQ(l.DernierIndiceDe(2, limite), 3) << limite;
    EXPECT_EQ(l.DernierIndiceDe(7, -100), -5);

    ListeCardinal m{4, 5, 6};
    // Index 3 is missing from this loop because the two calls differ there: insertion accepts the
    // position just after the last element, removal doesn't.
    for (int32_t hors : {4, 100, -4, -100}) {
        EXPECT_THROW(m.InsererA(hors, 1), ERangeError) << hors;
        EXPECT_THROW(m.EnleverA(hors), ERangeError) << hors;
    }
    EXPECT_THROW(m.EnleverA(3), ERangeError);
    EXPECT_EQ(Elements(m), (V{4, 5, 6}));
    m.InsererA(3, 8); // the end itself
    EXPECT_EQ(Elements(m), (V{4, 5, 6, 8}));
}

TEST(Liste, Suppressions)
{
    struct Cas { bool derniere; V attendu; };
    // The flag picks which duplicate goes: true removes the 7 at index 2, false the one at index
    // 0.
    for (const Cas& c : {Cas{true, V{7, 1}}, Cas{false, V{1, 7}}}) {
        ListeCardinal l{7, 1, 7};
        l.Enlever(7, c.derniere);
        EXPECT_EQ(Elements(l), c.attendu) << c.derniere;
    }
    ListeCardinal l{7, 1, 7, 2};
    EXPECT_EQ(l.Enlever(5), -5);
    EXPECT_EQ(l.EnleverToutes(7), 2);
    EXPECT_EQ(Elements(l), (V{1, 2}));
    EXPECT_EQ(l.EnleverA(0), 1u);
    l.AjouterValeurs({3, 4, 5});
    // Values that aren't in the list, such as 9, are ignored.
    l.EnleverValeurs({4, 9});
    EXPECT_EQ(Elements(l), (V{2, 3, 5}));
    l.SupprimerPlage(0, 2);
    EXPECT_EQ(Elements(l), (V{5}));
}

TEST(Liste, DeplacerEtReordonner)
{
    struct Cas { int32_t de, vers; const char* attendu; };
    // The target is the element's final index, counted after it has been taken out: moving a from
    // 0 to 2 first leaves b, c, then puts a at 2.
    for (const Cas& c : {Cas{0, 2, "b, c, a"}, Cas{2, 0, "c, a, b"}, Cas{1, 1, "a, b, c"}}) {
        ListeString l = Chaines({"a", "b", "c"});
        l.Deplacer(c.de, c.vers);
        EXPECT_EQ(l.EnChaine(), QString::fromUtf8(c.attendu)) << c.de << "->" << c.vers;
    }
    ListeString l = Chaines({"a", "b", "c"});
    TypeIndexListe indices;
    l.Filtrer(indices);
    EXPECT_EQ(indices, (TypeIndexListe{0, 1, 2}));
    // The positions replace what the vector held from the previous call; they aren't appended to
    // it.
    l.Filtrer(indices, [](const QString& s) { return s != QStringLiteral("b"); });
    EXPECT_EQ(indices, (TypeIndexListe{0, 2}));
    // Each entry names the old position to read, and the entries needn't form a permutation: c is
    // taken twice and b disappears.
    l.Reordonner({2, 0, 2});
    EXPECT_EQ(l.EnChaine(), QStringLiteral("c, a, c"));
}

TEST(Liste, AjouterValeursAbsentesEtConcatener)
{
    ListeCardinal l{1, 2};
    // Presence is judged against the list as it was before the call, so 1 is skipped but both 3s
    // are added.
    l.AjouterValeursAbsentes({3, 1, 3});
    EXPECT_EQ(Elements(l), (V{1, 2, 3, 3}));

    const ListeCardinal vide;
    const ListeCardinal b{1, 2};
    const ListeCardinal c = ListeCardinal::Concatener(vide, b);
    EXPECT_EQ(Elements(c), (V{1, 2}));
    EXPECT_EQ(c.Capacite(), 2);
    EXPECT_EQ(Elements(b), (V{1, 2}));
    EXPECT_TRUE(ListeCardinal::Egal(b, c));

    ListeCardinal soi{1, 2};
    // Source and destination are the same list, so the elements to append must be fixed before it
    // grows.
    soi.AjouterListe(soi);
    EXPECT_EQ(Elements(soi), (V{1, 2, 1, 2}));
}

TEST(Liste, TriParDefautEtAvecComparateur)
{
    // The largest 32-bit value would sort first if the order went through signed numbers or a
    // subtraction.
    ListeCardinal l{5, 3, 9, 1, 3, 0xFFFFFFFFu, 0};
    ListeCardinal copie = l;
    l.Trier();
    EXPECT_EQ(Elements(l), (V{0, 1, 3, 3, 5, 9, 0xFFFFFFFFu}));
    EXPECT_EQ(Elements(copie), (V{5, 3, 9, 1, 3, 0xFFFFFFFFu, 0})); // the copy keeps its order
    l.Trier([](uint32_t a, uint32_t b) { return a > b ? -1 : (a < b ? 1 : 0); });
    EXPECT_EQ(Elements(l), (V{0xFFFFFFFFu, 9, 5, 3, 3, 1, 0}));

    // A larger shuffled list against the standard sort.
    ListeCardinal grand;
    std::vector<uint32_t> attendu;
    // A fixed seed and wrapping unsigned arithmetic give the same sequence on every run, and 1000
    // values below 97 guarantee many duplicates.
    uint32_t x = 12345;
    for (int i = 0; i < 1000; ++i) {
        x = x * 1103515245u + 12345u;
        grand.Ajouter(x % 97);
        attendu.push_back(x % 97);
    }
    std::sort(attendu.begin(), attendu.end());
    grand.Trier();
    EXPECT_EQ(Elements(grand), attendu);

    // Sorting positions leaves the list as it is.
    ListeString s = Chaines({"b", "a", "c"});
    TypeIndexListe positions;
    s.TrierIndices(positions);
    EXPECT_EQ(positions, (TypeIndexListe{1, 0, 2}));
    EXPECT_EQ(s.EnChaine(), QStringLiteral("b, a, c"));
}

TEST(Liste, BouclesSurUneListeModifieeDansLeurCorps)
{
    ListeCardinal l{1, 2, 3};
    V avant, arriere;
    // The loop walks the content as it was at the start. If it followed the live list, the appends
    // would keep it from ending.
    for (uint32_t v : l) {
        avant.push_back(v);
        l.Ajouter(v * 10);
        l.SetElement(0, 42);
    }
    EXPECT_EQ(avant, (V{1, 2, 3}));
    EXPECT_EQ(Elements(l), (V{42, 2, 3, 10, 20, 30}));

    auto inverse = l.GetEnumerateurInverse();
    l.Vider();
    for (uint32_t v : inverse)
        arriere.push_back(v);
    EXPECT_EQ(arriere, (V{30, 20, 10, 3, 2, 42}));

    ListeCardinal m{4, 5};
    V explicite;
    // The enumerator starts before the first element, so MoveNext must succeed before Current is
    // read.
    auto it = m.GetEnumerator();
    m.EnleverA(0);
    while (it.MoveNext())
        explicite.push_back(it.Current());
    EXPECT_EQ(explicite, (V{4, 5}));
}

TEST(Liste, CopieSurEcriture)
{
    ListeCardinal a{1, 2, 3};
    ListeCardinal b = a;
    EXPECT_TRUE(b.PartageStockageAvec(a));
    // The first write separates the two lists, leaving a untouched.
    b.SetElement(0, 9);
    b.Ajouter(4);
    EXPECT_EQ(Elements(a), (V{1, 2, 3}));
    EXPECT_EQ(Elements(b), (V{9, 2, 3, 4}));

    ListeCardinal partage, prive;
    a.CopierDans(partage, true);
    a.CopierDans(prive, false);
    EXPECT_TRUE(partage.PartageStockageAvec(a));
    EXPECT_FALSE(prive.PartageStockageAvec(a));

    const std::vector<uint32_t> interne = a.TableauInterne();
    EXPECT_EQ(a.Capacite(), 3);
    a.SetElement(0, 7);
    EXPECT_EQ(interne, (V{1, 2, 3}));
}

TEST(Liste, TextesEtTableaux)
{
    const ListeString l = Chaines({"", "a", "", "b"});
    EXPECT_EQ(l.Joindre(QStringLiteral(", ")), QStringLiteral("a, , b"));
    EXPECT_EQ(Chaines({"", ""}).Joindre(QStringLiteral("-")), QString());
    // Qt treats a null QString and an empty one as equal, so either result passes.
    EXPECT_EQ(EntiersEnChaine({}), QString());
    EXPECT_EQ(EntiersEnChaine({1, -2, 3}), QStringLiteral("1, -2, 3"));
    EXPECT_EQ(TableauCardinal({3, 1}), (V{3, 1}));
    EXPECT_EQ(CreerTableauString({QStringLiteral("x")}).size(), 1u);
}

TEST(Liste, ObjetsParIdentite)
{
    struct Obj : TObject {};
    // Declared before the list, which stores bare pointers to them, so they outlive it.
    Obj a, b;
    ListeObjet l;
    l.AjouterValeurs({&a, &b, &a});
    EXPECT_EQ(l.IndiceDe(&b), 1);
    EXPECT_EQ(l.EnleverToutes(&a), 2);
    EXPECT_EQ(l.GetElement(0), &b);
}

} // namespace
} // namespace orv

/*
 * Checks the sorted set through its uint32_t, int32_t and string instances: growth of the storage,
 * index rules, ordering, set algebra and storage shared between copies. Cases build a small set,
 * change it and often read it back as a vector, which checks order and the absence of duplicates
 * together. The copy and loop cases rely on copy-on-write: a write to one set must not reach
 * another set, or a walk already under way, that holds the same storage.
 */
#include "values/conteneurs/EnsembleCardinal.h"
#include "values/conteneurs/EnsembleInteger.h"
#include "values/conteneurs/EnsembleString.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

std::vector<uint32_t> Elements(const EnsembleCardinal& e) { return e.CopierVersTableau(); }

TEST(Ensemble, EnsembleNeufNeContientRienEtRefuseLesIndices)
{
    EnsembleCardinal e;
    EXPECT_FALSE(e.Contient(3));
    // With a count of 0, the answer for an absent value is -(0+1) = -1.
    EXPECT_EQ(e.IndiceDe(3), -1);
    EXPECT_TRUE(e.CopierVersTableau().empty());
    EXPECT_EQ(e.Capacite(), 0);
    EXPECT_THROW(e.GetElement(0), ERangeError);
    try {
        e.GetElement(0);
    } catch (const ERangeError& x) {
        EXPECT_EQ(x.Message(), QStringLiteral("Erreur de vérification d'étendue"));
    }
}

TEST(Ensemble, CapaciteCroitParSixEmplacements)
{
    EnsembleCardinal e;
    std::vector<int32_t> capacites;
    for (uint32_t v : {50u, 10u, 30u, 20u, 60u, 40u, 5u})
        e.Ajouter(v), capacites.push_back(e.Capacite());
    // The first insertion finds count and length both 0 and grows to 6. The seventh finds both at
    // 6 and grows to 12.
    EXPECT_EQ(capacites, (std::vector<int32_t>{6, 6, 6, 6, 6, 6, 12}));
    EXPECT_EQ(Elements(e), (std::vector<uint32_t>{5, 10, 20, 30, 40, 50, 60}));

    // The search comes before any write, so a duplicate changes neither count nor capacity.
    EXPECT_FALSE(e.Ajouter(30));
    EXPECT_EQ(e.Count(), 7);
    EXPECT_EQ(e.Capacite(), 12);
}

TEST(Ensemble, IndicesNegatifsEtAbsences)
{
    EnsembleCardinal e{10, 20, 30, 40, 50};
    EXPECT_EQ(e.GetElement(-1), 50u);
    EXPECT_EQ(e.GetElement(-5), 10u);
    EXPECT_THROW(e.GetElement(5), ERangeError);
    // -6 + 5 gives -1, still negative after the count is added, hence the range error.
    EXPECT_THROW(e.GetElement(-6), ERangeError);
    // An absent value answers -(Count+1) wherever it would sort.
    for (uint32_t absent : {1u, 25u, 99u})
        EXPECT_EQ(e.IndiceDe(absent), -6) << absent;
    int32_t p = -1;
    EXPECT_FALSE(e.Chercher(25, p));
    // Chercher gives the insertion point, 2, between 20 and 30, where IndiceDe gives -6 for the
    // same value.
    EXPECT_EQ(p, 2);
    EXPECT_TRUE(e.Chercher(40, p));
    EXPECT_EQ(p, 3);
    EXPECT_FALSE(e.Chercher(10, p, 1)); // the search starts at index 1
    // 10 sits at index 0, before the start, so it is not seen. The position returned holds only
    // for the part searched and is not a place to insert 10.
    EXPECT_EQ(p, 1);
}

TEST(Ensemble, OrdreSigneEtNonSigne)
{
    EnsembleInteger s{3, -1, 0};
    EXPECT_EQ(s.CopierVersTableau(), (std::vector<int32_t>{-1, 0, 3}));
    // The bits of -1 sort first as a signed value and last here, as the largest unsigned one.
    EnsembleCardinal u{3, 0xFFFFFFFFu, 0};
    EXPECT_EQ(u.CopierVersTableau(), (std::vector<uint32_t>{0, 3, 0xFFFFFFFFu}));
}

TEST(Ensemble, EnleverEtSupprimerPlage)
{
    EnsembleCardinal e{1, 2, 3, 4, 5};
    EXPECT_TRUE(e.Enlever(3));
    EXPECT_FALSE(e.Enlever(3));
    EXPECT_EQ(e.EnleverA(-1), 5u);
    EXPECT_EQ(Elements(e), (std::vector<uint32_t>{1, 2, 4}));
    // Takes a start index and a length: 1 and 2 go, and 4 moves down to index 0.
    e.SupprimerPlage(0, 2);
    EXPECT_EQ(Elements(e), (std::vector<uint32_t>{4}));
    EXPECT_EQ(e.Capacite(), 6); // storage never shrinks
    // Liberer gives up the storage itself, whereas Vider only sets the count back to 0.
    e.Liberer();
    EXPECT_EQ(e.Capacite(), 0);
}

TEST(Ensemble, AffecterValeursTrieesEnUnPassageOuParRepli)
{
    EnsembleCardinal e;
    e.AffecterValeursTriees({1, 2, 2, 5});
    EXPECT_EQ(Elements(e), (std::vector<uint32_t>{1, 2, 5}));
    EXPECT_EQ(e.Capacite(), 4); // sized once from the values
    // 1 comes after 5, so the single pass is abandoned and the values are inserted one by one.
    e.AffecterValeursTriees({5, 1, 3});
    EXPECT_EQ(Elements(e), (std::vector<uint32_t>{1, 3, 5}));
}

TEST(Ensemble, AlgebreEtComparaisons)
{
    const EnsembleCardinal a{1, 3};
    const EnsembleCardinal b{2, 3};
    EXPECT_EQ(Elements(EnsembleCardinal::Union(a, b)), (std::vector<uint32_t>{1, 2, 3}));
    // Union reserves 2 + 2 slots before merging, and the shared 3 leaves one spare.
    EXPECT_EQ(EnsembleCardinal::Union(a, b).Capacite(), 4);
    EXPECT_EQ(Elements(EnsembleCardinal::Intersection(a, b)), (std::vector<uint32_t>{3}));
    EXPECT_EQ(Elements(EnsembleCardinal::Difference(a, b)), (std::vector<uint32_t>{1}));
    // Each search in the second set resumes where the last one ended: 5 and 7 both stop at index
    // 2, where 9 is then found and left out.
    EXPECT_EQ(Elements(EnsembleCardinal::Difference(EnsembleCardinal{1, 2, 5, 7, 9}, EnsembleCardinal{2, 3, 9})),
              (std::vector<uint32_t>{1, 5, 7}));

    EnsembleCardinal f = a;
    // The answer is the number of elements gained: only 2 is new, as 3 was already there.
    EXPECT_EQ(f.Fusionner(b), 1);
    EXPECT_EQ(Elements(f), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(Elements(a), (std::vector<uint32_t>{1, 3}));
    f.FusionnerValeurs({9, 0, 2});
    EXPECT_EQ(Elements(f), (std::vector<uint32_t>{0, 1, 2, 3, 9}));
    f.Intersecter(EnsembleCardinal{2, 9, 10});
    EXPECT_EQ(Elements(f), (std::vector<uint32_t>{2, 9}));

    // EgalValeurs compares position by position, so the same values out of order do not match.
    // Egal below compares two sets, both already sorted.
    EXPECT_FALSE((EnsembleCardinal{1, 2}.EgalValeurs({2, 1})));
    EXPECT_TRUE((EnsembleCardinal{1, 2}.EgalValeurs({1, 2})));
    EXPECT_TRUE(EnsembleCardinal::Egal(a, EnsembleCardinal{3, 1}));
    EXPECT_TRUE(EnsembleCardinal::Different(a, b));

    const EnsembleCardinal vide;
    EXPECT_TRUE(EnsembleCardinal::EstInclusDans(vide, a));
    EXPECT_TRUE(EnsembleCardinal::EstInclusDans(vide, vide));
    EXPECT_TRUE(EnsembleCardinal::EstInclusDans(a, EnsembleCardinal{0, 1, 2, 3}));
    EXPECT_FALSE(EnsembleCardinal::EstInclusDans(EnsembleCardinal{1, 4}, EnsembleCardinal{0, 1, 2, 3}));
    EXPECT_FALSE(EnsembleCardinal::EstStrictementInclusDans(a, a));
    EXPECT_TRUE(EnsembleCardinal::EstStrictementInclusDans(EnsembleCardinal{3}, a));
    EXPECT_TRUE(EnsembleCardinal::ContientStrictement(a, EnsembleCardinal{3}));
}

TEST(Ensemble, CopieModifieeLaisseLOriginalIntact)
{
    EnsembleCardinal original{1, 2, 3};
    EnsembleCardinal copie = original;
    EXPECT_TRUE(copie.PartageStockageAvec(original));
    // This first write gives the copy its own storage, even though a spare slot was available.
    copie.Ajouter(4);
    copie.Enlever(1);
    EXPECT_EQ(Elements(original), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(Elements(copie), (std::vector<uint32_t>{2, 3, 4}));

    // Affecter copies at once, spare capacity included.
    EnsembleCardinal affecte;
    affecte.Affecter(original);
    EXPECT_FALSE(affecte.PartageStockageAvec(original));
    EXPECT_EQ(affecte.Capacite(), original.Capacite());
}

TEST(Ensemble, BoucleSurUnEnsembleModifieDansSonCorps)
{
    EnsembleCardinal e{10, 20, 30};
    std::vector<uint32_t> vus;
    for (uint32_t v : e) {
        vus.push_back(v);
        e.Ajouter(v + 1);  // inserted between the elements still to come
        e.Enlever(30);
    }
    EXPECT_EQ(vus, (std::vector<uint32_t>{10, 20, 30}));
    // 30 is removed during the first turn but is still delivered by the walk, so its turn adds 31.
    EXPECT_EQ(Elements(e), (std::vector<uint32_t>{10, 11, 20, 21, 31}));

    // The explicit iterator: GetCurrent delivers and advances.
    std::vector<uint32_t> explicite;
    auto it = e.GetEnumerator();
    // Vider leaves the elements in the storage, which the iterator also holds. Adding 99 then
    // writes to a private copy, so the walk still delivers the five old values.
    e.Vider();
    e.Ajouter(99);
    while (it.MoveNext())
        explicite.push_back(it.GetCurrent());
    EXPECT_EQ(explicite, (std::vector<uint32_t>{10, 11, 20, 21, 31}));
}

TEST(Ensemble, ChainesOrdinalesSensiblesALaCasse)
{
    EnsembleString e;
    e.AjouterValeurs({QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("a")});
    // The second "a" is refused as a duplicate, while "A" counts as a separate element.
    EXPECT_EQ(e.Count(), 3);
    EXPECT_EQ(e.GetElement(0), QStringLiteral("A"));
    EXPECT_EQ(e.GetElement(1), QStringLiteral("B"));
    EXPECT_EQ(e.GetElement(2), QStringLiteral("a"));
    // Code units, not collation: "é" (U+00E9) after "z", a shorter prefix first.
    e.AjouterValeurs({QStringLiteral("é"), QStringLiteral("z"), QStringLiteral("ab")});
    EXPECT_EQ(e.GetElement(-1), QStringLiteral("é"));
    EXPECT_EQ(e.IndiceDe(QStringLiteral("ab")), e.IndiceDe(QStringLiteral("a")) + 1);
}

} // namespace
} // namespace orv

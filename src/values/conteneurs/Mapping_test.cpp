/*
 * Checks the mappings through five of their instances: null values, growth, copies, key orders,
 * iteration during changes, and appending to container values. Each test first calls Initialiser,
 * whose flag turns on the reverse lookup that ordering keys by value relies on. Results are mostly
 * read back through ClesDe, which turns an iteration into a vector, so that one comparison checks
 * both the content and the order of the keys.
 */
#include "values/conteneurs/MappingCardinalCardinal.h"
#include "values/conteneurs/MappingCardinalListeCardinal.h"
#include "values/conteneurs/MappingInt64ListeInteger.h"
#include "values/conteneurs/MappingIntegerEnsembleInteger.h"
#include "values/conteneurs/MappingIntegerInteger.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

// Works for every key type here: the element type is taken from what the iterator yields, stripped
// of const and reference because a vector cannot hold either. The two flags go unchanged to Cles:
// order by value instead of by key, then reversed.
template <class M>
auto ClesDe(const M& m, bool parValeur = false, bool inverse = false)
{
    std::vector<std::remove_cvref_t<decltype(*m.Cles().begin())>> r;
    for (const auto& k : m.Cles(parValeur, inverse))
        r.push_back(k);
    return r;
}

TEST(Mapping, ValeurNulleEtClesAbsentes)
{
    MappingCardinalCardinal m;
    m.Initialiser(false);
    EXPECT_EQ(m.GetValeur(3), 0u);
    m.SetValeur(3, 30);
    m.SetValeur(3, 0); // the null value keeps the key, unlike an association
    EXPECT_TRUE(m.CleEstPresente(3));
    EXPECT_EQ(m.NombreCles(), 1);

    MappingIntegerEnsembleInteger e;
    e.Initialiser(false);
    EXPECT_EQ(e.GetValeur(1).Count(), 0);
    MappingCardinalListeCardinal l;
    l.Initialiser(false);
    EXPECT_TRUE(l.ElementsDeCle(5).empty());
    EXPECT_EQ(l.IterateurElementsDeCle(5), nullptr);
}

TEST(Mapping, CapaciteParDixEtVider)
{
    MappingIntegerInteger m;
    m.Initialiser(true);
    std::vector<int32_t> capacites;
    for (int32_t k = 0; k < 21; ++k) {
        m.SetValeur(k, -k);
        // Records a capacity only when it differs from the last one, so the vector holds the
        // growth steps and not 21 readings.
        if (capacites.empty() || capacites.back() != m.CapaciteAssocs())
            capacites.push_back(m.CapaciteAssocs());
    }
    // Keys 0 to 9 fit in 10 places, key 10 forces 20 and key 20, the twenty-first, forces 30.
    // Emptying then keeps the 30 places and the reverse lookup setting.
    EXPECT_EQ(capacites, (std::vector<int32_t>{10, 20, 30}));
    m.Vider();
    EXPECT_EQ(m.NombreCles(), 0);
    EXPECT_EQ(m.CapaciteAssocs(), 30);
    EXPECT_TRUE(ClesDe(m).empty());
    EXPECT_TRUE(m.AvecLookupInverseActif());
}

TEST(Mapping, UneCopieGardeSesClesPendantQueLOriginalChange)
{
    MappingIntegerInteger m;
    m.Initialiser(true);
    m.SetValeur(5, 50);
    m.SetValeur(1, 10);
    MappingIntegerInteger copie = m;
    EXPECT_TRUE(copie.PartageStockageAvec(m));
    // The new keys fall between, before and after the existing 1 and 5, so an insertion that
    // shifted storage still shared with the copy would show up in the copy's keys.
    for (int32_t k : {3, 0, 9})
        m.SetValeur(k, k);
    // Replacing a value is a separate path from inserting a key: the copy must still read 50 and
    // must not find 7.
    m.SetValeur(5, 7);
    EXPECT_EQ(ClesDe(copie), (std::vector<int32_t>{1, 5}));
    EXPECT_EQ(copie.GetValeur(5), 50);
    EXPECT_FALSE(copie.ValeurEstPresente(7));
    EXPECT_EQ(ClesDe(m), (std::vector<int32_t>{0, 1, 3, 5, 9}));
    EXPECT_EQ(m.GetValeur(5), 7);

    MappingIntegerInteger privee;
    privee.Copier(m);
    EXPECT_FALSE(privee.PartageStockageAvec(m));
    EXPECT_EQ(ClesDe(privee), ClesDe(m));
}

TEST(Mapping, OrdresDesCles)
{
    MappingIntegerInteger m;
    m.Initialiser(true);
    for (auto [k, v] : std::vector<std::pair<int32_t, int32_t>>{{1, 5}, {-2, 7}, {3, 5}, {4, 1}})
        m.SetValeur(k, v);
    struct Cas { bool parValeur, inverse; std::vector<int32_t> attendu; };
    // By value the order is 4 (1), then 1 and 3 (both 5), then -2 (7). Equal values are ranked by
    // ascending key, and the inverse order is the exact mirror, so the tie becomes 3, 1.
    for (const Cas& c : {Cas{false, false, {-2, 1, 3, 4}}, Cas{false, true, {4, 3, 1, -2}},
                         Cas{true, false, {4, 1, 3, -2}}, Cas{true, true, {-2, 3, 1, 4}}})
        EXPECT_EQ(ClesDe(m, c.parValeur, c.inverse), c.attendu) << c.parValeur << c.inverse;

    int32_t cle = 99;
    // Keys 1 and 3 both hold 5; the search reports the first in value order, 1. A failed search
    // must leave the output variable alone, which the sentinel 99 reveals.
    EXPECT_TRUE(m.ValeurEstPresente(5, cle));
    EXPECT_EQ(cle, 1);
    cle = 99;
    EXPECT_FALSE(m.ValeurEstPresente(6, cle));
    EXPECT_EQ(cle, 99);

    // Replacing a value moves the key in the value order.
    m.SetValeur(4, 9);
    EXPECT_EQ(ClesDe(m, true, false), (std::vector<int32_t>{1, 3, -2, 4}));

    MappingIntegerInteger sansInverse;
    sansInverse.Initialiser(false);
    sansInverse.SetValeur(2, 1);
    sansInverse.SetValeur(1, 2);
    // Without reverse lookup the request for value order falls back to key order: by value the
    // answer would have been 2, 1.
    EXPECT_EQ(ClesDe(sansInverse, true, false), (std::vector<int32_t>{1, 2}));

    MappingCardinalCardinal vide;
    vide.Initialiser(true);
    EXPECT_TRUE(ClesDe(vide, false, false).empty());
    EXPECT_TRUE(ClesDe(vide, true, true).empty());
}

TEST(Mapping, UnIterateurNeVoitPasLesAjoutsFaitsApresSaCreation)
{
    MappingCardinalCardinal m;
    m.Initialiser(false);
    m.SetValeur(2, 2);
    m.SetValeur(4, 4);
    // The iterator is created before 3 and 1 are added, and must still yield only 2 and 4.
    auto it = m.Cles(false, false);
    m.SetValeur(3, 3);
    m.SetValeur(1, 1);
    std::vector<uint32_t> vus;
    for (uint32_t k : it)
        vus.push_back(k);
    EXPECT_EQ(vus, (std::vector<uint32_t>{2, 4}));

    std::vector<uint32_t> modifiee;
    // Here the mapping grows inside its own loop: keys 11 to 14 are added while 1 to 4 are
    // visited. The loop ends after four turns because the additions stay out of the running
    // iteration.
    for (uint32_t k : m.Cles()) {
        modifiee.push_back(k);
        m.SetValeur(k + 10, k);
    }
    EXPECT_EQ(modifiee, (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(m.NombreCles(), 8);
}

TEST(Mapping, AjouterElementDansLesEnsemblesEtLesListes)
{
    MappingIntegerEnsembleInteger e;
    e.Initialiser(true);
    e.AjouterElement(1, 7);
    e.AjouterElement(1, 7);
    e.AjouterElement(1, -3);
    EXPECT_EQ(e.GetValeur(1).CopierVersTableau(), (std::vector<int32_t>{-3, 7}));
    e.AjouterElement(2, 9);
    // Value order of sets: fewer elements first.
    EXPECT_EQ(ClesDe(e, true, false), (std::vector<int32_t>{2, 1}));
    EXPECT_TRUE(e.ValeurEstPresente(EnsembleInteger{9}));

    MappingCardinalListeCardinal l;
    l.Initialiser(false);
    l.AjouterElement(4, 7u);
    const ListeCardinal avant = l.GetValeur(4);
    l.AjouterElement(4, 7u);
    // Unlike the set above, a list keeps the repeated 7.
    EXPECT_EQ(l.ElementsDeCle(4), (std::vector<uint32_t>{7, 7}));
    EXPECT_EQ(avant.Count(), 1); // a value read out is a copy
    auto it = l.IterateurElementsDeCle(4);
    ASSERT_NE(it, nullptr);
    // Added after the iterator was obtained, so the walk below must stop after the two 7s.
    l.AjouterElement(4, 8u);
    std::vector<uint32_t> vus;
    while (it->MoveNext())
        vus.push_back(it->Current());
    EXPECT_EQ(vus, (std::vector<uint32_t>{7, 7}));

    MappingInt64ListeInteger g;
    g.Initialiser(true);
    // This key does not fit in 32 bits, so a narrowing anywhere would change it.
    g.AjouterElement(int64_t{1} << 40, -1);
    g.AjouterElement(-5, 2);
    g.AjouterElement(-5, 3);
    EXPECT_EQ(ClesDe(g), (std::vector<int64_t>{-5, int64_t{1} << 40}));
    EXPECT_EQ(ClesDe(g, true, false), (std::vector<int64_t>{int64_t{1} << 40, -5}));
}

} // namespace
} // namespace orv

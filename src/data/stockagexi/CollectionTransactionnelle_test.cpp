#include "data/stockagexi/CollectionTransactionnelle.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <type_traits>

namespace orv {
namespace {

using ListeBlocs = TListe_Transactionnelle<uint32_t>;
using Valeurs = std::vector<uint32_t>;

void Remplir(ListeBlocs& AListe, const Valeurs& AValeurs)
{
    for (uint32_t v : AValeurs)
        AListe.Append(v);
}

TEST(CollectionTransactionnelle, RollbackDefaitInsertionsSuppressionsEtDeplacements)
{
    ListeBlocs l;
    for (uint32_t v : {10u, 20u, 30u})
        l.Append(v);
    l.InitTrans();
    l.Insert(0, 5);
    l.Append(40);
    l.Insert(2, 15);
    EXPECT_EQ(l.Delete(3), 20u);
    l.MovePos(0, 3);
    EXPECT_EQ(l.Set(1, 99), 15u);
    EXPECT_EQ(l.Items(), (Valeurs{10, 99, 30, 5, 40}));
    l.Rollback();
    EXPECT_EQ(l.Items(), (Valeurs{10, 20, 30}));
    EXPECT_EQ(l.NiveauxOuverts(), 0);
}

TEST(CollectionTransactionnelle, UnViderInterieurCommiteEstDefaitParLeRollbackExterieur)
{
    // Outer level: clear, assign, then an inner level that inserts and commits.
    ListeBlocs l;
    for (uint32_t v : {1u, 2u, 3u})
        l.Append(v);
    l.InitTrans();
    l.Clear();
    l.Assign({7, 8});
    l.InitTrans();
    l.Insert(1, 9);
    l.Commit();
    EXPECT_EQ(l.Items(), (Valeurs{7, 9, 8}));
    l.Rollback();
    EXPECT_EQ(l.Items(), (Valeurs{1, 2, 3}));
    EXPECT_EQ(l.NbSnapshots(), 0);
}

TEST(CollectionTransactionnelle, LeSnapshotDUnNiveauInterieurPasseAuParent)
{
    // The parent changes something, then an inner level empties the list and commits: the
    // parent had no snapshot, so it takes the inner one and its own earlier change is still undone.
    ListeBlocs l;
    Remplir(l, {1, 2, 3});
    l.InitTrans();
    l.Append(4);
    l.InitTrans();
    l.Clear();
    l.Append(50);
    EXPECT_EQ(l.NbSnapshots(), 1);
    l.Commit();
    EXPECT_EQ(l.NbSnapshots(), 1);
    l.Append(60);
    EXPECT_EQ(l.Items(), (Valeurs{50, 60}));
    l.Rollback();
    EXPECT_EQ(l.Items(), (Valeurs{1, 2, 3}));

    // When the parent already has a snapshot, the inner one is dropped at commit.
    l.InitTrans();
    l.Clear();
    l.Append(5);
    l.InitTrans();
    l.Clear();
    EXPECT_EQ(l.NbSnapshots(), 2);
    l.Commit();
    EXPECT_EQ(l.NbSnapshots(), 1);
    l.Rollback();
    EXPECT_EQ(l.Items(), (Valeurs{1, 2, 3}));
}

TEST(CollectionTransactionnelle, NiveauInterieurAnnuleSeulementSesChangements)
{
    ListeBlocs l;
    Remplir(l, {1, 2});
    l.InitTrans();
    l.Append(3);
    l.InitTrans();
    l.Delete(0);
    l.Clear();
    l.Rollback();
    EXPECT_EQ(l.Items(), (Valeurs{1, 2, 3}));
    EXPECT_EQ(l.NiveauxOuverts(), 1);
    l.Commit();
    EXPECT_EQ(l.Items(), (Valeurs{1, 2, 3}));
    EXPECT_EQ(l.NiveauxOuverts(), 0);
    // Without an open level, commit and rollback do nothing.
    l.Rollback();
    EXPECT_EQ(l.Items(), (Valeurs{1, 2, 3}));
}

// Many inner levels committed inside one outer level: the journal holds what was changed and
// nothing per level, and the outer rollback still undoes the changes of the inner levels, before
// and after the empty ones.
TEST(CollectionTransactionnelle, NiveauxInterieursVidesNeLaissentRienDansLeJournal)
{
    ListeBlocs l;
    Remplir(l, {1, 2});
    l.InitTrans();
    for (int i = 0; i < 1000; ++i) {
        l.InitTrans();
        l.Commit();
    }
    EXPECT_EQ(l.NbEntreesJournal(), 0);
    l.Append(3);
    l.InitTrans();
    l.Set(0, 9);
    l.Commit();
    const int32_t avecChangements = l.NbEntreesJournal();
    EXPECT_EQ(avecChangements, 2); // the append and the overwrite
    // Inner levels that change something add their changes alone.
    for (int i = 0; i < 10; ++i) {
        l.InitTrans();
        l.Set(1, uint32_t(20 + i));
        l.Commit();
    }
    EXPECT_EQ(l.NbEntreesJournal(), avecChangements + 10);
    l.InitTrans();
    l.Set(1, 2);
    l.Commit();
    for (int i = 0; i < 1000; ++i) {
        l.InitTrans();
        l.Commit();
    }
    EXPECT_EQ(l.NbEntreesJournal(), avecChangements + 11);
    // An empty level nested in a level that changed something, that level then rolled back.
    l.InitTrans();
    l.Append(4);
    l.InitTrans();
    l.Commit();
    l.Rollback();
    EXPECT_EQ(l.Items(), (Valeurs{9, 2, 3}));
    l.Rollback();
    EXPECT_EQ(l.Items(), (Valeurs{1, 2}));
    EXPECT_EQ(l.NiveauxOuverts(), 0);
}

TEST(CollectionTransactionnelle, PositionsHorsListeRefusees)
{
    ListeBlocs l;
    Remplir(l, {1});
    EXPECT_THROW(l.Insert(3, 1), EListError);
    EXPECT_THROW(l.Delete(1), EListError);
    EXPECT_THROW(l.MovePos(0, 1), EListError);
    EXPECT_THROW(l.Set(-1, 0), EListError);
    EXPECT_EQ(l.Items(), (Valeurs{1}));
}

TEST(EnsembleTransactionnel, AjoutRechercheEtRetrait)
{
    TEnsemble_Transactionnel e;
    for (uint32_t v : {30u, 10u, 20u, 0xFFFFFFFFu})
        EXPECT_TRUE(e.Add(v));
    EXPECT_FALSE(e.Add(20));
    EXPECT_EQ(e.Items(), (Valeurs{10, 20, 30, 0xFFFFFFFFu}));
    EXPECT_EQ(e.Find(30), 2);
    EXPECT_LT(e.Find(25), 0);
    EXPECT_EQ(e.Find(25), -3); // would go at position 2
    EXPECT_FALSE(e.Contains(5));
    EXPECT_TRUE(e.Remove(10));
    EXPECT_FALSE(e.Remove(10));
    EXPECT_EQ(e.Items(), (Valeurs{20, 30, 0xFFFFFFFFu}));
}

// The answer is the same at the ends, looked at first, as inside the set, across several runs.
TEST(EnsembleTransactionnel, RechercheAuxBoutsEtAuMilieu)
{
    TEnsemble_Transactionnel vide;
    EXPECT_EQ(vide.Find(7), -1);
    TEnsemble_Transactionnel e;
    for (uint32_t v = 2000; v >= 10; v -= 2)
        ASSERT_TRUE(e.Add(v)); // from the highest down: each one goes first
    const struct
    {
        uint32_t Valeur;
        int32_t Attendu;
    } cas[] = {{0, -1},       {9, -1},       {10, 0},          {11, -2},         {12, 1},
               {1000, 495},   {1001, -497},  {1998, 994},      {1999, -996},     {2000, 995},
               {2001, -997},  {0xFFFFFFFFu, -997}};
    for (const auto& c : cas)
        EXPECT_EQ(e.Find(c.Valeur), c.Attendu) << c.Valeur;
    EXPECT_TRUE(e.Remove(2000));
    EXPECT_TRUE(e.Remove(10));
    EXPECT_EQ(e.Find(1998), 993);
    EXPECT_EQ(e.Find(12), 0);
}

TEST(EnsembleTransactionnel, AssignSortedSauteLesRepetitionsEtRefuseLeDesordre)
{
    TEnsemble_Transactionnel e;
    e.AssignSorted({1, 2, 2, 3});
    EXPECT_EQ(e.Items(), (Valeurs{1, 2, 3}));
    try {
        e.AssignSorted({2, 1});
        FAIL() << "désordre accepté";
    } catch (const ERangeError& x) {
        EXPECT_EQ(x.Message(), QStringLiteral("Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted"));
    }
    EXPECT_EQ(e.Items(), (Valeurs{1, 2, 3}));
}

// A reference model: the list as a plain vector, one copy per open level.
template <class V>
V ValeurDeModele(uint32_t AValeur)
{
    if constexpr (std::is_pointer_v<V>)
        return reinterpret_cast<V>(uintptr_t(AValeur) * 16);
    else
        return V(AValeur);
}

template <class V, class S>
void ComparerAuModele(uint32_t AGraine, int32_t ANombreOps, int32_t AValeurMax)
{
    std::mt19937 alea(AGraine);
    auto tirer = [&](int32_t n) { return static_cast<int32_t>(alea() % uint32_t(n)); };
    TListe_Transactionnelle<V, S> l;
    std::vector<V> modele;
    std::vector<std::vector<V>> niveaux;
    for (int32_t i = 0; i < ANombreOps; ++i) {
        const int32_t op = tirer(100);
        const int32_t n = static_cast<int32_t>(modele.size());
        if (op < 40) {
            const int32_t p = tirer(n + 1);
            const V v = ValeurDeModele<V>(static_cast<uint32_t>(tirer(AValeurMax)));
            l.Insert(p, v);
            modele.insert(modele.begin() + p, v);
        } else if (op < 60 && n > 0) {
            const int32_t p = tirer(n);
            ASSERT_EQ(l.Delete(p), modele[size_t(p)]);
            modele.erase(modele.begin() + p);
        } else if (op < 68 && n > 0) {
            const int32_t de = tirer(n), vers = tirer(n);
            l.MovePos(de, vers);
            const V v = modele[size_t(de)];
            modele.erase(modele.begin() + de);
            modele.insert(modele.begin() + vers, v);
        } else if (op < 76 && n > 0) {
            const int32_t p = tirer(n);
            l.Set(p, ValeurDeModele<V>(7));
            modele[size_t(p)] = ValeurDeModele<V>(7);
        } else if (op < 78) {
            l.Clear();
            modele.clear();
        } else if (op < 80) {
            std::vector<V> v(size_t(tirer(50)), ValeurDeModele<V>(3));
            l.Assign(v);
            modele = v;
        } else if (op < 88) {
            l.InitTrans();
            niveaux.push_back(modele);
        } else if (op < 94 && !niveaux.empty()) {
            l.Commit();
            niveaux.pop_back();
        } else if (!niveaux.empty()) {
            l.Rollback();
            modele = niveaux.back();
            niveaux.pop_back();
        }
        ASSERT_EQ(l.Count(), static_cast<int32_t>(modele.size())) << "op " << i;
        ASSERT_EQ(l.NiveauxOuverts(), static_cast<int32_t>(niveaux.size()));
    }
    ASSERT_EQ(l.Items(), modele);
    while (!niveaux.empty()) {
        l.Rollback();
        modele = niveaux.back();
        niveaux.pop_back();
        ASSERT_EQ(l.Items(), modele);
    }
}

TEST(CollectionTransactionnelle, SuitUnModeleSurDesSuitesAleatoiresDOperations)
{
    for (uint32_t graine : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(graine);
        ComparerAuModele<uint32_t, TSequenceParBlocs<uint32_t>>(graine, 4000, 1000);
        ComparerAuModele<void*, TStockagePlat<void*>>(graine, 2000, 1000);
    }
}

TEST(SequenceParBlocs, InsertionsEtSuppressionsAuDelaDUnBloc)
{
    // Enough values to split runs and empty them again.
    TSequenceParBlocs<uint32_t> s;
    Valeurs modele;
    std::mt19937 alea(7);
    for (int i = 0; i < 12000; ++i) {
        const int32_t p = static_cast<int32_t>(alea() % uint32_t(modele.size() + 1));
        s.Insert(p, uint32_t(i));
        modele.insert(modele.begin() + p, uint32_t(i));
    }
    ASSERT_EQ(s.Valeurs(), modele);
    for (int32_t p : {0, 2047, 2048, 6000, 11999})
        EXPECT_EQ(s.At(p), modele[size_t(p)]);
    while (modele.size() > 10) {
        const int32_t p = static_cast<int32_t>(alea() % uint32_t(modele.size()));
        ASSERT_EQ(s.Delete(p), modele[size_t(p)]);
        modele.erase(modele.begin() + p);
    }
    EXPECT_EQ(s.Valeurs(), modele);

    // Lower bound over sorted runs.
    TSequenceParBlocs<uint32_t> trie;
    Valeurs v;
    for (uint32_t i = 0; i < 9000; ++i)
        v.push_back(i * 2);
    trie.Affecter(v);
    auto inf = [](uint32_t a, uint32_t b) { return a < b; };
    EXPECT_EQ(trie.LowerBound(0, inf), 0);
    EXPECT_EQ(trie.LowerBound(4097, inf), 2049);
    EXPECT_EQ(trie.LowerBound(4098, inf), 2049);
    EXPECT_EQ(trie.LowerBound(20000, inf), 9000);
}

TEST(SequenceParBlocs, SuitUnModeleSurDeNombreuxBlocs)
{
    // 64-byte values: runs of 64, so a few thousand values spread over dozens of runs that
    // split and vanish; every read is checked against a plain array, random positions and walks
    // in order alike (the latter go through the remembered run).
    struct Gros
    {
        uint32_t Valeur = 0;
        uint8_t Remplissage[60] = {};
        bool operator==(const Gros& AAutre) const { return Valeur == AAutre.Valeur; }
    };
    static_assert(TSequenceParBlocs<Gros>::cTailleMaxBloc == 64);
    TSequenceParBlocs<Gros> s;
    std::vector<Gros> modele;
    std::mt19937 alea(11);
    for (int i = 0; i < 30000; ++i) {
        const uint32_t r = alea() % 100;
        const size_t taille = modele.size();
        if (r < 55 || taille == 0) {
            const int32_t p = int32_t(alea() % uint32_t(taille + 1));
            s.Insert(p, Gros{uint32_t(i)});
            modele.insert(modele.begin() + p, Gros{uint32_t(i)});
        } else if (r < 90) {
            const int32_t p = int32_t(alea() % uint32_t(taille));
            ASSERT_EQ(s.Delete(p).Valeur, modele[size_t(p)].Valeur);
            modele.erase(modele.begin() + p);
        } else {
            const int32_t p = int32_t(alea() % uint32_t(taille));
            s.Set(p, Gros{uint32_t(i) + 1000000});
            modele[size_t(p)] = Gros{uint32_t(i) + 1000000};
        }
        ASSERT_EQ(s.Count(), int32_t(modele.size()));
        if (!modele.empty()) {
            const int32_t p = int32_t(alea() % uint32_t(modele.size()));
            ASSERT_EQ(s.At(p).Valeur, modele[size_t(p)].Valeur) << "position " << p << " after step " << i;
        }
        if (i % 5000 == 4999) {
            for (size_t p = 0; p < modele.size(); ++p)
                ASSERT_EQ(s.At(int32_t(p)).Valeur, modele[p].Valeur);
            ASSERT_EQ(s.Valeurs(), modele);
        }
    }
    // Emptied by deletions from the front, then filled again.
    while (!modele.empty()) {
        ASSERT_EQ(s.Delete(0).Valeur, modele.front().Valeur);
        modele.erase(modele.begin());
    }
    EXPECT_EQ(s.Count(), 0);
    for (uint32_t i = 0; i < 300; ++i) {
        s.Insert(int32_t(i / 2), Gros{i});
        modele.insert(modele.begin() + i / 2, Gros{i});
    }
    EXPECT_EQ(s.Valeurs(), modele);
}

TEST(SequenceParBlocs, PremiereNonAvantDepuisUnePosition)
{
    // Even numbers 0..17998 in runs of half the maximum (Affecter), then some insertions so
    // that run sizes differ; the search starts at ADebut and ignores the values before it.
    TSequenceParBlocs<uint32_t> s;
    Valeurs v;
    for (uint32_t i = 0; i < 9000; ++i)
        v.push_back(i * 2);
    s.Affecter(v);
    for (uint32_t x : {1u, 3u, 2049u, 2051u, 9001u}) {
        const auto p = std::lower_bound(v.begin(), v.end(), x) - v.begin();
        s.Insert(int32_t(p), x);
        v.insert(v.begin() + p, x);
    }
    ASSERT_EQ(s.Valeurs(), v);
    struct Cas
    {
        int32_t Debut;
        uint32_t Cherche;
    };
    const Cas cas[] = {
        {0, 0},       {0, 1},        {0, 2},       {0, 2049},    {0, 2050},    {0, 17998}, {0, 17999},
        {0, 99999},   {5, 0},        {1023, 2047}, {1024, 2047}, {1025, 4000}, {3000, 1},  {3000, 9001},
        {9004, 1},    {9004, 20000}, {9005, 0},    {2050, 2049},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Debut << " " << c.Cherche);
        const int32_t attendu = c.Debut >= int32_t(v.size())
                                    ? int32_t(v.size())
                                    : int32_t(std::lower_bound(v.begin() + c.Debut, v.end(), c.Cherche) - v.begin());
        EXPECT_EQ(s.PremiereNonAvant(c.Debut, [&](uint32_t a) { return a < c.Cherche; }), attendu);
    }
    TSequenceParBlocs<uint32_t> vide;
    EXPECT_EQ(vide.PremiereNonAvant(0, [](uint32_t) { return true; }), 0);
}

} // namespace
} // namespace orv

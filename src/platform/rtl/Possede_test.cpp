/*
 * Drives Possede owners through moves, releases, resets and swaps, and judges them by the number
 * of TCompte objects alive and by raw addresses. The fixture zeroes the counter before each test
 * and expects zero after it, so a leak fails even a test that does not look for one.
 */
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

using namespace orv;

namespace {

// Counts its instances alive and writes down, when it dies, what its owner holds at that moment.
struct TCompte
{
    static inline int Vivants = 0;
    int Valeur;
    const Possede<TCompte>* Proprietaire = nullptr;
    const TCompte** VuParDestructeur = nullptr;
    explicit TCompte(int AValeur) : Valeur(AValeur) { ++Vivants; }
    // Virtual because Possede<TCompte> deletes a TDerive through its base pointer, which would
    // otherwise be undefined behaviour.
    virtual ~TCompte()
    {
        --Vivants;
        // Runs while the owner is inside reset, so it records which object the owner holds at that
        // moment.
        if (Proprietaire && VuParDestructeur)
            *VuParDestructeur = Proprietaire->get();
    }
};

struct TDerive : TCompte
{
    TDerive(int AValeur, int ASecond) : TCompte(AValeur + ASecond) {}
};

class PossedeTest : public ::testing::Test
{
protected:
    // The counter is shared by all the tests; without this, a leak in one would also fail those
    // that follow.
    void SetUp() override { TCompte::Vivants = 0; }
    void TearDown() override { EXPECT_EQ(TCompte::Vivants, 0) << "an owned object outlived its owner"; }
};

} // namespace

TEST_F(PossedeTest, LObjetMeurtAvecSonProprietaireEtChangeDeProprietaireParDeplacement)
{
    {
        Possede<TCompte> a = FairePossede<TCompte>(7);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->Valeur, 7);
        EXPECT_EQ((*a).Valeur, 7);

        // The address is kept to show that a move hands over the same object instead of building
        // another.
        TCompte* brut = a.get();
        Possede<TCompte> b = std::move(a);
        EXPECT_FALSE(a);
        EXPECT_EQ(a, nullptr);
        EXPECT_EQ(b.get(), brut);

        // A move onto an owner frees what it held.
        Possede<TCompte> c = FairePossede<TCompte>(1);
        c = std::move(b);
        EXPECT_EQ(TCompte::Vivants, 1);
        EXPECT_EQ(c.get(), brut);
    }
    EXPECT_EQ(TCompte::Vivants, 0);
}

TEST_F(PossedeTest, UnObjetDeriveEstPossedeParSaBaseEtDetruitEnEntier)
{
    Possede<TDerive> d = FairePossede<TDerive>(2, 3);
    Possede<TCompte> base = std::move(d);
    EXPECT_EQ(base->Valeur, 5);
    // The object worth 5 is freed by the assignment and the new one takes its place, so the count
    // stays at one.
    base = FairePossede<TDerive>(1, 1);
    EXPECT_EQ(TCompte::Vivants, 1);
    base = nullptr;
    EXPECT_EQ(TCompte::Vivants, 0);

    static_assert(std::is_convertible_v<Possede<TDerive>&&, Possede<TCompte>>);
    static_assert(!std::is_convertible_v<Possede<TCompte>&&, Possede<TDerive>>);
    static_assert(!std::is_copy_constructible_v<Possede<TCompte>> && !std::is_copy_assignable_v<Possede<TCompte>>);
    static_assert(!std::is_convertible_v<TCompte*, Possede<TCompte>>, "a bare pointer is owned only when said so");
    static_assert(std::is_nothrow_move_constructible_v<Possede<TCompte>>, "containers move them, never copy");
}

TEST_F(PossedeTest, ReleaseRendLObjetSansLeLibererEtResetLibereLAncienApresLaRelevee)
{
    Possede<TCompte> p = FairePossede<TCompte>(1);
    // From here until reset takes it back, rendu is the only hold on the object, and nothing would
    // free it.
    TCompte* rendu = p.release();
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(TCompte::Vivants, 1);
    p.reset(rendu);

    // The old object's destructor sees its owner already holding the new one.
    const TCompte* vu = nullptr;
    // Only the first object gets these pointers; the second leaves vu alone when it dies.
    p->Proprietaire = &p;
    p->VuParDestructeur = &vu;
    Possede<TCompte> autre = FairePossede<TCompte>(2);
    // Read before release empties autre, to be compared with what the destructor saw.
    TCompte* nouveau = autre.get();
    p.reset(autre.release());
    EXPECT_EQ(vu, nouveau);
    EXPECT_EQ(TCompte::Vivants, 1);
    p.reset();
    EXPECT_EQ(TCompte::Vivants, 0);
}

TEST_F(PossedeTest, SwapEchangeEtUnVecteurDePossedesLesLibereTous)
{
    Possede<TCompte> a = FairePossede<TCompte>(1);
    Possede<TCompte> b;
    // Called without a qualifier, swap resolves to the friend declared inside Possede.
    swap(a, b);
    EXPECT_EQ(a, nullptr);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Valeur, 1);
    EXPECT_FALSE(a == b);

    std::vector<Possede<TCompte>> v;
    // The vector reallocates as it grows, and the owners must move without freeing or losing an
    // object: 100 here and the one in b make 101.
    for (int i = 0; i < 100; ++i)
        v.push_back(FairePossede<TCompte>(i));
    EXPECT_EQ(TCompte::Vivants, 101);
    EXPECT_EQ(v[42]->Valeur, 42);
    v.clear();
    // The last object goes here; TearDown then checks that the count is back to zero.
    b.reset();
}

#include "data/stockagexi/AllocateurParBloc.h"
#include "data/stockagexi/ReserveBlocs.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace orv {
namespace {

TEST(AllocateurParBloc, LesBlocsCroissentDeMoitiePlusUn)
{
    TAllocateurParBloc a(24, 10);
    std::vector<int32_t> taillesVues;
    for (int i = 1; i <= 27; ++i) {
        a.Allouer();
        if (i == 1 || i == 10 || i == 11 || i == 26 || i == 27)
            taillesVues.push_back(static_cast<int32_t>(a.TaillesDesBlocs().size()));
    }
    // The 11th allocation opens a block of 16, the 27th one of 25.
    EXPECT_EQ(taillesVues, (std::vector<int32_t>{1, 1, 2, 2, 3}));
    EXPECT_EQ(a.TaillesDesBlocs(), (std::vector<int32_t>{10, 16, 25}));
    EXPECT_EQ(a.NbElemsAlloues(), 27);
    EXPECT_EQ(a.NbElementsProchaineAlloc(), 38);

    // Freeing everything starts again from the first block's size.
    a.LibererTousLesBlocs();
    EXPECT_TRUE(a.TaillesDesBlocs().empty());
    EXPECT_EQ(a.NbElemsAlloues(), 0);
    EXPECT_EQ(a.NbElementsProchaineAlloc(), 10);
}

// The process-wide reserve of freed blocks, empty before and after each case.
class ReserveBlocs : public ::testing::Test
{
protected:
    void SetUp() override { ViderReserveBlocs(); }
    void TearDown() override { ViderReserveBlocs(); }
};

// A table emptied and filled again (a list rebuilt at each click) gets its own blocks back, in
// the same sizes, instead of new memory; blocks below the reserve's floor are left to the heap.
TEST_F(ReserveBlocs, UnRemplissageApresVidageReprendLesMemesBlocs)
{
    constexpr int32_t taille = 1024; // the first block (10 elements) is under the floor
    TAllocateurParBloc a(taille, 10);
    std::vector<void*> premiers;
    for (int i = 0; i < 89; ++i)
        premiers.push_back(a.Allouer());
    const std::vector<int32_t> blocs = a.TaillesDesBlocs();
    EXPECT_EQ(blocs, (std::vector<int32_t>{10, 16, 25, 38}));
    a.LibererTousLesBlocs();
    // 16, 25 and 38 elements of 1 KiB, each with its 16-byte header; not the first block.
    EXPECT_EQ(OctetsReserveBlocs(), size_t(16 + 25 + 38) * taille + 3 * 16);

    // Twice, so that a block reused once is kept again.
    for (int tour = 0; tour < 2; ++tour) {
        std::set<void*> seconds;
        for (int i = 0; i < 89; ++i)
            seconds.insert(a.Allouer());
        // The elements from the second block on are those of the filling before.
        EXPECT_TRUE(std::all_of(premiers.begin() + 10, premiers.end(), [&](void* e) { return seconds.count(e) == 1; }))
            << tour;
        EXPECT_EQ(a.TaillesDesBlocs(), blocs);
        EXPECT_EQ(OctetsReserveBlocs(), 0u);
        a.LibererTousLesBlocs();
    }
}

// Tables filled past the cap and emptied keep within it what they give back: the kept memory
// stays under the cap, the rest goes back to the system.
TEST_F(ReserveBlocs, LaMemoireGardeeResteSousLePlafond)
{
    constexpr int32_t taille = 64 * 1024;
    std::vector<std::unique_ptr<TAllocateurParBloc>> tables;
    size_t octetsBlocs = 0;
    for (int t = 0; t < 3; ++t) {
        tables.push_back(std::make_unique<TAllocateurParBloc>(taille, 10));
        for (int i = 0; i < 300; ++i)
            tables.back()->Allouer();
        for (int32_t n : tables.back()->TaillesDesBlocs())
            octetsBlocs += size_t(n) * size_t(taille);
    }
    ASSERT_GT(octetsBlocs, OctetsReserveBlocsMax);
    for (auto& t : tables)
        t->LibererTousLesBlocs();
    EXPECT_LE(OctetsReserveBlocs(), OctetsReserveBlocsMax);
    EXPECT_GT(OctetsReserveBlocs(), OctetsReserveBlocsMax / 2);
    // Destroying the tables frees nothing more: their blocks are already given back.
    const size_t gardes = OctetsReserveBlocs();
    tables.clear();
    EXPECT_EQ(OctetsReserveBlocs(), gardes);
}

TEST(AllocateurParBloc, LeDernierLibereEstLePremierRendu)
{
    TAllocateurParBloc a(16, 4);
    void* e1 = a.Allouer();
    void* e2 = a.Allouer();
    void* e3 = a.Allouer();
    a.Liberer(e1);
    a.Liberer(e3);
    EXPECT_EQ(a.Allouer(), e3);
    EXPECT_EQ(a.Allouer(), e1);
    // Then the block's unused elements, distinct from those handed out.
    void* e4 = a.Allouer();
    std::set<void*> distincts{e1, e2, e3, e4};
    EXPECT_EQ(distincts.size(), 4u);
    EXPECT_EQ(a.NbElemsAlloues(), 4);
}

TEST(AllocateurParBloc, LesElementsSontAlignes)
{
    TAllocateurParBloc a(20, 3, 16);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(reinterpret_cast<uintptr_t>(a.Allouer()) % 16, 0u);
}

TEST(AllocateurParBloc, AgrandirApresUneAllocationEstRefuse)
{
    TAllocateurParBloc a(8, 2);
    EXPECT_EQ(a.AgrandirElements(8), 8);
    EXPECT_EQ(a.TailleElement(), 16);
    a.Allouer();
    EXPECT_THROW(a.AgrandirElements(8), EInvalidOperation);
    EXPECT_EQ(a.TailleElement(), 16);
}

// Objects counting their live instances, to see every construction and destruction.
struct ObjetCompte
{
    static int Vivants;
    static int Detruits;
    int32_t Valeur;
};
int ObjetCompte::Vivants = 0;
int ObjetCompte::Detruits = 0;

void ConstruireObjetCompte(const void*, void* p)
{
    static_cast<ObjetCompte*>(p)->Valeur = 42;
    ++ObjetCompte::Vivants;
}

void DetruireObjetCompte(const void*, void* p)
{
    static_cast<ObjetCompte*>(p)->Valeur = -1;
    --ObjetCompte::Vivants;
    ++ObjetCompte::Detruits;
}

class AllocateurObjets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ObjetCompte::Vivants = 0;
        ObjetCompte::Detruits = 0;
    }
};

TEST_F(AllocateurObjets, ViderDetruitChaqueObjetVivantUneSeuleFois)
{
    std::vector<void*> objets;
    {
        TAllocateurRawObjects a(int32_t(sizeof(ObjetCompte)), true, 3, &ConstruireObjetCompte, &DetruireObjetCompte, nullptr);
        for (int i = 0; i < 8; ++i) {
            objets.push_back(a.AllouerObjet());
            EXPECT_EQ(static_cast<ObjetCompte*>(objets.back())->Valeur, 42);
        }
        a.DetruireObjet(objets[2]);
        a.DetruireObjet(objets[5]);
        // A second release of the same object does nothing.
        a.DetruireObjet(objets[5]);
        EXPECT_EQ(ObjetCompte::Detruits, 2);
        EXPECT_EQ(a.NbElemsAlloues(), 6);

        a.Clear();
        EXPECT_EQ(ObjetCompte::Detruits, 8);
        EXPECT_EQ(ObjetCompte::Vivants, 0);

        // Usable again after clearing; the destructor of the allocator ends the last ones.
        a.AllouerObjet();
        a.AllouerObjet();
    }
    EXPECT_EQ(ObjetCompte::Detruits, 10);
    EXPECT_EQ(ObjetCompte::Vivants, 0);
}

TEST_F(AllocateurObjets, SansDestructeurLesObjetsRetournentDirectementALaListeLibre)
{
    TAllocateurRawObjects a(int32_t(sizeof(ObjetCompte)), false, 2, &ConstruireObjetCompte, &DetruireObjetCompte, nullptr);
    void* o = a.AllouerObjet();
    a.DetruireObjet(o);
    EXPECT_EQ(ObjetCompte::Detruits, 0);
    EXPECT_EQ(a.AllouerObjet(), o);
    a.Clear();
    EXPECT_EQ(ObjetCompte::Detruits, 0);
}

} // namespace
} // namespace orv

#include "core/objet/SectionCritiqueDifferee.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace orv;

namespace {

TEST(SectionCritiqueDifferee, CreeeAuPremierUsageRetireeApresFinaliser)
{
    TypeSectionCritiqueDifferee s;
    EXPECT_EQ(s.Etat(), 0u);
    s.Entrer();
    s.Entrer(); // recursive, like the system's critical sections
    s.Sortir();
    s.Sortir();
    EXPECT_EQ(s.Etat(), TypeSectionCritiqueDifferee::Cree);

    s.Finaliser();
    s.Finaliser(); // once only
    EXPECT_TRUE(s.EstCree()); // nobody left it since: still there
    EXPECT_EQ(s.Etat(), TypeSectionCritiqueDifferee::Cree | TypeSectionCritiqueDifferee::RetraitDemande);

    s.Entrer();
    s.Sortir();
    EXPECT_EQ(s.Etat(), TypeSectionCritiqueDifferee::RetraitDemande);

    // Used again after retirement: created again, and retired again on leaving.
    s.Entrer();
    EXPECT_TRUE(s.EstCree());
    s.Sortir();
    EXPECT_EQ(s.Etat(), TypeSectionCritiqueDifferee::RetraitDemande);
}

TEST(SectionCritiqueDifferee, PremierUsageConcurrent)
{
    TypeSectionCritiqueDifferee s;
    std::atomic<bool> depart{false};
    long compteur = 0; // guarded by s only
    constexpr int NThreads = 8, NTours = 2000;
    std::vector<std::thread> threads;
    for (int i = 0; i < NThreads; ++i)
        threads.emplace_back([&] {
            while (!depart.load())
                std::this_thread::yield();
            for (int k = 0; k < NTours; ++k) {
                s.Entrer();
                long v = compteur;
                std::this_thread::yield();
                compteur = v + 1;
                s.Sortir();
            }
        });
    depart = true;
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(compteur, long(NThreads) * NTours);
    EXPECT_EQ(s.Etat(), TypeSectionCritiqueDifferee::Cree); // no thread, no creator left
}

} // namespace

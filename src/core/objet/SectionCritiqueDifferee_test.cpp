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

constexpr int NThreadsSection = 8;

// Eight threads enter and leave one section ATours times each, reading and writing a counter
// that the section alone guards: the count they reach is 8 * ATours unless two threads were
// inside at once. ACederDedans gives the processor away inside the section (widening the window
// for a second thread to get in); without it, the section is often left empty.
long CompterSousLaSection(TypeSectionCritiqueDifferee& s, int ATours, bool ACederDedans)
{
    std::atomic<bool> depart{false};
    long compteur = 0; // guarded by s only
    std::vector<std::thread> threads;
    for (int i = 0; i < NThreadsSection; ++i)
        threads.emplace_back([&] {
            while (!depart.load())
                std::this_thread::yield();
            for (int k = 0; k < ATours; ++k) {
                s.Entrer();
                long v = compteur;
                if (ACederDedans)
                    std::this_thread::yield();
                compteur = v + 1;
                s.Sortir();
            }
        });
    depart = true;
    for (auto& t : threads)
        t.join();
    return compteur;
}

TEST(SectionCritiqueDifferee, PremierUsageConcurrent)
{
    TypeSectionCritiqueDifferee s;
    EXPECT_EQ(CompterSousLaSection(s, 2000, true), long(NThreadsSection) * 2000);
    EXPECT_EQ(s.Etat(), TypeSectionCritiqueDifferee::Cree); // no thread, no creator left
}

TEST(SectionCritiqueDifferee, UsageConcurrentApresRetrait)
{
    // Once retired, the section is built again by whoever enters and deleted by whoever leaves
    // it empty: threads that find it being built or deleted wait, and none of them may keep the
    // others waiting for ever (the meta-information table's lock lives like this after the
    // program's end, and after a test released the table). Waiters that each held a mark while
    // waiting used to shut one another out: this test then never ended.
    TypeSectionCritiqueDifferee s;
    s.Entrer();
    s.Sortir();
    s.Finaliser();
    EXPECT_EQ(CompterSousLaSection(s, 20000, false), long(NThreadsSection) * 20000);
    EXPECT_EQ(s.Etat(), TypeSectionCritiqueDifferee::RetraitDemande); // retired, nobody left
}

} // namespace

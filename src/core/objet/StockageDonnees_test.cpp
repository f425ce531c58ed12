/*
 * Checks which data object each thread gets from a storage and who frees the objects placed in its
 * lists. The tests fill lists from short threads, join or block those threads, then call Nettoyer
 * or destroy the storage and read a destruction counter. That counter is a plain int reached
 * through a pointer, so it is read only once the threads that change it have ended or are waiting
 * on the condition variable.
 */
#include "core/objet/StockageDonnees.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace orv;

namespace {

// An object that counts its destructions.
class TCompte : public TObject
{
public:
    explicit TCompte(int* detruits) : FDetruits(detruits) {}
    ~TCompte() override { ++*FDetruits; }

private:
    // Not owned: the counter must outlive every object that points to it, so the tests declare it
    // before the storage.
    int* FDetruits;
};

TListeObjets* ListeDe(TStockageDonnees& s)
{
    // GetDonnees answers for the calling thread, so with a per-thread storage this is the caller's
    // own list. The cast gives null for data of another type, and the callers dereference the
    // result at once.
    return dynamic_cast<TListeObjets*>(s.GetDonnees());
}

TEST(StockageParThread, UnObjetParThread)
{
    TStockageObjetsParThread s(nullptr, true);
    TObject* ici = s.GetDonnees();
    EXPECT_EQ(s.GetDonnees(), ici);
    TObject* ailleurs = nullptr;
    // Joining at once makes the write to ailleurs visible here before it is read.
    std::thread([&] { ailleurs = s.GetDonnees(); }).join();
    EXPECT_NE(ailleurs, nullptr);
    EXPECT_NE(ailleurs, ici);
    // The ended thread still counts: its data stays until Nettoyer is called.
    EXPECT_EQ(s.GetNombreThreads(), 2);

    TStockageInterfacesParThread si(nullptr);
    EXPECT_NE(dynamic_cast<TListeInterfaces*>(si.GetDonnees()), nullptr);
}

TEST(StockageParThread, NettoyerRecupereLesObjetsDesThreadsTermines)
{
    int detruits = 0;
    {
        TStockageObjetsParThread s(nullptr, true);
        TCompte* partage = new TCompte(&detruits);
        ListeDe(s)->Add(partage);
        std::thread([&] {
            ListeDe(s)->Add(new TCompte(&detruits));
            ListeDe(s)->Add(partage); // already in the cleaner's list: not taken twice
        }).join();
        ASSERT_EQ(s.GetNombreThreads(), 2);

        s.Nettoyer();
        EXPECT_EQ(s.GetNombreThreads(), 1);
        EXPECT_EQ(detruits, 0);
        // The ended thread's list held a new object and partage, which this list already had: the
        // result is 2 entries, not 3.
        EXPECT_EQ(ListeDe(s)->Count(), 2);
        s.Nettoyer(); // nothing more to do
        EXPECT_EQ(s.GetNombreThreads(), 1);
    }
    EXPECT_EQ(detruits, 2); // each freed once, by the list that took them over
}

TEST(StockageParThread, SansPossessionNettoyerNeLibereRien)
{
    int detruits = 0;
    // On the stack, so no list may ever delete it.
    TCompte objet(&detruits);
    TStockageObjetsParThread s(nullptr, false);
    std::thread([&] { ListeDe(s)->Add(&objet); }).join();
    s.Nettoyer();
    // The main thread never asked for data here, so nothing remains once the ended thread's entry
    // is gone.
    EXPECT_EQ(s.GetNombreThreads(), 0);
    EXPECT_EQ(detruits, 0);
}

TEST(StockageParThread, LesObjetsDUnThreadVivantNeSontPasLiberesParUnAutre)
{
    int detruits = 0;
    std::mutex m;
    std::condition_variable cv;
    bool rempli = false, stockageDetruit = false;
    TCompte* objetDuThread = nullptr;

    // Held through an owner so that reset can destroy the storage while the other thread is still
    // running.
    auto s = FairePossede<TStockageObjetsParThread>(nullptr, true);
    ListeDe(*s)->Add(new TCompte(&detruits));
    std::thread t([&] {
        objetDuThread = new TCompte(&detruits);
        ListeDe(*s)->Add(objetDuThread);
        {
            std::lock_guard<std::mutex> l(m);
            rempli = true;
        }
        cv.notify_all();
        std::unique_lock<std::mutex> l(m);
        // The predicate covers a wake-up without cause and a notification sent before this wait
        // begins.
        cv.wait(l, [&] { return stockageDetruit; });
        // Still alive: its object is its own to free.
        delete objetDuThread;
        });
    {
        std::unique_lock<std::mutex> l(m);
        // The storage must not be destroyed before the thread has put its object in its list, or
        // the case would not be tested.
        cv.wait(l, [&] { return rempli; });
    }
    s.reset();
    EXPECT_EQ(detruits, 1); // the calling thread's object only
    {
        std::lock_guard<std::mutex> l(m);
        stockageDetruit = true;
    }
    cv.notify_all();
    // The thread deletes its object after the flag is set, so the count reaches 2 for certain only
    // after this join.
    t.join();
    EXPECT_EQ(detruits, 2);
}

TEST(StockageParThread, UnNouveauThreadReprenantLIdentifiantDUnThreadTermineALesSiennes)
{
    int detruits = 0;
    {
        TStockageObjetsParThread s(nullptr, true);
        std::thread::id idTermine;
        TObject* donneesDuTermine = nullptr;
        std::thread([&] {
            idTermine = std::this_thread::get_id();
            donneesDuTermine = s.GetDonnees();
            ListeDe(s)->Add(new TCompte(&detruits));
        }).join();

        // The system hands the identifier of an ended thread to later threads: wait for one.
        TObject* donneesDuNouveau = nullptr;
        // Each attempt is joined before the next one starts, which frees its identifier for reuse.
        for (int essai = 0; essai < 100 && !donneesDuNouveau; ++essai)
            std::thread([&] {
                // Threads with another identifier ask for nothing and so add no entry that would
                // disturb the count of 2 below.
                if (std::this_thread::get_id() == idTermine)
                    donneesDuNouveau = s.GetDonnees();
            }).join();
        if (!donneesDuNouveau)
            GTEST_SKIP() << "no thread identifier was given again";

        // Otherwise the new thread would share, and the cleaner take away, the ended one's data.
        EXPECT_NE(donneesDuNouveau, donneesDuTermine);
        EXPECT_EQ(s.GetNombreThreads(), 2);
        s.Nettoyer();
        // Both entries came from ended threads; what is left is the cleaner's own, holding the one
        // object taken over.
        EXPECT_EQ(s.GetNombreThreads(), 1);
        EXPECT_EQ(ListeDe(s)->Count(), 1);
        EXPECT_EQ(detruits, 0);
    }
    EXPECT_EQ(detruits, 1);
}

TEST(StockageGlobal, UneListePourToutLeProcessus)
{
    int detruits = 0;
    {
        TStockageObjets s(nullptr, true);
        TObject* ici = s.GetDonnees();
        TObject* ailleurs = nullptr;
        std::thread([&] { ailleurs = s.GetDonnees(); }).join();
        EXPECT_EQ(ici, ailleurs);
        ListeDe(s)->Add(new TCompte(&detruits));
    }
    EXPECT_EQ(detruits, 1);
}

} // namespace

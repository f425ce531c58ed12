/*
 * Exercises the publisher's tree of event components, in which subscriptions and deactivations sit
 * on nodes and a notification climbs from the deepest matching node to the root. Subscribers log
 * what they receive into one shared list, so a single comparison covers who was called, in what
 * order and with which remaining path. Other tests look at the nodes themselves, which exist only
 * while a subscriber, a deactivation or a descendant needs them. The last ones change
 * subscriptions from inside a callback, where the walk in progress must survive the change.
 */
#include "core/trace/Publisher.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace orv {
namespace {

// A subscriber that writes "name:rest/of/path" for every event it receives.
struct Abonne
{
    QString nom;
    QStringList* journal;
    std::function<void()> pendant; // run inside the callback, after logging

    // The path received is relative to the subscribed node, so it is empty for an exact match. A
    // non-null argument must point to an int, which counts the calls.
    void Recevoir(TPublisher*, const QStringList& AEvenement, void* AArg)
    {
        journal->append(nom + u':' + AEvenement.join(u'/'));
        if (AArg)
            ++*static_cast<int*>(AArg);
        if (pendant)
            pendant();
    }
    // A second method with the same signature, to show that a callback's identity includes the
    // method as well as the object.
    void Autre(TPublisher*, const QStringList&, void*) { journal->append(nom + u'!'); }

    TypeCallbackNotification cb() { return TypeCallbackNotification::De<&Abonne::Recevoir>(this); }
};

// The publisher is declared first and so destroyed last, after the subscribers and the journal
// they point to.
class PublisherTest : public ::testing::Test
{
protected:
    TPublisher pub;
    QStringList journal;
    Abonne racine{"racine", &journal, {}};
    Abonne xics{"xics", &journal, {}};
    Abonne table{"table", &journal, {}};
};

TEST_F(PublisherTest, DeliversDeepestFirstWithTheRestOfThePath)
{
    ASSERT_TRUE(pub.AbonnerATout(racine.cb()));
    ASSERT_TRUE(pub.Abonner({"XICS"}, xics.cb()));
    ASSERT_TRUE(pub.Abonner({"XICS", "COURS"}, table.cb()));

    int compte = 0;
    // The rest of the path grows by one component per level climbed: two left at COURS, three at
    // XICS, all four at the root.
    pub.Notifier({"XICS", "COURS", "ApresCreation", "12"}, &compte);
    EXPECT_EQ(journal, QStringList({"table:ApresCreation/12", "xics:COURS/ApresCreation/12",
                                    "racine:XICS/COURS/ApresCreation/12"}));
    EXPECT_EQ(compte, 3) << "every callback receives the same argument";

    // An exact subscriber receives an empty path; a sibling branch reaches only the ancestors.
    journal.clear();
    pub.Notifier({"XICS", "COURS"});
    pub.Notifier({"XICS", "SALLES", "ApresCreation"});
    pub.Notifier({"BASE"});
    EXPECT_EQ(journal, QStringList({"table:", "xics:COURS", "racine:XICS/COURS",
                                    "xics:SALLES/ApresCreation", "racine:XICS/SALLES/ApresCreation",
                                    "racine:BASE"}));
}

TEST_F(PublisherTest, SubscribersOfOneNodeRunInSubscriptionOrderAndOnlyOnce)
{
    Abonne second{"second", &journal, {}};
    ASSERT_TRUE(pub.Abonner({"XICS"}, xics.cb()));
    ASSERT_TRUE(pub.Abonner({"XICS"}, second.cb()));
    EXPECT_FALSE(pub.Abonner({"XICS"}, xics.cb()));
    // Another method of the same object is another callback.
    EXPECT_TRUE(pub.Abonner({"XICS"}, TypeCallbackNotification::De<&Abonne::Autre>(&xics)));

    // No node exists for T, so delivery starts at XICS and passes T on as the rest of the path.
    pub.Notifier({"XICS", "T"});
    EXPECT_EQ(journal, QStringList({"xics:T", "second:T", "xics!"}));
}

TEST_F(PublisherTest, DeactivatedBranchReachesNobodyUntilEveryDeactivationIsUndone)
{
    pub.AbonnerATout(racine.cb());
    pub.Abonner({"XICS", "COURS"}, table.cb());

    pub.ActivationEvenement({"XICS"}, false);
    pub.ActivationEvenement({"XICS"}, false);
    pub.Notifier({"XICS", "COURS"});
    pub.Notifier({"XICS"});
    // INCONNU has no node of its own; the deactivated XICS above it is enough to stop the event.
    pub.Notifier({"XICS", "INCONNU", "1"});
    EXPECT_TRUE(journal.isEmpty()) << journal.join(u',').toStdString();

    pub.Notifier({"BASE"});
    EXPECT_EQ(journal, QStringList({"racine:BASE"})) << "other branches are not affected";

    journal.clear();
    pub.ActivationEvenement({"XICS"}, true);
    pub.Notifier({"XICS", "COURS"});
    EXPECT_TRUE(journal.isEmpty()) << "counts nest";

    pub.ActivationEvenement({"XICS"}, true);
    pub.Notifier({"XICS", "COURS"});
    EXPECT_EQ(journal, QStringList({"table:", "racine:XICS/COURS"}));
}

TEST_F(PublisherTest, DeactivationBelowAnEventDoesNotStopIt)
{
    pub.Abonner({"XICS"}, xics.cb());
    // The deactivated node lies below COURS, where the next event ends, so the path of that event
    // never crosses it.
    pub.ActivationEvenement({"XICS", "COURS", "ApresCreation"}, false);
    pub.Notifier({"XICS", "COURS"});
    EXPECT_EQ(journal, QStringList({"xics:COURS"}));

    journal.clear();
    // This path does cross the deactivated node, and delivery stops for the ancestors too: even
    // the subscriber of XICS hears nothing.
    pub.Notifier({"XICS", "COURS", "ApresCreation", "3"});
    EXPECT_TRUE(journal.isEmpty());
}

TEST_F(PublisherTest, DeactivatedRootSilencesEverything)
{
    pub.AbonnerATout(racine.cb());
    // An empty path designates the root, which every event path crosses.
    pub.ActivationEvenement({}, false);
    pub.Notifier({"BASE"});
    EXPECT_TRUE(journal.isEmpty());
    pub.ActivationEvenement({}, true);
    pub.Notifier({"BASE"});
    EXPECT_EQ(journal, QStringList({"racine:BASE"}));
}

TEST_F(PublisherTest, UnsubscribingPrunesEmptyNodesButKeepsUsedAncestors)
{
    pub.Abonner({"A"}, xics.cb());
    pub.Abonner({"A", "B", "C", "D"}, table.cb());
    ASSERT_NE(pub.Racine()->Suffixe("A")->Suffixe("B"), nullptr);

    // Removing the callback empties D, then C and B in turn; the pruning stops at A, kept by its
    // own subscriber.
    EXPECT_TRUE(pub.Desabonner({"A", "B", "C", "D"}, table.cb()));
    TNoeudEvenement* a = pub.Racine()->Suffixe("A");
    ASSERT_NE(a, nullptr) << "A still has a subscriber";
    EXPECT_EQ(a->NombreSuffixes(), 0);

    EXPECT_TRUE(pub.Desabonner({"A"}, xics.cb()));
    EXPECT_EQ(pub.Racine()->NombreSuffixes(), 0);
    EXPECT_FALSE(pub.Desabonner({"A"}, xics.cb()));
}

TEST_F(PublisherTest, UnsubscribingAnUnknownPathLeavesAncestorsAlone)
{
    pub.Abonner({"XICS"}, xics.cb());
    // The deepest existing node on the path is XICS, which holds the very callback.
    EXPECT_FALSE(pub.Desabonner({"XICS", "COURS"}, xics.cb()));
    // The empty path reaches the root, where this callback was not registered. The next line tries
    // the right node with the same method bound to another object, which is a different callback.
    EXPECT_FALSE(pub.Desabonner({}, xics.cb()));
    EXPECT_FALSE(pub.Desabonner({"XICS"}, TypeCallbackNotification::De<&Abonne::Recevoir>(&table)));

    pub.Notifier({"XICS"});
    EXPECT_EQ(journal, QStringList({"xics:"}));
}

TEST_F(PublisherTest, ActivationKeepsItsNodeUntilTheCountReturnsToZero)
{
    // Nobody subscribes here: the deactivation count alone creates A and B and holds them until it
    // is back at 0.
    pub.ActivationEvenement({"A", "B"}, false);
    ASSERT_NE(pub.Racine()->Suffixe("A"), nullptr);
    pub.ActivationEvenement({"A", "B"}, true);
    EXPECT_EQ(pub.Racine()->NombreSuffixes(), 0);
}

TEST_F(PublisherTest, ViderAbonnesKeepsDeactivations)
{
    pub.AbonnerATout(racine.cb());
    pub.Abonner({"XICS"}, xics.cb());
    pub.ActivationEvenement({"BASE"}, false);
    pub.ViderAbonnes();

    pub.Notifier({"XICS"});
    EXPECT_TRUE(journal.isEmpty());

    // The root subscriber went with the others and has to return; only then does the silence of
    // BASE prove that its deactivation survived.
    pub.AbonnerATout(racine.cb());
    pub.Notifier({"BASE"});
    pub.Notifier({"XICS"});
    EXPECT_EQ(journal, QStringList({"racine:XICS"}));
}

TEST_F(PublisherTest, ComponentsWithTheSameHashAreDistinctNodes)
{
    // Same length and same last three characters: same hash, different text.
    ASSERT_EQ(TNoeudEvenement::HashContenu("xabc"), TNoeudEvenement::HashContenu("yabc"));
    // Same length and same letters, but the order of the last characters enters the hash.
    EXPECT_NE(TNoeudEvenement::HashContenu("abc"), TNoeudEvenement::HashContenu("cba"));

    pub.Abonner({"xabc"}, xics.cb());
    pub.Abonner({"yabc"}, table.cb());
    pub.Notifier({"yabc"});
    // This component also has four characters ending in abc, so it shares the hash of the other
    // two and only the text comparison rejects it.
    pub.Notifier({"Xabc"}); // case matters
    EXPECT_EQ(journal, QStringList({"table:"}));
}

TEST_F(PublisherTest, CallbackThatUnsubscribesItselfFromAPrunedLeafLetsTheWalkReachTheRoot)
{
    pub.AbonnerATout(racine.cb());
    pub.Abonner({"A", "B", "C"}, table.cb());
    // Removing the only callback of C leaves the whole branch empty while the walk still stands on
    // it. The walk needs the parents to reach the root, so the nodes must not be freed before it
    // ends.
    table.pendant = [this] { EXPECT_TRUE(pub.Desabonner({"A", "B", "C"}, table.cb())); };

    pub.Notifier({"A", "B", "C", "D"});
    EXPECT_EQ(journal, QStringList({"table:D", "racine:A/B/C/D"}));
    // Pruned once the notification is over.
    EXPECT_EQ(pub.Racine()->NombreSuffixes(), 0);

    journal.clear();
    pub.Notifier({"A", "B", "C", "D"});
    EXPECT_EQ(journal, QStringList({"racine:A/B/C/D"}));
}

TEST_F(PublisherTest, CallbacksChangedDuringANotificationTakeEffectAfterIt)
{
    Abonne tard{"tard", &journal, {}};
    Abonne retire{"retire", &journal, {}};
    pub.Abonner({"X"}, xics.cb());
    pub.Abonner({"X"}, retire.cb());
    // Both changes hit the list being walked: an addition that must not be called yet, and a
    // removal of an entry whose turn is still to come.
    xics.pendant = [&] {
        pub.Abonner({"X"}, tard.cb());
        pub.Desabonner({"X"}, retire.cb());
    };

    pub.Notifier({"X"});
    EXPECT_EQ(journal, QStringList({"xics:", "retire:"})) << "the list as it stood";

    journal.clear();
    // Stops the callback from making its changes again during the second notification.
    xics.pendant = nullptr;
    pub.Notifier({"X"});
    EXPECT_EQ(journal, QStringList({"xics:", "tard:"}));
}

TEST_F(PublisherTest, NestedNotificationFromACallback)
{
    pub.Abonner({"A"}, xics.cb());
    pub.Abonner({"B", "C"}, table.cb());
    bool une = true;
    xics.pendant = [&] {
        // The exchange returns true once only, so a later call of this callback would not repeat
        // the nested notification.
        if (std::exchange(une, false)) {
            pub.Notifier({"B", "C"});
            // The inner notification is over but the outer one is still running. Once both have
            // ended, B and C are gone and A is the one child left under the root.
            pub.Desabonner({"B", "C"}, table.cb());
        }
    };
    pub.Notifier({"A"});
    EXPECT_EQ(journal, QStringList({"xics:", "table:"}));
    EXPECT_EQ(pub.Racine()->NombreSuffixes(), 1);
}

} // namespace
} // namespace orv

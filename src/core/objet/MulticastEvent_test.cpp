/*
 * Checks multicast events by letting subscribers append their letter and the argument received to
 * a shared journal, so that one string shows which handlers ran, in which order and with what.
 * Some handlers act on the event during their own call: they remove, free or add subscribers,
 * raise, or destroy the event. Handlers reach subscribers and journals through raw pointers, so
 * these must be alive whenever they are called. The last test covers the manager that keeps one
 * event per event type.
 */
#include "core/objet/MulticastEvent.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using namespace orv;

namespace {

ORV_TYPE_EVENEMENT(TEvenementTexte, const std::string&)
ORV_TYPE_EVENEMENT(TAutreEvenementTexte, const std::string&)
ORV_TYPE_EVENEMENT(TNotifSansParametre)

struct TJournal
{
    std::string texte;
};

// A subscriber that writes its letter and the argument it received.
class TAbonne
{
public:
    TAbonne(TJournal* j, char lettre) : FJournal(j), FLettre(lettre) {}
    void Recevoir(const std::string& s) { FJournal->texte += std::string(1, FLettre) + s; }
    void Autre(const std::string&) { FJournal->texte += '?'; }

    // Actions carried out from inside an invocation.
    TMulticastEvent<TEvenementTexte>* Evenement = nullptr;
    // Points at the test's owning pointer rather than at the subscriber, so that a reset frees the
    // object in mid-invocation and leaves the test's pointer null.
    Possede<TAbonne>* AFreer = nullptr;
    TAbonne* ARetirer = nullptr;
    TAbonne* AAjouter = nullptr;

    void SeRetirer(const std::string& s)
    {
        Recevoir(s);
        Evenement->Remove(TEvenementTexte::De<&TAbonne::SeRetirer>(this));
    }
    void RetirerEtLiberer(const std::string& s)
    {
        Recevoir(s);
        // The removal comes before the free: the event holds only a raw address, and an entry
        // still listed would be called on a dead object.
        Evenement->Remove(TEvenementTexte::De<&TAbonne::Recevoir>(ARetirer));
        if (AFreer)
            AFreer->reset();
    }
    void Ajouter(const std::string& s)
    {
        Recevoir(s);
        // No check for duplicates: each call appends one more entry for the same subscriber.
        Evenement->Add(TEvenementTexte::De<&TAbonne::Recevoir>(AAjouter));
    }
    void Echouer(const std::string&) { throw std::runtime_error("échec du gestionnaire"); }

private:
    TJournal* FJournal;
    char FLettre;
};

TEST(MulticastEvent, AppelDansLOrdreAvecLesArguments)
{
    TJournal j;
    TAbonne a(&j, 'a'), b(&j, 'b');
    TMulticastEvent<TEvenementTexte> ev;
    ev.Invoquer("x"); // no handler: nothing
    ev.Add(TEvenementTexte::De<&TAbonne::Recevoir>(&a));
    ev.Add(TEvenementTexte::De<&TAbonne::Recevoir>(&b));
    ev.Invoquer("1");
    // The invoker is an ordinary handler of the event type.
    TEvenementTexte invoqueur = ev.Invoke();
    invoqueur("2");
    EXPECT_EQ(j.texte, "a1b1a2b2");
}

TEST(MulticastEvent, DoublonsEtRetraitDeLaPremiereOccurrence)
{
    TJournal j;
    TAbonne a(&j, 'a'), b(&j, 'b');
    TMulticastEvent<TEvenementTexte> ev;
    const auto ha = TEvenementTexte::De<&TAbonne::Recevoir>(&a);
    const auto hb = TEvenementTexte::De<&TAbonne::Recevoir>(&b);
    ev.Add(ha);
    ev.Add(hb);
    ev.Add(ha);
    ev.Invoquer("");
    EXPECT_EQ(j.texte, "aba");

    // Same code on another object, or another code on the same object: not the handler.
    TAbonne c(&j, 'c');
    EXPECT_EQ(ev.Remove(TEvenementTexte::De<&TAbonne::Recevoir>(&c)), -1);
    EXPECT_EQ(ev.Remove(TEvenementTexte::De<&TAbonne::Autre>(&a)), -1);
    EXPECT_EQ(ev.Remove(TEvenementTexte::De<&TAbonne::Recevoir>(&b)), 1);
    // hb was built separately from the handler just removed, but has the same code and object, so
    // its entry is already gone.
    EXPECT_EQ(ev.Remove(hb), -1);
    EXPECT_EQ(ev.IndexOf(ha), 0);
    EXPECT_EQ(ev.Remove(ha), 0);
    EXPECT_EQ(ev.IndexOf(ha), 0); // the second occurrence is now first
    j.texte.clear();
    ev.Invoquer("");
    EXPECT_EQ(j.texte, "a");
}

TEST(MulticastEvent, DisableSEmboite)
{
    TJournal j;
    TAbonne a(&j, 'a');
    TMulticastEvent<TEvenementTexte> ev;
    ev.Add(TEvenementTexte::De<&TAbonne::Recevoir>(&a));
    ev.Disable();
    ev.Disable();
    ev.Enable();
    // Two Disable against one Enable leave the count at 1, so the call returns before reaching a.
    ev.Invoquer("1");
    EXPECT_EQ(j.texte, "");
    ev.Enable();
    ev.Invoquer("2");
    EXPECT_EQ(j.texte, "a2");
}

TEST(MulticastEvent, RetraitPendantLInvocation)
{
    TJournal j;
    TMulticastEvent<TEvenementTexte> ev;
    TAbonne a(&j, 'a'), c(&j, 'c'), d(&j, 'd');
    auto b = FairePossede<TAbonne>(&j, 'b');

    // a removes itself, then removes b and frees it: b must not be called, c and d must.
    a.Evenement = &ev;
    ev.Add(TEvenementTexte::De<&TAbonne::SeRetirer>(&a));
    TAbonne retireur(&j, 'r');
    retireur.Evenement = &ev;
    retireur.ARetirer = b.get();
    retireur.AFreer = &b;
    ev.Add(TEvenementTexte::De<&TAbonne::RetirerEtLiberer>(&retireur));
    ev.Add(TEvenementTexte::De<&TAbonne::Recevoir>(b.get()));
    ev.Add(TEvenementTexte::De<&TAbonne::Recevoir>(&c));
    ev.Add(TEvenementTexte::De<&TAbonne::Recevoir>(&d));

    ev.Invoquer("1");
    // The snapshot holds a, r, b, c, d. Removing a does not make the walk miss r, because
    // positions refer to the snapshot; b is no longer listed when its turn comes.
    EXPECT_EQ(j.texte, "a1r1c1d1");
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(ev.Count(), 3);
    j.texte.clear();
    retireur.ARetirer = &c;
    retireur.AFreer = nullptr;
    ev.Invoquer("2");
    // The list was r, c, d; r removes c before its turn, so d comes next.
    EXPECT_EQ(j.texte, "r2d2");
}

TEST(MulticastEvent, UnHandlerAjoutePendantLInvocationAttendLaSuivante)
{
    TJournal j;
    TMulticastEvent<TEvenementTexte> ev;
    TAbonne a(&j, 'a'), b(&j, 'b');
    a.Evenement = &ev;
    a.AAjouter = &b;
    ev.Add(TEvenementTexte::De<&TAbonne::Ajouter>(&a));
    ev.Invoquer("1");
    EXPECT_EQ(j.texte, "a1");
    ev.Invoquer("2");
    EXPECT_EQ(j.texte, "a1a2b2"); // the b added during the second call waits for the third
    j.texte.clear();
    ev.Remove(TEvenementTexte::De<&TAbonne::Ajouter>(&a));
    ev.Invoquer("3");
    // The two earlier invocations each appended b; removing a's entry leaves both, and both run.
    EXPECT_EQ(j.texte, "b3b3");
}

TEST(MulticastEvent, UneErreurArreteLInvocationEtRemonte)
{
    TJournal j;
    TAbonne a(&j, 'a'), b(&j, 'b');
    TMulticastEvent<TEvenementTexte> ev;
    ev.Add(TEvenementTexte::De<&TAbonne::Recevoir>(&a));
    ev.Add(TEvenementTexte::De<&TAbonne::Echouer>(&a));
    ev.Add(TEvenementTexte::De<&TAbonne::Recevoir>(&b));
    EXPECT_THROW(ev.Invoquer("1"), std::runtime_error);
    EXPECT_EQ(j.texte, "a1");
}

// A handler that frees the event it is called from: the walk stops instead of using it.
class TDestructeur
{
public:
    // Owned by the object its handlers are bound to, so a handler can free the event while
    // Invoquer is still running.
    Possede<TMulticastEvent<TNotifSansParametre>> Evenement;
    int Appels = 0;
    void Detruire()
    {
        ++Appels;
        Evenement.reset();
    }
};

TEST(MulticastEvent, UnHandlerQuiLibereLEvenement)
{
    TDestructeur d;
    d.Evenement = FairePossede<TMulticastEvent<TNotifSansParametre>>();
    d.Evenement->Add(TNotifSansParametre::De<&TDestructeur::Detruire>(&d));
    // This second entry proves the stop: with a single one, the count would be 1 even if the walk
    // went on.
    d.Evenement->Add(TNotifSansParametre::De<&TDestructeur::Detruire>(&d));
    d.Evenement->Invoquer();
    EXPECT_EQ(d.Appels, 1);
}

TEST(MulticastEventsManager, UnEvenementParTypeDEvenement)
{
    TMulticastEventsManager m;
    auto& e1 = m.Event<TEvenementTexte>();
    auto& e2 = m.Event<TEvenementTexte>();
    auto& autre = m.Event<TAutreEvenementTexte>(); // same parameters, another event type
    EXPECT_EQ(&e1, &e2);
    EXPECT_NE(static_cast<void*>(&e1), static_cast<void*>(&autre));
    EXPECT_EQ(m.NombreEvenements(), 2);

    TJournal j;
    TAbonne a(&j, 'a');
    e1.Add(TEvenementTexte::De<&TAbonne::Recevoir>(&a));
    // The handler was added to e1 alone, so publishing on the other event type writes nothing,
    // although the parameters match.
    autre.Invoquer("x");
    EXPECT_EQ(j.texte, "");
    // Requesting the event again by its type reaches the handler added through e1.
    m.Event<TEvenementTexte>().Invoquer("y");
    EXPECT_EQ(j.texte, "ay");
}

} // namespace

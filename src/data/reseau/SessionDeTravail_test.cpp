/*
 * Checks when a work session reports a change, using a small base that owns the session as a part
 * and an observer that keeps the state seen at each event. The tests reach the session through the
 * base's interface lookup or directly through its pointer, then compare the recorded states. One
 * base gets a session that accepts modifications, the other gets the plain class, which must stay
 * silent.
 */
#include "data/reseau/SessionDeTravail.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

// The session of a base that records its modifications.
class TSessionEnregistree : public TNetSessionDeTravail
{
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;
    bool GererSessionModifiee() override { return true; }
};

class TObservateurSession
{
public:
    // Reads the state during the event, so the list gives both the number of events and their
    // order: {true, false} is one modification followed by one re-initialisation.
    void SurChangement(ISessionDeTravail* ASession) { FEtats.append(ASession->GetSessionModifiee()); }
    QList<bool> FEtats;
};

// A database object holding its session as a part and answering its interface through it.
class TBaseAvecSession : public TObjetInterfacable, public virtual IControleBase
{
public:
    explicit TBaseAvecSession(bool AEnregistre)
    {
        if (AEnregistre)
            FSession = Creer<TSessionEnregistree>(&FEvenements, this, static_cast<IInterface*>(this));
        else
            FSession = Creer<TNetSessionDeTravail>(&FEvenements, this, static_cast<IInterface*>(this));
    }
    bool TrouverInterface(const TGUID& AIID, IInterface** AObjet) override
    {
        // The session's interface is answered by the part; the base answers the rest itself.
        if (AIID == ISessionDeTravail::IID)
            return FSession->TrouverInterface(AIID, AObjet);
        return detail::EntreeInterface<IControleBase>(this, AIID, AObjet)
               || TObjetInterfacable::TrouverInterface(AIID, AObjet);
    }
    bool GetSauverModifications() override { return false; }
    void SetSauverModifications(bool) override {}

    // Declared before the session, which is given its address: members are destroyed in reverse
    // order, so the manager outlives the session.
    TMulticastEventsManager FEvenements;
    Possede<TNetSessionDeTravail> FSession;
};

} // namespace

TEST(SessionDeTravail, LEvenementNeSeDeclencheQuAuChangement)
{
    TBaseAvecSession base(true);
    TObservateurSession observateur;
    base.FEvenements.Event<TSessionDeTravailChangeEvent>().Add(
        TSessionDeTravailChangeEvent::De<&TObservateurSession::SurChangement>(&observateur));
    IPtr<ISessionDeTravail> session = Supports<ISessionDeTravail>(static_cast<IInterface*>(&base));
    ASSERT_TRUE(session);
    EXPECT_EQ(base.FSession->ControleBase(), static_cast<IControleBase*>(&base));

    session->ReInitialiserSession(); // not modified: nothing
    EXPECT_TRUE(observateur.FEtats.isEmpty());
    session->DeclencherSessionModifiee();
    session->DeclencherSessionModifiee();
    EXPECT_EQ(observateur.FEtats, QList<bool>{true});
    EXPECT_TRUE(session->GetSessionModifiee());
    session->ReInitialiserSession();
    session->ReInitialiserSession();
    EXPECT_EQ(observateur.FEtats, (QList<bool>{true, false}));
    EXPECT_FALSE(session->GetSessionModifiee());
}

TEST(SessionDeTravail, UneSessionQuiNeGerePasLesModificationsResteNonModifiee)
{
    TBaseAvecSession base(false);
    TObservateurSession observateur;
    base.FEvenements.Event<TSessionDeTravailChangeEvent>().Add(
        TSessionDeTravailChangeEvent::De<&TObservateurSession::SurChangement>(&observateur));
    // With GererSessionModifiee at false the request must neither set the flag nor fire the event.
    base.FSession->DeclencherSessionModifiee();
    EXPECT_FALSE(base.FSession->GetSessionModifiee());
    EXPECT_TRUE(observateur.FEtats.isEmpty());
}

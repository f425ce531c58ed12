/*
 * Tracks whether a session was modified and raises an event only when that state flips.
 */
#include "data/reseau/SessionDeTravail.h"

namespace orv {

TNetSessionDeTravail::TNetSessionDeTravail(TMulticastEventsManager* AGestionnaireEvenements,
                                           IControleBase* AControleBase, IInterface* AConteneur)
    : TObjetInterfacable(AConteneur), FGestionnaireEvenements(AGestionnaireEvenements),
      FControleBase(AControleBase)
{
}

void TNetSessionDeTravail::DeclencherSessionModifiee()
{
    if (FSessionModifiee || !GererSessionModifiee())
        return;
    // Set before signalling, so a handler that calls back in here returns at once instead of
    // recursing.
    FSessionModifiee = true;
    SignalerChangement();
}

void TNetSessionDeTravail::ReInitialiserSession()
{
    if (!FSessionModifiee)
        return;
    FSessionModifiee = false;
    SignalerChangement();
}

void TNetSessionDeTravail::SignalerChangement()
{
    // Without an event manager the state still changes, but nobody is told.
    if (FGestionnaireEvenements)
        FGestionnaireEvenements->Event<TSessionDeTravailChangeEvent>().Invoquer(static_cast<ISessionDeTravail*>(this));
}

} // namespace orv

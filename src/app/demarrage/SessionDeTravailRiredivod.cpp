/*
 * Lets a work session be flagged as modified only when two rules agree, the derived class
 * narrowing its base's, and builds that session for callers who see only TNetSessionDeTravail.
 */
#include "app/demarrage/SessionDeTravailRiredivod.h"

#include "platform/rtl/Possede.h"
#include "users/parametres/EtatSession.h"

namespace orv {

bool TSupSessionDeTravail::GererSessionModifiee()
{
    return ModeAcces() != ModeAccesConsultation;
}

bool TSupSessionDeTravailRiredivod::GererSessionModifiee()
{
    // Without a base control the answer is no; the null test must stay ahead of the
    // GetSauverModifications call.
    return TSupSessionDeTravail::GererSessionModifiee() && ControleBase() && !ControleBase()->GetSauverModifications();
}

Possede<TNetSessionDeTravail> CreerSessionDeTravailRiredivod(TMulticastEventsManager* AGestionnaire,
                                                             IControleBase* AControleBase, IInterface* AConteneur)
{
    return Possede<TNetSessionDeTravail>(Creer<TSupSessionDeTravailRiredivod>(AGestionnaire, AControleBase, AConteneur));
}

} // namespace orv

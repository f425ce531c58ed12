#include "app/demarrage/SessionDeTravailRiredivod.h"

#include "users/parametres/EtatSession.h"

namespace orv {

bool TSupSessionDeTravail::GererSessionModifiee()
{
    return ModeAcces() != ModeAccesConsultation;
}

bool TSupSessionDeTravailRiredivod::GererSessionModifiee()
{
    return TSupSessionDeTravail::GererSessionModifiee() && ControleBase() && !ControleBase()->GetSauverModifications();
}

std::unique_ptr<TNetSessionDeTravail> CreerSessionDeTravailRiredivod(TMulticastEventsManager* AGestionnaire,
                                                                     IControleBase* AControleBase, IInterface* AConteneur)
{
    return std::unique_ptr<TNetSessionDeTravail>(Creer<TSupSessionDeTravailRiredivod>(AGestionnaire, AControleBase, AConteneur));
}

} // namespace orv

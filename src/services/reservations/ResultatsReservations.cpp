#include "services/reservations/ResultatsReservations.h"

#include "core/objet/MetaInfo.h"

namespace orv {

void InitialiserUnite_ResultatsReservations()
{
    EnregistrerClasse<TResultatEtapeAbandonnee>();
}

} // namespace orv

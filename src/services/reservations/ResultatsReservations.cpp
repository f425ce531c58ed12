#include "services/reservations/ResultatsReservations.h"

#include "core/objet/MetaInfo.h"

namespace orv {

void InitialiserUnite_ResultatsReservations()
{
    EnregistrerClasse<TResultatEtapeAbandonnee>();
}

// The meta-classes of the classes of ResultatsReservations.h, made here once.
ORV_META_CLASSE_DEFINIE(TResultatEtapeAbandonnee, TErreur)

} // namespace orv

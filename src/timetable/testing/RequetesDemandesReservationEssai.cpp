/*
 * Builds the booking-request tables over the query base, tying each kind of requester to its table
 * before creating the user who makes the requests.
 */
#include "timetable/testing/RequetesDemandesReservationEssai.h"

namespace orv::test {

TDemandesEssai::TDemandesEssai()
{
    InitialiserModule_domain_reservations();
    C.InfoParGenre.Declarer(TypeInfoDemandeurDemandeReservation(),
                            uint32_t(TypeDemandeurDemandeReservation::ddrProfesseur), C.R.Ressources.get());
    C.InfoParGenre.Declarer(TypeInfoDemandeurDemandeReservation(),
                            uint32_t(TypeDemandeurDemandeReservation::ddrUtilisateur), C.R.Copies.get());
    // The base has already prepared its own tables; this second call passes those added here.
    C.Preparer({&Historiques, &RessourcesHistorique, &Demandes, &Destinataires, &DemandesRelationsCours,
                &SallesInitiales});
    Demandeur = CopieUtilisateur(QStringLiteral("Demandeur"), 99);
}

TDemandesEssai::~TDemandesEssai() = default;

} // namespace orv::test

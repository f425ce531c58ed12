#pragma once
// The columns of the booking-request list (list kind "ListeAffichageDemandeReservation" of the
// column catalogue), also the list's sort column. The name of each value is the column's name in
// the list and in the catalogue; the sort setting stores the value.

#include <QString>

#include <cstdint>

namespace orv {

enum class TypeColonneDemandeReservation : uint8_t {
    ColBidonDR,
    ColDateDR,
    ColEnseignantDR,
    ColDureeDR,
    ColPlaceDR,
    ColTypologieDR,
    ColDiplomeDR,
    ColMatiereDR,
    ColCapaciteDR,
    ColFamilleDR,
    ColSiteDR,
    ColCalendrierEtPeriodeDR,
    ColSalleDR,
    ColCompareSalleDR,
    ColSalleAffecteesDR,
    ColDestinataireDR,
    ColEtatDR,
    ColDateTraitement,
    ColTraiterPar,
    ColCommentaireDemandeur,
    ColMotifTransfert,
    ColTransfererPar
};

inline constexpr int32_t NombreColonnesDemandeReservation = int32_t(TypeColonneDemandeReservation::ColTransfererPar) + 1;

// "ColDateDR"...; empty outside the enumeration.
QString NomColonneDemande(TypeColonneDemandeReservation AColonne);
// False for a name that is no column (ColBidonDR included).
bool ColonneDemandeDeNom(const QString& ANom, TypeColonneDemandeReservation& AColonne);
// The stored sort setting as a column; ColEnseignantDR for a value outside the columns.
TypeColonneDemandeReservation ColonneDemandeDeValeur(uint8_t AValeur);

} // namespace orv

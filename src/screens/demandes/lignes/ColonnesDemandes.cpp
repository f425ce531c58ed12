/*
 * Converts a column between its enumeration value, its catalogue name and its stored sort byte,
 * all resting on one table of names indexed by the value.
 */
#include "screens/demandes/lignes/ColonnesDemandes.h"

#include "presentation/colonnes/NomsColonnes.h"
#include <iterator>

namespace orv {

namespace {

// The order must follow the enumeration: the assertion below catches a missing name, not two
// swapped ones.
constexpr const char* NomsColonnes[] = {
    "ColBidonDR",       "ColDateDR",           "ColEnseignantDR",    "ColDureeDR",
    "ColPlaceDR",       "ColTypologieDR",      "ColDiplomeDR",       "ColMatiereDR",
    "ColCapaciteDR",    "ColFamilleDR",        "ColSiteDR",          "ColCalendrierEtPeriodeDR",
    "ColSalleDR",       "ColCompareSalleDR",   "ColSalleAffecteesDR", "ColDestinataireDR",
    "ColEtatDR",        "ColDateTraitement",   "ColTraiterPar",      "ColCommentaireDemandeur",
    "ColMotifTransfert", "ColTransfererPar"};
static_assert(std::size(NomsColonnes) == size_t(NombreColonnesDemandeReservation));

} // namespace

QString NomColonneDemande(TypeColonneDemandeReservation AColonne)
{
    return NomDeColonne(NomsColonnes, AColonne);
}

bool ColonneDemandeDeNom(const QString& ANom, TypeColonneDemandeReservation& AColonne)
{
    return ColonneDeNomDans(NomsColonnes, ANom, AColonne);
}

TypeColonneDemandeReservation ColonneDemandeDeValeur(uint8_t AValeur)
{
    // The value 0 is ColBidonDR, which is never a sort choice. With 22 values, 21 gives
    // ColTransfererPar and 22 falls back.
    if (AValeur == 0 || AValeur >= NombreColonnesDemandeReservation)
        return TypeColonneDemandeReservation::ColEnseignantDR;
    return TypeColonneDemandeReservation(AValeur);
}

} // namespace orv

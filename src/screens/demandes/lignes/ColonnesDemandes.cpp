#include "screens/demandes/lignes/ColonnesDemandes.h"

#include <iterator>

namespace orv {

namespace {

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
    const auto i = size_t(AColonne);
    return i < std::size(NomsColonnes) ? QString::fromLatin1(NomsColonnes[i]) : QString();
}

bool ColonneDemandeDeNom(const QString& ANom, TypeColonneDemandeReservation& AColonne)
{
    for (size_t i = 1; i < std::size(NomsColonnes); ++i)
        if (ANom == QLatin1String(NomsColonnes[i])) {
            AColonne = TypeColonneDemandeReservation(i);
            return true;
        }
    return false;
}

TypeColonneDemandeReservation ColonneDemandeDeValeur(uint8_t AValeur)
{
    if (AValeur == 0 || AValeur >= NombreColonnesDemandeReservation)
        return TypeColonneDemandeReservation::ColEnseignantDR;
    return TypeColonneDemandeReservation(AValeur);
}

} // namespace orv

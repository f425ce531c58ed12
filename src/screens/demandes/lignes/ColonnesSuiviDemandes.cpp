/*
 * Does for the follow-up list what its sibling does for the request list: value, name and stored
 * sort byte are converted through one name table.
 */
#include "screens/demandes/lignes/ColonnesSuiviDemandes.h"

#include "presentation/colonnes/NomsColonnes.h"
#include <iterator>

namespace orv {

namespace {

// A name's position is its enumeration value, so a new column goes at the same place in both.
constexpr const char* NomsColonnesSuivi[] = {
    "ColBidonSD",   "ColDateSD",     "ColDureeSD",    "ColPeriodeSD", "ColCreneauSD",
    "ColTypologieSD", "ColDiplomeSD", "ColMatiereSD", "ColCapaciteSD", "ColFamilleSD",
    "ColSiteSD",    "ColSalleSD",    "ColCommentaireSD", "ColValidationSD", "ColDestinataireSD"};
static_assert(std::size(NomsColonnesSuivi) == size_t(NombreColonnesSuiviDeDemandes));

} // namespace

QString NomColonneSuivi(TypeColonneSuiviDeDemandes AColonne)
{
    return NomDeColonne(NomsColonnesSuivi, AColonne);
}

bool ColonneSuiviDeNom(const QString& ANom, TypeColonneSuiviDeDemandes& AColonne)
{
    return ColonneDeNomDans(NomsColonnesSuivi, ANom, AColonne);
}

// With 15 values, 14 gives ColDestinataireSD; 0 and 15 both give ColDateSD.
TypeColonneSuiviDeDemandes ColonneSuiviDeValeur(uint8_t AValeur)
{
    if (AValeur == 0 || AValeur >= NombreColonnesSuiviDeDemandes)
        return TypeColonneSuiviDeDemandes::ColDateSD;
    return TypeColonneSuiviDeDemandes(AValeur);
}

} // namespace orv

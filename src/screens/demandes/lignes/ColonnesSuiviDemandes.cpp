#include "screens/demandes/lignes/ColonnesSuiviDemandes.h"

#include <iterator>

namespace orv {

namespace {

constexpr const char* NomsColonnesSuivi[] = {
    "ColBidonSD",   "ColDateSD",     "ColDureeSD",    "ColPeriodeSD", "ColCreneauSD",
    "ColTypologieSD", "ColDiplomeSD", "ColMatiereSD", "ColCapaciteSD", "ColFamilleSD",
    "ColSiteSD",    "ColSalleSD",    "ColCommentaireSD", "ColValidationSD", "ColDestinataireSD"};
static_assert(std::size(NomsColonnesSuivi) == size_t(NombreColonnesSuiviDeDemandes));

} // namespace

QString NomColonneSuivi(TypeColonneSuiviDeDemandes AColonne)
{
    const auto i = size_t(AColonne);
    return i < std::size(NomsColonnesSuivi) ? QString::fromLatin1(NomsColonnesSuivi[i]) : QString();
}

bool ColonneSuiviDeNom(const QString& ANom, TypeColonneSuiviDeDemandes& AColonne)
{
    for (size_t i = 1; i < std::size(NomsColonnesSuivi); ++i)
        if (ANom == QLatin1String(NomsColonnesSuivi[i])) {
            AColonne = TypeColonneSuiviDeDemandes(i);
            return true;
        }
    return false;
}

TypeColonneSuiviDeDemandes ColonneSuiviDeValeur(uint8_t AValeur)
{
    if (AValeur == 0 || AValeur >= NombreColonnesSuiviDeDemandes)
        return TypeColonneSuiviDeDemandes::ColDateSD;
    return TypeColonneSuiviDeDemandes(AValeur);
}

} // namespace orv

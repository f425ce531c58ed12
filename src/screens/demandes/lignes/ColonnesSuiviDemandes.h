#pragma once
// The columns of the follow-up of one's own booking requests (list kind
// "ListeAffichageSuiviDeDemandes" of the column catalogue), also the list's sort column. The
// name of each value is the column's name in the list and in the catalogue; the sort setting
// stores the value.

#include <QString>

#include <cstdint>

namespace orv {

enum class TypeColonneSuiviDeDemandes : uint8_t {
    ColBidonSD,
    ColDateSD,
    ColDureeSD,
    ColPeriodeSD,
    ColCreneauSD,
    ColTypologieSD,
    ColDiplomeSD,
    ColMatiereSD,
    ColCapaciteSD,
    ColFamilleSD,
    ColSiteSD,
    ColSalleSD,
    ColCommentaireSD,
    ColValidationSD,
    ColDestinataireSD
};

inline constexpr int32_t NombreColonnesSuiviDeDemandes = int32_t(TypeColonneSuiviDeDemandes::ColDestinataireSD) + 1;

// "ColDateSD"...; empty outside the enumeration.
QString NomColonneSuivi(TypeColonneSuiviDeDemandes AColonne);
// False for a name that is no column (ColBidonSD included).
bool ColonneSuiviDeNom(const QString& ANom, TypeColonneSuiviDeDemandes& AColonne);
// The stored sort setting as a column; ColDateSD for a value outside the columns.
TypeColonneSuiviDeDemandes ColonneSuiviDeValeur(uint8_t AValeur);

} // namespace orv

#pragma once
// The columns of the subject list (list kind "ListeAffichageMatiere" of the column catalogue):
// the names of the values are the column names in the catalogue and in the list.

#include <cstdint>

namespace orv {

enum class TypeColonneMatiere : uint8_t {
    ColMatiereBidon,
    ColMatiereCouleur,
    ColMatiereCode,
    ColMatiereLibelle,
    ColMatiereFamille,
    ColMatiereImprimable,
    ColMatiereCoeff,
    ColMatiereMHJ,
    ColMatiereMHH,
    ColMatiereLibelleLong,
    ColMatiereProprietaire,
    ColMatiereProfil,
    ColMatiereVisible,
    ColMatierePubliable,
    ColMatiereIdentifiant
};
inline constexpr int32_t NombreColonnesMatiere = int32_t(TypeColonneMatiere::ColMatiereIdentifiant) + 1;

class TCatalogueColonnes;

// The catalogue name of a column of the subject list: the value's name ("ColMatiereCode").
const char* NomColonneMatiere(TypeColonneMatiere AColonne);
// The column of that catalogue name; ColMatiereBidon for any other name.
TypeColonneMatiere ColonneMatiereDeNom(const char* ANom);
// The column stored as a sort field of the user's settings; the name column for a value out of
// the enumeration or the placeholder.
TypeColonneMatiere ColonneMatiereDeChamp(uint8_t AChamp);

// The columns of the subject list whose catalogue entry is shown: bit n stands for the value n.
uint16_t ColonnesMatieresVisibles(const TCatalogueColonnes& ACatalogue);

} // namespace orv

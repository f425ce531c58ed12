#pragma once
// The columns of the module list (list kind "ListeAffichageModule" of the column catalogue):
// the names of the values are the column names in the catalogue.

#include <cstdint>

namespace orv {

enum class TypeColonneModule : uint8_t {
    ColModuleBidon,
    ColModuleCode,
    ColModuleLibelle,
    ColModuleFamille,
    ColModuleDuree,
    ColModuleCursus,
    ColModuleProprietaire,
    ColModuleProfil,
    ColModuleVisible
};

class TCatalogueColonnes;

// The catalogue name of a column of the module list: the value's name ("ColModuleCode").
const char* NomColonneModule(TypeColonneModule AColonne);
// The column of that catalogue name; ColModuleBidon for any other name.
TypeColonneModule ColonneModuleDeNom(const char* ANom);

// The columns of the module list whose catalogue entry is shown: bit n stands for the value n.
uint16_t ColonnesModulesVisibles(const TCatalogueColonnes& ACatalogue);

} // namespace orv

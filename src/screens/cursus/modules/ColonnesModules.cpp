/*
 * Converts module columns to and from their catalogue names through one table indexed by the enum
 * value, so both directions agree. The same table tells the catalogue lookup which names to test
 * for visibility.
 */
#include "screens/cursus/modules/ColonnesModules.h"

#include "presentation/colonnes/EnumereListe.h"
#include "screens/cursus/ColonnesCursus.h"

#include <QString>

#include <cstring>
#include <iterator>

namespace orv {

namespace {

// In the order of the values.
constexpr const char* NomsColonnesModules[] = {"ColModuleBidon",        "ColModuleCode",   "ColModuleLibelle",
                                               "ColModuleFamille",      "ColModuleDuree",  "ColModuleCursus",
                                               "ColModuleProprietaire", "ColModuleProfil", "ColModuleVisible"};
// Ties the length to the last value: 8 + 1 = 9 names. The order is not checked, so a new name must
// go at its value's position.
static_assert(std::size(NomsColonnesModules) == size_t(TypeColonneModule::ColModuleVisible) + 1);

} // namespace

const char* NomColonneModule(TypeColonneModule AColonne)
{
    // No bounds check: AColonne must be a declared value.
    return NomsColonnesModules[size_t(AColonne)];
}

TypeColonneModule ColonneModuleDeNom(const char* ANom)
{
    // The index found is the value: "ColModuleDuree" matches at i = 4. A null name matches
    // nothing.
    for (size_t i = 0; i < std::size(NomsColonnesModules); ++i)
        if (ANom != nullptr && std::strcmp(ANom, NomsColonnesModules[i]) == 0)
            return TypeColonneModule(i);
    return TypeColonneModule::ColModuleBidon;
}

uint16_t ColonnesModulesVisibles(const TCatalogueColonnes& ACatalogue)
{
    return ColonnesVisiblesDuCatalogue(ACatalogue, TypeEnumereListe::ListeAffichageModule, NomsColonnesModules);
}

} // namespace orv

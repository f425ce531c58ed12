/*
 * Adds the subjects, cursus and modules that an import creates to the extracted sets of the
 * settings lent at construction, and reads from such settings the head-counts the import's
 * searches use.
 */
#include "app/mondes/echanges/ExtractionImportProgramme.h"

#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>

namespace orv {

void TExtractionImportProgramme::MarquerRessourceExtraite(uint32_t) {}

void TExtractionImportProgramme::MarquerMatiereExtraite(uint32_t ANumeroMatiere)
{
    (void)FParametres.MatieresExtraites.Ajouter(ANumeroMatiere);
}

void TExtractionImportProgramme::MarquerCursusExtrait(uint32_t ANumeroCursus)
{
    (void)FParametres.CursusExtraits.Ajouter(ANumeroCursus);
}

void TExtractionImportProgramme::MarquerModuleExtrait(uint32_t ANumeroModule)
{
    (void)FParametres.ModulesExtraits.Ajouter(ANumeroModule);
}

TParametresRechercheImport ParametresRechercheImportProgramme(const TParametresUtilisateur& AParametres)
{
    // A negative room head-count becomes 0 before the cast; -1 would otherwise turn into
    // 4294967295.
    return {AParametres.EffectifClasseParDefaut(), uint32_t(std::max(0, AParametres.EffectifSallesParDefaut()))};
}

} // namespace orv

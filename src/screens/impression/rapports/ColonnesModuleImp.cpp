/*
 * Converts between a printed-module column and its catalogue name, using a single table indexed by
 * the column's enum value.
 */
#include "screens/impression/rapports/ColonnesModuleImp.h"

namespace orv {

namespace {

// The order must follow TypeColonneModuleImp, because both conversions use the position as the
// enum value.
constexpr const char* KNomsColonnes[NombreColonnesModuleImp] = {
    "ColModuleBidon",  "ColModuleCode",  "ColModuleLibelle",      "ColModuleFamille", "ColModuleDuree",
    "ColModuleCursus", "ColModuleProprietaire", "ColModuleProfil", "ColModuleVisible"};

} // namespace

QString NomColonneModuleImp(TypeColonneModuleImp AColonne)
{
    const int32_t i = int32_t(AColonne);
    return i < NombreColonnesModuleImp ? QString::fromLatin1(KNomsColonnes[i]) : QString();
}

// The comparison is case-sensitive, so "colmodulecode" gives ColModuleBidon.
TypeColonneModuleImp ColonneModuleImpDeNom(const QString& ANom)
{
    for (int32_t i = 0; i < NombreColonnesModuleImp; ++i)
        if (ANom == QLatin1String(KNomsColonnes[i]))
            return TypeColonneModuleImp(i);
    return TypeColonneModuleImp::ColModuleBidon;
}

} // namespace orv

/*
 * Translates old order codes through one process-wide hash table, which is empty until a table is
 * installed and is then replaced whole.
 */
#include "data/utilisateurs/OperationUtilisateur.h"

namespace orv {

namespace {

QHash<uint32_t, uint32_t>& TableCodesAnciens()
{
    static QHash<uint32_t, uint32_t> table;
    return table;
}

} // namespace

uint32_t TOperationUtilisateur::Convertir(uint32_t AOrdreCM, bool* AConnu)
{
    const QHash<uint32_t, uint32_t>& table = TableCodesAnciens();
    // constFind never inserts, so asking for an absent code leaves the shared table as it was.
    const auto it = table.constFind(AOrdreCM);
    if (AConnu)
        *AConnu = it != table.constEnd();
    return it != table.constEnd() ? *it : AOrdreCM;
}

void TOperationUtilisateur::DefinirTableCodesAnciens(const QHash<uint32_t, uint32_t>& ATable)
{
    TableCodesAnciens() = ATable;
}

} // namespace orv

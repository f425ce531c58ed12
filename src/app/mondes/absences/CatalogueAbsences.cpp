/*
 * Goes from the base to its user net base, then to that one's column catalogue, afresh at each
 * call.
 */
#include "app/mondes/absences/CatalogueAbsences.h"

#include "data/basexi/ListeNetBases.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

namespace orv {

TCatalogueColonnes* CatalogueColonnesAbsences(const TBaseXi& ABase)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net ? CatalogueColonnes(*net) : nullptr;
}

} // namespace orv

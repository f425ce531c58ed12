#include "app/mondes/absences/CatalogueAbsences.h"

#include "data/basexi/ListeNetBases.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

namespace orv {

TCatalogueColonnes* CatalogueColonnesAbsences()
{
    auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr));
    return net ? CatalogueColonnes(*net) : nullptr;
}

} // namespace orv

/*
 * Picks the collector that matches the kind of array operation and attaches the table of its
 * articles before handing it back.
 */
#include "services/base/OperationsService.h"

namespace orv {

IPtr<IEditionResultatOperationTableau> CreerCollecteurTableau(TypeGenreOperationTableau AGenre, ITableArticlesXi* ATable)
{
    IPtr<IEditionResultatOperationTableau> c;
    switch (AGenre) {
    case TypeGenreOperationTableau::Modification:
        c = CreerResultatModificationTableauPartielle();
        break;
    case TypeGenreOperationTableau::Suppression:
        c = CreerResultatSuppressionTableauPartielle();
        break;
    case TypeGenreOperationTableau::Creation:
        c = CreerResultatCreationTableauPartielle();
        break;
    }
    // AGenre must be one of the three enumerators, otherwise c is still null here.
    c->SetTableXi(ATable);
    return c;
}

} // namespace orv

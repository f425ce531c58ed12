/*
 * Wraps a skinned list in the adapter the catalogue works on, then either applies the catalogue's
 * columns to the list or reports the list's order back to it.
 */
#include "app/mondes/colonnes/CatalogueSurListeProgramme.h"

#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"

namespace orv {

QString AppliquerCatalogueSurListe(TCatalogueColonnes* ACatalogue, TSXSkinListe& AListe, TypeEnumereListe AGenre,
                                   const QString& ATri, const QString& ANom)
{
    if (!ACatalogue)
        return QString();
    // The adapter refers to the caller's list and lasts for this call only; the column changes are
    // made on the list itself.
    TListeSkinneeCatalogue liste(AListe);
    return AppliquerCatalogueColonnes(*ACatalogue, liste, AGenre, ClasseEcranColonnes(), ATri, ANom);
}

void ReporterListeAuCatalogue(TCatalogueColonnes* ACatalogue, TSXSkinListe& AListe, TypeEnumereListe AGenre)
{
    if (!ACatalogue)
        return;
    TListeSkinneeCatalogue liste(AListe);
    ACatalogue->ReporterOrdreColonnes(liste, AGenre);
}

} // namespace orv

/*
 * Lays the catalogue's settings on the list through an adapter that lives only for that call, then
 * sets the sort.
 */
#include "screens/messagerie/modeles/ColonnesListeCourrier.h"

#include "controls/listeskinnee/SXSkinListe.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"

namespace orv {

void MettreAJourColonnesListeCourrier(TSXSkinListe& AListe, TCatalogueColonnes* ACatalogue, TypeGenreResolution AClasse)
{
    const QString libelle = QStringLiteral("ColCourrierLibelle");
    if (ACatalogue) {
        TListeSkinneeCatalogue controle(AListe);
        (void)AppliquerCatalogueColonnes(*ACatalogue, controle, TypeEnumereListe::ListeAffichageCourrier, AClasse, libelle, libelle);
    }
    // Outside the test above, so that a list without a catalogue is sorted too.
    AListe.DefinirColonneTri(1, libelle);
}

} // namespace orv

/*
 * Keeps the resource, text, font and colour until Traitement is called, which asks for the picture
 * and writes on it. A picture that comes back null is returned as it is, with nothing written.
 */
#include "controls/images/TraitementImageEcriture.h"

#include "controls/images/GraphiqueRessource.h"

namespace orv {

TTraitementImageEcriture::TTraitementImageEcriture(TypeClasseGraphique AClasse, const QString& ANomRessource,
                                                   const QString& ATexte, const QFont& APolice, int32_t ACouleur)
    : FClassGraphic(AClasse), FTexte(ATexte), FNomRessource(ANomRessource), FPolice(APolice), FFontColor(ACouleur)
{
}

QImage TTraitementImageEcriture::Traitement() const
{
    QImage image = ChargerGraphiqueRessource(FClassGraphic, FNomRessource);
    if (!image.isNull())
        EcrireTexteSurGraphique(image, FClassGraphic, FTexte, FPolice, FFontColor);
    return image;
}

} // namespace orv

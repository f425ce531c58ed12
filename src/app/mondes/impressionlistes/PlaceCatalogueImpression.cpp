#include "app/mondes/impressionlistes/PlaceCatalogueImpression.h"

#include "presentation/colonnes/EnumereListe.h"
#include "printing/listes/DefinitionImpressionOV.h"

#include <QString>
#include <QStringList>

namespace orv {

void DeclarerPlaceCatalogue(IDefinitionImpressionOV* ACatalogue, const TPlaceCatalogueImpression& AEntrees)
{
    if (!ACatalogue)
        return;
    const QString classe = QString::fromLatin1(AEntrees.Classe);
    const QString cle = QString::fromLatin1(AEntrees.Cle);
    for (const char* affichage : AEntrees.Affichages)
    {
        const QStringList identifiants{QString::fromLatin1(AEntrees.Onglet), QString::fromLatin1(affichage)};
        if (AEntrees.Enumere)
            ACatalogue->AjouterImpressionEnumere(classe, identifiants, *AEntrees.Enumere, cle);
        else
            ACatalogue->AjouterImpression(classe, identifiants, cle);
    }
}

} // namespace orv

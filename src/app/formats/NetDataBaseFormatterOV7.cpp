/*
 * Supplies what sets this format apart when reading: the class for its commands and the
 * translation of table names by file version.
 */
#include "app/formats/NetDataBaseFormatterOV7.h"

#include "data/reseau/ModesSerialisation.h"

namespace orv {

TypeClasseFormatSerialisation TNetDataBaseFormatterOV7::FormatCommandes() const
{
    return TFSFichierCommandesAvantArticleNetXiSerialise::Classe();
}

void TNetDataBaseFormatterOV7::TraduireNomNetDonnee(const QString& ANom, const TypeVersion& AVersion,
                                                    QString& ANomTraduit)
{
    // Copied first, so a newer file or a name without translation leaves with its own spelling.
    ANomTraduit = ANom;
    if (!AVersion.EstInferieureANumeros(7, 0, 99, 0, 3))
        return;
    if (ANom.compare(QStringLiteral("COURRIERENVOYE"), Qt::CaseInsensitive) == 0)
        ANomTraduit = QStringLiteral("LETTREENVOYEE");
    else if (ANom.compare(QStringLiteral("SMS"), Qt::CaseInsensitive) == 0)
        ANomTraduit = QStringLiteral("SMSENVOYE");
}

} // namespace orv

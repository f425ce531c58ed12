/*
 * Builds the two heading lines of an attendance sheet from texts its caller has already formatted.
 */
#include "screens/impression/absences/TextesFeuillePresence.h"

#include "platform/rtl/Format.h"
#include "runtime/traduction/ResourceString.h"
#include "screens/impression/absences/Messages.h"

namespace orv {

QString TexteTitreSeance(const QString& AMatiere, const QString& AJour, const QString& ADates, const QString& ADebut,
                         const QString& AFin)
{
    return Format(LoadResString(ImprimableFeuillePresence_RS_TitreListe), {AMatiere, AJour, ADates, ADebut, AFin});
}

QString TexteRessourcesSeance(const QStringList& AParties)
{
    QStringList parties;
    for (const QString& partie : AParties) {
        // Empty parts are dropped before joining, so {"Durand", "", "B12"} gives "Durand - B12"
        // without a doubled separator; all empty gives an empty text.
        if (!partie.isEmpty())
            parties.append(partie);
    }
    return parties.join(QStringLiteral(" - "));
}

} // namespace orv

/*
 * Looks up a text by key; a lookup that merely echoes the key counts as no translation.
 */
#include "screens/planning/parametres/MondeParametresEtablissement.h"

namespace orv {

QString TraduireOuDefaut(const IMondeParametresEtablissement& AEnvironnement, QStringView ACle,
                         const QString& ADefaut)
{
    const QString t = AEnvironnement.Traduire(ACle);
    return t.isEmpty() || t == ACle ? ADefaut : t;
}

} // namespace orv

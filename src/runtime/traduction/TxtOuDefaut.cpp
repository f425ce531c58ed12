/*
 * Looks the key up with Txt_ and returns ADefaut when the result is empty.
 */
#include "runtime/traduction/TxtOuDefaut.h"

#include "runtime/traduction/Dictionnaire.h"

namespace orv {

QString TxtOuDefaut(QStringView ACle, const QString& ADefaut)
{
    const QString t = Txt_(ACle);
    return t.isEmpty() ? ADefaut : t;
}

} // namespace orv

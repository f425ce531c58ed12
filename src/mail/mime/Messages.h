#pragma once
// Messages of the MIME messages library.

#include <QString>

namespace orv {

// The address as given, its line ends shown as spaces.
inline QString MsgAdresseInvalide(QString AAdresse)
{
    AAdresse.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("L'adresse électronique « %1 » ne peut être utilisée : elle contient un retour à la ligne "
                          "ou un chevron.")
        .arg(AAdresse);
}

} // namespace orv

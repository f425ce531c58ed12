/*
 * Reads the text in one forward scan: each turn of the outer loop takes one item, quoted or bare,
 * then the blanks and at most one comma after it.
 */
#include "display/menus/ElementsTexteVirgules.h"

namespace orv {

QStringList ElementsTexteVirgules(const QString& ATexte)
{
    QStringList elements;
    // A null character is not a blank although its code is below the space, so it stays part of an
    // item.
    const auto blanc = [](QChar c) { return c != QChar() && c.unicode() <= u' '; };
    qsizetype i = 0;
    const qsizetype n = ATexte.size();
    while (i < n && blanc(ATexte[i]))
        ++i;
    while (i < n) {
        QString element;
        if (ATexte[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (ATexte[i] == QLatin1Char('"')) {
                    if (i + 1 < n && ATexte[i + 1] == QLatin1Char('"')) {
                        element += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                element += ATexte[i++];
            }
            // What follows the closing quote up to the separator belongs to the item.
            while (i < n && !blanc(ATexte[i]) && ATexte[i] != QLatin1Char(','))
                element += ATexte[i++];
        } else {
            // May read nothing: in "a,,b" the second turn starts on a comma, adds an empty item
            // and steps over that comma below, so the loop still moves on.
            while (i < n && !blanc(ATexte[i]) && ATexte[i] != QLatin1Char(','))
                element += ATexte[i++];
        }
        elements << element;
        while (i < n && blanc(ATexte[i]))
            ++i;
        if (i < n && ATexte[i] == QLatin1Char(',')) {
            ++i;
            while (i < n && blanc(ATexte[i]))
                ++i;
            // A comma at the end leaves one empty item after it.
            if (i == n)
                elements << QString();
        }
    }
    return elements;
}

} // namespace orv

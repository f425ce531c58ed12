#pragma once
// Trimming as the stored texts have always been trimmed: every character of code 32 or below
// goes from both ends, not only what Unicode calls white space.

#include <QStringView>

namespace orv::numerique {

inline QStringView SansBlancsAuxBords(QStringView ATexte)
{
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() <= 32)
        ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= 32)
        --fin;
    return ATexte.sliced(debut, fin - debut);
}

} // namespace orv::numerique

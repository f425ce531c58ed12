#pragma once
// Texts of the pages of the year and of the day that are not read from the language module.

#include <QString>

namespace orv::textestemps {

// A write of the base refused, with the service's reason.
inline QString EcritureRefusee(const QString& ARaison)
{
    return QStringLiteral("La modification n'a pas été enregistrée.") + QLatin1Char('\n') + ARaison;
}
// The hour labels that a refused write left unsaved, one "place : début - fin" a line.
inline QString LibellesNonEnregistres(const QString& ALignes, const QString& ARaison)
{
    return QStringLiteral("Les horaires suivants n'ont pas été enregistrés :") + QLatin1Char('\n') + ALignes
           + QLatin1Char('\n') + ARaison;
}
inline QString PlageHoraire(int APlace, const QString& ADebut, const QString& AFin)
{
    return QStringLiteral("plage %1 : %2 - %3").arg(APlace).arg(ADebut, AFin);
}
inline QString AffichagesHorairesNonEnregistres(const QString& ARaison)
{
    return QStringLiteral("L'affichage des horaires à l'écran et à l'impression n'a pas été enregistré.")
           + QLatin1Char('\n') + ARaison;
}

} // namespace orv::textestemps

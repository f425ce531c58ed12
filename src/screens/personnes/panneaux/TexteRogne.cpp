/*
 * Stateless text helpers for the person panels: trimming both ends, measuring a field's width in
 * its font and joining two hints.
 */
#include "screens/personnes/panneaux/TexteRogne.h"

#include <QFont>
#include <QFontMetrics>

namespace orv {

QString RognerTextePersonne(const QString& ATexte)
{
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    while (debut < fin && ATexte.at(debut).unicode() < 33)
        ++debut;
    // The lower bound is debut, so a text made only of blanks ends with fin equal to debut and
    // gives an empty string.
    while (fin > debut && ATexte.at(fin - 1).unicode() < 33)
        --fin;
    return ATexte.mid(debut, fin - debut);
}

int LargeurCaracteres(const QFont& APolice, int ANombre)
{
    return ANombre <= 0 ? 0 : QFontMetrics(APolice).horizontalAdvance(QString(ANombre, QLatin1Char('W')));
}

QString JoindreBulles(const QString& AMenu, const QString& AEdition)
{
    if (!AMenu.isEmpty() && !AEdition.isEmpty())
        return AMenu + QStringLiteral("\r\n") + AEdition;
    return AMenu.isEmpty() ? AEdition : AMenu;
}

} // namespace orv

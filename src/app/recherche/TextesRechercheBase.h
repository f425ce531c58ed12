#pragma once
// The texts of the search screen: the text of a translation key in the current language, or the
// screen's French text when the dictionary has none, so that the screen never shows empty
// captions or an empty list of patterns.

#include <QString>
#include <QStringView>

namespace orv::recherche {

QString Texte(QStringView ACle);

// The message of a deletion that failed.
QString MsgSuppressionImpossible(const QString& AChemin, const QString& ARaison);

} // namespace orv::recherche

#pragma once
// The two heading lines of an attendance sheet, from their parts: "Mathématiques du lundi
// au 7 septembre de 08h00 à 10h00", then the teachers, classes and rooms that are not empty,
// joined by " - ".

#include <QString>
#include <QStringList>

namespace orv {

QString TexteTitreSeance(const QString& AMatiere, const QString& AJour, const QString& ADates, const QString& ADebut,
                         const QString& AFin);
QString TexteRessourcesSeance(const QStringList& AParties);

} // namespace orv

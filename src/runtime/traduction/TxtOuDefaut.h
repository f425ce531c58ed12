#pragma once
// TxtOuDefaut: the translation of a key, or the given French text when no language module gives
// one, so that a program started without its module still shows its words.
//
//   bouton->setText(TxtOuDefaut(u"EcrZipArchiver", QStringLiteral("Archiver")));

#include <QString>
#include <QStringView>

namespace orv {

QString TxtOuDefaut(QStringView ACle, const QString& ADefaut);

} // namespace orv

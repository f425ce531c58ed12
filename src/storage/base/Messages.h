#pragma once
// Messages of the stored timetable tables: ident translation, layouts that cannot be read in a
// format version, old layouts that cannot be written.

#include <QString>

namespace orv::stockagebase {

// %s: the class name of the referenced table.
inline const QString MsgArticleInexistant = QStringLiteral("Article inexistant %s");
// %s: the text above, %d: the ident.
inline const QString MsgIdentInexistant = QStringLiteral("%s - IDENT = %d");
// %s: the text above, %d: the article number.
inline const QString MsgNumeroInexistant = QStringLiteral("%s - Numero = %d");
// %s: the class name of the table being read.
inline const QString MsgErreurConversionDeserialisation = QStringLiteral("Erreur conversion déserialisation %s");
// %s: the class name of the table being written.
inline const QString MsgErreurConversionSerialisation = QStringLiteral("Erreur conversion sérialisation %s");
// Stands for the table being read when a conversion has none.
inline const QString MsgTableObsolete = QStringLiteral("Table obsolète et supprimée");
// %s: the stored table's name.
inline const QString MsgDispositionBruteImpossible = QStringLiteral(
    "La table %s ne peut pas être lue dans le format brut de cette version de base : ses textes n'y tiennent pas.");
// %s: the stored table's name.
inline const QString MsgEcritureAncienneDisposition = QStringLiteral(
    "La table %s est dans la disposition d'une version antérieure : elle ne peut pas être écrite.");
// %s: the stored table's name, %s: the stored class.
inline const QString MsgClasseNetInattendue = QStringLiteral("La table %s n'est pas du type attendu (%s).");

} // namespace orv::stockagebase

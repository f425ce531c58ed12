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

// The summary lines of a table once read.
// %s: the stored table's name, %d: the number of articles left out.
inline const QString MsgArticlesAbandonnes = QStringLiteral(
    "%s : %d article(s) non repris, une référence obligatoire (élève, responsable, cursus, module, "
    "matière, apport...) étant nulle ou introuvable.");
// %s: the stored table's name, %d: the number of passwords.
inline const QString MsgMotsDePasseNonRepris = QStringLiteral(
    "%s : %d mot(s) de passe d'élève d'une version antérieure non repris ; ces élèves devront en recevoir un "
    "nouveau.");
// %s: the stored table's name, %d: the number of articles.
inline const QString MsgProprietairesIllisibles = QStringLiteral(
    "%s : %d article(s) repris sans propriétaire, l'identifiant de l'ancien utilisateur étant illisible.");
// %s: the stored table's name: the context of the summary lines of a table.
inline const QString MsgResumeLecture = QStringLiteral("Lecture de la table %s");

} // namespace orv::stockagebase

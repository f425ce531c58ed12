#pragma once
// Messages of the stored person tables and of the helpers shared with the curriculum tables.

#include <QString>

namespace orv::stockagepersonnes {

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
// %s: the stored table's name: the context of the two lines above.
inline const QString MsgResumeLecture = QStringLiteral("Lecture de la table %s");

} // namespace orv::stockagepersonnes

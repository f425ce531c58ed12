#pragma once
// Messages of the archives and of the compaction of bases.
// Texts with %s / %d are formatted with Format (platform/rtl/Format.h).

#include <QString>

namespace orv::cycle {

// Archives.
inline const QString MsgArchiveNonCreee = QStringLiteral("Impossible de créer l'archive %s");
inline const QString MsgArchiveTropGrande = QStringLiteral("L'archive %s dépasse la taille d'une archive zip");

// Compaction.
inline const QString TitreOuvertureImpossible = QStringLiteral("Ouverture impossible");
inline const QString TitreCompactage = QStringLiteral("Compactage en cours ...");
inline const QString MsgInstallationNePermetPas = QStringLiteral("Votre installation ne vous permet pas de lire cette base !");
inline const QString MsgPasCorrectementCompactee = QStringLiteral(
    "La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec la dernière version de %s "
    "pour pouvoir l'ouvrir dans %s.");
// After a backup, a file that could not be rewritten is restored from it, or its backup is named.
inline const QString MsgCompactageEcritureEchouee = QStringLiteral(
    "Le compactage de la base %s a échoué pendant son écriture. Une copie de la base avant compactage est "
    "conservée dans le fichier %s.");
// The option that names a conversion library names a file of the program's folder only.
inline const QString MsgBibliothequeHorsInstallation = QStringLiteral(
    "La bibliothèque de conversion %s n'est pas dans le dossier du programme : elle n'est pas chargée.");
inline const QString CategorieJournalCompactage = QStringLiteral("Base");
inline const QString PrioriteAvertissement = QStringLiteral("Avertissement");

} // namespace orv::cycle

#pragma once
// Messages of the database object, its files, stored tables, transactions and parameter blocks.
// Texts with %s / %d are formatted with Format (platform/rtl/Format.h).

#include <QString>

namespace orv::base {

// Base file.
inline const QString MsgImpossibleOuvrirFichier = QStringLiteral("Impossible d'ouvrir le fichier %s");
inline const QString MsgFichierInexistant = QStringLiteral("Le fichier %s n'existe pas");
inline const QString MsgImpossibleCopierFichier = QStringLiteral("Impossible de copier le fichier %s en %s");
inline const QString MsgFichierPasALire = QStringLiteral("Le fichier %s n'est pas à lire dans la version %s");
inline const QString MsgErreurLectureFichier = QStringLiteral("Erreur de lecture du fichier %s");
inline const QString MsgFormatFichierInconnu = QStringLiteral("Format de fichier inconnu");
inline const QString MsgErreurLectureDonnees = QStringLiteral("Erreur de lecture donnees");
inline const QString MsgErreurLectureCommandes = QStringLiteral("%s : Erreur de lecture");
inline const QString MsgErreurEcritureFichier = QStringLiteral("Erreur d'écriture du fichier %s");
inline const QString MsgAucuneClasseEcriture = QStringLiteral("Aucun format d'écriture n'est disponible pour ce fichier");
inline const QString MsgErreurEcritureDonnees = QStringLiteral("%s : Erreur d'écriture");
inline const QString MsgErreurEcritureCommandes =
    QStringLiteral("Erreur d'écriture des modifications dans le fichier %s");
// A file that still carries commands is not converted by a later version.
inline const QString MsgCommandesSurConversion = QStringLiteral(
    "Cette base contient des modifications qui n'ont pas été intégrées au fichier : ouvrez-la et "
    "enregistrez-la avec la version %s du logiciel avant de l'ouvrir avec celle-ci.");
inline const QString MsgFichierOuvertInvalide = QStringLiteral("Fichier ouvert invalide");
inline const QString MsgReouvertureImpossible = QStringLiteral("RéOuverture fichier impossible");
inline const QString MsgCopieIncomplete = QStringLiteral("Écriture incomplète du fichier %s");
inline const QString MsgLectureIncomplete = QStringLiteral("Lecture incomplète du fichier %s");
// The unreadable end of a base's journal (%s: the file, the offset, the copy of the end).
inline const QString MsgQueueIllisible =
    QStringLiteral("Les dernières modifications enregistrées n'ont pu être relues : le journal de %s est illisible "
                   "à partir de l'octet %s. La base est ouverte avec tout ce qui précède ; la fin du fichier est "
                   "gardée dans %s.");
inline const QString MsgQueueIllisibleSansCopie =
    QStringLiteral("Les dernières modifications enregistrées n'ont pu être relues : le journal de %s est illisible "
                   "à partir de l'octet %s. La base est ouverte avec tout ce qui précède ; la fin du fichier n'a pas "
                   "pu être gardée à côté de la base, elle le reste dans le fichier jusqu'au prochain enregistrement.");
inline const QString MsgQueueIllisibleLectureSeule =
    QStringLiteral("Les dernières modifications enregistrées n'ont pu être relues : le journal de %s est illisible "
                   "à partir de l'octet %s. La base est ouverte en lecture seule avec tout ce qui précède ; le fichier "
                   "est laissé tel quel.");
inline const QString MsgQueueIllisibleFlux =
    QStringLiteral("Les dernières modifications enregistrées n'ont pu être relues : le journal de %s est illisible "
                   "à partir de l'octet %s. La base est ouverte avec tout ce qui précède.");
// A parameter command of the journal for a block this base does not have (%s: the block, %d:
// the setter).
inline const QString MsgCommandeBlocInconnu =
    QStringLiteral("Une modification du bloc de paramètres %s (méthode %d), inconnu de cette base, n'a pas été "
                   "appliquée");
// A parameter command for a setter the block does not have (%s: the block, %d: the setter).
inline const QString MsgCommandeMethodeInconnue =
    QStringLiteral("Une modification du bloc de paramètres %s par la méthode %d, inconnue de ce bloc, n'a pas été "
                   "appliquée");
// A leftover of a killed writing removed at the opening (%s: the file removed).
inline const QString MsgRestesSupprimes = QStringLiteral("Reste d'un enregistrement interrompu supprimé");
inline const QString MsgDetailResteSupprime = QStringLiteral("%s (écrit avant l'ouverture de %s)");
// A former file put back under the name of its missing base (%s: the former name, the base).
inline const QString MsgResteRetabli = QStringLiteral("Base rétablie depuis un enregistrement interrompu");
inline const QString MsgDetailResteRetabli = QStringLiteral("%s remis sous le nom %s, qui manquait");
// Appending after an unreadable end that could not be set aside.
inline const QString MsgQueueNonGardee =
    QStringLiteral("%s : la fin illisible du journal n'a pas pu être gardée, rien n'y est ajouté");
inline const QString MsgFlushImpossible = QStringLiteral("Impossible d'écrire sur le disque le fichier %s");
inline const QString MsgRemplacementImpossible =
    QStringLiteral("Impossible de remplacer le fichier %s par sa nouvelle version : l'ancien contenu est conservé");

// Database object.
inline const QString MsgErreurLectureBase = QStringLiteral("Erreur de lecture de la base %s");
inline const QString MsgErreurEcritureBase = QStringLiteral("Erreur d'écriture de la base %s");
// Failures of the journal of commands (appended commands and their flush).
inline const QString MsgSourceJournal = QStringLiteral("Base");
inline const QString MsgPrioriteAnomalie = QStringLiteral("Anomalie");
inline const QString MsgInfoFlushEnErreur = QStringLiteral("Erreur écriture fichier : journal des modifications");
inline const QString MsgDetailFlushEnErreur = QStringLiteral("Flush en erreur");
// The base stays open with its changes in memory; the next save writes it whole.
inline const QString MsgJournalEnEchec = QStringLiteral(
    "Les dernières modifications n'ont pas pu être écrites dans le fichier %s. Elles sont conservées en "
    "mémoire : enregistrez la base dès maintenant, au besoin sous un autre nom.");

// Stored tables.
inline const QString MsgCanaryArticle = QStringLiteral("%s - Canary article non vérifié (décalage ?)");
inline const QString MsgArticleNonEcrit = QStringLiteral("%s - Article non écrit");
inline const QString MsgLireDonneeErreurChargement = QStringLiteral("LireDonnee %s : Erreur chargement");
inline const QString MsgLireArticleConvertion = QStringLiteral("LireArticle %s : Erreur de convertion");
inline const QString MsgLireArticleIdentNul = QStringLiteral("LireArticle %s : Ident = 0");
inline const QString MsgLireArticleDesynchronisation = QStringLiteral("LireArticle %s : Désynchronisation compteur ident");
inline const QString MsgLireArticleWarning = QStringLiteral("LireArticle %s : warning lecture");
inline const QString MsgLireArticleCreation = QStringLiteral("LireArticle %s : Erreur de création - %s");
inline const QString MsgErreurEcritureTable = QStringLiteral("Erreur écriture données de la table %s");
inline const QString MsgEcritureArticleInexistant = QStringLiteral("Demande écriture article inexistant");
inline const QString MsgExceptionEgale = QStringLiteral("Exception = ");
inline const QString MsgArticleInexistantTable = QStringLiteral("Article inexistant %s (%s)");
inline const QString MsgErreurConversionDeserialisation = QStringLiteral("Erreur conversion déserialisation %s (%s)");
inline const QString MsgErreurConversionSerialisation = QStringLiteral("Erreur conversion sérialisation %s");
inline const QString MsgImpossibleCreerArticle = QStringLiteral("Impossible de créer un article (%s) - Erreur = %d");
inline const QString MsgImpossibleModifierArticle = QStringLiteral("Impossible de modifier unarticle (%s) - Erreur = %d");
inline const QString MsgImpossibleSupprimerArticle =
    QStringLiteral("Impossible de supprimer un article (%s) - Erreur = %d");
inline const QString MsgNombreArticlesEcrits =
    QStringLiteral("%s : %d articles écrits au lieu de %d");
// A write that would leave out articles fails; the file keeps its former content.
inline const QString MsgArticlesNonEcrits = QStringLiteral(
    "%s : des articles n'ont pas pu être convertis pour l'écriture ; la base n'a pas été enregistrée");
inline const QString MsgArticleNonConvertible = QStringLiteral("Article %d (ident %d) : %s");
// Counts read from a file are checked against the bytes left.
inline const QString MsgNombreArticlesIncoherent =
    QStringLiteral("%s : le nombre d'articles annoncé (%d) dépasse ce que la section peut contenir");
// The references of every article are checked once a table is loaded.
inline const QString MsgReferencesRompues = QStringLiteral("Références rompues dans la table %s");
inline const QString MsgReferenceRompueArticle = QStringLiteral("Article %d (ident %d) :%s");
inline const QString MsgReferencesRompuesSuite = QStringLiteral("... et %d autres articles");

// Article commands: the carrier block's byte count is checked against the bytes left.
inline const QString MsgTailleBlocArticle = QStringLiteral("Commande d'article de %s : taille de bloc incohérente (%d)");

// Results of table operations.
inline const QString MsgResultatArticleInexistant = QStringLiteral("Article Inexistant");
inline const QString MsgResultatCreationImpossible = QStringLiteral("Cet article existe déjà");
inline const QString MsgResultatModificationImpossible = QStringLiteral("Modification impossible");
inline const QString MsgResultatSuppressionImpossible = QStringLiteral("Suppression impossible");
inline const QString MsgResultatArticleParDefaut =
    QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut");
inline const QString MsgResultatDoublon = QStringLiteral(": %s (%s)");
inline const QString MsgTableInconnue = QStringLiteral("???");

// Published base.
inline const QString MsgAucuneBasePubliee = QStringLiteral("Aucune base n'est publiée");
inline const QString MsgDeuxBasesPubliees = QStringLiteral("Impossible de publier deux bases");

// Base transactions.
inline const QString MsgTransactionTerminee = QStringLiteral("La transaction est déjà terminée");
inline const QString MsgGestionOubliFinTransaction = QStringLiteral("GestionOubliFinTransaction");
inline const QString MsgErreurDEcriture = QStringLiteral("Erreur d'écriture");
inline const QString MsgEExceptionEcritureCommande = QStringLiteral("EExceptionEcritureCommande");
inline const QString MsgErreurEcritureArticleCS = QStringLiteral("Erreur écriture article mode client/serveur");
inline const QString MsgTentativeReconnexionEchec = QStringLiteral("Le fichier n'a pas pu être rouvert pour y écrire une seconde fois");
inline const QString MsgExceptionInattendueCommit = QStringLiteral("Exception inattendue sur CommitCommandes");

// Parameter blocks.
inline const QString NomDonneeParametresBase = QStringLiteral("PARAMBASE");
inline const QString NomInfosTransParametresBase = QStringLiteral("INFOSTRANSPARAMBASE");
inline const QString MsgNomParametresIncorrect = QStringLiteral("Nom de paramètres de base incorrect (décalage ?)");
inline const QString MsgCanaryParametres = QStringLiteral("Canary non vérifié (décalage ?)");
inline const QString MsgSauvegardeParametresImpossible =
    QStringLiteral("Impossible de garder les paramètres %s avant leur modification : la modification est refusée");
inline const QString MsgNombreParametresIncoherent =
    QStringLiteral("Commande de paramètres %s : nombre de paramètres incohérent (%d)");

// Opening, locking, loading and creating a base.
inline const QString MsgFichierNExistePas = QStringLiteral("Le fichier n'existe pas !");
inline const QString MsgFichierUtiliseAilleurs = QStringLiteral("Le fichier est utilisé par un autre processus");
inline const QString MsgFichierInvalide = QStringLiteral("Fichier invalide");
inline const QString MsgFichierPasUneBase =
    QStringLiteral("Ce n'est pas un fichier de base : un dossier, un tube, un périphérique ou un lien sans cible");
inline const QString MsgLectureBaseUlterieure = QStringLiteral("Lecture de base ultérieure impossible");
inline const QString MsgTitreConversion = QStringLiteral("Conversion de la base de %s en %s");
inline const QString MsgTitreLecture = QStringLiteral("Lecture de la base %s");
inline const QString MsgTitreCreation = QStringLiteral("Création de la base %s");
inline const QString MsgCauseVersionUlterieure =
    QStringLiteral("Cette base est illisible car enregistrée avec une version ultérieure !");
inline const QString MsgCauseCommandeSurConversion = QStringLiteral(
    "La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec la dernière version de %s "
    "pour pouvoir l'ouvrir dans %s.");
inline const QString MsgCauseAutre = QStringLiteral("Votre installation ne vous permet pas de lire cette base !");
inline const QString MsgTitreOuvertureImpossible = QStringLiteral("Ouverture impossible");
// A compacted file that still carries commands is not compacted a second time.
inline const QString MsgCompactageSansEffet = QStringLiteral(
    "La base %s porte encore des modifications non intégrées après son compactage : elle n'a pas été ouverte.");
// The warnings of a reading are journalled, and the base is not written over without a question.
inline const QString MsgCategorieJournalLecture = QStringLiteral("Base");
inline const QString MsgInfoLectureIncomplete = QStringLiteral("Des données de la base %s n'ont pas pu être lues");
inline const QString MsgEcritureRefuseeApresLecture = QStringLiteral(
    "La base %s n'a pas été enregistrée : des données n'avaient pas pu être lues à son ouverture.");

// Saving, save-as, copies and deletion.
inline const QString MsgTitreEnregistrement = QStringLiteral("Enregistrement base en cours");
inline const QString MsgCopieMemeFichier =
    QStringLiteral("Appel EnregistrerUneCopieSous avec même fichier que la base source");
inline const QString MsgSuppressionResiduelsImpossible =
    QStringLiteral("Impossible de supprimer les fichiers de meme nom avant écriture");
inline const QString MsgErreurCopieFichier = QStringLiteral("Erreur de copie du fichier %s en %s");
inline const QString MsgErreurRenommageFichier = QStringLiteral("Erreur de renommage du fichier %s en %s");
inline const QString MsgDisqueNonPret = QStringLiteral("Le disque de %s n'est pas prêt");
// A write that reported errors is a failed save.
inline const QString MsgEnregistrementIncomplet =
    QStringLiteral("La base %s n'a pas pu être enregistrée complètement : elle reste à enregistrer.");

// Users' settings files.
inline const QString DossierUtilisateursBase = QStringLiteral("UTILISATEURS");
inline const QString DossierIcalBase = QStringLiteral("ICAL");
inline const QString MsgTitreChargementParametresUtilisateur = QStringLiteral("Chargement des paramètres utilisateur");
inline const QString MsgTitreEnregistrementParametresUtilisateur =
    QStringLiteral("Enregistrement des paramètres utilisateurs");

// Generic.
inline const QString MsgExceptionInconnue = QStringLiteral("erreur inconnue");

} // namespace orv::base

#pragma once
// The texts of the base-file manager: each translation key with the French text shown when the
// language module does not know it, and the fixed texts of its failures.

#include "runtime/traduction/TxtOuDefaut.h"

#include <QString>

namespace orv::fichiers {

// The text of a translation key, or the French text when the key is unknown.
inline QString Texte(const char* ACle, const QString& ADefaut)
{
    return TxtOuDefaut(QString::fromUtf8(ACle), ADefaut);
}

inline QString CleBases() { return Texte("EcranSupBases", QStringLiteral("Bases")); }
inline QString MsgImpossibleDOuvrirLaBase()
{
    return Texte("SupFichiImpossibleDOuvrirLaBase", QStringLiteral("Impossible d'ouvrir la base"));
}
inline QString MsgFichierAncienUtilise()
{
    return Texte("SupFichiFichierAncienUtilise", QStringLiteral("Sa sauvegarde \"_ancien\" est utilisée par un autre programme."));
}
inline QString MsgFichierOriginalUtilise()
{
    return Texte("SupFichiFichierOriginalUtilise", QStringLiteral("La base dont elle est la sauvegarde est utilisée par un autre programme."));
}
inline QString MsgEnregistrementEnCours()
{
    return Texte("SupFichierEnregistrementEnCours", QStringLiteral("Enregistrement en cours..."));
}
inline QString MsgFichierExisteDeja()
{
    return Texte("SupFichiFichierExisteDeja", QStringLiteral("Ce fichier existe déjà. Voulez-vous le remplacer ?"));
}
inline QString MsgImpossibleDeCopier() { return Texte("SupFichiImpossibleDeCopier", QStringLiteral("Impossible de copier (")); }
inline QString MsgChoisirAutreNom()
{
    return Texte("SupFichiChoisirAutreNomOuEnregistrerSous",
                 QStringLiteral("Choisissez un autre nom ou utilisez \"Enregistrer sous\"."));
}
inline QString MsgCopieImpossible()
{
    return Texte("SupFichiCopieImpossible", QStringLiteral("Impossible de copier la base sur elle-même."));
}
inline QString TitreCopieDeLaBase()
{
    return Texte("SupConstCréer_une_copie_de_la_base7", QStringLiteral("Créer une copie de la base"));
}
inline QString MsgCopieDeBaseEnCours() { return Texte("EcranSupCopieDeBaseEnCours", QStringLiteral("Copie de la base en cours...")); }
inline QString MsgSauvegardeDernieresModifs()
{
    return Texte("SupFichiSauvegardeDernieresModifs",
                 QStringLiteral("Voulez-vous enregistrer les dernières modifications ?"));
}
inline QString TitreEnregistrerNouveauSous()
{
    return Texte("SupFichiEnregistrerNouveauSous", QStringLiteral("Enregistrer la nouvelle base sous"));
}

inline QString TitreModificationsNonRelues() { return QStringLiteral("Dernières modifications non relues"); }
inline QString TitreLectureImpossible() { return QStringLiteral("Lecture de la base impossible"); }
inline QString MsgEcritureImpossible() { return QStringLiteral("Ecriture du fichier en erreur"); }
inline QString MsgErreurCopieDeLaBase() { return QStringLiteral("Impossible de copier la base de données"); }
// %1: the companion files that could not be copied, one a line.
inline QString MsgFichiersJointsNonCopies()
{
    return Texte("SupFichiFichiersJointsNonCopies",
                 QStringLiteral("La base a été enregistrée, mais ces fichiers qui l'accompagnent n'ont pas pu être copiés :\n%1"));
}
// %1: the initial articles that could not be created, one a line.
inline QString MsgArticlesInitiauxNonCrees()
{
    return Texte("SupFichiArticlesInitiauxNonCrees",
                 QStringLiteral("La base a été créée, mais ces données initiales n'ont pas pu l'être :\n%1"));
}
inline QString TitreCreationImpossible() { return QStringLiteral("Création base impossible"); }
// %1: the backup's name; %2: why the copy failed.
inline QString MsgSauvegardePrealableImpossible()
{
    return QStringLiteral("La copie de sauvegarde %1 n'a pas pu être faite avant l'enregistrement : %2");
}
inline QString CategorieJournal() { return QStringLiteral("Sauvegarde"); }
inline QString CategorieJournalExport() { return QStringLiteral("Export"); }
inline QString MsgExportAutomatiqueEchoue()
{
    return QStringLiteral("L'export automatique \"%1\" a échoué : %2");
}
inline QString CauseInconnue() { return QStringLiteral("erreur inconnue"); }
inline QString PrioriteAvertissement() { return QStringLiteral("Avertissement"); }

// The dialog of the time grid of a new base.
inline QString TitreGrilleHoraire()
{
    return Texte("EcrParamTitreFenetre", QStringLiteral("Paramètrage de la grille horaire"));
}
inline QString GroupeJoursOuvres()
{
    return Texte("EcrParamChoixJoursOuvre", QStringLiteral("Choisissez vos jours ouvrés (en blanc)"));
}
inline QString GroupeHeuresParJour()
{
    return Texte("EcrParamChoixPlageHoraire", QStringLiteral("Nombre d'heures par jour : "));
}
inline QString GroupePasHoraire() { return Texte("EcrParamChoixPasHoraire", QStringLiteral("Pas horaire")); }
inline QString Minutes() { return Texte("EcrParamMinutes", QStringLiteral("minutes")); }
inline QString Heure() { return Texte("EcrParamHeure", QStringLiteral("heure")); }
inline QString Heures() { return Texte("SupConstHeures", QStringLiteral("heures")); }
inline QString Valider() { return Texte("SupConstValider", QStringLiteral("Valider")); }
inline QString Annuler() { return Texte("SupConstAnnuler", QStringLiteral("Annuler")); }

} // namespace orv::fichiers

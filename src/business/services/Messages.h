#pragma once
// Texts of the service results and the client-side wrappers of the course and resource services.

#include <QString>

namespace orv::services {

inline QString MsgAnnulationTraitementAvecErreur()
{
    return QStringLiteral("Erreur sur traitement comptabilisée dans les Echecs");
}
inline QString MsgAnnulationTraitementSansErreur()
{
    return QStringLiteral("Erreur sur traitement comptabilisée dans les Succes");
}
// A service call failed with nothing that says why.
inline QString MsgEchecServiceSansRaison() { return QStringLiteral("Le service a échoué sans donner de raison."); }
inline QString MsgDroitsInsuffisants() { return QStringLiteral("Droits insuffisants"); }
inline QString MsgSuppressionElementImpossible() { return QStringLiteral("Erreur(s) lors de la suppression d'un article"); }
inline QString MsgModificationElementImpossible() { return QStringLiteral("Modification impossible"); }
inline QString MsgModificationElementParDefautImpossible() { return QStringLiteral("C'est un article par défaut !!"); }
inline QString MsgLettreOriginaleInexistante()
{
    return QStringLiteral("Le modèle original de la lettre type est introuvable sur le disque.");
}
inline QString MsgRepertoireLettresOriginalesInexistant()
{
    return QStringLiteral("Le répertoire contenant les lettres types originales n'existe pas.");
}
inline QString MsgLoginDejaUtilise() { return QStringLiteral("Cet identifiant est déjà utilisé !"); }
inline QString MsgSuppressionTableauPartielle()
{
    return QStringLiteral("Erreur(s) lors de la suppression d'un tableau d'articles");
}
inline QString MsgModificationTableauPartielle()
{
    return QStringLiteral("Erreur(s) lors de la modification d'un tableau d'articles");
}
// What a list tells when its deletion of resources was refused: the text, then the service's
// reason on its own line.
inline QString MsgRessourcesNonSupprimees(const QString& ARaison)
{
    return QStringLiteral("Les ressources n'ont pas pu être supprimées.\r\n") + ARaison;
}
// A change of the class links refused before the service is asked.
inline QString MsgLiensSansGestionParEleves()
{
    return QStringLiteral("Les liens des classes ne suivent les élèves que dans une base gérée par élèves.");
}
inline QString MsgLiensNonConfirmes() { return QStringLiteral("La modification des liens des classes a été abandonnée."); }
inline QString MsgCreationTableauPartielle()
{
    return QStringLiteral("Erreur(s) lors de la création d'un tableau d'articles");
}

} // namespace orv::services

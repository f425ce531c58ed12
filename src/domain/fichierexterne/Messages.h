#pragma once
// Messages of the external files of a base.

#include <QString>

namespace orv::fichierexterne {

// Outcomes of an action on an external file, in the order of TypeCompteRenduActionFichierExterne.
inline QString MsgCRFEX_OK() { return QStringLiteral("Succès"); }
inline QString MsgCRFEX_ErreurIndetermine() { return QStringLiteral("Erreur indéterminée"); }
inline QString MsgCRFEX_FichierInexistant() { return QStringLiteral("Le fichier externe n'existe pas dans la base"); }
inline QString MsgCRFEX_FichierVerrouille() { return QStringLiteral("Le fichier externe est utilisé par un autre processus"); }
inline QString MsgCRFEX_FichierDesynchroniseBase()
{
    return QStringLiteral("Le fichier physique est desynchronisé des informations de la base");
}
inline QString MsgCRFEX_ErreurCopieFlux() { return QStringLiteral("Erreur de copie de flux"); }
inline QString MsgCRFEX_ArticleInexistant() { return QStringLiteral("L'article n'existe pas dans la base"); }
inline QString MsgCRFEX_ErreurCreationRepertoire() { return QStringLiteral("Erreur lors de la création des répertoires"); }
inline QString MsgCRFEX_ErreurRenommageFichierPhysique()
{
    return QStringLiteral("Erreur lors du renommage du fichier physique");
}
inline QString MsgCRFEX_ErreurSuppressionFichierPhysique()
{
    return QStringLiteral("Erreur lors de la suppression du fichier physique");
}

// Why a path named by the base is refused.
inline QString MsgCheminVide() { return QStringLiteral("Le chemin du fichier externe est vide"); }
inline QString MsgCheminAbsolu() { return QStringLiteral("Le chemin du fichier externe \"%1\" n'est pas relatif"); }
inline QString MsgCheminRemonte()
{
    return QStringLiteral("Le chemin du fichier externe \"%1\" remonte au-dessus de son dossier");
}
inline QString MsgCheminLien()
{
    return QStringLiteral("Le chemin du fichier externe \"%1\" passe par un lien symbolique");
}
inline QString MsgCheminHorsRacine()
{
    return QStringLiteral("Le chemin du fichier externe \"%1\" sort du dossier de la base");
}
inline QString MsgCheminCaractere()
{
    return QStringLiteral("Le chemin du fichier externe \"%1\" contient un caractère de contrôle");
}
inline QString MsgRacineInconnue() { return QStringLiteral("Le genre de fichier externe %1 n'est pas configuré"); }
// The staged copy of a changed file could not be written: the change is refused.
inline QString MsgDepotImpossible()
{
    return QStringLiteral("Le contenu précédent du fichier externe n'a pas pu être mis de côté : %1");
}

// Built-in folder names of the kinds whose name is a translation, used when the language
// module gives none or gives a name that is not a plain folder name.
inline QString NomDossierDocumentsJoints() { return QStringLiteral("Documents joints"); }
inline QString NomDossierLettresTypes() { return QStringLiteral("Lettres types"); }
inline QString NomDossierCourriersEnvoyes() { return QStringLiteral("Courriers envoyés"); }

} // namespace orv::fichierexterne

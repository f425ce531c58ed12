#pragma once
// The texts of the program's start-up: each translation key with the French text shown when the
// language module does not know it, and the fixed texts of the failures.

#include "runtime/traduction/TxtOuDefaut.h"

#include <QString>

namespace orv::demarrage {

inline QString Texte(const char* ACle, const QString& ADefaut)
{
    return TxtOuDefaut(QString::fromUtf8(ACle), ADefaut);
}

inline QString NomCommercial() { return QStringLiteral("ORVANEL"); }
inline QString Riredivod() { return QStringLiteral("Riredivod"); }
inline QString NomInstance() { return QStringLiteral("Orvanel"); }
inline QString MsgDejaLancee()
{
    return QStringLiteral("Cette application ne peut être lancée qu'une seule fois sur ce poste.");
}
inline QString TitreErreurEcran() { return Texte("EcranSupErreur", QStringLiteral("Erreur")); }
inline QString MsgMauvaiseResolutionDetail()
{
    return Texte("EcranSupMauvaiseRésolution",
                 QStringLiteral("Ce programme nécessite un écran d'au moins 1024 x 768 pixels."));
}
inline QString MsgMauvaiseResolution() { return QStringLiteral("Mauvaise résolution"); }
inline QString MsgProblemeFichierProfils() { return QStringLiteral("problème fichier profils"); }
inline QString MsgPasConnexion()
{
    return Texte("EcranSupPasConnection", QStringLiteral("Aucun utilisateur n'est connecté : le programme s'arrête."));
}
inline QString MsgChargementEnCours()
{
    return Texte("SupFichierChargementEnCours", QStringLiteral("Chargement en cours..."));
}
// %1: the program's name and version.
inline QString TitreConnexion() { return Texte("EcrMenusConnexionA", QStringLiteral("Connexion à %1")); }
inline QString MsgServiceIndisponible()
{
    return QStringLiteral("Le fonctionnement en service n'est pas disponible sur ce système.");
}
inline QString TitreModuleLangue() { return QStringLiteral("Mise à jour de la langue"); }
// %1: the class names of the family's screens, %2: the reason.
inline QString MsgFamilleEcransNonPreparee()
{
    return QStringLiteral("Les affichages %1 n'ont pas pu être préparés pour cette base :\n%2");
}

} // namespace orv::demarrage

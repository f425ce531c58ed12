#pragma once
// The texts of the directory source: its failures and the values it writes for what is not text,
// resource strings so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(ImportLDAP_RS_ConnexionImpossible, 66900, "Connexion impossible, vérifier les informations saisies.")
ORV_RESOURCESTRING(ImportLDAP_RS_RechercheInterrompue, 66901, "Execution de la recherche interrompue.")
ORV_RESOURCESTRING(ImportLDAP_RS_AdresseInvalide, 66903,
                   "L'adresse « %1 » n'est pas celle d'un serveur LDAP (LDAP://serveur[:port]/ ou LDAPS://serveur[:port]/).")
ORV_RESOURCESTRING(ImportLDAP_RS_RechercheTronquee, 66904,
                   "L'annuaire a arrêté la recherche à sa limite de %1 entrées sans accepter la lecture par pages : "
                   "les entrées suivantes ne seraient pas importées.")
ORV_RESOURCESTRING(ImportLDAP_RS_VRAI, 66905, "VRAI")
ORV_RESOURCESTRING(ImportLDAP_RS_FAUX, 66906, "FAUX")
ORV_RESOURCESTRING(ImportLDAP_RS_ChaineOctets, 66907, "Chaine d'octets.")
ORV_RESOURCESTRING(ImportLDAP_RS_ErreurServeur, 66908, "Le serveur LDAP a répondu : %1")

} // namespace orv

/*
 * Gives each translatable text a constant name, an identifier and its French wording, so that
 * other code can refer to a text by name. The texts are titles of tabs, prompts of searches and
 * the name of an administrative area.
 */
#pragma once
// The translatable texts of the default publication settings (identifiers 62800-62849).

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The identifiers run without a gap from 62800 to 62811, one per text. The prefixes RC and RS are
// both part of the names.
ORV_RESOURCESTRING(PublicationInitiale_RC_NomEspaceAdministratif, 62800, "Espace administratifs")
ORV_RESOURCESTRING(PublicationInitiale_RS_ONGLET_DEBUTDESCOURS, 62801, "Récapitulatif des cours")
ORV_RESOURCESTRING(PublicationInitiale_RS_ONGLET_HISTORIQUEDEMANDESALLES, 62802, "Historique des demandes")
ORV_RESOURCESTRING(PublicationInitiale_RS_ONGLET_INFOSPERSO, 62803, "Informations personnelles")
ORV_RESOURCESTRING(PublicationInitiale_RS_ONGLET_LISTEINTERVENANTS, 62804, "Liste d'intervenants")
ORV_RESOURCESTRING(PublicationInitiale_RC_ONGLET_LISTEETUDIANTS, 62805, "Liste d'étudiants")
ORV_RESOURCESTRING(PublicationInitiale_RS_ONGLET_MESDONNEES, 62806, "Mes données")
ORV_RESOURCESTRING(PublicationInitiale_RS_ONGLET_SCOLARITE, 62807, "Scolarité")
ORV_RESOURCESTRING(PublicationInitiale_RS_ONGLET_COMPTE, 62808, "Compte")
ORV_RESOURCESTRING(PublicationInitiale_RS_IntituleRechercheParNom, 62809, "Saisie du nom")
ORV_RESOURCESTRING(PublicationInitiale_RS_IntituleRechercheParCode, 62810, "Saisie du code")
ORV_RESOURCESTRING(PublicationInitiale_RS_IntituleRechercheParLibelleLong, 62811, "Saisie du libellé long")

// Declares them to the program module (the module initialiser calls it).
void DeclarerResourceStringsPublication();

} // namespace orv

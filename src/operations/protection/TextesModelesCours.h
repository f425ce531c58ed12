#pragma once
// Texts and lines of the course templates shown in the template screens: a template's name, the
// user group of its owner, the templates the connected user may see, and the users and groups
// able to modify templates with those protecting one template ticked.
//
//   QString profil = TStrModeleCours::StrProfilUtilisateurDeModeleCoursNumero(base, modele);
//   RemplirProtectionsModeleCours(table, source, modele);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class ISourceProtection;
class TBaseXiOV;
class TXiPointeurAffichageUtilisateurOuGroupe;

namespace TStrModeleCours {
// The template's name, empty when it does not exist.
QString StrNomModeleCoursNumero(TBaseXiOV& ABase, uint32_t ANumeroModele);
// The name of the user group of the template's owner; empty when the template, its owner or
// the group is missing.
QString StrProfilUtilisateurDeModeleCoursNumero(TBaseXiOV& ABase, uint32_t ANumeroModele);
} // namespace TStrModeleCours

// The templates that pass AVisible (the connected user's filter by default), sorted.
std::vector<uint32_t> ListerModelesCoursVisibles(TBaseXiOV& ABase,
                                                 const std::function<bool(uint32_t ANumeroModele)>& AVisible = {});

// Fills ATable with the users and groups that may modify under the current profile, every line
// at "no protection" (GORien), and ticks (GOAjouter) the lines that protect the template: a
// group's protection ticks the group and its users.
void RemplirProtectionsModeleCours(TXiPointeurAffichageUtilisateurOuGroupe& ATable, ISourceProtection& ASource,
                                   uint32_t ANumeroModele);

} // namespace orv

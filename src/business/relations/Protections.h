#pragma once
// Protection of courses and rooms against the connected user: a protected course or room may be
// changed only by its owner, an administrator of the current server profile, and the users and
// user groups its protection records allow. These are access rules of the timetable, not
// licence checks. Administres are user copies (User) and user-group copies (Grp) of the base;
// only a user can be an owner.
//
// Every rule reads the base handed in (the connected user's copy among its own; the rights of
// the users base through IDroitsBaseUtilisateurs). The current course or resource is the one
// under its cursor; the course forms given a number read the course by number and move no
// cursor, the resource forms put the cursor back.
// Threads: the user-interface thread only.

#include "domain/cours/Administre.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// ---- courses
// A record (current course, administre) exists; the protection cursor is left on it.
bool ProtectionCoursExiste(TBaseXiOV& ABase, const TypeAdministre& AAdministre);
// The same for the base copy of a users-file group.
bool ProtectionCoursDeGroupeExiste(TBaseXiOV& ABase, uint32_t ANumeroGroupeFichier);
// In order: a free course; an administrator of the current profile; the owner (a user only);
// the records of the parent for a child, else of the course; the user's group for the profile.
bool AccesAutoriseAuCoursCourant(TBaseXiOV& ABase, const TypeAdministre& AAdministre);
bool CoursCourantProtegePourUtilisateur(TBaseXiOV& ABase, uint32_t ANumeroCopieUtilisateur);
bool CoursProtegePourUtilisateur(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroCopieUtilisateur);
bool CoursCourantProtegePourUtilisateurConnecte(TBaseXiOV& ABase);
bool CoursProtegePourUtilisateurConnecte(TBaseXiOV& ABase, uint32_t ANumeroCours);
// The courses of the current resource, over every week, protected against the connected user.
std::vector<uint32_t> ListeCoursProtegesDeRessourceCourante(TBaseXiOV& ABase);

// ---- resources (only rooms are ever protected)
std::vector<uint32_t> AdministresProtectionRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                     TypeGenreAdministre AGenre);
uint32_t NumeroProtectionRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, const TypeAdministre& AAdministre);
bool ProtectionRessourceExiste(TBaseXiOV& ABase, const TypeAdministre& AAdministre);
bool ProtectionRessourceDeGroupeExiste(TBaseXiOV& ABase, uint32_t ANumeroGroupeFichier);
bool AccesAutoriseARessourceCourante(TBaseXiOV& ABase, const TypeAdministre& AAdministre);
bool RessourceCouranteProtegeePourUtilisateur(TBaseXiOV& ABase, uint32_t ANumeroCopieUtilisateur);
bool RessourceProtegeePourUtilisateur(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCopieUtilisateur);
bool RessourceCouranteProtegeePourUtilisateurConnecte(TBaseXiOV& ABase);
// False while the base is in simulation.
bool RessourceProtegeePourUtilisateurConnecte(TBaseXiOV& ABase, uint32_t ANumeroRessource);
// False for an administrator of the current profile; otherwise whether a resource of the
// current course on those weeks is protected against the connected user.
bool CoursCourantAUneRessourceProtegee(TBaseXiOV& ABase, const TypeDomaine& ADomaineDeReference);
uint32_t NombreRessourcesProtegees(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources);

} // namespace orv

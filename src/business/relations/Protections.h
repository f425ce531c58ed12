#pragma once
// Protection of courses and rooms against the connected user: a protected course or room may be
// changed only by its owner, an administrator of the current server profile, and the users and
// user groups its protection records allow. These are access rules of the timetable, not
// licence checks. Administres are user copies (User) and user-group copies (Grp) of the base;
// only a user can be an owner.
//
// The current course or resource is the one under its cursor; forms given a number put the
// cursor back.
// Threads: the user-interface thread only.

#include "domain/cours/Administre.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

// ---- courses
// A record (current course, administre) exists; the protection cursor is left on it.
bool ProtectionCoursExiste(const TypeAdministre& AAdministre);
// The same for the base copy of a users-file group.
bool ProtectionCoursDeGroupeExiste(uint32_t ANumeroGroupeFichier);
// In order: a free course; an administrator of the current profile; the owner (a user only);
// the records of the parent for a child, else of the course; the user's group for the profile.
bool AccesAutoriseAuCoursCourant(const TypeAdministre& AAdministre);
bool CoursCourantProtegePourUtilisateur(uint32_t ANumeroCopieUtilisateur);
bool CoursProtegePourUtilisateur(uint32_t ANumeroCours, uint32_t ANumeroCopieUtilisateur);
bool CoursCourantProtegePourUtilisateurConnecte();
bool CoursProtegePourUtilisateurConnecte(uint32_t ANumeroCours);
// The courses of the current resource, over every week, protected against the connected user.
std::vector<uint32_t> ListeCoursProtegesDeRessourceCourante();

// ---- resources (only rooms are ever protected)
std::vector<uint32_t> AdministresProtectionRessource(uint32_t ANumeroRessource, TypeGenreAdministre AGenre);
uint32_t NumeroProtectionRessource(uint32_t ANumeroRessource, const TypeAdministre& AAdministre);
bool ProtectionRessourceExiste(const TypeAdministre& AAdministre);
bool ProtectionRessourceDeGroupeExiste(uint32_t ANumeroGroupeFichier);
bool AccesAutoriseARessourceCourante(const TypeAdministre& AAdministre);
bool RessourceCouranteProtegeePourUtilisateur(uint32_t ANumeroCopieUtilisateur);
bool RessourceProtegeePourUtilisateur(uint32_t ANumeroRessource, uint32_t ANumeroCopieUtilisateur);
bool RessourceCouranteProtegeePourUtilisateurConnecte();
// False while the base is in simulation.
bool RessourceProtegeePourUtilisateurConnecte(uint32_t ANumeroRessource);
// False for an administrator of the current profile; otherwise whether a resource of the
// current course on those weeks is protected against the connected user.
bool CoursCourantAUneRessourceProtegee(const TypeDomaine& ADomaineDeReference);
uint32_t NombreRessourcesProtegees(const std::vector<uint32_t>& ARessources);

} // namespace orv

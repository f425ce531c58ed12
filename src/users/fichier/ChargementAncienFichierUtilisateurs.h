#pragma once
// Puts what an old users file held into the users base: the profiles, users and groups with
// their idents (a profile left without ident gets a new one), then the assignments whose
// profile, group and user all exist; each table's ident counter never falls below an ident it
// holds. A record the tables refuse (a repeated ident, name or login) ends the loading with the
// message of its section.

namespace orv {

class TBaseXiUtilisateursOV;
struct TContenuAncienFichierUtilisateurs;

// Raises EExceptionLectureStream.
void ChargerAncienFichierUtilisateurs(TBaseXiUtilisateursOV& ABase, const TContenuAncienFichierUtilisateurs& AContenu);

} // namespace orv

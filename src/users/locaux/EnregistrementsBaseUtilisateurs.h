#pragma once
// TEnregistrementsBaseUtilisateurs: what the lower floors ask of the users base, registered for as
// long as a users base is open: the rights the timetable base's queries and the protections read
// (IDroitsBaseUtilisateurs), the current server profile (IProfilServeurCourant) and the origin of
// the timetable base's user copies (DefinirTablesUtilisateursOrigine). Its destructor withdraws
// them, so that after the close every asker gets its defaults again.
//
//   auto enregistrements = FairePossede<TEnregistrementsBaseUtilisateurs>(gestion, connecte);   // opened
//   ...
//   enregistrements.reset();                                                             // closed
//
// The registered objects read the users base through the management at each call: a base reloaded
// behind the same management is answered from at once. "The connected user" (who administers a
// profile) is the one logged into that users base, handed in with it (none: nobody).
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"

namespace orv {

struct IDroitsBaseUtilisateurs;
struct IGestionBaseUtilisateurs;
struct IGestionUtilisateurConnecte;
struct IProfilServeurCourant;
struct ITablesUtilisateursOrigine;

class TEnregistrementsBaseUtilisateurs
{
public:
    TEnregistrementsBaseUtilisateurs(const IPtr<IGestionBaseUtilisateurs>& AGestion,
                                     const IPtr<IGestionUtilisateurConnecte>& AConnecte);
    ~TEnregistrementsBaseUtilisateurs();
    TEnregistrementsBaseUtilisateurs(const TEnregistrementsBaseUtilisateurs&) = delete;
    TEnregistrementsBaseUtilisateurs& operator=(const TEnregistrementsBaseUtilisateurs&) = delete;

private:
    IPtr<IDroitsBaseUtilisateurs> FDroits;
    IPtr<IProfilServeurCourant> FProfil;
    IPtr<ITablesUtilisateursOrigine> FTables;
};

} // namespace orv

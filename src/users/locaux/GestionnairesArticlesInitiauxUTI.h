#pragma once
// The initial articles of the users base, one manager per table, run by the base when it is
// created (find or create) and after each table is read from the users file (find, and create
// what is missing; a base read from a stream only finds). An article is looked up by its key
// and, when missing, created through the table's service; an existing article is never
// overwritten and a failed creation leaves it missing (its kept number 0):
//
//   profiles      "MonoProfil" by name, port from the parameters; kept as the single profile
//   users         the supervisor by kind (login "ZIR", password from the parameters) and the
//                 guest by kind (login "INV", empty password); kept and pre-existing
//   groups        the administration group by kind GA_Admin, else by name (every right but
//                 bit 0); kept and pre-existing. A new groups table also gets the examples
//                 "Modification" and "Consultation" (by name, not pre-existing)
//   assignments   the supervisor and the guest to "Administration" on the single profile
//
// The users file and the users-base services:
// The instantiation (`users/locaux`) gives the users base its own service list (with the service
// that hands a kind of client its proxies, `TServiceGestionProxies` of `data/reseau`), the
// annex-data manager (`SIMULATION` or nothing, anything else refused before a transaction opens)
// and the managers of its initial articles. No password is built in: the supervisor's first
// password comes from the machine's settings, where it is kept enciphered
// (`TParametresArticlesInitiauxUTI`), and is empty without it. The stored form of passwords is the
// format's reversible cipher, not a hash.
//
// The connected user's settings:
// While a users base is open, `TEnregistrementsBaseUtilisateurs` (`users/locaux`) registers what
// the lower floors ask of it: the rights of the queries and protections
// (`IDroitsBaseUtilisateurs`), the current server profile (`IProfilServeurCourant`) and the origin
// of the user copies (`DefinirTablesUtilisateursOrigine`). Start-up makes it after the file is
// opened and drops it at the close; the objects read the base through the management at each call
// (a released base answers none) and its end withdraws only what is still its own.

#include "data/basexi/GestionnaireArticlesInitiaux.h"
#include "data/utilisateurs/GenreAutorisation.h"
#include "users/locaux/ParametresArticlesInitiauxUTI.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiUtilisateursOV;

class TGestionnaireArticlesInitiauxUTI : public TGestionnaireArticlesInitiaux
{
public:
    explicit TGestionnaireArticlesInitiauxUTI(TBaseXiUtilisateursOV* ABase) : FBaseXiUTI(ABase) {}

protected:
    TBaseXiUtilisateursOV* FBaseXiUTI; // not owned
};

class TGestionnaireProfilsServeursInitiauxMonoProfil : public TGestionnaireArticlesInitiauxUTI
{
public:
    TGestionnaireProfilsServeursInitiauxMonoProfil(TBaseXiUtilisateursOV* ABase, const QString& APort)
        : TGestionnaireArticlesInitiauxUTI(ABase), FPort(APort)
    {
    }
    void GererArticlesPreExistants(bool ARechercheSeule) override;

private:
    QString FPort;
};

class TGestionnaireUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI
{
public:
    TGestionnaireUtilisateursInitiaux(TBaseXiUtilisateursOV* ABase, const TypeMotDePasseCrypte& AMotDePasseSuperviseur)
        : TGestionnaireArticlesInitiauxUTI(ABase), FMotDePasseSuperviseur(AMotDePasseSuperviseur)
    {
    }
    void GererArticlesPreExistants(bool ARechercheSeule) override;

private:
    TypeMotDePasseCrypte FMotDePasseSuperviseur;
};

class TGestionnaireGroupesUtilisateursInitiauxOV : public TGestionnaireArticlesInitiauxUTI
{
public:
    using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
    void GererArticlesPreExistants(bool ARechercheSeule) override;
    void GererArticlesExemples(uint32_t ANombreArticlesAvant) override;
    // GA_Admin: bits 1 to 255; another kind: its default rights.
    static std::vector<uint8_t> DonnerDroitsInitiaux(TypeGenreAutorisation AGenre);

private:
    uint32_t TrouverOuCreer(const QString& ANom, TypeGenreAutorisation AGenre, bool ARechercheSeule);
};

class TGestionnaireAffectationsUtilisateursInitiauxMonoProfil : public TGestionnaireArticlesInitiauxUTI
{
public:
    using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
    void GererArticlesPreExistants(bool ARechercheSeule) override;
};

} // namespace orv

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

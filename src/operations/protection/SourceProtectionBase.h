#pragma once
// The protection's reading over the open timetable base (courses or rooms, their owners and
// authorisations, the copies of users and groups) and the users base (users, groups and their
// assignment under the current server profile, the connected user). Without a users base no
// user or group is listed. The changes go through the client wrappers of the course and
// resource services (TModificationsProtectionServices).
// Threads: the user-interface thread only.

#include "operations/protection/SourceProtection.h"

namespace orv {

class TBaseXiOV;

class TSourceProtectionBase : public ISourceProtection
{
public:
    // ASurRessource: the articles are rooms (resources), else courses.
    TSourceProtectionBase(TBaseXiOV& ABase, bool ASurRessource);

    std::vector<TypeUtilisateurProtection> Utilisateurs() override;
    std::vector<TypeGroupeProtection> Groupes() override;
    uint32_t UtilisateurConnecte() override;
    bool ConnecteAdministrateur() override;
    uint32_t OriginalDeCopie(uint32_t ACopie) override;
    uint32_t CopieDeNom(const QString& ANom) override;
    QString NomAdministre(const TypeAdministre& AAdministre) override;
    bool ArticleExiste(uint32_t AArticle) override;
    TypeProtectionAcces Protection(uint32_t AArticle) override;
    uint32_t Proprietaire(uint32_t AArticle) override;
    std::vector<TypeAutorisationArticle> Autorisations(uint32_t AArticle) override;
    bool EstCoursFils(uint32_t AArticle) override;
    std::vector<TypeAdministre> AutorisationsModele(uint32_t AModele) override;

private:
    uint32_t CopieDuGroupe(uint32_t AGroupe);

    TBaseXiOV& FBase;
    bool FSurRessource;
};

// The changes through the course and resource services (the room protections through those of
// the base handed in); a refusal answers the
// service's reason.
class TModificationsProtectionServices : public IModificationsProtection
{
public:
    // The room protections go through the services of ABase.
    explicit TModificationsProtectionServices(TBaseXiOV& ABase) : FBase(ABase) {}

    TStatut ModifierProtectionCours(uint32_t ACours, TypeProtectionAcces AProtection,
                                    uint32_t ACopieProprietaire) override;
    TStatut CreerProtectionCours(uint32_t ACours, const TypeAdministre& AAdministre) override;
    TStatut SupprimerProtectionCours(uint32_t ANumeroProtection) override;
    TStatut ModifierAccesLimiteSalle(uint32_t ASalle, TypeProtectionAcces AProtection,
                                     uint32_t ACopieProprietaire) override;
    TStatut AjouterProtectionsSalles(const std::vector<uint32_t>& ASalles, const std::vector<uint32_t>& AGroupes,
                                     const std::vector<uint32_t>& AUtilisateurs) override;
    TStatut EnleverProtectionsSalles(const std::vector<uint32_t>& ASalles, const std::vector<uint32_t>& AGroupes,
                                     const std::vector<uint32_t>& AUtilisateurs) override;

private:
    TBaseXiOV& FBase;
};

} // namespace orv

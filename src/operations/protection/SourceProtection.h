#pragma once
// What the protection of courses and rooms reads: the users and user groups of the users file
// under the current server profile, the connected user, and the protection of the articles
// (courses or rooms) of the open base. TSourceProtectionBase answers it over the open base and
// the users base; the tests hand in a fake.
// Threads: the user-interface thread only.

#include "domain/cours/Administre.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// A user of the users file (identifier order gives his rank, from 1).
struct TypeUtilisateurProtection
{
    uint32_t Numero = 0;  // in the users file
    uint32_t Copie = 0;   // his copy in the base, 0 none
    QString Nom;
    uint32_t Groupe = 0;  // his group for the current profile (users file), 0 none
    bool Invite = false;
    bool Administrateur = false; // administers the current profile
    bool Modifiant = false;      // may modify under the current profile
    bool GroupeModifiant = false; // his group's authorisation kind is GA_Modif
};

// A user group of the users file (name order).
struct TypeGroupeProtection
{
    uint32_t Numero = 0; // in the users file
    uint32_t Copie = 0;  // its copy in the base, 0 none
    QString Nom;
    bool Modifiant = false; // authorisation kind GA_Modif
};

// An authorisation held on an article: the party and the number of the protection relation.
struct TypeAutorisationArticle
{
    TypeAdministre Administre;
    uint32_t NumeroProtection = 0;
};

class ISourceProtection
{
public:
    virtual ~ISourceProtection() = default;

    virtual std::vector<TypeUtilisateurProtection> Utilisateurs() = 0;
    virtual std::vector<TypeGroupeProtection> Groupes() = 0;
    // The connected user (users file), 0 none; whether he administers the current profile.
    virtual uint32_t UtilisateurConnecte() = 0;
    virtual bool ConnecteAdministrateur() = 0;
    // The users-file user behind a copy, 0 none; the copy of a name, 0 none.
    virtual uint32_t OriginalDeCopie(uint32_t ACopie) = 0;
    virtual uint32_t CopieDeNom(const QString& ANom) = 0;
    virtual QString NomAdministre(const TypeAdministre& AAdministre) = 0;

    // The articles (courses, or rooms for a source over rooms).
    virtual bool ArticleExiste(uint32_t AArticle) = 0;
    virtual TypeProtectionAcces Protection(uint32_t AArticle) = 0;
    // The owner's copy, 0 none.
    virtual uint32_t Proprietaire(uint32_t AArticle) = 0;
    virtual std::vector<TypeAutorisationArticle> Autorisations(uint32_t AArticle) = 0;
    // Courses only: whether the course is a child course.
    virtual bool EstCoursFils(uint32_t AArticle) = 0;
    // The authorisations a course template holds.
    virtual std::vector<TypeAdministre> AutorisationsModele(uint32_t AModele) = 0;
};

// What the changes of protection call (the course and resource services in the program). Each
// answers what happened, with the service's reason on a refusal, so the dialog can tell it.
class IModificationsProtection
{
public:
    virtual ~IModificationsProtection() = default;
    virtual TStatut ModifierProtectionCours(uint32_t ACours, TypeProtectionAcces AProtection,
                                            uint32_t ACopieProprietaire) = 0;
    virtual TStatut CreerProtectionCours(uint32_t ACours, const TypeAdministre& AAdministre) = 0;
    virtual TStatut SupprimerProtectionCours(uint32_t ANumeroProtection) = 0;
    virtual TStatut ModifierAccesLimiteSalle(uint32_t ASalle, TypeProtectionAcces AProtection,
                                             uint32_t ACopieProprietaire) = 0;
    // Groups and users are copies in the base.
    virtual TStatut AjouterProtectionsSalles(const std::vector<uint32_t>& ASalles, const std::vector<uint32_t>& AGroupes,
                                             const std::vector<uint32_t>& AUtilisateurs) = 0;
    virtual TStatut EnleverProtectionsSalles(const std::vector<uint32_t>& ASalles, const std::vector<uint32_t>& AGroupes,
                                             const std::vector<uint32_t>& AUtilisateurs) = 0;
};

} // namespace orv

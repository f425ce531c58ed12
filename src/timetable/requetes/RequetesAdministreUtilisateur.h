#pragma once
// TRequetesAdministreUtilisateur: administered parties (user and user-group copies) and the users
// base they come from: the name of a copy, whether its original is still in the users base, and
// whether a user administers the current server profile (IRequetesAdministreUtilisateur). What
// the users base knows is asked of its rights (DroitsBaseUtilisateurs.h); without an open users
// base every copy's original is taken to exist and nobody to administer the profile.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"
#include "timetable/requetes/RequetesDemandeReservation.h"

#include <QString>

#include <cstdint>

namespace orv {

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
struct TypeAdministre;

class TRequetesAdministreUtilisateur : public TRequetesXi, public virtual IRequetesAdministreUtilisateur
{
public:
    ORV_INTERFACES(TRequetesXi, IRequetesAdministreUtilisateur)

    TRequetesAdministreUtilisateur(TXiCopieUtilisateur* AXiCopieUtilisateur,
        TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur);

    // The Nom of the user copy or group copy (EExceptionArticleInexistant when it does not exist).
    QString NomAdministre(const TypeAdministre& AAdministre) override;
    // Whether the copy's original (NoOriginal) is still a user, or a group, of the users base; the
    // copy must exist.
    bool AdministreExisteDansTableUtilisateur(const TypeAdministre& AAdministre) override;
    bool LUtilisateurEstAdministrateurDuProfilServeur(uint32_t ANumeroUtilisateur) override;

    // The party into the two fields of its stored form (its genre and the ident of its copy).
    // Both are cleared first; a number that names no copy, 0 included, gives "Numero
    // d'administré invalide !", a genre outside the enumeration "Valeur hors bornes
    // TypeGenreAdministre (%d)". Never raises: the error is returned, empty on success.
    QString AdministreEnNetAdministre(const TypeAdministre& AAdministre, uint8_t& AGenre, uint32_t& AIdent);
    // The reverse: the number of the copy of that ident, 0 without error when none.
    QString NetAdministreEnAdministre(uint8_t AGenre, uint32_t AIdent, TypeAdministre& AAdministre);
    // The copy's original is a user (a group) of the users base; the copy must exist.
    bool CopieUtilisateurExisteDansTableUtilisateur(uint32_t ANumeroCopieUtilisateur);
    bool CopieGroupeUtilisateurExisteDansTableUtilisateur(uint32_t ANumeroCopieGroupe);
    // The copy's original exists and is the supervisor.
    bool EstCopieUtilisateurDeZIR(uint32_t ANumeroCopieUtilisateur);
    // The supervisor's copy, 0 when he has none.
    uint32_t GetNumeroCopieUtilisateurDeZIR();
    // The user's group (users-base numbers) for the current server profile; 0 for the
    // supervisor and for a user without assignment.
    uint32_t GetGroupeUtilisateurDUtilisateur(uint32_t ANumeroUtilisateur);
    static bool AdministreEtCopieUtilisateurSontLesMemes(const TypeAdministre& AAdministre, uint32_t ANumeroCopie);

protected:
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
};

} // namespace orv

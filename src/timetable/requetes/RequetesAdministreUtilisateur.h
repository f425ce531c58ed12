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

protected:
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
};

} // namespace orv

#pragma once
// TServiceUtilisateur: the users of the users base. Logins and passwords are stored as the
// enciphered records received. A user of a kind other than standard is unique of his kind; a
// user whose login is "ZIR" may change his password. A password is changed by the supervisor,
// or by the user himself when he may change it. Deleting a user deletes his assignments through
// the assignment service, then him, in one transaction.

#include "data/acces/ServicesOV.h"
#include "users/services/ServiceBaseUtilisateurs.h"

namespace orv {

class TServiceUtilisateur : public TServiceBaseUtilisateurs, public virtual IServiceUtilisateur
{
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;
    ORV_INTERFACES(TServiceBaseUtilisateurs, IServiceUtilisateur)

    void Creer(const QString& ANom, const TypeLoginCrypte& ALogin, TypeGenreUtilisateur AGenre,
               uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroUtilisateur, const QString& ANom) override;
    void ModifierLogin(uint32_t ANumeroUtilisateur, const TypeLoginCrypte& ALogin) override;
    void ModifierMotDePasse(uint32_t ANumeroUtilisateur, const TypeMotDePasseCrypte& AMotDePasse) override;
    void ModifierAdminPotentiel(uint32_t ANumeroUtilisateur, bool AAdminPotentiel) override;
    void ModifierMDPModifiable(uint32_t ANumeroUtilisateur, bool AMDPModifiable) override;
    void ModifierEmail(uint32_t ANumeroUtilisateur, const QString& AEmail) override;
    void ModifierIdentifiantLDAP(uint32_t ANumeroUtilisateur, const QString& AIdentifiantLDAP) override;
    void Supprimer(uint32_t ANumeroUtilisateur) override;

protected:
    void DefinirProxies() override { EnregistrerService(IServiceUtilisateur::IID); }

private:
    template <class F>
    void Modifier(uint32_t ANumero, F AChangement);
};

} // namespace orv

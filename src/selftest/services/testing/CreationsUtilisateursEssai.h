#pragma once
// For tests only: the users-base services of creating, assigning and deleting a user, applied to
// the tables of a test's users base and counted, registered in its service list; what the
// creation of the modifying user of the service tests (TTestServiceOV::CreerUtilisateurModifiant)
// and his removal after the test call.
//
//   test::TEnvironnementUtilisateursEssai utilisateurs;
//   IPtr<test::TCreationsUtilisateursEssai> creations = test::EnregistrerCreationsUtilisateurs(utilisateurs);

#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesOV.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "users/testing/UtilisateursEssai.h"

namespace orv::test {

// The users-base services of creating, assigning and deleting a user, applied to the tables of
// the test's users base; the calls are counted.
class TCreationsUtilisateursEssai : public TObjetInterfacable,
                                    public virtual IServiceUtilisateur,
                                    public virtual IServiceAffectationUtilisateur
{
public:
    explicit TCreationsUtilisateursEssai(TEnvironnementUtilisateursEssai& AEnvironnement)
        : FEnvironnement(AEnvironnement)
    {
    }
    ORV_INTERFACES(TObjetInterfacable, IServiceUtilisateur, IServiceAffectationUtilisateur)

    // The user and his assignments.
    void Supprimer(uint32_t ANumeroUtilisateur) override
    {
        ++SuppressionsUtilisateur;
        TBaseXiUtilisateursOV& base = *FEnvironnement.Base;
        for (uint32_t a : base.FXiAffectationUtilisateur->NumerosArticlesDUtilisateurNumero(ANumeroUtilisateur))
            base.FXiAffectationUtilisateur->DetruireCS(a);
        base.FXiUtilisateur->DetruireCS(ANumeroUtilisateur);
    }
    void Creer(const QString& ANom, const TypeLoginCrypte& ALogin, TypeGenreUtilisateur AGenre, uint32_t& ANumeroCree) override
    {
        ++CreationsUtilisateur;
        TypeUtilisateur u;
        u.NomUtilisateur = ANom;
        u.LoginUtilisateur = ALogin;
        u.GenreUtilisateur = AGenre;
        ANumeroCree = FEnvironnement.CreerUtilisateur(u);
    }
    void Creer(uint32_t ANumeroProfilServeur, uint32_t ANumeroUtilisateur, uint32_t ANumeroGroupe, uint32_t& ANumeroCree) override
    {
        ++Affectations;
        ANumeroCree = FEnvironnement.Affecter(ANumeroUtilisateur, ANumeroGroupe, ANumeroProfilServeur);
    }

    int CreationsUtilisateur = 0;
    int SuppressionsUtilisateur = 0;
    int Affectations = 0;

private:
    TEnvironnementUtilisateursEssai& FEnvironnement;
};

// Registered under both interfaces in the users base's list; the list keeps it.
inline IPtr<TCreationsUtilisateursEssai> EnregistrerCreationsUtilisateurs(TEnvironnementUtilisateursEssai& AUtilisateurs)
{
    auto creations = CreerPartage<TCreationsUtilisateursEssai>(AUtilisateurs);
    for (const TGUID& service : {IServiceUtilisateur::IID, IServiceAffectationUtilisateur::IID}) {
        IPtr<IProxyServiceInvocable> proxy = CreerPartage<TProxyServiceLocal>();
        proxy->SetService(service);
        proxy->SetServiceImpl(static_cast<IServiceUtilisateur*>(creations.get()));
        AUtilisateurs.Proxies.DefinirProxy(service, proxy.get());
    }
    return creations;
}

} // namespace orv::test

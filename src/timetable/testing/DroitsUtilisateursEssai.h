#pragma once
// Test helper: a stand-in of the users base's rights, registered in the extension registry for
// the life of the object (the registry is process-wide: the stand-in removes itself).
//
//   TDroitsUtilisateursEssai droits;
//   droits->Administrateurs.insert(7);     // user 7 administers the current server profile
//   droits->Groupes[3] = 9;                // user 3 belongs to group 9 for that profile

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"
#include "domain/cours/Administre.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"

#include <map>
#include <set>

namespace orv::test {

class TDroitsFactices : public TObjetInterfacable, public virtual IDroitsBaseUtilisateurs
{
public:
    ORV_INTERFACES(TObjetInterfacable, IDroitsBaseUtilisateurs)

    bool UtilisateurExiste(uint32_t ANumeroUtilisateur) override { return !UtilisateursDisparus.count(ANumeroUtilisateur); }
    bool GroupeUtilisateursExiste(uint32_t ANumeroGroupe) override { return !GroupesDisparus.count(ANumeroGroupe); }
    uint32_t NumeroProfilServeurCourant() override { return ProfilCourant; }
    // Administrators and groups are those of the current profile; another profile has none.
    bool LUtilisateurEstAdministrateurDuProfilServeur(uint32_t ANumeroUtilisateur, uint32_t ANumeroProfil) override
    {
        return ANumeroProfil == ProfilCourant && Administrateurs.count(ANumeroUtilisateur) != 0;
    }
    uint32_t NumeroGroupeDeLUtilisateurPourLeProfil(uint32_t ANumeroUtilisateur, uint32_t ANumeroProfil) override
    {
        const auto it = Groupes.find(ANumeroUtilisateur);
        return ANumeroProfil == ProfilCourant && it != Groupes.end() ? it->second : 0;
    }
    bool EstAdministrateurDuProfil(uint32_t ANumeroProfil) override
    {
        return ANumeroProfil == ProfilCourant && ConnecteAdministrateur;
    }
    bool AdministreEtCopieUtilisateurSontLesMemes(const TypeAdministre& AAdministre, uint32_t ACopie) override
    {
        return AAdministre.Genre == TypeGenreAdministre::User && AAdministre.NumeroAdministre == ACopie;
    }

    bool EstSuperUtilisateur(uint32_t ANumeroUtilisateur) override
    {
        return ANumeroUtilisateur != 0 && ANumeroUtilisateur == SuperUtilisateur;
    }

    uint32_t ProfilCourant = 1;
    uint32_t SuperUtilisateur = 0;
    std::set<uint32_t> Administrateurs, UtilisateursDisparus, GroupesDisparus;
    std::map<uint32_t, uint32_t> Groupes;
    bool ConnecteAdministrateur = false;
};

class TDroitsUtilisateursEssai
{
public:
    TDroitsUtilisateursEssai()
    {
        TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsBaseUtilisateurs::IID);
        TSingletonDictionnaireExtensions::AjouterExtension(IDroitsBaseUtilisateurs::IID, IPtr<IInterface>(FDroits));
    }
    ~TDroitsUtilisateursEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsBaseUtilisateurs::IID); }
    TDroitsUtilisateursEssai(const TDroitsUtilisateursEssai&) = delete;
    TDroitsUtilisateursEssai& operator=(const TDroitsUtilisateursEssai&) = delete;

    TDroitsFactices* operator->() const { return FDroits.get(); }

private:
    IPtr<TDroitsFactices> FDroits = CreerPartage<TDroitsFactices>();
};

} // namespace orv::test

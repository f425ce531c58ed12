#pragma once
// Test helper: a stand-in of the users base's rights, registered in the extension registry for
// the life of the object (the registry is process-wide: the stand-in removes itself).
//
//   TDroitsUtilisateursEssai droits;
//   droits->Administrateurs.insert(7);     // user 7 administers the server profile

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"

#include <set>

namespace orv::test {

class TDroitsFactices : public TObjetInterfacable, public virtual IDroitsBaseUtilisateurs
{
public:
    ORV_INTERFACES(TObjetInterfacable, IDroitsBaseUtilisateurs)

    bool UtilisateurExiste(uint32_t ANumeroUtilisateur) override { return !UtilisateursDisparus.count(ANumeroUtilisateur); }
    bool GroupeUtilisateursExiste(uint32_t ANumeroGroupe) override { return !GroupesDisparus.count(ANumeroGroupe); }
    bool LUtilisateurEstAdministrateurDuProfilServeur(uint32_t ANumeroUtilisateur) override
    {
        return Administrateurs.count(ANumeroUtilisateur) != 0;
    }

    std::set<uint32_t> Administrateurs, UtilisateursDisparus, GroupesDisparus;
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

#pragma once
// For the tests of the course operations: the connected user's right to modify courses, as the
// users layer registers it in the extension registry, registered for the life of the object.
//
//   test::TDroitEnregistre droit;   // the right granted
//   droit.Droit->Droit = false;     // then refused
//
// Threads: one thread, the test's.

#include "core/objet/DictionnaireExtensions.h"
#include "solver/operations/VerificationsCours.h"

namespace orv::test {

// The connected user's right to modify courses, as the users layer registers it.
class TDroitModificationEssai : public TObjetInterfacable, public virtual IDroitModificationCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, IDroitModificationCours)
    bool DroitUtilisateurModificationDeCours(const TBaseXiOV&) override { return Droit; }
    bool Droit = true;
};

// Registered for the life of the object, so that a failed assertion leaves no right behind.
struct TDroitEnregistre
{
    TDroitEnregistre() { TSingletonDictionnaireExtensions::AjouterExtension(IDroitModificationCours::IID, Droit.get()); }
    ~TDroitEnregistre() { TSingletonDictionnaireExtensions::SupprimerExtension(IDroitModificationCours::IID); }
    IPtr<TDroitModificationEssai> Droit = CreerPartage<TDroitModificationEssai>();
};

} // namespace orv::test

/*
 * Puts an object in the extension registry that answers whether the connected user of a given base
 * may modify courses. The object keeps no state and passes each question to the rights functions.
 */
#include "users/base/DroitModificationCours.h"

#include "core/objet/ObjetInterfacable.h"
#include "solver/operations/VerificationsCours.h"
#include "users/base/DroitsUtilisateur.h"

namespace orv {

namespace {

class TDroitModificationCours : public TObjetInterfacable, public virtual IDroitModificationCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, IDroitModificationCours)
    bool DroitUtilisateurModificationDeCours(const TBaseXiOV& ABase) override
    {
        // The namespace is needed: unqualified, the name would find this method itself and recurse
        // without end.
        return orv::DroitUtilisateurModificationDeCours(ABase);
    }
};

} // namespace

void EnregistrerDroitModificationCours()
{
    // Removing the entry first makes a repeated registration replace the earlier object instead of
    // adding to it.
    TSingletonDictionnaireExtensions::SupprimerExtension(IDroitModificationCours::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IDroitModificationCours::IID,
                                                       IPtr<IInterface>(CreerPartage<TDroitModificationCours>()));
}

void RetirerDroitModificationCours()
{
    TSingletonDictionnaireExtensions::SupprimerExtension(IDroitModificationCours::IID);
}

} // namespace orv

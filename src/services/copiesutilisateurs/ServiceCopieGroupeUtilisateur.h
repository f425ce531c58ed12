#pragma once
// TServiceCopieGroupeUtilisateur: creates, renames and deletes the timetable base's copies of
// user groups (IServiceCopieGroupeUtilisateur), each operation in a transaction of its own. A
// group copy with a user copy in it cannot be deleted.
// Threads: the user-interface thread, one call at a time.

#include "services/base/ServiceOV.h"
#include "services/copiesutilisateurs/ServicesCopiesUtilisateurs.h"

namespace orv {

class TServiceCopieGroupeUtilisateur : public TServiceOV, public virtual IServiceCopieGroupeUtilisateur
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceCopieGroupeUtilisateur)

    void Creer(uint32_t AOriginal, const QString& ANom, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const QString& ANom) override;
    void Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) override;

protected:
    void DefinirProxies() override { EnregistrerServiceLocal(IServiceCopieGroupeUtilisateur::IID); }
};

} // namespace orv

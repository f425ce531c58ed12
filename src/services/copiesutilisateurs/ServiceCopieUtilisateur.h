#pragma once
// TServiceCopieUtilisateur: creates, renames and deletes the timetable base's copies of users,
// and hands a copy's data to another copy (IServiceCopieUtilisateur). Creation, renaming and
// deletion each run in a transaction of their own; the hand-over opens none, every service it
// calls opening its own, so that what moved stays moved when a kind refuses.
// Threads: the user-interface thread, one call at a time.

#include "services/base/ServiceOV.h"
#include "services/copiesutilisateurs/ServicesCopiesUtilisateurs.h"

namespace orv {

class TServiceCopieUtilisateur : public TServiceOV, public virtual IServiceCopieUtilisateur
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceCopieUtilisateur)

    void Creer(uint32_t AOriginal, const QString& ANom, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroCopieUtilisateur, const QString& ANom) override;
    void Supprimer(uint32_t ANumeroCopieUtilisateur) override;
    void TransfererLesDonneesProprietairesA(uint32_t ANumeroCopieUtilisateur, uint32_t ANoRemplacant) override;

protected:
    void DefinirProxies() override { EnregistrerServiceLocal(IServiceCopieUtilisateur::IID); }
};

} // namespace orv

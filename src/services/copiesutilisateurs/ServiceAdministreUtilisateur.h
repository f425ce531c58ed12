#pragma once
// TServiceAdministreUtilisateur: brings the timetable base's user and group copies in line with
// the users base (IServiceAdministreUtilisateur). Groups first, then users, each in the users
// base's ident order; a copy is found by the number of its original, then by name (by login for
// a base older than 8.0.0.0), else created. A copy whose original is gone is detached (its
// original set to 0) and keeps everything it owns.
// Threads: the user-interface thread, one call at a time.

#include "services/base/ServiceOV.h"
#include "services/copiesutilisateurs/ServicesCopiesUtilisateurs.h"
#include "services/copiesutilisateurs/SourceUtilisateurs.h"

namespace orv {

class TServiceAdministreUtilisateur : public TServiceOV, public virtual IServiceAdministreUtilisateur
{
public:
    TServiceAdministreUtilisateur(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi,
                                  IPtr<ISourceDroitsUtilisateur> ADroits = {},
                                  TSourceUtilisateurs ASource = TSourceUtilisateurs::Ouverte());
    ORV_INTERFACES(TServiceOV, IServiceAdministreUtilisateur)

    void Synchroniser(TypeVersion& AVersionLue) override;

protected:
    void DefinirProxies() override { EnregistrerServiceLocal(IServiceAdministreUtilisateur::IID); }

private:
    TSourceUtilisateurs FSource;
};

} // namespace orv

#pragma once
// The annex data of a call to the users base's services: the only one is the simulation marker
// ("SIMULATION"). A call runs in a transaction of the base opened from its annex data (a
// simulation for the marker, a normal one for none); it is committed when the call succeeded and
// was not a simulation, rolled back otherwise. Other annex data are refused before the call runs
// ("Le serveur a reçu des données dans un format inconnu").

#include "core/objet/ObjetInterfacable.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"

namespace orv {

class TBaseXi;

class TGestionDonneesAnnexesBaseXi : public TObjetInterfacable, public virtual IGestionDonneesAnnexes
{
public:
    explicit TGestionDonneesAnnexesBaseXi(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
    ORV_INTERFACES(TObjetInterfacable, IGestionDonneesAnnexes)

    void DonnerDonneesAnnexes(QByteArray& ADonnees) override;
    void CommencerInvocation(const QByteArray& ADonnees, IPtr<ITransactionBase>& ATransaction) override;
    void TerminerInvocation(ITransactionBase* ATransaction, bool ASucces) override;

private:
    TBaseXi* FBaseXi; // not owned
};

} // namespace orv

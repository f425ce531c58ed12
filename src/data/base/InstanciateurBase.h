#pragma once
// TCustomInstanciateurBase: the base class of the instantiators of bases. An instantiator makes
// the two objects of a base (in-memory base and database object) for a rank of the list of open
// bases, customises the database object (IPersonnalisationNetBase: its formatter classes, what
// happens when the base is opened, read from a stream or closed, whether a save-as renews its
// identifier), and holds the published base: the one base of the process whose services answer
// the other parties; the local party's serialisation context points to it.
//
//   class TInstanciateurEssai : public TCustomInstanciateurBase { ... Instancier ... };
//   inst->SetNetBasePubliee(netBase);    // the local party's context now reads this base
//   inst->GetNetBasePubliee();           // "Aucune base n'est publiée" when none

#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"

namespace orv {

class TInterlocuteur;

class TCustomInstanciateurBase : public TObjetInterfacable,
                                 public virtual IPersonnalisationNetBase,
                                 public virtual IInstanciateurBase
{
public:
    ORV_INTERFACES(TObjetInterfacable, IPersonnalisationNetBase, IInstanciateurBase)

    // IInstanciateurBase (Instancier is each application's).
    INetBase* GetNetBasePubliee() override;
    void SetNetBasePubliee(INetBase* ANetBase) override;

    // IPersonnalisationNetBase
    void SurOuvertureBase(TNetBase*) override {}
    // Publishes a base of rank 0.
    void SurChargementDepuisStream(TNetBase* ANetBase) override;
    // Unpublishes the published base.
    void SurFermetureBase(TNetBase* ANetBase) override;
    IPtr<IListeNetFormatterClass> DonnerListeNetFormatterClass() override { return {}; }
    bool RegenererIdentifiantSurEnregistrerSous() override { return true; }

    // The local party, whose serialisation context follows the published base; none here.
    virtual TInterlocuteur* GetInterlocuteurLocal() { return nullptr; }

    TNetBase* NetBasePubliee() const { return FNetBasePubliee; }

private:
    TNetBase* FNetBasePubliee = nullptr;
};

} // namespace orv

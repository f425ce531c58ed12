#pragma once
// TSupNetBaseClientGraphique: the graphical client's layer of the base object. The base object
// of rank 0 owns the table notifications of the client (TNotifiableOV_ClientsGraphiques): made
// before the first reading, their subscriptions withdrawn before every later one, and taken
// again once a base of the program's version (version and sub-version) was read, or once a read
// base was converted (not while a base is created). Without the client's layers in the
// environment (ActionsClients), there is nothing to tell and no notifiable is made.

#include "app/base/NetBaseClientServeurOV.h"

#include <memory>

namespace orv {

class TNotifiableOV_ClientsGraphiques;

class TSupNetBaseClientGraphique : public TNetBaseClientServeurOV
{
public:
    using TNetBaseClientServeurOV::TNetBaseClientServeurOV;
    ~TSupNetBaseClientGraphique() override;

    [[nodiscard]] IPtr<IErreur> FaireAvantChargementBase() override;
    [[nodiscard]] IPtr<IErreur> FaireApresChargementBase(IProgression* AProgression) override;
    bool TerminerChargement(const TypeVersion& AVersionLue, TypeOptionsChargement AOptions,
                            IProgression* AProgression) override;

    TNotifiableOV_ClientsGraphiques* Notifiable() const { return FNotifiable.get(); }

private:
    // Same version and sub-version as the program writes.
    bool VersionDuProgramme(const TypeVersion& AVersionLue);

    std::unique_ptr<TNotifiableOV_ClientsGraphiques> FNotifiable;
};

} // namespace orv

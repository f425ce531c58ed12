#pragma once
// Keeps the column titles in the language: a change of the interface language titles every
// catalogue entry again (the titles a screen set on columns without a source stay).
//
//   IPtr<TLangueTitresColonnes> n = CreerPartage<TLangueTitresColonnes>(&catalogue);
//   TChangementDeLangue::EnregistrerNotifiable(n.get());

#include "core/objet/ObjetInterfacable.h"
#include "runtime/traduction/NotifiableChangementDeLangue.h"

namespace orv {

class TCatalogueColonnes;

class TLangueTitresColonnes : public TObjetInterfacable, public virtual INotifiableChangementDeLangue
{
public:
    ORV_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue)

    // The catalogue must outlive the registration.
    explicit TLangueTitresColonnes(TCatalogueColonnes* ACatalogue) : FCatalogue(ACatalogue) {}

    bool ChangementDeLanguePossible(HMODULE) override { return true; }
    void EffectuerChangementDeLangue(HMODULE AModule) override;

private:
    TCatalogueColonnes* FCatalogue;
};

} // namespace orv

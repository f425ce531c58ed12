#pragma once
// Instantiators: the factories that the meta-information registry keeps, as extensions of each
// class entry, to create an empty instance of the class for a reader to fill.

#include "core/objet/IPtr.h"
#include "core/objet/MetaClasse.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

struct IInstanciateur : virtual IInterface
{
    ORV_INTERFACE("{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}")
    // A new instance owned by the caller, or nothing when none could be made.
    [[nodiscard]] virtual Possede<TObject> Instancier() = 0;
    // A new instance handed over to reference counting, as its IInterface; nothing when none
    // could be made or its class is not counted.
    [[nodiscard]] virtual IPtr<IInterface> InstancierInterface() = 0;
};

// Base of the concrete instantiators, each of which calls the right constructor of FClasse.
// Made with CreerPartage and attached to a class entry, which then carries their count.
// Threads: stateless once made; used under the meta-information registry's lock.
class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur
{
public:
    ORV_META_CLASSE_DECLAREE(TCustomInstanciateur, TObjetInterfacable)
    explicit TCustomInstanciateur(TClasse AClasse) : FClasse(AClasse) {}
    ORV_INTERFACES(TObjetInterfacable, IInstanciateur)

    TClasse Classe() const { return FClasse; }

    Possede<TObject> Instancier() override = 0;
    // Instancier's object handed over to counting; an object that is not an interfaced one is
    // freed again rather than leaked.
    IPtr<IInterface> InstancierInterface() override;

protected:
    TClasse FClasse;
};

} // namespace orv

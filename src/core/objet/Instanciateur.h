#pragma once
// Instantiators: the factories that the meta-information registry keeps, as extensions of each
// class entry, to create an empty instance of the class for a reader to fill.

#include "core/objet/IPtr.h"
#include "core/objet/MetaClasse.h"
#include "core/objet/ObjetInterfacable.h"

namespace orv {

struct IInstanciateur : virtual IInterface
{
    ORV_INTERFACE("{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}")
    // A new instance, or nullptr when none could be made.
    virtual TObject* Instancier() = 0;
    // The new instance's IInterface, or nothing.
    virtual IPtr<IInterface> InstancierInterface() = 0;
};

// Base of the concrete instantiators, each of which calls the right constructor of FClasse.
// Created to be freed by its last reference.
class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur
{
public:
    ORV_META_CLASSE(TCustomInstanciateur, TObjetInterfacable)
    explicit TCustomInstanciateur(TClasse AClasse) : TObjetInterfacable(true), FClasse(AClasse) {}
    ORV_INTERFACES(TObjetInterfacable, IInstanciateur)

    TClasse Classe() const { return FClasse; }

    TObject* Instancier() override = 0;
    // Instancier's object as an IInterface; nothing when it made none. An object that is not an
    // interfaced one is freed again rather than leaked.
    IPtr<IInterface> InstancierInterface() override;

protected:
    TClasse FClasse;
};

} // namespace orv

/*
 * Walks the parent chain of meta-classes and defines those of the root classes. Each is a
 * function-local constant whose constructor argument first obtains its parent's, so a chain is
 * built from the root down whichever class is asked for first.
 */
#include "core/objet/MetaClasse.h"

namespace orv {

bool TMetaClasse::HeriteDe(TClasse AClasse) const
{
    // Comparing addresses suffices because each class has one meta-class. The class itself answers
    // true; a null AClasse answers false, as the loop stops before comparing it.
    for (TClasse c = this; c; c = c->Mere())
        if (c == AClasse)
            return true;
    return false;
}

IPtr<IInterface> TMetaClasse::CreerPartage() const
{
    return PartagerObjet(Creer());
}

// The roots of the object model. They are never created by name: no factory.
TClasse TraitsMetaClasse<TObject>::Get()
{
    static const TMetaClasse m("TObject", nullptr, typeid(TObject), nullptr, nullptr);
    return &m;
}

TClasse TraitsMetaClasse<TObjetInterfacable>::Get()
{
    static const TMetaClasse m("TObjetInterfacable", MetaClasseDe<TObject>(), typeid(TObjetInterfacable),
                               nullptr, nullptr);
    return &m;
}

TClasse TraitsMetaClasse<TObjetInterfacableExtensible>::Get()
{
    static const TMetaClasse m("TObjetInterfacableExtensible", MetaClasseDe<TObjetInterfacable>(),
                               typeid(TObjetInterfacableExtensible), nullptr, nullptr);
    return &m;
}

TClasse TraitsMetaClasse<TCustomComparable>::Get()
{
    static const TMetaClasse m("TCustomComparable", MetaClasseDe<TObjetInterfacable>(),
                               typeid(TCustomComparable), nullptr, nullptr);
    return &m;
}

} // namespace orv

#pragma once
// ORV_META_CLASSE_INTERFACABLE(Classe, Mere): the meta-class declaration of an interfaced class
// made through its (bool ADetacher) constructor, built exactly as ORV_META_CLASSE builds it
// (same name, parent, factory and DeclarerInstanciateurs), with the factory spelled out here:
// ORV_META_CLASSE's own factory for such classes does not compile at the moment (inside
// TMetaClasse the name Creer finds the member, not orv::Creer<T>). Classes of this library use
// this macro until that is mended; they then switch back to ORV_META_CLASSE, nothing else
// changes. An interfaced class without a (bool) constructor is made with its default one
// (through Creer, so that its construction completes), any other TObject class with new.

#include "core/objet/MetaClasse.h"
#include "core/objet/ObjetInterfacable.h"

#include <type_traits>
#include <typeinfo>

namespace orv::detail {

template <class T>
TMetaClasse::TFabrique FabriqueInterfacable()
{
    if constexpr (std::is_abstract_v<T>)
        return nullptr;
    else if constexpr (std::is_base_of_v<TObjetInterfacable, T> && std::is_constructible_v<T, bool>)
        return [](bool ADetacher) -> TObject* { return ::orv::Creer<T>(ADetacher); };
    else if constexpr (std::is_base_of_v<TObjetInterfacable, T> && std::is_default_constructible_v<T>)
        return [](bool) -> TObject* { return ::orv::Creer<T>(); };
    else if constexpr (std::is_default_constructible_v<T>)
        return [](bool) -> TObject* { return new T(); };
    else
        return nullptr;
}

template <class T>
TMetaClasse::TDeclarerInstanciateurs DeclarerInstanciateursDe()
{
    if constexpr (requires(TClasse c, IMetaInfoClasse* m) { T::DeclarerInstanciateurs(c, m); })
        return [](TClasse c, IMetaInfoClasse* m) { T::DeclarerInstanciateurs(c, m); };
    else
        return nullptr;
}

} // namespace orv::detail

#define ORV_META_CLASSE_INTERFACABLE(Classe, Mere)                                              \
    using TClasseDeclaree = Classe;                                                             \
    static const ::orv::TMetaClasse& MetaClasse()                                               \
    {                                                                                           \
        static const ::orv::TMetaClasse m(#Classe, ::orv::MetaClasseDe<Mere>(), typeid(Classe), \
                                          ::orv::detail::FabriqueInterfacable<Classe>(),        \
                                          ::orv::detail::DeclarerInstanciateursDe<Classe>());   \
        return m;                                                                               \
    }                                                                                           \
    virtual const ::orv::TMetaClasse& ClassType() const { return MetaClasse(); }

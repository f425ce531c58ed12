#pragma once
// TMetaClasse: the class reference of the object model. One constant meta-class per class gives
// its own name (as the class is named, e.g. "TFSComplet"), its parent's meta-class, and its
// factory (the virtual constructor); a class declares it with one line in the public part of its
// body:
//
//   class TMonObjet : public TObjetSerialisable
//   {
//   public:
//       ORV_META_CLASSE(TMonObjet, TObjetSerialisable)
//       TMonObjet() = default;
//   };
//   TClasse c = &TMonObjet::MetaClasse();                 // the class reference
//   Possede<TObject> o = c->Creer();                      // a new TMonObjet, owned
//   IPtr<IInterface> i = c->CreerPartage();               // a new TMonObjet, counted
//   o->...; objet.ClassType().Nom();                      // "TMonObjet": the instance's actual class
//
// The factory of a concrete class is Creer<T>() (construction completed), or
// Creer<T>(TConstructeurVirtuel{}) for a class whose default constructor does something else
// than make the bare instance a reader fills; any other class (abstract ones included) has none
// and answers nothing. A class that
// has a static DeclarerInstanciateurs(TClasse, IMetaInfoClasse*) (its own or inherited, like a
// class-level virtual operation) gets it recorded in its meta-class, where the meta-information
// registry calls it when it declares the class (see MetaInfo.h).
//
// Meta-classes are built at their first use (function-local constants), never by static
// initialisation order, and have no destructor: they stay valid while the program finalises.

#include "core/objet/Interface.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace orv {

struct IMetaInfoClasse;
class TMetaClasse;

// The argument of the constructor reserved to the meta-class, for a class whose default
// constructor is not the bare one a reader fills.
struct TConstructeurVirtuel
{
    explicit TConstructeurVirtuel() = default;
};

// A class reference: nullptr stands for "no class".
using TClasse = const TMetaClasse*;

class TMetaClasse
{
public:
    using TFabrique = Possede<TObject> (*)();
    using TDeclarerInstanciateurs = void (*)(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse);

    TMetaClasse(const char* ANom, TClasse AMere, const std::type_info& AType, TFabrique AFabrique,
                TDeclarerInstanciateurs ADeclarer)
        : FNom(ANom), FMere(AMere), FType(&AType), FFabrique(AFabrique), FDeclarerInstanciateurs(ADeclarer)
    {
    }
    TMetaClasse(const TMetaClasse&) = delete;
    TMetaClasse& operator=(const TMetaClasse&) = delete;

    // The class's own name as written in the code ("TFSComplet").
    QString Nom() const { return QString::fromUtf8(FNom); }
    // The parent class, nullptr for the root class (TObject).
    TClasse Mere() const { return FMere; }
    const std::type_info& TypeCpp() const { return *FType; }

    // True when this class is AClasse or derives from it.
    bool HeriteDe(TClasse AClasse) const;

    // The virtual constructor: a new instance owned by the caller (its construction completed),
    // or nothing for a class without a factory.
    [[nodiscard]] Possede<TObject> Creer() const { return FFabrique ? FFabrique() : nullptr; }
    // The same, handed over to reference counting; nothing as well for a class whose instances
    // are not interfaced objects.
    [[nodiscard]] IPtr<IInterface> CreerPartage() const;
    bool PeutCreer() const { return FFabrique != nullptr; }

    // The class-level DeclarerInstanciateurs, or nullptr when the class has none.
    TDeclarerInstanciateurs DeclarerInstanciateurs() const { return FDeclarerInstanciateurs; }

    // Builds the meta-class of T; used by ORV_META_CLASSE.
    template <class T>
    static TMetaClasse Pour(const char* ANom, TClasse AMere)
    {
        return TMetaClasse(ANom, AMere, typeid(T), FabriqueDe<T>(), DeclarerDe<T>());
    }

private:
    template <class T>
    static TFabrique FabriqueDe()
    {
        if constexpr (std::is_abstract_v<T> || !std::is_base_of_v<TObject, T>)
            return nullptr;
        else if constexpr (std::is_constructible_v<T, TConstructeurVirtuel>)
            return []() -> Possede<TObject> { return ::orv::Creer<T>(TConstructeurVirtuel{}); };
        else if constexpr (std::is_default_constructible_v<T>)
            return []() -> Possede<TObject> { return ::orv::Creer<T>(); };
        else
            return nullptr;
    }

    template <class T>
    static TDeclarerInstanciateurs DeclarerDe()
    {
        if constexpr (requires(TClasse c, IMetaInfoClasse* m) { T::DeclarerInstanciateurs(c, m); })
            return [](TClasse c, IMetaInfoClasse* m) { T::DeclarerInstanciateurs(c, m); };
        else
            return nullptr;
    }

    const char* FNom;
    TClasse FMere;
    const std::type_info* FType;
    TFabrique FFabrique;
    TDeclarerInstanciateurs FDeclarerInstanciateurs;
};

// The meta-class of T: T::MetaClasse() for a class declared with ORV_META_CLASSE, or one of the
// root classes of the object model below (declared here since their headers do not declare it).
template <class T>
struct TraitsMetaClasse
{
    static TClasse Get()
    {
        static_assert(std::is_same_v<typename T::TClasseDeclaree, T>,
                      "this class does not declare its meta-class: add ORV_META_CLASSE to its body");
        return &T::MetaClasse();
    }
};

#define ORV_META_CLASSE_EXTERNE(Classe)   \
    template <>                           \
    struct TraitsMetaClasse<Classe>       \
    {                                     \
        static TClasse Get();             \
    };

ORV_META_CLASSE_EXTERNE(TObject)
ORV_META_CLASSE_EXTERNE(TObjetInterfacable)
ORV_META_CLASSE_EXTERNE(TObjetInterfacableExtensible)
ORV_META_CLASSE_EXTERNE(TCustomComparable)

template <class T>
TClasse MetaClasseDe()
{
    return TraitsMetaClasse<T>::Get();
}

// ClassType below is declared by the first class of a hierarchy that uses the macro and
// overridden by every class below it: one declaration cannot both introduce and carry
// `override`. Clang's warning for a class whose other members say `override` is silenced for
// that declaration alone.
#if defined(__clang__)
#define ORV_DEBUT_OVERRIDE_IMPLICITE \
    _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Winconsistent-missing-override\"")
#define ORV_FIN_OVERRIDE_IMPLICITE _Pragma("clang diagnostic pop")
#else
#define ORV_DEBUT_OVERRIDE_IMPLICITE
#define ORV_FIN_OVERRIDE_IMPLICITE
#endif

// Declares the meta-class of Classe (named as the class) with its parent class Mere. Place it in
// the public part of the class body.
#define ORV_META_CLASSE(Classe, Mere) ORV_META_CLASSE_NOMMEE(Classe, Mere, #Classe)

// The same with an explicit name, for a class whose C++ name differs from its stored name.
#define ORV_META_CLASSE_NOMMEE(Classe, Mere, Nom)                                          \
    using TClasseDeclaree = Classe;                                                        \
    static const ::orv::TMetaClasse& MetaClasse()                                          \
    {                                                                                      \
        static const ::orv::TMetaClasse m =                                                \
            ::orv::TMetaClasse::Pour<Classe>(Nom, ::orv::MetaClasseDe<Mere>());            \
        return m;                                                                          \
    }                                                                                      \
    ORV_DEBUT_OVERRIDE_IMPLICITE                                                           \
    virtual const ::orv::TMetaClasse& ClassType() const { return MetaClasse(); }           \
    ORV_FIN_OVERRIDE_IMPLICITE

} // namespace orv

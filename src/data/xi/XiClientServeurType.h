#pragma once
// TXiClientServeur<T>: the client-server table over the record type T of a persistent entity,
// with its typed creation, ident and comparison indexes, its typed cursor (_Courant) and the
// typed checked operations. Each entity declares its table in two classes, the one ending in
// _Base (indexes, lookups, references) and the table itself (defaults, rules, queries), each
// with one macro line (ORV_TABLE_XI, with its definitions in the table's source: see below):
//
//   struct TypeMatiere
//   {
//       uint32_t ident;
//       QString Libelle;
//       uint32_t NumeroFamille;
//       static const TTypeInfo* TypeInfo();      // ORV_RECORD(...), DescripteurType.h
//   };
//
//   class TXiMatiere_Base : public TXiClientServeur<TypeMatiere>
//   {
//   public:
//       ORV_TABLE_XI(TXiMatiere_Base, TXiClientServeur<TypeMatiere>)
//       TIndexComparaison<TypeMatiere>* IndexParLibelle = CreerIndex(true, {"Libelle"});
//       void InitialiserReferencement() override { DeclarerReference("NumeroFamille", famille, true); }
//   };
//
//   class TXiMatiere : public TXiMatiere_Base
//   {
//   public:
//       ORV_TABLE_XI(TXiMatiere, TXiMatiere_Base)
//   };
//
// The class name (ClassType().Nom()) is what the base's registry, topics and messages use.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/xi/XiClientServeur.h"
#include "data/xi/XiType.h"
#include "platform/rtl/Possede.h"

#include <type_traits>

namespace orv {

template <class T>
class TXiClientServeur : public TOperationsTypeesXi<T, TXiClientServeur_>
{
    using TMere = TOperationsTypeesXi<T, TXiClientServeur_>;

public:
    ORV_META_CLASSE_NOMMEE(TXiClientServeur, TMere, "TXiClientServeur")

    TXiClientServeur();

    Possede<TGestionCourant_> CreerGestionCourant() override;
    // The unique index on "ident" when the record has that field.
    TIndexComparaison_* CreerIndexParIdent(bool AUnique) override;

    TGestionCourant<T>* _Courant() const { return FCourant; }
    TIndexComparaison<T>* IndexParIdent() const { return FIndexParIdent; }

    uint32_t CreerCS(T& AArticle) { return this->CreerCS_Untyped(&AArticle); }
    void ModifierCS(uint32_t ANumero, T& AArticle) { this->ModifierCS_Untyped(ANumero, &AArticle); }
    QList<TReferencement*> ListeReferencesInvalides(const T& AArticle) const
    {
        return this->ListeReferencesInvalides_Untyped(&AArticle);
    }
    void ExceptionSurReferencesInvalides(const T& AArticle) const
    {
        this->ExceptionSurReferencesInvalides_Untyped(&AArticle);
    }

protected:
    TGestionCourant<T>* FCourant = nullptr;
    TIndexComparaison<T>* FIndexParIdent = nullptr;
};

// Defined apart from the class, so not inline: compiled once, in the source of the table that
// instantiates them, and not in every file that includes the table's header.
template <class T>
TXiClientServeur<T>::TXiClientServeur()
{
    this->InstallerGestionCourant();
    FCourant = static_cast<TGestionCourant<T>*>(this->GestionCourant());
    this->InitialiserIdent();
    FIndexParIdent = static_cast<TIndexComparaison<T>*>(this->IndexParIdent_());
}

template <class T>
Possede<TGestionCourant_> TXiClientServeur<T>::CreerGestionCourant()
{
    return FairePossede<TGestionCourant<T>>(this);
}

template <class T>
TIndexComparaison_* TXiClientServeur<T>::CreerIndexParIdent(bool AUnique)
{
    return this->CreerIndex(AUnique, QStringList{QStringLiteral("ident")});
}

// A new empty table of class C, when C can be made alone.
template <class C>
Possede<TXiClientServeur_> CreerTableVideDe()
{
    if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
        return FairePossede<C>();
    else
        return nullptr;
}

} // namespace orv

// The declaration line of a stored table class: its meta-class (its name for registries, topics
// and messages) and the making of an empty table of the same class, declared here and defined in
// the table's source by ORV_TABLE_XI_DEFINIE. Defined out of line, they are the class's first
// out-of-line virtual functions, so its virtual table and the template code they reach (the
// meta-class's factory, the table's constructor, the client-server instance's own virtual
// functions) are compiled once, in that source, and not in every file that includes the table's
// header. The header also declares the table's client-server instances extern and its source
// instantiates them:
//
//   extern template class TOperationsTypeesXi<TypeMatiere, TXiClientServeur_>;   // Matiere.h
//   extern template class TXiClientServeur<TypeMatiere>;
//   class TXiMatiere_Base : public TXiClientServeur<TypeMatiere> { ... };
//
//   template class TOperationsTypeesXi<TypeMatiere, TXiClientServeur_>;          // Matiere.cpp
//   template class TXiClientServeur<TypeMatiere>;
//   ORV_TABLE_XI_DEFINIE(TXiMatiere_Base, TXiClientServeur<TypeMatiere>)
//   ORV_TABLE_XI_DEFINIE(TXiMatiere, TXiMatiere_Base)
#define ORV_TABLE_XI(Classe, Mere)                                                             \
    ORV_META_CLASSE_DECLAREE(Classe, Mere)                                                     \
    ::orv::Possede<::orv::TXiClientServeur_> CreerTableVide() const override;

// The definitions that go with ORV_TABLE_XI, in the table's source, inside namespace orv.
#define ORV_TABLE_XI_DEFINIE(Classe, Mere)                                                     \
    ORV_META_CLASSE_DEFINIE(Classe, Mere)                                                      \
    ::orv::Possede<::orv::TXiClientServeur_> Classe::CreerTableVide() const                    \
    {                                                                                          \
        return ::orv::CreerTableVideDe<Classe>();                                              \
    }

// The same declaration with its definitions inline, for a table declared in a test alone.
#define ORV_TABLE_XI_EN_LIGNE(Classe, Mere)                                                    \
    ORV_META_CLASSE(Classe, Mere)                                                              \
    ::orv::Possede<::orv::TXiClientServeur_> CreerTableVide() const override                   \
    {                                                                                          \
        return ::orv::CreerTableVideDe<Classe>();                                              \
    }

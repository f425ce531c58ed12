#pragma once
// The type-methods classes of the thirteen value types carried by typed parameters and typed
// arrays (see CustomMethodes.h for what every member does): eight simple types over one
// template, and the five whose values are references or compound values.

#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"
#include "values/temps/Duree.h"
#include "values/types/CustomMethodes.h"

namespace orv {

// The eight simple value types share one class written over a traits record. A record gives
// the value type, the GUID of the type's fixed registry entry (whose name also labels the
// type's trace, MetaInfoTypes.h), and how a value is traced, written and read; it may give its
// own Ordre (three-way comparison, else < is used) and EstValeurNulle (else never null).
template <class Traits>
class TMethodesSimples : public TMethodes<typename Traits::TypeValeur>
{
public:
    using T = typename Traits::TypeValeur;

    static bool EstValeurNulle(const T& AValeur);
    static int32_t Comparer(const T& A, const T& B, int32_t AMode, TObject* AParam = nullptr);
    static QString Tracer(const T& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(const T& AValeur, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static T Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static IPtr<IMetaInfo> DeclarerMetaInfo();
};

struct TraitsBooleen
{
    using TypeValeur = bool;
    static const TGUID& Guid();
    static QString Texte(bool AValeur);
    static void Ecrire(IFormatter* F, bool AValeur);
    static void Lire(IFormatter* F, bool& AValeur);
};

struct TraitsCardinal
{
    using TypeValeur = uint32_t;
    static const TGUID& Guid();
    static QString Texte(uint32_t AValeur);
    static void Ecrire(IFormatter* F, uint32_t AValeur);
    static void Lire(IFormatter* F, uint32_t& AValeur);
};

struct TraitsInteger
{
    using TypeValeur = int32_t;
    static const TGUID& Guid();
    static QString Texte(int32_t AValeur);
    static void Ecrire(IFormatter* F, int32_t AValeur);
    static void Lire(IFormatter* F, int32_t& AValeur);
};

struct TraitsInt64
{
    using TypeValeur = int64_t;
    static const TGUID& Guid();
    static QString Texte(int64_t AValeur);
    static void Ecrire(IFormatter* F, int64_t AValeur);
    static void Lire(IFormatter* F, int64_t& AValeur);
};

// Null when NaN; travels as a double.
struct TraitsSingle
{
    using TypeValeur = float;
    static const TGUID& Guid();
    static bool EstValeurNulle(float AValeur);
    static QString Texte(float AValeur);
    static void Ecrire(IFormatter* F, float AValeur);
    static void Lire(IFormatter* F, float& AValeur);
};

// Null when NaN.
struct TraitsReal
{
    using TypeValeur = double;
    static const TGUID& Guid();
    static bool EstValeurNulle(double AValeur);
    static QString Texte(double AValeur);
    static void Ecrire(IFormatter* F, double AValeur);
    static void Lire(IFormatter* F, double& AValeur);
};

// Null when NaN; empty is 0.0 (30/12/1899).
struct TraitsDateTime
{
    using TypeValeur = TDateTime;
    static const TGUID& Guid();
    static bool EstValeurNulle(TDateTime AValeur);
    static int32_t Ordre(TDateTime A, TDateTime B);
    static QString Texte(TDateTime AValeur);
    static void Ecrire(IFormatter* F, TDateTime AValeur);
    static void Lire(IFormatter* F, TDateTime& AValeur);
};

// Null when empty; ordered without regard to case, by the program's French collation.
struct TraitsString
{
    using TypeValeur = QString;
    static const TGUID& Guid();
    static bool EstValeurNulle(const QString& AValeur) { return AValeur.isEmpty(); }
    static int32_t Ordre(const QString& A, const QString& B);
    static QString Texte(const QString& AValeur) { return AValeur; }
    static void Ecrire(IFormatter* F, const QString& AValeur);
    static void Lire(IFormatter* F, QString& AValeur);
};

// Instantiated once, in Methodes.cpp.
extern template class TMethodesSimples<TraitsBooleen>;
extern template class TMethodesSimples<TraitsCardinal>;
extern template class TMethodesSimples<TraitsInteger>;
extern template class TMethodesSimples<TraitsInt64>;
extern template class TMethodesSimples<TraitsSingle>;
extern template class TMethodesSimples<TraitsReal>;
extern template class TMethodesSimples<TraitsDateTime>;
extern template class TMethodesSimples<TraitsString>;

using TMethodesBooleen = TMethodesSimples<TraitsBooleen>;
using TMethodesCardinal = TMethodesSimples<TraitsCardinal>;
using TMethodesInteger = TMethodesSimples<TraitsInteger>;
using TMethodesInt64 = TMethodesSimples<TraitsInt64>;
using TMethodesSingle = TMethodesSimples<TraitsSingle>;
using TMethodesReal = TMethodesSimples<TraitsReal>;
using TMethodesDateTime = TMethodesSimples<TraitsDateTime>;
using TMethodesString = TMethodesSimples<TraitsString>;

class TMethodesClass : public TMethodes<TClasse>
{
public:
    static bool EstValeurNulle(TClasse AValeur) { return AValeur == nullptr; }
    // By class name; a missing class sorts first (callers pass two classes).
    static int32_t Comparer(TClasse A, TClasse B, int32_t AMode, TObject* AParam = nullptr);
    static QString Tracer(TClasse AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(TClasse AValeur, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static TClasse Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static IPtr<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesInterface : public TMethodes<IPtr<IInterface>>
{
public:
    static void Vider(IPtr<IInterface>& AValeur, bool) { AValeur.reset(); }
    static bool EstValeurNulle(const IPtr<IInterface>& AValeur) { return !AValeur; }
    static int32_t Comparer(const IPtr<IInterface>& A, const IPtr<IInterface>& B, int32_t AMode,
                            TObject* AParam = nullptr);
    static QString Tracer(const IPtr<IInterface>& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(const IPtr<IInterface>& AValeur, IFormatter* AFormatter,
                           TypeClasseFormatSerialisation AFormat);
    static IPtr<IInterface> Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static IPtr<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesObject : public TMethodes<TObject*>
{
public:
    // With ALiberer the object is freed first (its owner's release: delete).
    static void Vider(TObject*& AValeur, bool ALiberer);
    static bool EstValeurNulle(TObject* AValeur) { return AValeur == nullptr; }
    static int32_t Comparer(TObject* A, TObject* B, int32_t AMode, TObject* AParam = nullptr);
    static QString Tracer(TObject* AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(TObject* AValeur, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    // The object read, for a value slot: its owner is the one the slot's LibererValeur or
    // LibererElements flag names.
    static TObject* Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static IPtr<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesDuree : public TMethodes<TypeDuree>
{
public:
    static void Vider(TypeDuree& AValeur, bool) { AValeur = TypeDuree(0.0); }
    static bool EstValeurNulle(const TypeDuree& AValeur);
    // The comparison of durations; AMode is not used.
    static int32_t Comparer(const TypeDuree& A, const TypeDuree& B, int32_t AMode, TObject* AParam = nullptr);
    static QString Tracer(const TypeDuree& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(const TypeDuree& AValeur, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static TypeDuree Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static IPtr<IMetaInfo> DeclarerMetaInfo();
};

// Week sets.
class TMethodesTypeDomaine : public TMethodes<TypeDomaine>
{
public:
    static void Vider(TypeDomaine& AValeur, bool) { AValeur = DomaineVide; }
    // No week 1..52 present.
    static bool EstValeurNulle(const TypeDomaine& AValeur) { return AValeur.EstVide(); }
    // The raw 64-bit images compared as Int64 with AMode, then reversed: with a mode other than 1
    // the set with the greater image comes first.
    static int32_t Comparer(const TypeDomaine& A, const TypeDomaine& B, int32_t AMode, TObject* AParam = nullptr);
    static QString Tracer(const TypeDomaine& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(const TypeDomaine& AValeur, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static TypeDomaine Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static IPtr<IMetaInfo> DeclarerMetaInfo();
};

} // namespace orv

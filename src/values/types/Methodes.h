#pragma once
// The type-methods classes of the thirteen value types carried by typed parameters and typed
// arrays (see CustomMethodes.h for what every member does): one class written over a traits
// record per value type.

#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"
#include "values/temps/Duree.h"
#include "values/types/CustomMethodes.h"

namespace orv {

// A traits record gives the value type and, for what it does not give, the class falls back on
// the common case:
//   Guid()                        the type's fixed registry entry, whose name also labels the
//                                 type's trace (MetaInfoTypes.h); DeclarerMetaInfo() instead
//                                 when the type has no fixed entry
//   Texte(v)                      the traced value; Libelle() the label when it is not the
//                                 entry's name; Tracer(v, complet, traceur) a trace of its own
//   Ecrire(F, v), Lire(F, v)      the value written and read; with a third argument they also
//                                 receive the serialisation format
//   Ordre(A, B)                   three-way comparison, the mode applied after (else < is used);
//                                 Comparer(A, B, mode) when the mode is applied otherwise
//   EstValeurNulle(v)             else never null
//   Vider(v, liberer)             else emptied to zero (TMethodes<T>)
template <class Traits>
class TMethodesType : public TMethodes<typename Traits::TypeValeur>
{
public:
    using T = typename Traits::TypeValeur;

    static void Vider(T& AValeur, bool ALiberer);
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

// Class references: null when missing; ordered by class name (a missing class first), traced
// under "TClass" by name or "nil".
struct TraitsClass
{
    using TypeValeur = TClasse;
    static const TGUID& Guid();
    static bool EstValeurNulle(TClasse AValeur) { return AValeur == nullptr; }
    static int32_t Ordre(TClasse A, TClasse B);
    static QString Libelle() { return QStringLiteral("TClass"); }
    static QString Texte(TClasse AValeur);
    static void Ecrire(IFormatter* F, TClasse AValeur);
    static void Lire(IFormatter* F, TClasse& AValeur);
};

// Interfaces: null when empty; ordered by address; traced as references.
struct TraitsInterface
{
    using TypeValeur = IPtr<IInterface>;
    static const TGUID& Guid();
    static bool EstValeurNulle(const IPtr<IInterface>& AValeur) { return !AValeur; }
    static int32_t Ordre(const IPtr<IInterface>& A, const IPtr<IInterface>& B);
    static QString Tracer(const IPtr<IInterface>& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Ecrire(IFormatter* F, const IPtr<IInterface>& AValeur, TypeClasseFormatSerialisation AFormat);
    static void Lire(IFormatter* F, IPtr<IInterface>& AValeur, TypeClasseFormatSerialisation AFormat);
};

// Objects: null when nil; compared as comparable instances (which apply the mode); traced as
// references; registered as the class TObject.
struct TraitsObject
{
    using TypeValeur = TObject*;
    static IPtr<IMetaInfo> DeclarerMetaInfo();
    // With ALiberer the object is freed first (its owner's release: delete).
    static void Vider(TObject*& AValeur, bool ALiberer);
    static bool EstValeurNulle(TObject* AValeur) { return AValeur == nullptr; }
    static int32_t Comparer(TObject* A, TObject* B, int32_t AMode);
    static QString Tracer(TObject* AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Ecrire(IFormatter* F, TObject* AValeur, TypeClasseFormatSerialisation AFormat);
    // The object read, for a value slot: its owner is the one the slot's LibererValeur or
    // LibererElements flag names.
    static void Lire(IFormatter* F, TObject*& AValeur, TypeClasseFormatSerialisation AFormat);
};

// Durations: null when NaN; the comparison of durations, which ignores the mode; travel as a
// double.
struct TraitsDuree
{
    using TypeValeur = TypeDuree;
    static const TGUID& Guid();
    static bool EstValeurNulle(const TypeDuree& AValeur);
    static int32_t Comparer(const TypeDuree& A, const TypeDuree& B, int32_t AMode);
    static QString Texte(const TypeDuree& AValeur);
    static void Ecrire(IFormatter* F, const TypeDuree& AValeur);
    static void Lire(IFormatter* F, TypeDuree& AValeur);
};

// Week sets: null when no week 1..52 is present; the raw 64-bit images compared as Int64 with the
// mode, then reversed (with a mode other than 1 the set with the greater image comes first);
// travel as an Int64.
struct TraitsDomaine
{
    using TypeValeur = TypeDomaine;
    static const TGUID& Guid();
    static bool EstValeurNulle(const TypeDomaine& AValeur) { return AValeur.EstVide(); }
    static int32_t Comparer(const TypeDomaine& A, const TypeDomaine& B, int32_t AMode);
    static QString Texte(const TypeDomaine& AValeur) { return AValeur.EnChaine(); }
    static void Ecrire(IFormatter* F, const TypeDomaine& AValeur);
    static void Lire(IFormatter* F, TypeDomaine& AValeur);
};

// Instantiated once, in Methodes.cpp.
extern template class TMethodesType<TraitsBooleen>;
extern template class TMethodesType<TraitsCardinal>;
extern template class TMethodesType<TraitsInteger>;
extern template class TMethodesType<TraitsInt64>;
extern template class TMethodesType<TraitsSingle>;
extern template class TMethodesType<TraitsReal>;
extern template class TMethodesType<TraitsDateTime>;
extern template class TMethodesType<TraitsString>;
extern template class TMethodesType<TraitsClass>;
extern template class TMethodesType<TraitsInterface>;
extern template class TMethodesType<TraitsObject>;
extern template class TMethodesType<TraitsDuree>;
extern template class TMethodesType<TraitsDomaine>;

using TMethodesBooleen = TMethodesType<TraitsBooleen>;
using TMethodesCardinal = TMethodesType<TraitsCardinal>;
using TMethodesInteger = TMethodesType<TraitsInteger>;
using TMethodesInt64 = TMethodesType<TraitsInt64>;
using TMethodesSingle = TMethodesType<TraitsSingle>;
using TMethodesReal = TMethodesType<TraitsReal>;
using TMethodesDateTime = TMethodesType<TraitsDateTime>;
using TMethodesString = TMethodesType<TraitsString>;
using TMethodesClass = TMethodesType<TraitsClass>;
using TMethodesInterface = TMethodesType<TraitsInterface>;
using TMethodesObject = TMethodesType<TraitsObject>;
using TMethodesDuree = TMethodesType<TraitsDuree>;
using TMethodesTypeDomaine = TMethodesType<TraitsDomaine>;

} // namespace orv

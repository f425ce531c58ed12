#pragma once
// The type-methods classes of the thirteen value types carried by typed parameters and typed
// arrays (see CustomMethodes.h for what every member does).

#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"
#include "values/temps/Duree.h"
#include "values/types/CustomMethodes.h"

namespace orv {

class TMethodesBooleen : public TMethodes<bool>
{
public:
    static int32_t Comparer(bool A, bool B, int32_t AMode, TObject* AParam = nullptr);
    static QString Tracer(bool AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(bool AValeur, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static bool Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static IPtr<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesCardinal : public TMethodes<uint32_t>
{
public:
    static int32_t Comparer(uint32_t A, uint32_t B, int32_t AMode, TObject* AParam = nullptr);
    static QString Tracer(uint32_t AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(uint32_t AValeur, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static uint32_t Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static IPtr<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesInteger : public TMethodes<int32_t>
{
public:
    static int32_t Comparer(int32_t A, int32_t B, int32_t AMode, TObject* AParam = nullptr);
    static QString Tracer(int32_t AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(int32_t AValeur, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static int32_t Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static IPtr<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesInt64 : public TMethodes<int64_t>
{
public:
    static int32_t Comparer(int64_t A, int64_t B, int32_t AMode, TObject* AParam = nullptr);
    static QString Tracer(int64_t AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(int64_t AValeur, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static int64_t Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static IPtr<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesSingle : public TMethodes<float>
{
public:
    static bool EstValeurNulle(float AValeur);
    static int32_t Comparer(float A, float B, int32_t AMode, TObject* AParam = nullptr);
    static QString Tracer(float AValeur, bool AComplet, TCustomTraceur* ATraceur);
    // Travels as a double.
    static void Serialiser(float AValeur, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static float Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static IPtr<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesReal : public TMethodes<double>
{
public:
    static bool EstValeurNulle(double AValeur);
    static int32_t Comparer(double A, double B, int32_t AMode, TObject* AParam = nullptr);
    static QString Tracer(double AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(double AValeur, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static double Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static IPtr<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesDateTime : public TMethodes<TDateTime>
{
public:
    static void Vider(TDateTime& AValeur, bool) { AValeur = TDateTime(0.0); }
    static bool EstValeurNulle(TDateTime AValeur);
    static int32_t Comparer(TDateTime A, TDateTime B, int32_t AMode, TObject* AParam = nullptr);
    static QString Tracer(TDateTime AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(TDateTime AValeur, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static TDateTime Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static IPtr<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesString : public TMethodes<QString>
{
public:
    static bool EstValeurNulle(const QString& AValeur) { return AValeur.isEmpty(); }
    // Without regard to case, by the program's French collation.
    static int32_t Comparer(const QString& A, const QString& B, int32_t AMode, TObject* AParam = nullptr);
    static QString Tracer(const QString& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(const QString& AValeur, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static QString Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    static IPtr<IMetaInfo> DeclarerMetaInfo();
};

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

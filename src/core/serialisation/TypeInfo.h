#pragma once
// TTypeInfo: the run-time description of a type that generic code receives beside an untyped
// value (PrmWrite/PrmRead of the formatters, the registries of comparers, serialisers and string
// representations, the field catalogue, the parameter marshalling). Descriptors are written by
// hand where a type is defined, live for the whole program (function-local statics) and are
// compared by address: one type, one descriptor.
//
// Per kind, a descriptor gives what its readers need:
//   integers, characters, enumerations: OrdType (storage width and sign), MinValue..MaxValue;
//   enumerations also NomsValeurs (the names of MinValue..MaxValue in order);
//   floats: FloatType;
//   sets: CompType, the element type whose MinValue..MaxValue fix the stored bytes;
//   dynamic arrays: CompType (element type, may be null when the element has no description),
//   TailleElement and TableauDyn (length, resizing and element access of the container);
//   records: Champs (name, type, offset, size);
//   every kind: Nom, Taille (storage size in bytes) and Attributs (DefaultComparer, ...).
//
//   enum class TypeJour : uint8_t { Lundi, Mardi };
//   const TTypeInfo* TypeInfoJour() {
//       static const TTypeInfo ti = TTypeInfo::Enumeration("TypeJour", {"Lundi", "Mardi"});
//       return &ti;
//   }
//   const TTypeInfo* t = TypeInfoTableauDynamique<int32_t>("TTableauEntiers", TypeInfoInteger());

#include "platform/rtl/Guid.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

enum class TTypeKind : uint8_t {
    tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod,
    tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray,
    tkUString, tkClassRef, tkPointer, tkProcedure
};
// The kind's name as the enumeration spells it ("tkEnumeration"), used in error messages.
QString NomTypeKind(TTypeKind AKind);

enum class TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum class TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

// Storage width in bytes of an ordinal type.
int TailleOrdType(TOrdType AOrdType);

// Base of the attributes a type declares where it is defined.
class TCustomAttribute
{
public:
    virtual ~TCustomAttribute() = default;
};

struct TTypeInfo;

struct TChampTypeInfo
{
    QString Nom;
    const TTypeInfo* Type = nullptr; // null when the field has no description
    int32_t Offset = 0;
    int32_t Taille = 0;
};

// Access to a dynamic array held by some container (std::vector, QList, ...).
struct TOperationsTableauDynamique
{
    int64_t (*Longueur)(const void* ATableau) = nullptr;
    // New elements are value-initialised (zero); existing ones are kept.
    void (*SetLongueur)(void* ATableau, int64_t ALongueur) = nullptr;
    void* (*Element)(void* ATableau, int64_t AIndice) = nullptr;
};

struct TTypeInfo
{
    TTypeKind Kind = TTypeKind::tkUnknown;
    QString Nom;
    int32_t Taille = 0;
    TOrdType OrdType = TOrdType::otSLong;
    int64_t MinValue = 0;
    int64_t MaxValue = 0;
    QStringList NomsValeurs;
    TFloatType FloatType = TFloatType::ftDouble;
    const TTypeInfo* CompType = nullptr;
    int32_t TailleElement = 0;
    TOperationsTableauDynamique TableauDyn;
    TGUID Guid;
    std::vector<TChampTypeInfo> Champs;
    std::vector<std::shared_ptr<const TCustomAttribute>> Attributs;

    // Builders for the common kinds.
    static TTypeInfo Entier(const QString& ANom, TOrdType AOrdType, int64_t AMin, int64_t AMax);
    // An enumeration of the given names, ordinals 0..n-1, stored in ATaille bytes (1, 2 or 4).
    static TTypeInfo Enumeration(const QString& ANom, const QStringList& ANoms, int ATaille = 1);
    static TTypeInfo Flottant(const QString& ANom, TFloatType AFloatType);
    // A set over AElement's MinValue..MaxValue; its size follows from the bounds.
    static TTypeInfo Ensemble(const QString& ANom, const TTypeInfo* AElement);

    // Sets: the stored byte count, (Max div 8) - (Min div 8) + 1 over the element's bounds.
    int TailleEnsemble() const;

    template <class T>
    const T* Attribut() const
    {
        for (const auto& a : Attributs)
            if (auto* t = dynamic_cast<const T*>(a.get()))
                return t;
        return nullptr;
    }
};

// The descriptors of the simple types (one per type, stable addresses).
const TTypeInfo* TypeInfoBoolean();
const TTypeInfo* TypeInfoAnsiChar();
const TTypeInfo* TypeInfoChar();
const TTypeInfo* TypeInfoShortInt();
const TTypeInfo* TypeInfoByte();
const TTypeInfo* TypeInfoSmallInt();
const TTypeInfo* TypeInfoWord();
const TTypeInfo* TypeInfoInteger();
const TTypeInfo* TypeInfoCardinal();
const TTypeInfo* TypeInfoInt64();
const TTypeInfo* TypeInfoSingle();
const TTypeInfo* TypeInfoDouble();
const TTypeInfo* TypeInfoExtended();
const TTypeInfo* TypeInfoComp();
const TTypeInfo* TypeInfoCurrency();
const TTypeInfo* TypeInfoTDateTime();
const TTypeInfo* TypeInfoString();
const TTypeInfo* TypeInfoShortString();
const TTypeInfo* TypeInfoTGUID();
const TTypeInfo* TypeInfoTClass();

// The descriptor of a dynamic array held in a std::vector<T>. It is made once per (T, Tag): the
// first call's name and element descriptor stay, so two array types over one element type need
// two tags.
template <class T, class Tag = void>
const TTypeInfo* TypeInfoTableauDynamique(const QString& ANom, const TTypeInfo* AElement)
{
    static const TTypeInfo ti = [&] {
        TTypeInfo t;
        t.Kind = TTypeKind::tkDynArray;
        t.Nom = ANom;
        t.Taille = sizeof(void*);
        t.CompType = AElement;
        t.TailleElement = static_cast<int32_t>(sizeof(T));
        t.TableauDyn.Longueur = [](const void* a) -> int64_t {
            return static_cast<int64_t>(static_cast<const std::vector<T>*>(a)->size());
        };
        t.TableauDyn.SetLongueur = [](void* a, int64_t n) {
            static_cast<std::vector<T>*>(a)->resize(static_cast<size_t>(n));
        };
        t.TableauDyn.Element = [](void* a, int64_t i) -> void* {
            return &(*static_cast<std::vector<T>*>(a))[static_cast<size_t>(i)];
        };
        return t;
    }();
    return &ti;
}

} // namespace orv

#pragma once
// Declaring the run-time description of a record or of an array indexed by an enumeration,
// once, where the type is defined. Offsets are those of the C++ members (the catalogue and the
// marshalling read the values where they lie in memory); sizes are the stored sizes that the
// field types' descriptors give, never sizeof of a C++ type.
//
//   struct TypePersonne { QString Nom; QString Prenom; int32_t Age; };
//   const TTypeInfo* TypeInfoPersonne()
//   {
//       static const TTypeInfo ti = ORV_RECORD(TypePersonne, 12,
//           ORV_CHAMP(TypePersonne, Nom, TypeInfoString()),
//           ORV_CHAMP(TypePersonne, Prenom, TypeInfoString()),
//           ORV_CHAMP(TypePersonne, Age, TypeInfoInteger()));
//       return &ti;
//   }
//
//   enum class TypeJour : uint8_t { Lundi, Mardi };   // TypeInfoJour(): an enumeration
//   struct TypeHoraire { int32_t Heures[2]; };          // indexed by TypeJour
//   ORV_CHAMP(TypeHoraire, Heures,
//             TypeInfoTableauIndexe<TypeHoraire_Heures>("Heures", TypeInfoJour(), TypeInfoInteger(), sizeof(int32_t)))

#include "core/serialisation/TypeInfo.h"

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace orv {

// The index types of a static array (one per dimension), carried in the array's Attributs.
// The array's CompType is the element type and TailleElement the element's step in memory.
class TAttributIndicesTableau : public TCustomAttribute
{
public:
    explicit TAttributIndicesTableau(std::vector<const TTypeInfo*> AIndices) : FIndices(std::move(AIndices)) {}
    std::vector<const TTypeInfo*> FIndices;
};

// A record descriptor: the named fields in declaration order, the stored size given.
TTypeInfo DecrireRecord(const QString& ANom, int32_t ATailleStockee,
                        std::initializer_list<TChampTypeInfo> AChamps);

// A field: its name, its C++ offset, and its type's stored size (-1 without a descriptor).
TChampTypeInfo DecrireChamp(const QString& ANom, std::size_t AOffset, const TTypeInfo* AType);

// A one-dimension array indexed by an enumeration (or any ordinal with MinValue..MaxValue):
// stored size = element's stored size x number of index values.
TTypeInfo DecrireTableauIndexe(const QString& ANom, const TTypeInfo* AIndice,
                               const TTypeInfo* AElement, int32_t APasMemoire);
// An array of several dimensions (no element entries in catalogues).
TTypeInfo DecrireTableauMultiple(const QString& ANom, std::vector<const TTypeInfo*> AIndices,
                                 const TTypeInfo* AElement, int32_t APasMemoire);

// The number of values of an ordinal index type.
int64_t NombreValeursIndice(const TTypeInfo* AIndice);

// The descriptor of one array type, built once per tag.
template <class Tag>
const TTypeInfo* TypeInfoTableauIndexe(const QString& ANom, const TTypeInfo* AIndice,
                                       const TTypeInfo* AElement, int32_t APasMemoire)
{
    static const TTypeInfo ti = DecrireTableauIndexe(ANom, AIndice, AElement, APasMemoire);
    return &ti;
}

} // namespace orv

// offsetof on records holding Qt values: they are standard-layout, which the macro checks.
#define ORV_CHAMP(Record, Membre, TypeInfo)                                                     \
    ::orv::DecrireChamp(QStringLiteral(#Membre), offsetof(Record, Membre), (TypeInfo))

#define ORV_RECORD(Record, TailleStockee, ...)                                                  \
    ([]() {                                                                                     \
        static_assert(std::is_standard_layout_v<Record>,                                        \
                      "a described record must be standard-layout");                            \
        return ::orv::DecrireRecord(QStringLiteral(#Record), (TailleStockee), {__VA_ARGS__});   \
    }())

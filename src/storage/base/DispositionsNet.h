#pragma once
// The registry of the stored layouts (net articles) of the timetable tables. Every stored
// record type is registered once, by the module initialiser of its library, with the era in
// which it is read (raw before 8.0.0, field by field from 8.0.0, or both for a layout that
// spans the change) and the size its layout states: the raw record's size, or for a field-by-
// field layout the sum of its fields' widths with every string counted as its 4-byte count.
// The stored tables build their serialiser from their layout's entry, so a layout that was
// never registered cannot be read or written.
//
//   EnregistrerDispositionNet<TypeNetPonderation>(TypeEreDisposition::edLesDeux, 8);
//   const TypeDispositionNet& d = DispositionNet<TypeNetPonderation>();
//   ChampsDisposition(d);   // Ident at 0, 4 bytes; Valeur at 4, 4 bytes
//
// Registration happens during start-up; afterwards the registry is only read.
// Threads: one thread, the one that starts the program and opens the bases.

#include "core/serialisation/TypeInfo.h"
#include "values/types/SerialisateurParametre.h"

#include <QString>

#include <type_traits>
#include <vector>

namespace orv {

struct TypeInfosArticle;

// In which format versions a layout is read.
enum class TypeEreDisposition : uint8_t {
    edBrute,        // raw records only: layouts of bases before 8.0.0
    edChampParChamp, // field by field only: layouts of 8.0.0 and later that hold strings
    edLesDeux        // a layout read raw before 8.0.0 and field by field after
};

// How one field of a layout is coded field by field.
enum class TypeGenreChampNet : uint8_t {
    gcOrdinal,       // 1, 2 or 4 bytes little-endian
    gcInt64,         // 8 bytes
    gcFlottant,      // 4, 8 or 10 bytes in memory format
    gcEnsemble,      // the bytes from its lowest possible element to its highest
    gcChaine,        // u32 byte count then UTF-8
    gcChaineCourte,  // the length then every character (Capacite)
    gcRecord,        // its own fields
    gcTableau,       // its elements, no count
    gcBrut,          // raw bytes up to the next field
    gcPartieVariable // a variant part: raw up to the record's end
};

struct TypeChampDisposition
{
    QString Nom;
    TypeGenreChampNet Genre = TypeGenreChampNet::gcBrut;
    int32_t Offset = 0;
    // The bytes the field takes field by field (a string: its count only).
    int32_t Largeur = 0;
    // Short strings: their capacity in characters; 0 otherwise.
    int32_t Capacite = 0;
};

struct TypeDispositionNet
{
    QString Nom;
    TypeEreDisposition Ere = TypeEreDisposition::edChampParChamp;
    const TTypeInfo* Type = nullptr;
    // The C++ record's size: the raw record.
    int32_t TailleMemoire = 0;
    // Whether the record is a plain memory image (no string, no object): only such a record
    // can be read raw.
    bool ImageMemoire = false;
    int32_t TailleEnoncee = 0;

    bool LueBrute() const { return Ere != TypeEreDisposition::edChampParChamp; }
    bool LueChampParChamp() const { return Ere != TypeEreDisposition::edBrute; }
};

// Registers a layout (again: the entry is replaced).
void EnregistrerDisposition(const TypeDispositionNet& ADisposition);
// The entry of the layout described by AType; EInvalidOperation when it was never registered.
const TypeDispositionNet& DispositionDeType(const TTypeInfo* AType);
// Every registered layout, in registration order.
std::vector<TypeDispositionNet> DispositionsEnregistrees();

template <class TypeNet>
void EnregistrerDispositionNet(TypeEreDisposition AEre, int32_t ATailleEnoncee)
{
    const TTypeInfo* type = TypeNet::TypeInfo();
    EnregistrerDisposition({type->Nom, AEre, type, int32_t(sizeof(TypeNet)), std::is_trivially_copyable_v<TypeNet>,
                            ATailleEnoncee});
}

template <class TypeNet>
const TypeDispositionNet& DispositionNet()
{
    return DispositionDeType(TypeNet::TypeInfo());
}

// The fields of the layout in declaration order, as the field-by-field coding takes them.
std::vector<TypeChampDisposition> ChampsDisposition(const TypeDispositionNet& ADisposition);
// The sum of the fields' widths (strings counted as their count).
int32_t TailleChampParChamp(const TypeDispositionNet& ADisposition);

// The serialiser of a stored table over this layout: raw when the article information says so
// (EExceptionLectureFichier naming the table when the record cannot be read raw: its strings
// would not fit), field by field otherwise.
IPtr<ISerialisateurParametre> CreerSerialisateurDisposition(const TypeDispositionNet& ADisposition,
                                                            const TypeInfosArticle& AInfos, const QString& ANomTable);

} // namespace orv

#pragma once
// The layout of a dBase III table ("*.dbf", without memo file) as this program writes it, byte
// for byte (little-endian):
//
//   header      32 bytes: 0x03, the date of last update 0x5F 0x04 0x1C (28 April 1995, never
//               changed), the number of records (signed 32 bits), the header's length
//               32 + 32 x fields + 2 (16 bits), the record's length 1 + the fields' lengths
//               (16 bits), 20 zero bytes
//   descriptor  32 bytes a field, in declaration order: its name in Windows-1252 (10 bytes at
//               most, zero-filled), 0, its type letter, 4 zero bytes, its length (1 to 255), its
//               decimals, 14 zero bytes
//   0x0D 0x00   then the records, at the header's length
//   record      a space (never deleted), then each field at 1 + the lengths declared before it
//   0x1A        after the last record
//
// Characters go through code page 850 (TEncodageDBase), numbers are written right-aligned with
// "." as decimal separator, dates as "yyyymmdd" (blank for no date).

#include <QString>

#include <cstdint>

namespace orv {

// The kinds of field, in their order.
enum class TypeChampDBase : uint8_t { DBDATE, DBBOOL, DBMEMO, DBCHAINE, DBNUM };

// The type letter of a kind ("D", "L", "M", "C", "N").
char LettreChampDBase(TypeChampDBase AGenre);
// The kind of a type letter; false for a letter dBase III does not know.
bool GenreDeLettreDBase(char ALettre, TypeChampDBase& AGenre);

namespace dbase {

inline constexpr uint8_t Version = 0x03;
inline constexpr uint8_t DateMaj[3] = {0x5F, 0x04, 0x1C};
inline constexpr int32_t TailleEntete = 32;
inline constexpr int32_t TailleDescripteur = 32;
inline constexpr int32_t TailleSequence = 2;
inline constexpr uint8_t Sequence[2] = {0x0D, 0x00};
inline constexpr uint8_t FinDeFichier = 0x1A;
inline constexpr uint8_t ArticleActif = 0x20;
// The bytes of a field's name in its descriptor.
inline constexpr int32_t LongueurNom = 10;
inline constexpr int32_t LongueurChampMax = 255;
// The header's length and the record's length are 16-bit values.
inline constexpr int32_t TailleMax16 = 65535;
// The lengths of the fields whose length is fixed.
inline constexpr int32_t LongueurDate = 8;
inline constexpr int32_t LongueurBool = 1;
inline constexpr int32_t LongueurMemo = 10;

} // namespace dbase

// A field's 32-byte descriptor, as read or to be written.
struct TypeInfoDBChamp
{
    // The name's bytes in Windows-1252, at most 10.
    QByteArray Nom;
    char Genre = 'C';
    uint8_t TailleChamp = 0;
    uint8_t Dont = 0;
};

} // namespace orv

#pragma once
// A buffer moved through a stream with its size in front (4-byte little-endian count, then
// the bytes: the framing of the size-checking binary formatter), and checks that a value read
// is a valid enumeration or set value.
//
//   uint8_t jour = 3;
//   TSXStream::EcrireDansStream(flux, &jour, 1);
//   TSXStream::LireDansStream(flux, &jour, 1, &InfoJours);   // false when 3 has no name

#include <QString>
#include <QStringList>

#include <cstdint>

class QIODevice;

namespace orv {

// The least a value check needs to know of a type: an enumeration with the names of its
// values by ordinal, or a set of such an enumeration with its element range. Other kinds are
// never checked.
struct TInfoTypeValeur
{
    enum class TypeGenre : uint8_t { Enumeration, EnsembleEnumere, Autre };
    TypeGenre Genre = TypeGenre::Autre;
    QString Nom;
    QStringList Noms;    // names of the (element) enumeration's values, ordinal order
    int Min = 0;         // a set's element range
    int Max = 0;
};

class TSXStream
{
public:
    TSXStream() = delete;

    // Reads a size-prefixed buffer of exactly ATaille bytes. A stored size other than ATaille,
    // or a stream that ends too soon, raises EReadError "Erreur de lecture du flux". Answers
    // ValeurTypeeValide of the bytes read when a type is given, true otherwise.
    [[nodiscard]] static bool LireDansStream(QIODevice& AStream, void* ABuffer, int32_t ATaille,
                               const TInfoTypeValeur* ATypeInfo = nullptr);
    // The same reading operation under its second name.
    [[nodiscard]] static bool LireVariableDansStream(QIODevice& AStream, void* ABuffer, int32_t ATaille,
                                       const TInfoTypeValeur* ATypeInfo = nullptr)
    {
        return LireDansStream(AStream, ABuffer, ATaille, ATypeInfo);
    }
    // Writes the size and the bytes; raises EWriteError "Erreur d'écriture dans le flux".
    [[nodiscard]] static bool EcrireDansStream(QIODevice& AStream, const void* ABuffer, int32_t ATaille);
};

// Without type: true. An enumeration: its one-byte ordinal has a name. A set of an
// enumeration: every member present within the bytes the set uses has a name.
bool ValeurTypeeValide(const void* AValeur, const TInfoTypeValeur* AType);
// Without type: empty. An enumeration: the value's name. A set: "[a, b]". Otherwise
// "Unknown type".
QString ValeurTypeeEnTexte(const void* AValeur, const TInfoTypeValeur* AType);

} // namespace orv

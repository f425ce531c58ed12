#pragma once
// TypeVersion: the version record that stored formats carry and compare (base files, users file,
// per-user settings, stored table layouts, update requests): an application name kept as a
// length-prefixed 8-bit (Windows-1252) string of at most 255 characters, and four unsigned
// 32-bit numbers, most significant first. 272 bytes in memory, as in the stored formats.
//
// A depth N (1 to 4) tells how many leading numbers a comparison takes into account; N <= 0
// makes every comparison answer false. A depth above 4 compares three numbers only (only N = 4
// reaches NoSousRelease), as the stored formats' callers have always relied on.
//
//   TypeVersion v = TypeVersion::FaireVersion(6, 0, 2, 1);
//   v.SetNomApplication("Base");
//   v.EnChaine(true, 3, "version");            // "Base version 6.0.2"
//   v.EstInferieureA(TypeVersion::FaireVersion(6, 0, 2, 9), 4);   // true

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace orv {

struct TypeVersion
{
    static constexpr int LongueurMaxNom = 255;

    // Byte 0: length; bytes 1 to 255: the characters, the unused part zeroed.
    uint8_t _NomApplication[LongueurMaxNom + 1] = {};
    uint32_t NoVersion = 0;
    uint32_t NoSousVersion = 0;
    uint32_t NoRelease = 0;
    uint32_t NoSousRelease = 0;

    void Vider();
    static TypeVersion FaireVersion(uint32_t V, uint32_t SV, uint32_t R, uint32_t SR);

    QString NomApplication() const;
    // Stores the name cut to 255 characters; characters outside Windows-1252 become '?'.
    void SetNomApplication(const QString& ANom);
    void ViderNomApplication();

    bool Egale(const TypeVersion& AAutre, int32_t N) const;
    bool EstInferieureA(const TypeVersion& AAutre, int32_t N) const;
    bool EstInferieureOuEgaleA(const TypeVersion& AAutre, int32_t N) const;
    // Over the length of the array (1 to 4 numbers; longer arrays count as 4); an empty array
    // answers false.
    bool EstInferieureATableau(std::initializer_list<uint32_t> ANumeros) const;
    bool EstInferieureOuEgaleATableau(std::initializer_list<uint32_t> ANumeros) const;
    bool EstInferieureANumeros(uint32_t V, uint32_t SV, uint32_t R, uint32_t SR, int32_t N) const;
    // Strictly newer than those numbers over all four.
    bool EstSuperieureANumeros(uint32_t V, uint32_t SV, uint32_t R, uint32_t SR) const;

    // "<name> <word> " when AAvecNom and the name is not empty, then the first N numbers joined
    // by "." (N above 4 gives all four): EnChaine(true, 3, "version") = "Base version 6.0.2".
    QString EnChaine(bool AAvecNom, int32_t N, const QString& AMot) const;

    // Compares the first N numbers: negative, zero or positive (0 as well when N <= 0).
    static int ComparerNumeros(const TypeVersion& A, const TypeVersion& B, int32_t N);

    friend bool operator==(const TypeVersion&, const TypeVersion&) = default;
};

static_assert(sizeof(TypeVersion) == 272, "TypeVersion keeps the layout of the stored formats");

} // namespace orv

#pragma once
// The counts of what a list print dialog would print for each data choice (the selected rows,
// the extracted rows, all rows), so that its panel shows them, disables an empty choice and the
// dialog can say that there is nothing to print. A count has up to four parts: a group list
// counts groupings, diplomas, TD parts and options, a promotion list diplomas, TD parts and
// options, every other list its rows in part 0 alone.
//
//   TypeDecompteDonneesImp d;
//   d.FTable[size_t(TypeChoixDonneesImp::impTout)].Affecter(2, 1, 0, 3);
//   TexteDecomptes(d, TypeGenreListe::GL_Groupe, TypeChoixDonneesImp::impTout, u" - "_s, true);
//   // "2 regroupements - 1 diplôme - 3 options"
//
// Threads: the labels are looked up in the translation dictionary (user-interface thread).

#include <QString>

#include <array>
#include <cstdint>

namespace orv {

enum class TypeGenreListe : uint8_t;

// What a list print takes: the selection, the extraction or every row.
enum class TypeChoixDonneesImp : uint8_t { impSelection, impExtraction, impTout };
inline constexpr int32_t NombreChoixDonneesImp = 3;

struct TypeDecompteImp
{
    std::array<uint32_t, 4> FDecompte{};

    // The sum of the four parts: the number of rows of a choice.
    uint32_t Total() const;
    void Affecter(uint32_t A0, uint32_t A1, uint32_t A2, uint32_t A3) { FDecompte = {A0, A1, A2, A3}; }
    // A part number above 3 reads and writes part 3.
    uint32_t GetDecompte(uint32_t APartie) const { return FDecompte[APartie > 3 ? 3 : APartie]; }
    void SetDecompte(uint32_t APartie, uint32_t ANombre) { FDecompte[APartie > 3 ? 3 : APartie] = ANombre; }
    void SetNombre(uint32_t ANombre) { FDecompte[0] = ANombre; }
    // Every part to 0, then part 0 to the count.
    void Initialiser(uint32_t ANombre) { Affecter(ANombre, 0, 0, 0); }
    // Equal totals: the parts are not compared one by one.
    bool EstEgal(const TypeDecompteImp& AAutre) const { return Total() == AAutre.Total(); }
};

struct TypeDecompteDonneesImp
{
    // By TypeChoixDonneesImp.
    std::array<TypeDecompteImp, NombreChoixDonneesImp> FTable{};

    void Vider() { FTable = {}; }
    const TypeDecompteImp& GetDecompteChoix(TypeChoixDonneesImp AChoix) const { return FTable[size_t(AChoix)]; }
    TypeDecompteImp& GetDecompteChoix(TypeChoixDonneesImp AChoix) { return FTable[size_t(AChoix)]; }
};

// The label of a number of things of a kind (1 groupings, 2 diplomas, 3 TD parts, 4 options),
// singular for 1 and plural beyond; empty for 0 and for another kind.
QString LibelleDecompte(uint32_t ANombre, int32_t AGenreLibelle);
// "n label" for one part of one choice: only for promotion and group lists and a part that is
// not 0; empty otherwise.
QString TexteDecompte(const TypeDecompteDonneesImp& ADecomptes, TypeGenreListe AGenre, TypeChoixDonneesImp AChoix,
                      uint32_t APartie);
// The texts of parts 1 to 3 (and of part 0 with AAvecPremier), in increasing order, the
// separator between two that are not empty.
QString TexteDecomptes(const TypeDecompteDonneesImp& ADecomptes, TypeGenreListe AGenre, TypeChoixDonneesImp AChoix,
                       const QString& ASeparateur, bool AAvecPremier);

} // namespace orv

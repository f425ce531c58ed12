#pragma once
// TypeTableauIndices: a compact table of article numbers (unsigned 32-bit) addressed by 1-based
// positions, kept ascending by the sorted operations and used unsorted by those whose names say
// so. Its capacity moves in steps of 5 (NombreMaxElements reports it). It is a value: copying
// or assigning it copies the elements, so that two copies never share, nor free, one block.

#include <cstdint>
#include <vector>

namespace orv {

using TypeTableauCardinaux = std::vector<uint32_t>;

struct TypeTableauIndices
{
    uint32_t NombreMaxElements = 0;
    uint32_t NombreElements = 0;
    // The block: NombreMaxElements slots; empty when the table has no block.
    std::vector<uint32_t> Table;

    TypeTableauIndices() = default;
    TypeTableauIndices(const TypeTableauIndices&) = default;
    TypeTableauIndices& operator=(const TypeTableauIndices&) = default;
    TypeTableauIndices(TypeTableauIndices&& o) noexcept;
    TypeTableauIndices& operator=(TypeTableauIndices&& o) noexcept;

    bool AUnBloc() const { return NombreMaxElements > 0; }
    // 1-based access, unchecked: positions lie in 1 .. NombreElements.
    uint32_t& operator[](uint32_t APosition) { return Table[APosition - 1]; }
    uint32_t operator[](uint32_t APosition) const { return Table[APosition - 1]; }
};

// Clears the table and gives it a zeroed block of 5 elements.
void InitialiserTableauIndices(TypeTableauIndices& ATable);
// Frees the block; capacity and count 0.
void ViderTableauIndices(TypeTableauIndices& ATable);
void ReinitialiserTableauIndices(TypeTableauIndices& ATable);

// Bisection: true when present; APosition is its 1-based position, or where it would go.
bool ChercherDansTableauIndices(uint32_t AValeur, const TypeTableauIndices& ATable, uint32_t& APosition);
bool EstDansTableauIndices(const TypeTableauIndices& ATable, uint32_t AValeur);
// Linear search for the first match; APosition is left alone when the value is absent.
bool ChercherNonTrieDansTableauIndices(uint32_t AValeur, const TypeTableauIndices& ATable,
                                       uint32_t& APosition);

bool AjouterDansTableauIndices(uint32_t AValeur, TypeTableauIndices& ATable);
bool AjouterDoublonDansTableauIndices(uint32_t AValeur, TypeTableauIndices& ATable);
bool AjouterEnFinTableauIndices(uint32_t AValeur, TypeTableauIndices& ATable);
void SupprimerPositionTableauIndices(uint32_t APosition, TypeTableauIndices& ATable);
bool RetirerDeTableauIndices(uint32_t AValeur, TypeTableauIndices& ATable);

void CopierTableauIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ADestination);
void UnionDansTableauIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ADestination);
void SoustraireDeTableauIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ADestination);
void RetirerElementsCommuns(TypeTableauIndices& A, TypeTableauIndices& B);
// The order of tables for sorting collections of them: fewer elements first, then the first
// differing element (unsigned).
int32_t ComparerTableauxIndices(const TypeTableauIndices& A, const TypeTableauIndices& B);

TypeTableauCardinaux TableauIndicesVersCardinaux(const TypeTableauIndices& ATable);
// The values in the order given, in a zeroed block of the next multiple of 5 above their count.
uint32_t TableauIndicesDepuisTableau(TypeTableauIndices& ATable, const TypeTableauCardinaux& AValeurs);
uint32_t ElementTableauIndices(const TypeTableauIndices& ATable, uint32_t APosition);

} // namespace orv

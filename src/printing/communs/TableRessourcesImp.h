#pragma once
// TTableRessourcesImp: resources to print as (number, print genre) pairs, in insertion order,
// duplicates allowed, the capacity growing by a step given at creation. The mail targets and
// the reports gather the resources of a printout in it.
//
//   TTableRessourcesImp t(16);
//   t.AjouterElement(durand, TypeGenreRessourceGrilleImp::ProfesseurImp);
//   t.Add(eleves, TypeGenreRessourceGrilleImp::EleveImp);
//
// Threads: one thread at a time.

#include "timetable/parametres/ParametresParametresTaches.h"

#include <cstdint>
#include <vector>

namespace orv {

class TTableauIndices;

struct TypeRessourceImp
{
    uint32_t Numero = 0;
    TypeGenreRessourceGrilleImp Genre = TypeGenreRessourceGrilleImp::ProfesseurImp;

    TypeRessourceImp() = default;
    TypeRessourceImp(uint32_t ANumero, TypeGenreRessourceGrilleImp AGenre) : Numero(ANumero), Genre(AGenre) { }
    friend bool operator==(const TypeRessourceImp&, const TypeRessourceImp&) = default;
};

class TTableRessourcesImp
{
public:
    explicit TTableRessourcesImp(int32_t ADimension);

    int32_t NbElements() const { return int32_t(FTable.size()); }
    int32_t NbMaxElements() const { return FNbMaxElements; }
    int32_t DimTable() const { return FDimTable; }

    void AjouterElement(uint32_t ANumero, TypeGenreRessourceGrilleImp AGenre);
    // The position (from 0) of the first equal pair.
    bool TrouverElement(uint32_t ANumero, TypeGenreRessourceGrilleImp AGenre, int32_t& APositionTrouve) const;
    // Every occurrence of the pair leaves; false when there was none.
    bool SupprimerElement(uint32_t ANumero, TypeGenreRessourceGrilleImp AGenre);
    // The first occurrence of each pair stays, in order.
    void SupprimerDoublons();
    void Add(const TTableRessourcesImp& ATable);
    // Each number of the set, in its order, with that genre.
    void Add(const TTableauIndices& ANumeros, TypeGenreRessourceGrilleImp AGenre);
    // Fields of the pair at a position from 0 (an empty pair outside).
    uint32_t LireNumero(int32_t AIndice) const;
    TypeGenreRessourceGrilleImp LireGenre(int32_t AIndice) const;
    const std::vector<TypeRessourceImp>& Elements() const { return FTable; }
    // No pair, capacity 0.
    void Vider();

private:
    void Reserver(size_t ANombre);

    int32_t FNbMaxElements = 0;
    int32_t FDimTable;
    std::vector<TypeRessourceImp> FTable;
};

} // namespace orv

#pragma once
// TTableauIndices: a table of article numbers (unsigned 32-bit) addressed by 1-based positions,
// whose capacity moves by pages (16 values unless told otherwise). Sorted operations keep it
// ascending in unsigned order; those whose names say so use it unsorted.
//
// Serialised form: the count as an integer, then each element as a cardinal; neither the page
// size nor the capacity is written. SerialiserTout/DeserialiserTout take any formatter that
// offers WriteInteger/WriteCardinal and ReadInteger/ReadCardinal (answering a negative number
// on failure).

#include "core/objet/Interface.h"
#include "core/objet/ObjetInterfacable.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace orv {

class TTableauIndices;

// Called for each element of a walk; answering true stops the walk.
using TypeMethodeParcoursIndice =
    std::function<bool(TTableauIndices* ASender, uint32_t AIndice, TObject* AParametre)>;

class TTableauIndices : public TObjetInterfacable
{
public:
    static constexpr int32_t TaillePageDefaut = 16;

    explicit TTableauIndices(int32_t ATaillePage = TaillePageDefaut);
    // Page size 16, then a copy of the source when there is one.
    explicit TTableauIndices(const TTableauIndices* ATableauSrc);
    ~TTableauIndices() override;

    int32_t NombreElements() const { return FNombreElements; }
    int32_t NombreMaxElements() const { return FNombreMaxElements; }
    int32_t TaillePage() const { return FTaillePage; }

    void Vider();

    // 1-based position of the first element not below AIndice (count + 1 when all are below).
    int32_t RangIndice(uint32_t AIndice) const;
    bool TrouverIndice(uint32_t AIndice, int32_t& APositionTrouvee) const;
    bool TrouverIndice(uint32_t AIndice) const;
    // Linear search, first match; APositionTrouvee is left alone when absent.
    bool TrouverIndiceNonTrie(uint32_t AIndice, int32_t& APositionTrouvee) const;

    bool AjouterUnIndice(uint32_t AIndice);
    bool AjouterUnIndiceAvecDoublon(uint32_t AIndice);
    bool AjouterUnIndiceNonTrie(uint32_t AIndice);
    // Beyond the count, the slots in between become 0; position 0 does nothing (false).
    bool AjouterEnIemePosition(uint32_t AIndice, int32_t APosition);
    void SupprimerIemeElement(int32_t APosition);
    bool SupprimerUnIndice(uint32_t AIndice);
    bool SupprimerUnIndiceNonTrie(uint32_t AIndice);
    // Keeps the first occurrence of each value, in the order of first occurrence.
    virtual void SupprimerDoublons();

    void Assign(const TTableauIndices* ASrc);
    void Add(const TTableauIndices* ASrc);
    void Sub(const TTableauIndices* ASrc);
    void AddNonTries(const TTableauIndices* ASrc);
    void Sommer(const TTableauIndices* ASrc);

    bool Parcourir(TObject* AParametre, int32_t& ARetour, const TypeMethodeParcoursIndice& ATraitement);

    void TrierRapidement();
    void TrierABulle();

    bool EstInclusDans(const TTableauIndices* ASrc) const;
    bool AUnIndiceEnCommun(const TTableauIndices* ASrc) const;
    // The values common to both sorted tables, in a new table with the source's page size.
    std::unique_ptr<TTableauIndices> Intersection(const TTableauIndices* ASrc) const;

    void AjouterIndices(std::initializer_list<uint32_t> AValeurs);
    void AjouterIndices(const std::vector<uint32_t>& AValeurs);
    std::vector<uint32_t> Items() const;
    uint32_t GetIndice(int32_t APosition) const { return FTable[static_cast<size_t>(APosition - 1)]; }

    template <class F>
    int32_t SerialiserTout(F& AFormatter) const;
    template <class F>
    int32_t DeserialiserTout(F& AFormatter);

private:
    int32_t FNombreMaxElements = 0;
    int32_t FNombreElements = 0;
    int32_t FTaillePage = TaillePageDefaut;
    std::vector<uint32_t> FTable; // FNombreMaxElements slots

    uint32_t& At(int32_t APosition) { return FTable[static_cast<size_t>(APosition - 1)]; }
    void Reallouer(int32_t ACapacite);
    void InsererEnPosition(uint32_t AIndice, int32_t APosition);
    void TriRapide(int32_t APremier, int32_t ADernier);
};

template <class F>
int32_t TTableauIndices::SerialiserTout(F& AFormatter) const
{
    int32_t total = AFormatter.WriteInteger(FNombreElements);
    if (total < 0)
        return total;
    for (int32_t i = 0; i < FNombreElements; ++i) {
        const int32_t r = AFormatter.WriteCardinal(FTable[static_cast<size_t>(i)]);
        if (r < 0)
            return r;
        total += r;
    }
    return total;
}

template <class F>
int32_t TTableauIndices::DeserialiserTout(F& AFormatter)
{
    Vider();
    if (FTaillePage <= 0)
        FTaillePage = TaillePageDefaut;
    int32_t nombre = 0;
    int32_t total = AFormatter.ReadInteger(nombre);
    if (total < 0)
        return total;
    if (nombre < 0)
        return -1; // a negative count is damage, never a size
    // Grow as the values arrive rather than trusting the count with one allocation: a damaged
    // count then fails at the end of the data instead of reserving gigabytes.
    std::vector<uint32_t> valeurs;
    for (int32_t i = 0; i < nombre; ++i) {
        uint32_t v = 0;
        const int32_t r = AFormatter.ReadCardinal(v);
        if (r < 0)
            return r;
        total += r;
        valeurs.push_back(v);
    }
    const int32_t capacite = (nombre + FTaillePage - 1) / FTaillePage * FTaillePage;
    valeurs.resize(static_cast<size_t>(capacite), 0);
    FTable = std::move(valeurs);
    FNombreMaxElements = capacite;
    FNombreElements = nombre;
    return total;
}

} // namespace orv

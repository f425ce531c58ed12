#pragma once
// TStockage: a store of 32-bit integers handed back last in, first out (a stack) or first in,
// first out (a queue), in a block that grows and shrinks by pages of 10 values. TPile is the
// stack form; PileGlobale() is the process-wide stack.

#include <cstdint>
#include <deque>

namespace orv {

class TStockage
{
public:
    static constexpr int32_t TaillePage = 10;

    explicit TStockage(bool AFILO);
    virtual ~TStockage() = default;

    void Add(int32_t AValeur);
    // Every value of another store, in its stored order; nothing when it is absent.
    void Add(const TStockage* AStockage);
    // One value out; 0 when the store is empty (Encore and Len tell a stored 0 apart).
    int32_t Extraire();
    bool Encore() const { return Nombre > 0; }
    int32_t Len() const { return Nombre; }
    int32_t Pages() const { return NbPages; }
    void Vider();

private:
    int32_t Nombre = 0;
    int32_t NbPages = 0;
    // The values in stored order. The pages above are what the store reports and how it
    // counts its room; a double-ended queue holds the values so that a queue gives its first
    // value without moving the others.
    std::deque<int32_t> Table;
    bool StockageFILO;
};

class TPile : public TStockage
{
public:
    TPile() : TStockage(true) {}
};

// The stack the program creates at start and frees at its end.
TPile& PileGlobale();

} // namespace orv

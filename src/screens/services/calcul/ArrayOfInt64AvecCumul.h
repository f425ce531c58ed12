#pragma once
// TypeArrayOfInt64AvecCumul: one signed 64-bit slot per week 1..52, all 0 at creation; the
// teaching services keep every duration in it, and the exports sum it over week sets.
//
//   TypeArrayOfInt64AvecCumul a;
//   a.Remplir(semaines, 3600);     // one hour in each week of the set, 0 elsewhere
//   a.Cumuler(DomainePlein);        // the sum over the year

#include <array>
#include <cstdint>

namespace orv {

struct TypeDomaine;

class TypeArrayOfInt64AvecCumul
{
public:
    static constexpr uint32_t NombreSemaines = 52;

    // Week 1..52; any other week reads 0 and writes nowhere.
    int64_t Semaine(uint32_t ASemaine) const;
    void SetSemaine(uint32_t ASemaine, int64_t AValeur);

    // The sum of the slots of the weeks in the set.
    int64_t Cumuler(const TypeDomaine& ADomaineFiltre) const;
    // For each week in the set, adds the other array's slot into this one.
    void Additionner(const TypeArrayOfInt64AvecCumul& ATableau, const TypeDomaine& ADomaineFiltre);
    // Every week of the set gets AValeur, every other week 0.
    void Remplir(const TypeDomaine& ADomaineFiltre, int64_t AValeur);

    friend bool operator==(const TypeArrayOfInt64AvecCumul&, const TypeArrayOfInt64AvecCumul&) = default;

private:
    std::array<int64_t, NombreSemaines + 1> FSemaines{};
};

} // namespace orv

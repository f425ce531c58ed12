#pragma once
// TypeFixedArrayOfValeurHebdomadaire: one signed 32-bit value per week of the school year (the
// value of week k, 1..52, is element k - 1), with the operations of weekly cumulations. Week
// numbers outside 1..52 are ignored by the setters and read as 0.

#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>

namespace orv {

struct TTypeInfo;

struct TypeFixedArrayOfValeurHebdomadaire
{
    std::array<int32_t, 52> FValeurs{};

    int32_t GetValeur(uint8_t ASemaine) const;
    void SetValeur(uint8_t ASemaine, int32_t AValeur);
    // Every value becomes 0.
    void Vider() { FValeurs.fill(0); }
    void Copier(const TypeFixedArrayOfValeurHebdomadaire& ASource) { FValeurs = ASource.FValeurs; }
    // Vider, then AValeur in every week of ADomaine.
    void Initialiser(int32_t AValeur, const TypeDomaine& ADomaine);
    // Adds ASource's value of each week of ADomaine to this array's value of that week.
    void AjouterSurDomaine(const TypeFixedArrayOfValeurHebdomadaire& ASource, const TypeDomaine& ADomaine);
    // The sum of the values of the weeks of ADomaine (wrapping as 32-bit signed arithmetic).
    int32_t SommeSurDomaine(const TypeDomaine& ADomaine) const;
    // The weeks of ADomaine whose value is above 0.
    TypeDomaine DomaineValeursPositives(const TypeDomaine& ADomaine) const;
    // The smallest of the 52 values.
    int32_t Minimum() const;

    friend bool operator==(const TypeFixedArrayOfValeurHebdomadaire&, const TypeFixedArrayOfValeurHebdomadaire&) = default;

    static const TTypeInfo* TypeInfo();
};

} // namespace orv

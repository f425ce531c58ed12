#pragma once
// TFixedArrayOfValeurMensuelle: one signed 32-bit value per month of the school year, months 1
// to 13 counted from the month of the year's first date (13 is month 1 one year later), used by
// the monthly follow-up of teaching services. TFixedArrayOfValeurMensuelleOV fills one from a
// course's weeks and day of the grid.
//
// Threads: a plain value, copied with its owner, used from one thread at a time.

#include "domain/temps/JourOV.h"
#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>

namespace orv {

class TFixedArrayOfValeurMensuelle
{
public:
    static constexpr uint32_t NombreMois = 13;

    // 0 for a month outside 1..13; a write outside 1..13 is ignored.
    int32_t GetValeur(uint32_t AMois) const;
    void SetValeur(uint32_t AMois, int32_t AValeur);

    void Vider() { FValeurs.fill(0); }
    void Copier(const TFixedArrayOfValeurMensuelle& ATableau) { FValeurs = ATableau.FValeurs; }
    void Ajouter(const TFixedArrayOfValeurMensuelle& ATableau, const TypeDomaineMensuel& ADomaineFiltre);
    void Soustraire(const TFixedArrayOfValeurMensuelle& ATableau, const TypeDomaineMensuel& ADomaineFiltre);
    int32_t Cumuler(const TypeDomaineMensuel& ADomaineFiltre) const;
    // The months of the filter whose value is at least 1.
    TypeDomaineMensuel DomaineValeursPositives(const TypeDomaineMensuel& ADomaineFiltre) const;

    // Empties the array; with a day offset of 0 or more, adds AValeur, for each week of
    // ASemaines, to the month of the date APremiereDate + ADecalageJours + 7 × (week − 1).
    void Remplir(int32_t AValeur, const TypeDomaine& ASemaines, int32_t ADecalageJours, const TDateTime& APremiereDate);

    friend bool operator==(const TFixedArrayOfValeurMensuelle&, const TFixedArrayOfValeurMensuelle&) = default;

protected:
    // Index 0 unused.
    std::array<int32_t, NombreMois + 1> FValeurs{};
};

class TFixedArrayOfValeurMensuelleOV : public TFixedArrayOfValeurMensuelle
{
public:
    // Remplir on the weekday of AJour (Monday 0); a course not placed leaves the array empty.
    void RemplirOV(int32_t AValeur, const TypeDomaine& ASemaines, bool ANonPlace, TypeJourOV AJour,
                   const TDateTime& APremiereDate);
};

// All the months 1..13.
TypeDomaineMensuel TousLesMois();

} // namespace orv

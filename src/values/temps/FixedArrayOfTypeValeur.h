#pragma once
// TFixedArrayOfTypeValeur: one 32-bit value per week of the school year (weeks 1 to 52), with
// week-wise arithmetic restricted to a week set. A value is used either as one signed integer,
// as a set of bits, or as two signed 16-bit words (word 1 in the low half, word 2 in the high
// half). Additions saturate at the integer infinities instead of wrapping; removals run
// counters down to zero and report the weeks whose counter has just been used up.

#include "core/outils/MethodesMathematique.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>

namespace orv {

class TFixedArrayOfTypeValeur
{
public:
    static constexpr int32_t PlusInfini = TMethodesMathematique::PlusInfini;
    static constexpr int32_t MoinsInfini = TMethodesMathematique::MoinsInfini;

    // Value of a week 1..52; other numbers raise ERangeError.
    int32_t Valeur(uint32_t ASemaine) const;
    void SetValeur(uint32_t ASemaine, int32_t AValeur);
    int16_t Mot1(uint32_t ASemaine) const { return int16_t(uint32_t(Valeur(ASemaine)) & 0xFFFFu); }
    int16_t Mot2(uint32_t ASemaine) const { return int16_t(uint32_t(Valeur(ASemaine)) >> 16); }

    // Smallest (from +infinity) or largest (from -infinity) value over the weeks of the set.
    int32_t ValeurExtreme(const TypeDomaine& ADomaine, bool AMaximum) const;

    // Each week gets the value when it is in the set, 0 otherwise.
    void Initialiser(int32_t AValeurInitiale, const TypeDomaine& ADomaineFiltre);
    void Initialiser(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaineFiltre);
    void Copier(const TFixedArrayOfTypeValeur& ASource);
    void Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine);
    // Only the weeks whose source value is AValeurEntiere; +infinity means every week of the set.
    void Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine, int32_t AValeurEntiere);
    void RemplacerValeurEntiere(int32_t AAncienneValeur, int32_t ANouvelleValeur, const TypeDomaine& ADomaineFiltre);

    void Ajouter(int32_t AValeur, uint32_t ASemaine);
    void Ajouter(int32_t AValeur, const TypeDomaine& ADomaine);
    void Ajouter(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine);
    void Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, uint32_t ASemaine);
    void Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine);
    void PrendreMaxValeurEntiere(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine);

    // False when the week's counter has just been used up (AValeur reached it); a counter at 0
    // or below is left alone.
    bool Enlever(int32_t AValeur, uint32_t ASemaine);
    // The weeks whose counter has just been used up.
    TypeDomaine Enlever(int32_t AValeur, const TypeDomaine& ADomaine);
    // Clears the bits of ABits; false when the week had bits and has none left.
    bool EnleverBits(uint32_t ABits, uint32_t ASemaine);
    TypeDomaine EnleverBits(uint32_t ABits, const TypeDomaine& ADomaine);
    // Word 1 first; word 2 only when word 1 is not used up. False when a word has just been
    // used up.
    bool Enlever(int16_t AValeurMot1, int16_t AValeurMot2, uint32_t ASemaine);
    TypeDomaine Enlever(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine);

private:
    int32_t& Case(uint32_t ASemaine);
    const int32_t& Case(uint32_t ASemaine) const;

    // FValeurs[n - 1] is week n.
    std::array<int32_t, 52> FValeurs{};
};

} // namespace orv

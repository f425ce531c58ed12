#pragma once
// Saturated arithmetic on the weights of places and weekly values: 32-bit (and 16-bit) integers
// whose two extreme values stand for infinities, so that an overflowing sum stays infinite
// instead of wrapping. Also float/integer conversions with explicit rounding (infinities
// included), primality, percentages, floor division, two checksums and bit counting.

#include <QString>

#include <cstdint>
#include <utility>

namespace orv {

enum class TypeArrondi : uint8_t { ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces };

class TMethodesMathematique
{
public:
    TMethodesMathematique() = delete;

    static constexpr int32_t PlusInfini = 2147483647;
    static constexpr int32_t MoinsInfini = -2147483647;
    static constexpr int16_t PlusInfini16 = 32767;
    static constexpr int16_t MoinsInfini16 = -32767;

    // Adds AIncrement to AResultat, saturating at the infinities. An infinite value stays; an
    // infinite increment is copied. A negative overflow gives one above -infinity. Answers true
    // when the result is -infinity or a negative overflow was clamped.
    static bool IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement);
    static bool IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement);
    // The same, except that an infinite increment replaces even an infinite AResultat.
    static bool DebordeSurAjout(int16_t& AResultat, int16_t AIncrement);

    // AVal1 × AVal2, or the infinity of the product's sign when it does not fit.
    static int32_t ProduitSansDebordement(int32_t AVal1, int32_t AVal2);
    // AValeur × AMultiplicateur / AValeur100 in extended precision, truncated toward zero and
    // saturated at the infinities (a division by zero gives the infinity of the numerator's
    // sign, 0 / 0 gives 0).
    static int32_t PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur, int32_t AValeur100);

    // Trial division up to the square root inclusive; 0 and 1 are not prime.
    static bool EstNombrePremier(uint32_t ANombre);

    // ⌊AReel⌋ saturated at the infinities, raised by one when AReel is that integer plus one
    // within the usual double tolerance (2.9999999999999996 gives 3). NaN gives 0.
    static int32_t PartieEntiere(double AReel);
    static int32_t ReelEnEntier(double AReel, TypeArrondi AArrondi);
    // The float of an integer, the integer infinities giving the float infinities.
    static double EntierEnReel(int32_t AEntier);

    // CRC-16/ARC: reflected polynomial 0x8005, initial value 0, no final XOR.
    static uint16_t Crc16(const void* ABuffer, uint32_t ATaille);
    // Reflected CRC-32 (polynomial 0x04C11DB7) with initial value 0 and no final XOR:
    // "abc" gives 0xCA6598D0.
    static uint32_t Crc32(const void* ABuffer, uint32_t ATaille);
    // Of the UTF-16 little-endian bytes of the text.
    static uint32_t Crc32(const QString& AChaine);

    // Bits set in the first ATaille bytes.
    static uint32_t CompterElements(const void* AEnsemble, uint32_t ATaille);

    template <typename T>
    static void Permuter(T& AVal1, T& AVal2)
    {
        std::swap(AVal1, AVal2);
    }

    // Quotient truncated toward zero, less one when ANum is negative and the division is not
    // exact (floor division for a positive divisor). A zero divisor raises EZeroDivide, the one
    // quotient that does not fit (-2147483648 by -1) EIntOverflow.
    static int32_t DivExact(int32_t ANum, int32_t ADenom);
    static void DivModExact(int32_t ANum, int32_t ADenom, int32_t& ADiv, int32_t& AMod);
};

// Extended floats rounded to nearest into single and double precision.
float ConvertirEnSingle(long double AValeur);
double ConvertirEnDouble(long double AValeur);

// True when ADelai is 0 (no limit) or when AMaintenant - ADebut, modulo 2^32 so that the tick
// counter may wrap, does not exceed ADelai.
bool DelaiNonEcoule(uint32_t AMaintenant, uint32_t ADebut, uint32_t ADelai);

} // namespace orv

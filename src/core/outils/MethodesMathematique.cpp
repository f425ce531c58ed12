/*
 * Integer arithmetic that saturates at the two extreme values, conversions between reals and
 * integers, checksums and small numeric helpers. The 32-bit and 16-bit increments share
 * IncrementerSature; the real-to-integer conversions go through PartieEntiere, which ends in
 * Saturer. The checksums read tables built at compile time. The float conversions change the
 * thread's rounding mode for the length of the call and put it back.
 */
#include "core/outils/MethodesMathematique.h"

#include "platform/rtl/Exception.h"

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <limits>

namespace orv {

namespace {

template <typename T>
bool IncrementerSature(T& r, T inc, T plus, T moins)
{
    // An infinite r wins over the increment: +infinity plus -infinity stays +infinity and answers
    // false.
    if (r == plus || r == moins)
        return r == moins;
    if (inc == plus || inc == moins) {
        r = inc;
        return r == moins;
    }
    // The sum is made in 64 bits, where it cannot overflow: 2147483000 + 1000 gives 2147484000,
    // which is then clamped to PlusInfini.
    const int64_t somme = static_cast<int64_t>(r) + inc;
    if (r >= 0) {
        r = inc >= 0 && somme >= plus ? plus : static_cast<T>(somme);
        return false;
    }
    if (inc < 0 && somme <= moins) {
        // Stops one above -infinity, so a clamped sum stays distinct from a true infinity:
        // -2147483000 - 1000 gives -2147483646 and answers true.
        r = static_cast<T>(moins + 1);
        return true;
    }
    r = static_cast<T>(somme);
    return false;
}

int32_t Saturer(long double v)
{
    // NaN fails both comparisons below, and converting it to an integer is undefined, so it is
    // settled first.
    if (std::isnan(v))
        return 0;
    if (v >= TMethodesMathematique::PlusInfini)
        return TMethodesMathematique::PlusInfini;
    if (v <= TMethodesMathematique::MoinsInfini)
        return TMethodesMathematique::MoinsInfini;
    return static_cast<int32_t>(v);
}

// Equality within the relative tolerance the stored values have always been compared with.
bool MemeValeur(double a, double b)
{
    constexpr double Resolution = 1e-12;
    // The tolerance follows the smaller magnitude but never drops below 1e-12, which keeps the
    // comparison usable near zero.
    const double epsilon = std::max(std::min(std::fabs(a), std::fabs(b)) * Resolution, Resolution);
    return std::fabs(a - b) <= epsilon;
}

// Entry i is the effect of eight shift steps on the byte i, which lets Crc16 handle a byte per
// lookup. Entry 128 shows it: seven shifts bring its bit down to 1, and the eighth gives 0xA001.
constexpr std::array<uint16_t, 256> TableCrc16()
{
    std::array<uint16_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint16_t c = static_cast<uint16_t>(i);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? static_cast<uint16_t>((c >> 1) ^ 0xA001) : static_cast<uint16_t>(c >> 1);
        t[i] = c;
    }
    return t;
}

constexpr std::array<uint32_t, 256> TableCrc32()
{
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        t[i] = c;
    }
    return t;
}

constexpr auto Crc16Table = TableCrc16();
constexpr auto Crc32Table = TableCrc32();

// Restores the caller's rounding mode whatever happens.
class TArrondiAuPlusProche
{
public:
    // The old mode is saved in the initialiser, before the body changes it; the reverse order
    // would save the new one.
    TArrondiAuPlusProche() : FAncien(std::fegetround()) { std::fesetround(FE_TONEAREST); }
    ~TArrondiAuPlusProche() { std::fesetround(FAncien); }
    TArrondiAuPlusProche(const TArrondiAuPlusProche&) = delete;
    TArrondiAuPlusProche& operator=(const TArrondiAuPlusProche&) = delete;

private:
    int FAncien;
};

} // namespace

bool TMethodesMathematique::IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement)
{
    return IncrementerSature<int32_t>(AResultat, AIncrement, PlusInfini, MoinsInfini);
}

bool TMethodesMathematique::IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement)
{
    return IncrementerSature<int16_t>(AResultat, AIncrement, PlusInfini16, MoinsInfini16);
}

bool TMethodesMathematique::DebordeSurAjout(int16_t& AResultat, int16_t AIncrement)
{
    // Tested before the shared routine, which looks at the old value first. With 32767 and -32767
    // the result is -32767 and true, where IncrementerSansDebordement keeps 32767.
    if (AIncrement == PlusInfini16 || AIncrement == MoinsInfini16) {
        AResultat = AIncrement;
        return AResultat == MoinsInfini16;
    }
    return IncrementerSature<int16_t>(AResultat, AIncrement, PlusInfini16, MoinsInfini16);
}

int32_t TMethodesMathematique::ProduitSansDebordement(int32_t AVal1, int32_t AVal2)
{
    // Also protects the division by a1 below.
    if (AVal1 == 0)
        return 0;
    const int64_t a1 = std::abs(static_cast<int64_t>(AVal1));
    const int64_t a2 = std::abs(static_cast<int64_t>(AVal2));
    // Comparing by division avoids forming a product that might not fit.
    if (PlusInfini / a1 > a2)
        return AVal1 * AVal2;
    return (AVal1 >= 0) == (AVal2 >= 0) ? PlusInfini : MoinsInfini;
}

int32_t TMethodesMathematique::PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur, int32_t AValeur100)
{
    const long double numerateur = static_cast<long double>(AValeur) * AMultiplicateur;
    if (AValeur100 == 0)
        return numerateur == 0 ? 0 : (numerateur > 0 ? PlusInfini : MoinsInfini);
    // 7 * 50 / 100 is 3.5 and gives 3; -7 gives -3.
    return Saturer(std::trunc(numerateur / AValeur100));
}

bool TMethodesMathematique::EstNombrePremier(uint32_t ANombre)
{
    if (ANombre < 2)
        return false;
    if (ANombre % 2 == 0)
        return ANombre == 2;
    // d is 64 bits wide so that d * d cannot wrap: for a prime near 2^32 the loop ends at 65537,
    // whose square is 4295098369, but 131073 in 32 bits.
    for (uint64_t d = 3; d * d <= ANombre; d += 2)
        if (ANombre % d == 0)
            return false;
    return true;
}

int32_t TMethodesMathematique::PartieEntiere(double AReel)
{
    if (std::isnan(AReel))
        return 0;
    if (AReel > PlusInfini)
        return PlusInfini;
    if (AReel < MoinsInfini)
        return MoinsInfini;
    double f = std::floor(AReel);
    // Catches values just under an integer through rounding: for 2.9999999999999996 the floor is
    // 2, and 3 lies within the tolerance.
    if (MemeValeur(AReel, f + 1))
        f += 1;
    return Saturer(f);
}

int32_t TMethodesMathematique::ReelEnEntier(double AReel, TypeArrondi AArrondi)
{
    switch (AArrondi) {
    case TypeArrondi::ArrondiParDefaut: return PartieEntiere(AReel);
    // Halves go upward: 2.5 gives 3 and -2.5 gives -2.
    case TypeArrondi::ArrondiAuPlusProche: return PartieEntiere(AReel + 0.5);
    // The ceiling is the negated floor of the negation: 2.1 becomes -2.1, then -3, then 3. The
    // tolerance applies here too, so 2.0000000000001 gives 2. Negation cannot overflow, because
    // PartieEntiere stops at -2147483647.
    case TypeArrondi::ArrondiParExces: return -PartieEntiere(-AReel);
    }
    return PartieEntiere(AReel);
}

double TMethodesMathematique::EntierEnReel(int32_t AEntier)
{
    if (AEntier == PlusInfini)
        return std::numeric_limits<double>::infinity();
    if (AEntier == MoinsInfini)
        return -std::numeric_limits<double>::infinity();
    return AEntier;
}

uint16_t TMethodesMathematique::Crc16(const void* ABuffer, uint32_t ATaille)
{
    const auto* p = static_cast<const uint8_t*>(ABuffer);
    uint16_t crc = 0;
    for (uint32_t i = 0; i < ATaille; ++i)
        crc = static_cast<uint16_t>((crc >> 8) ^ Crc16Table[(crc ^ p[i]) & 0xFF]);
    return crc;
}

uint32_t TMethodesMathematique::Crc32(const void* ABuffer, uint32_t ATaille)
{
    const auto* p = static_cast<const uint8_t*>(ABuffer);
    uint32_t crc = 0;
    for (uint32_t i = 0; i < ATaille; ++i)
        crc = (crc >> 8) ^ Crc32Table[(crc ^ p[i]) & 0xFF];
    return crc;
}

uint32_t TMethodesMathematique::Crc32(const QString& AChaine)
{
    uint32_t crc = 0;
    for (QChar c : AChaine) {
        const uint16_t u = c.unicode();
        // The low byte goes first whatever the byte order of the machine: 'A' feeds 0x41, then
        // 0x00.
        crc = (crc >> 8) ^ Crc32Table[(crc ^ (u & 0xFF)) & 0xFF];
        crc = (crc >> 8) ^ Crc32Table[(crc ^ (u >> 8)) & 0xFF];
    }
    return crc;
}

uint32_t TMethodesMathematique::CompterElements(const void* AEnsemble, uint32_t ATaille)
{
    const auto* p = static_cast<const uint8_t*>(AEnsemble);
    uint32_t n = 0;
    for (uint32_t i = 0; i < ATaille; ++i)
        n += static_cast<uint32_t>(std::popcount(p[i]));
    return n;
}

int32_t TMethodesMathematique::DivExact(int32_t ANum, int32_t ADenom)
{
    if (ADenom == 0)
        throw EZeroDivide(QStringLiteral("Division par zéro"));
    // This quotient would be 2147483648, and the division itself is undefined in C++, so it must
    // be caught beforehand.
    if (ANum == std::numeric_limits<int32_t>::min() && ADenom == -1)
        throw EIntOverflow(QStringLiteral("Débordement d'entier"));
    int32_t q = ANum / ADenom;
    // -7 / 2 truncates to -3 with remainder -1, so the quotient becomes -4.
    if (ANum < 0 && ANum % ADenom != 0)
        --q;
    return q;
}

void TMethodesMathematique::DivModExact(int32_t ANum, int32_t ADenom, int32_t& ADiv, int32_t& AMod)
{
    ADiv = DivExact(ANum, ADenom);
    // The product may need more than 32 bits: -2147483648 by 2147483647 has quotient -2 and
    // product -4294967294, leaving 2147483646. When DivExact raises, neither output has been
    // written.
    AMod = static_cast<int32_t>(static_cast<int64_t>(ANum) - static_cast<int64_t>(ADiv) * ADenom);
}

float ConvertirEnSingle(long double AValeur)
{
    TArrondiAuPlusProche arrondi;
    // Volatile on both sides keeps the conversion inside the rounding-mode change: the optimiser
    // does not model the floating-point environment and would otherwise move it past the
    // restoring call.
    volatile long double v = AValeur;
    volatile float r = static_cast<float>(v);
    return r;
}

double ConvertirEnDouble(long double AValeur)
{
    TArrondiAuPlusProche arrondi;
    volatile long double v = AValeur;
    volatile double r = static_cast<double>(v);
    return r;
}

bool DelaiNonEcoule(uint32_t AMaintenant, uint32_t ADebut, uint32_t ADelai)
{
    // With a start of 0xFFFFFFFB and a current count of 5, the unsigned difference is 10 although
    // the counter has wrapped. A delay exactly reached still counts as not elapsed.
    return ADelai == 0 || static_cast<uint32_t>(AMaintenant - ADebut) <= ADelai;
}

} // namespace orv

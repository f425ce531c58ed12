#include "selftest/cadre/RandomMot.h"

#include "platform/rtl/Random.h"

#include <array>
#include <cmath>
#include <cstring>

namespace orv {

namespace {

struct TypeLem
{
    const char* s;
    uint32_t v;
};

// The groups and their weights: the vowel groups first, then the consonant groups. A draw walks
// the rows in this order, so the order matters.
constexpr std::array<TypeLem, 55> TableLem{{
    {"a", 20590}, {"e", 10397}, {"en", 9761}, {"in", 8456}, {"o", 3649},  {"i", 3313},  {"an", 1522},
    {"u", 1056},  {"au", 917},  {"ou", 504},  {"ai", 453},  {"on", 198},  {"oe", 141},  {"eu", 96},
    {"oi", 91},   {"r", 38553}, {"d", 35986}, {"c", 22370}, {"s", 15724}, {"p", 15145}, {"m", 12979},
    {"b", 8699},  {"t", 7556},  {"f", 7096},  {"pr", 6263}, {"v", 5878},  {"l", 5705},  {"tr", 5277},
    {"h", 4567},  {"g", 3944},  {"ch", 3690}, {"n", 2872},  {"gr", 2700}, {"cr", 2288}, {"br", 2262},
    {"fr", 2192}, {"j", 1932},  {"cl", 1717}, {"pl", 1677}, {"st", 1454}, {"fl", 1390}, {"bl", 1106},
    {"sc", 933},  {"qu", 799},  {"gu", 651},  {"dr", 630},  {"gl", 610},  {"sp", 559},  {"z", 467},
    {"k", 358},   {"vr", 117},  {"y", 78},    {"w", 53},    {"x", 30},    {"kr", 8},
}};

constexpr uint32_t PoidsVoyelles = 61144;
constexpr uint32_t PoidsConsonnes = 226315;
constexpr uint32_t PoidsTotal = PoidsVoyelles + PoidsConsonnes;

constexpr uint32_t SommePoids(size_t ADebut, size_t AFin)
{
    uint32_t somme = 0;
    for (size_t i = ADebut; i < AFin; ++i)
        somme += TableLem[i].v;
    return somme;
}
static_assert(SommePoids(0, 15) == PoidsVoyelles && SommePoids(15, 55) == PoidsConsonnes && PoidsTotal == 287459);

// A normally distributed value by the polar method.
double TirageNormal(double AMoyenne, double AEcartType)
{
    double u = 0;
    double s = 0;
    do {
        u = Random();
        const double v = Random();
        u = 2 * u - 1;
        s = (2 * v - 1) * (2 * v - 1) + u * u;
    } while (s >= 1 || s == 0); // 0 would take the logarithm of 0
    return AMoyenne + AEcartType * u * std::sqrt(-2 * std::log(s) / s);
}

// The target length: above 0, below an upper bound of 2 or more, above a lower bound.
int32_t LongueurVisee(int32_t ALongueurMax, int32_t ALongueurMin)
{
    const bool avecMax = ALongueurMax >= 2;
    // Bounds with no whole number between them would never be met: the upper one holds alone.
    const bool avecMin = ALongueurMin != 0 && !(avecMax && int64_t(std::max(ALongueurMin, 0)) + 1 >= ALongueurMax);
    for (;;) {
        const double n = std::trunc(TirageNormal(9.6, 4.8));
        if (n > 0 && (!avecMax || n < ALongueurMax) && (!avecMin || n > ALongueurMin))
            return int32_t(n);
    }
}

bool EstDans(char ALettre, const char* ALettres)
{
    return std::strchr(ALettres, ALettre) != nullptr;
}

} // namespace

QString TRandomMot::GetMot(int32_t ALongueurMax, int32_t ALongueurMin)
{
    if (ALongueurMax == 1)
        return QString(QLatin1Char(char('a' + Random(26u))));
    const int32_t n = LongueurVisee(ALongueurMax, ALongueurMin);
    QByteArray mot;
    uint32_t c = Random(PoidsTotal);
    bool voyelle = c < PoidsVoyelles;
    for (;;) {
        size_t ligne = 0;
        while (c >= TableLem[ligne].v) {
            c -= TableLem[ligne].v;
            ++ligne;
        }
        const char* groupe = TableLem[ligne].s;
        // "h" only begins a word: elsewhere another consonant group is drawn.
        if (mot.isEmpty() || std::strcmp(groupe, "h") != 0) {
            bool double_ = false;
            if (!voyelle && !mot.isEmpty() && groupe[1] == '\0' && EstDans(groupe[0], "cfgprst")
                && !EstDans(mot.back(), "bcdfghjklmnpqrstvwxz"))
                double_ = groupe[0] != 'r' || Random() < 0.5;
            mot += groupe;
            if (double_)
                mot += groupe;
            if (voyelle && mot.size() > n)
                break;
            voyelle = !voyelle;
        }
        c = voyelle ? Random(PoidsVoyelles) : Random(PoidsConsonnes) + PoidsVoyelles;
    }
    if (ALongueurMax > 0 && mot.size() > ALongueurMax)
        mot.truncate(ALongueurMax - 1);
    return QString::fromLatin1(mot);
}

} // namespace orv

/*
 * Turns floats into bounded 32-bit integers and adds integers without wrapping, treating the two
 * ends of each range as infinities. The float side leans on one tolerance test; both additions
 * share one template, instantiated per width.
 */
#include "values/temps/Arithmetique.h"

#include <algorithm>
#include <cmath>

namespace orv::temps_detail {

bool MemeValeur(double A, double B)
{
    const double resolution = 1e-12;
    const double epsilon = std::max(std::min(std::fabs(A), std::fabs(B)) * resolution, resolution);
    return std::fabs(A - B) <= epsilon;
}

int32_t PartieEntiere(double AReel)
{
    // A NaN fails every comparison, so it would slip past both limits below and reach the integer
    // cast.
    if (std::isnan(AReel))
        return 0;
    if (AReel > double(PlusInfini32))
        return PlusInfini32;
    if (AReel < double(MoinsInfini32))
        return MoinsInfini32;
    double plancher = std::floor(AReel);
    if (MemeValeur(AReel, plancher + 1))
        plancher += 1;
    return int32_t(std::clamp(plancher, double(MoinsInfini32), double(PlusInfini32)));
}

namespace {

template <class T, T PlusInf, T MoinsInf>
bool Incrementer(T& AResultat, T AIncrement)
{
    // The infinity already held wins, even against the opposite one: +infinity plus -infinity
    // stays +infinity and returns false.
    if (AResultat == PlusInf || AResultat == MoinsInf)
        return AResultat == MoinsInf;
    if (AIncrement == PlusInf || AIncrement == MoinsInf) {
        AResultat = AIncrement;
        return AResultat == MoinsInf;
    }
    if (AResultat >= 0) {
        if (AIncrement >= 0 && AResultat > T(PlusInf - AIncrement))
            AResultat = PlusInf;
        else
            AResultat = T(AResultat + AIncrement);
        return false;
    }
    // Summed in 64 bits because the 32-bit sum could wrap before the comparison.
    if (AIncrement < 0 && int64_t(AResultat) + AIncrement <= int64_t(MoinsInf)) {
        AResultat = T(MoinsInf + 1);
        return true;
    }
    AResultat = T(AResultat + AIncrement);
    return false;
}

} // namespace

bool IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement)
{
    return Incrementer<int32_t, PlusInfini32, MoinsInfini32>(AResultat, AIncrement);
}

bool IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement)
{
    return Incrementer<int16_t, PlusInfini16, MoinsInfini16>(AResultat, AIncrement);
}

} // namespace orv::temps_detail

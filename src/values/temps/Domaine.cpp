/*
 * Reads and builds sets of weeks and months held as bit masks, with number n at bit n. The
 * scanning methods work on a masked copy and find numbers by counting zero or one bits; since
 * numbering starts at 1, they can answer 0 for an absent week or month. BitsIntervalle supplies
 * the mask of a range both to AjouterIntervalle, which adds it, and to PremierIntervalle, which
 * compares it with the whole set.
 */
#include "values/temps/Domaine.h"

namespace orv {

uint32_t TypeDomaineMensuel::PremierMois() const
{
    const uint32_t v = FBits & Masque;
    return v ? uint32_t(std::countr_zero(v)) : 0;
}

uint32_t TypeDomaineMensuel::DernierMois() const
{
    const uint32_t v = FBits & Masque;
    // Months 1, 2 and 4 give v = 0x16, with 27 leading zeros in 32 bits, so 31 - 27 = 4.
    return v ? uint32_t(31 - std::countl_zero(v)) : 0;
}

uint32_t TypeDomaineMensuel::NombreMois() const
{
    return uint32_t(std::popcount(uint32_t(FBits & Masque)));
}

TypeDomaineHebdomadaire TypeDomaine::FSemaines() const
{
    TypeDomaineHebdomadaire s;
    for (int i = 0; i < 7; ++i)
        s.Octets[size_t(i)] = uint8_t(FValeur >> (8 * i));
    return s;
}

TypeDomaine TypeDomaine::DepuisDomaineHebdomadaire(const TypeDomaineHebdomadaire& S)
{
    uint64_t v = 0;
    for (int i = 0; i < 7; ++i)
        v |= uint64_t(S.Octets[size_t(i)]) << (8 * i);
    return TypeDomaine(v);
}

uint64_t TypeDomaine::BitsIntervalle(uint32_t ADebut, uint32_t AFin)
{
    if (AFin < ADebut || ADebut > NombreSemainesAnnee)
        return 0;
    if (AFin > NombreSemainesAnnee)
        AFin = NombreSemainesAnnee;
    // Bits 0..AFin, less bits 0..ADebut-1; AFin <= 52 so no shift reaches 64.
    const uint64_t jusquA = (uint64_t(1) << (AFin + 1)) - 1;
    const uint64_t avant = (uint64_t(1) << ADebut) - 1;
    // For weeks 3 to 5, 0x3F less 0x07 leaves 0x38; the mask drops bit 0 when ADebut is 0.
    return jusquA & ~avant & Masque;
}

void TypeDomaine::Ajouter(uint32_t ASemaine)
{
    if (ASemaine >= 1 && ASemaine <= NombreSemainesAnnee)
        FValeur |= uint64_t(1) << ASemaine;
}

void TypeDomaine::AjouterIntervalle(uint32_t ADebut, uint32_t AFin)
{
    if (AFin < ADebut)
        return;
    FValeur = (FValeur | BitsIntervalle(ADebut, AFin)) & Masque;
}

uint32_t TypeDomaine::PremiereSemaine() const
{
    const uint64_t v = Masquee();
    return v ? uint32_t(std::countr_zero(v)) : 0;
}

uint32_t TypeDomaine::DerniereSemaine() const
{
    const uint64_t v = Masquee();
    return v ? uint32_t(63 - std::countl_zero(v)) : 0;
}

uint32_t TypeDomaine::NiemeSemaine(uint32_t N) const
{
    uint64_t v = Masquee();
    if (N == 0 || N > uint32_t(std::popcount(v)))
        return 0;
    // Drop the N-1 lowest weeks; the N-th is then the lowest bit left.
    for (uint32_t i = 1; i < N; ++i)
        v &= v - 1;
    return uint32_t(std::countr_zero(v));
}

std::vector<uint32_t> TypeDomaine::EnTableau() const
{
    std::vector<uint32_t> r;
    uint64_t v = Masquee();
    r.reserve(size_t(std::popcount(v)));
    for (; v; v &= v - 1)
        r.push_back(uint32_t(std::countr_zero(v)));
    return r;
}

void TypeDomaine::PremierIntervalle(uint32_t& ADebut, uint32_t& AFin, bool& AContinu) const
{
    const uint64_t v = Masquee();
    if (!v) {
        ADebut = 0;
        AFin = 0;
        AContinu = false;
        return;
    }
    ADebut = uint32_t(std::countr_zero(v));
    // Weeks 3, 4, 5 and 9 give v = 0x238; shifted by 3 it is 0x47, which ends in three ones, so
    // AFin is 5 and AContinu is false.
    AFin = ADebut + uint32_t(std::countr_one(v >> ADebut)) - 1;
    AContinu = v == BitsIntervalle(ADebut, AFin);
}

} // namespace orv

#pragma once
// TEnsembleEnum<E, N>: a set of the values of an enumeration E kept in N bytes, value v at bit
// v mod 8 of byte v div 8: the stored image of the set, byte for byte. Values that do not fit
// in the N bytes are never members (including them does nothing).
//
//   using TypeListeGenreRessource = TEnsembleEnum<TypeGenreRessource, 1>;
//   TypeListeGenreRessource s{TypeGenreRessource::Classe, TypeGenreRessource::Salle};
//   s.Contient(TypeGenreRessource::Salle);   // true
//   s.Octets[0];                             // 0x24

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace orv {

template <class E, size_t N>
struct TEnsembleEnum
{
    static_assert(N >= 1 && N <= 32, "a set holds at most 256 values");
    static constexpr size_t Taille = N;
    static constexpr uint32_t NombreBits = uint32_t(N) * 8;

    std::array<uint8_t, N> Octets{};

    constexpr TEnsembleEnum() = default;
    constexpr TEnsembleEnum(std::initializer_list<E> AValeurs)
    {
        for (E v : AValeurs)
            Inclure(v);
    }

    static constexpr uint32_t Rang(E AValeur) { return static_cast<uint32_t>(AValeur); }

    constexpr bool Contient(E AValeur) const
    {
        const uint32_t r = Rang(AValeur);
        return r < NombreBits && ((Octets[r / 8] >> (r % 8)) & 1u) != 0;
    }
    constexpr void Inclure(E AValeur)
    {
        const uint32_t r = Rang(AValeur);
        if (r < NombreBits)
            Octets[r / 8] = uint8_t(Octets[r / 8] | (1u << (r % 8)));
    }
    constexpr void Exclure(E AValeur)
    {
        const uint32_t r = Rang(AValeur);
        if (r < NombreBits)
            Octets[r / 8] = uint8_t(Octets[r / 8] & ~(1u << (r % 8)));
    }
    constexpr bool EstVide() const
    {
        for (uint8_t o : Octets)
            if (o != 0)
                return false;
        return true;
    }
    constexpr uint32_t Compter() const
    {
        uint32_t n = 0;
        for (uint8_t o : Octets)
            n += uint32_t(std::popcount(o));
        return n;
    }

    friend constexpr bool operator==(const TEnsembleEnum&, const TEnsembleEnum&) = default;
    friend constexpr TEnsembleEnum operator|(TEnsembleEnum A, const TEnsembleEnum& B)
    {
        for (size_t i = 0; i < N; ++i)
            A.Octets[i] = uint8_t(A.Octets[i] | B.Octets[i]);
        return A;
    }
    friend constexpr TEnsembleEnum operator&(TEnsembleEnum A, const TEnsembleEnum& B)
    {
        for (size_t i = 0; i < N; ++i)
            A.Octets[i] = uint8_t(A.Octets[i] & B.Octets[i]);
        return A;
    }
};

} // namespace orv

#pragma once
// The nine calculation weights of the solver, one per kind; the master context of an
// evaluation holds them and hands them to the value computations.

#include <array>
#include <cstddef>
#include <cstdint>

namespace orv {

enum class TypeGenrePonderationCalculateur : uint8_t {
    Esthetique,
    Regroupement,
    TrouProf,
    TrouClasse,
    JourneeLibre,
    DemiHeureStupide,
    VoeuRessource,
    VoeuCours,
    RegroupementMatiere,
};
inline constexpr int32_t NombrePonderationsCalculateur = 9;

struct TypePonderationsCalculateur
{
    std::array<int32_t, NombrePonderationsCalculateur> FValeurs{};

    int32_t operator[](TypeGenrePonderationCalculateur AGenre) const { return FValeurs[size_t(AGenre)]; }
    int32_t& operator[](TypeGenrePonderationCalculateur AGenre) { return FValeurs[size_t(AGenre)]; }
    friend bool operator==(const TypePonderationsCalculateur&, const TypePonderationsCalculateur&) = default;
};

} // namespace orv

#pragma once
// The program's one binary search, over positions [ADebut, AFin) of any sorted sequence. The
// caller gives ASigne(p): negative when the value sought comes before the element at p, zero
// when they are equal, positive when it comes after; only the sign counts.
//
//   TResultatRecherche r = ChercherOrdonne(0, n, TypeRechercheOrdonnee::Premier,
//                                         [&](int32_t p) { return Comparer(valeur, elements[p]); });
//   // r.Position: where the value is, or where it would be inserted; r.Trouve: equal found.
//
// Quelconque stops at the first equal element met (any of a run of equal ones); without one,
// Position is the insertion point (the first element after the value). Premier answers the
// first position whose element is not before the value (the first of a run of equal ones, or
// the insertion point). Dernier answers the last position whose element is not after the value
// (the last of a run of equal ones), ADebut - 1 when every element comes after it.

#include <cstdint>

namespace orv {

enum class TypeRechercheOrdonnee : uint8_t { Quelconque, Premier, Dernier };

struct TResultatRecherche
{
    int32_t Position;
    bool Trouve;
};

template <class S>
[[nodiscard]] constexpr TResultatRecherche ChercherOrdonne(int32_t ADebut, int32_t AFin, TypeRechercheOrdonnee AType,
                                                           S&& ASigne)
{
    int32_t bas = ADebut;
    int32_t haut = AFin < ADebut ? ADebut : AFin; // positions [bas, haut) are still open
    bool trouve = false;
    if (AType == TypeRechercheOrdonnee::Dernier) {
        while (bas < haut) {
            const int32_t milieu = bas + (haut - bas) / 2;
            const auto signe = ASigne(milieu);
            if (signe < 0) {
                haut = milieu;
            } else {
                trouve = signe == 0;
                bas = milieu + 1;
            }
        }
        return {bas - 1, trouve};
    }
    while (bas < haut) {
        const int32_t milieu = bas + (haut - bas) / 2;
        const auto signe = ASigne(milieu);
        if (signe > 0) {
            bas = milieu + 1;
        } else {
            if (signe == 0) {
                if (AType == TypeRechercheOrdonnee::Quelconque)
                    return {milieu, true};
                trouve = true;
            }
            haut = milieu;
        }
    }
    return {bas, trouve};
}

} // namespace orv

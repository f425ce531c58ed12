#pragma once
// The enumerations of the week-set editor and the shift state its selection reads, shared by
// the editor and the screens that hand it its mode and options.

#include <cstdint>

namespace orv {

// How a press and a drag on the cell row change the selection.
enum class TypeModeEditionCustomDomaine : uint8_t {
    meDomaine,
    meDomaineCommeListe,
    meDomainePlusAlt,
    meUneSeuleSemaine,
    mePeriode,
    meFrequence,
    meMois,
};

enum class TTraitementCouleur : uint8_t { Tc_Originale, Tc_Contrastee, Tc_Correspondante };

// Options of the editor, as bits of a set.
enum TOptionCustomDomaine : uint8_t {
    Ocd_Nombres = 1u << 0,
    Ocd_Rect3d = 1u << 1,
    Ocd_Textes = 1u << 2,
};
using TypeOptionCustomDomaine = uint8_t;

// The shift state as the selection reads it: Shift and Ctrl only.
enum class TypeEtatTouchesDomaine : uint8_t { Aucune, Shift, Ctrl, ShiftCtrl };

} // namespace orv

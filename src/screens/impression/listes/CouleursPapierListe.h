#pragma once
// TCouleursPapierListe: the colours of the printed list paper, shared by the resource lists and
// the apprenticeship-centre teacher prints: titles on grey, cells on white, red in the
// blue-green-red order of the printed colours. A printable takes them as a base of its own.
//
//   class TImprimableListeRessource : public TImprimableOldListe, protected TCouleursPapierListe
//
// Threads: any.

#include "controls/socle/Canevas.h"

namespace orv {

struct TCouleursPapierListe
{
    static constexpr TColor KFondTitre = 0x00C0C0C0;
    static constexpr TColor KBlanc = 0x00FFFFFF;
    static constexpr TColor KRouge = 0x000000FF;
};

} // namespace orv

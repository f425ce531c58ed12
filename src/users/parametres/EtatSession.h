#pragma once
// State of the session that several screens read under different names, declared once here:
//   - the access mode of the connection (ModeAcces): 1 when the connected user may modify the
//     base, 2 when he may only consult it; set when a user connects;
//   - the screen-size state of the main window (EtatTailleAffichage, also MetriquesAffichage):
//     the size classes of the display zone and the layout figures screens size themselves by,
//     written at every layout of the current display.
// Threads: the user-interface thread only; process-wide, reset with the base's globals.

#include <cstdint>

namespace orv {

inline constexpr uint8_t ModeAccesModification = 1;
inline constexpr uint8_t ModeAccesConsultation = 2;
uint8_t ModeAcces();
void DefinirModeAcces(uint8_t AMode);

struct TypeEtatTailleAffichage
{
    // Size classes 1 to 7 of the width and the height of the display zone.
    int32_t IndiceLargeur = 1;
    int32_t IndiceHauteur = 1;
    // The index into every catalogued column's sizes: the width class less 1.
    int32_t GenreTailleColonneCourant = 0;
    int32_t LargeurZoneClient = 0;
    int32_t HauteurZoneClient = 0;
    int32_t LargeurZoneListe = 0;
    int32_t HauteurZoneListe = 0;
    int32_t LargeurZoneAffichage = 0;
    int32_t HauteurZoneAffichage = 0;
};
using TypeMetriquesAffichage = TypeEtatTailleAffichage;

TypeEtatTailleAffichage& EtatTailleAffichage();
inline TypeMetriquesAffichage& MetriquesAffichage()
{
    return EtatTailleAffichage();
}

void ReinitialiserEtatSession();

} // namespace orv

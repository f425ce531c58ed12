#include "timetable/requetes/RequetesPays.h"

namespace orv {

TRequetesPays::TRequetesPays(TXiRessource* AXiRessource,
    TXiResponsable* AXiResponsable,
    TXiEleve* AXiEleve,
    TXiLieu* AXiLieu)
    : FXiRessource(AXiRessource),
      FXiResponsable(AXiResponsable),
      FXiEleve(AXiEleve),
      FXiLieu(AXiLieu)
{
}

} // namespace orv

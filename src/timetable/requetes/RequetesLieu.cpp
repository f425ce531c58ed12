#include "timetable/requetes/RequetesLieu.h"

namespace orv {

TRequetesLieu::TRequetesLieu(TXiRessource* AXiRessource,
    TXiResponsable* AXiResponsable,
    TXiEleve* AXiEleve)
    : FXiRessource(AXiRessource),
      FXiResponsable(AXiResponsable),
      FXiEleve(AXiEleve)
{
}

} // namespace orv

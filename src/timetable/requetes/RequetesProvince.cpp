#include "timetable/requetes/RequetesProvince.h"

namespace orv {

TRequetesProvince::TRequetesProvince(TXiRessource* AXiRessource,
    TXiResponsable* AXiResponsable,
    TXiEleve* AXiEleve)
    : FXiRessource(AXiRessource),
      FXiResponsable(AXiResponsable),
      FXiEleve(AXiEleve)
{
}

} // namespace orv

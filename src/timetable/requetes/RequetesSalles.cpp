#include "timetable/requetes/RequetesSalles.h"

namespace orv {

TRequetesSalles::TRequetesSalles(TXiRessource* AXiRessource,
    TXiRelationRessources* AXiRelationRessources)
    : FXiRessource(AXiRessource),
      FXiRelationRessources(AXiRelationRessources)
{
}

} // namespace orv

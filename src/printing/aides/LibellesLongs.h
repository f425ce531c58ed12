#pragma once
// The long labels of classes (and their parts) and of rooms, kept in their own tables of the
// base handed in; empty when the resource has none or does not exist. No cursor is left moved.

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

// Of the resource the resources' cursor stands on.
QString DonnerLibelleLongClasseCourante(TBaseXiOV& ABase);
QString DonnerLibelleLongSalleCourante(TBaseXiOV& ABase);
QString DonnerLibelleLongClasse(TBaseXiOV& ABase, uint32_t ANumeroRessource);
QString DonnerLibelleLongSalle(TBaseXiOV& ABase, uint32_t ANumeroRessource);
// The number of the class's label record, 0 when none.
uint32_t NumeroLibelleDeClasse(TBaseXiOV& ABase, uint32_t ANumeroClasse);
// Asks the data service for an empty label of an existing room that has none yet; a refusal is
// left aside (the room simply keeps no label).
void CreerLibelleSalleSiAbsent(TBaseXiOV& ABase, uint32_t ANumeroSalle);

} // namespace orv

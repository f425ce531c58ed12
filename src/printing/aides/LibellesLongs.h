#pragma once
// The long labels of classes (and their parts) and of rooms, kept in their own tables of the
// open base; empty when the resource has none or does not exist. No cursor is left moved.

#include <QString>

#include <cstdint>

namespace orv {

// Of the resource the resources' cursor stands on.
QString DonnerLibelleLongClasseCourante();
QString DonnerLibelleLongSalleCourante();
QString DonnerLibelleLongClasse(uint32_t ANumeroRessource);
QString DonnerLibelleLongSalle(uint32_t ANumeroRessource);
// The number of the class's label record, 0 when none.
uint32_t NumeroLibelleDeClasse(uint32_t ANumeroClasse);
// Asks the data service for an empty label of an existing room that has none yet; a refusal is
// left aside (the room simply keeps no label).
void CreerLibelleSalleSiAbsent(uint32_t ANumeroSalle);

} // namespace orv

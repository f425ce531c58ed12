#pragma once
// Opens the resource extraction dialog over the open base for the current list's resources: its
// world over the base (TMondeExtractionRessourceProgramme), the base's time grid, the user's
// display weeks; the extraction runs behind the waiting box and the current display is
// refreshed through the extraction context's screens.
//
//   OuvrirExtractionRessourceProgramme(contexte, TypeGenreListe::GL_Salle, fenetre);

#include "domain/enums/Enumerations.h"

class QWidget;

namespace orv {

struct TContexteExtraction;

void OuvrirExtractionRessourceProgramme(const TContexteExtraction& AContexte, TypeGenreListe AListe, QWidget* AFenetre);

} // namespace orv

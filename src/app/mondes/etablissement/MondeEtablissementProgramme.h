#pragma once
// The establishment pages' world in the program: the open base's main establishment, kinds,
// header and configuration blocks, written through its services, the connected user's rights,
// the students module's procedures, the class list's cursus column in the column catalogue, the
// main window's refresh, the program's boxes and file dialog, the fonts of the machine. It reads
// the open base at each call and keeps none.
//
//   FMonde = CreerMondeEtablissementProgramme();
//   EnregistrerFichesEtablissement(TRegistreClassesCadres::Programme(), *FMonde);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/parametres/etablissement/MondeEtablissement.h"

#include <memory>

namespace orv {

Possede<IMondeEtablissement> CreerMondeEtablissementProgramme();

} // namespace orv

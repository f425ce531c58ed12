// Start-up of the stored curriculum tables: explicit, in dependency order, once. Registers every
// layout with the era in which it is read and the size it states.

#include "storage/cursus/Module.h"

#include "storage/cursus/NetCursus.h"
#include "storage/cursus/NetMatiere.h"
#include "storage/cursus/NetMatiereCursus.h"
#include "storage/cursus/NetProgramme.h"
#include "storage/personnes/Module.h"

namespace orv {

// Ties every record type of the curriculum tables to an era and a stated size. For the records of
// NetCursus the sizes repeat those given to ORV_RECORD in their TypeInfo, so a layout that changes
// must be changed in both places.
void InitialiserModule_storage_cursus()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Raised before the call below, so that a nested call made during it returns at once instead
    // of starting again.
    initialise = true;

    InitialiserModule_storage_personnes();

    using E = TypeEreDisposition;
    EnregistrerDispositionNet<TypeNetMatiere>(E::edChampParChamp, 42);
    EnregistrerDispositionNet<TypeNetMatiereAvant8_0_0>(E::edBrute, 253);
    EnregistrerDispositionNet<TypeNetMatiereAvant7_0_0>(E::edBrute, 228);
    EnregistrerDispositionNet<TypeNetRelationMatieres>(E::edLesDeux, 12);
    EnregistrerDispositionNet<TypeNetRelationMatieresAvant7_0_0>(E::edBrute, 8);
    // 16 bytes are two idents of 4 and two texts counted as 4 each; this is the size of the stored
    // description, not the sizeof of the struct on a 64-bit build.
    EnregistrerDispositionNet<TypeNetCursus>(E::edChampParChamp, 16);
    EnregistrerDispositionNet<TypeNetModule>(E::edChampParChamp, 16);
    EnregistrerDispositionNet<TypeNetCursusAvant8_0_4>(E::edChampParChamp, 12);
    EnregistrerDispositionNet<TypeNetModuleAvant8_0_4>(E::edChampParChamp, 12);
    // edBrute goes with records that hold their texts inline: 4 + 51 + 21 = 76 for a cursus, one
    // byte more for the module's flag.
    EnregistrerDispositionNet<TypeNetCursusAvant8_0_0>(E::edBrute, 76);
    EnregistrerDispositionNet<TypeNetModuleAvant8_0_0>(E::edBrute, 77);
    EnregistrerDispositionNet<TypeNetCursusAvant7_0_0>(E::edBrute, 52);
    EnregistrerDispositionNet<TypeNetModuleAvant7_0_0>(E::edBrute, 52);
    // Both eras, because this layout of three idents has served since 7.0; only bases before that
    // use the 8-byte pair of positions registered next.
    EnregistrerDispositionNet<TypeNetRelationCursusModule>(E::edLesDeux, 12);
    EnregistrerDispositionNet<TypeNetRelationCursusModuleAvant7_0_0>(E::edBrute, 8);
    EnregistrerDispositionNet<TypeNetRelationCoursCursus>(E::edChampParChamp, 12);
    EnregistrerDispositionNet<TypeNetRessourceCursus>(E::edChampParChamp, 20);
    EnregistrerDispositionNet<TypeNetMatiereCursus>(E::edChampParChamp, 26);
    EnregistrerDispositionNet<TypeNetMatiereCursusAvant8_0_5>(E::edChampParChamp, 22);
    EnregistrerDispositionNet<TypeNetLibelleMatiereCursus>(E::edChampParChamp, 16);
    EnregistrerDispositionNet<TypeNetLibelleMatiereCursusAvant8_0_5>(E::edChampParChamp, 12);
    EnregistrerDispositionNet<TypeNetApportCursus>(E::edChampParChamp, 16);
    EnregistrerDispositionNet<TypeNetPersonnalisationCursus>(E::edChampParChamp, 12);
    EnregistrerDispositionNet<TypeNetProgramme>(E::edChampParChamp, 13);
    EnregistrerDispositionNet<TypeNetProgrammeAvant8_0_4>(E::edChampParChamp, 17);
    EnregistrerDispositionNet<TypeNetProgrammeAvant8_0_0>(E::edBrute, 60);
    EnregistrerDispositionNet<TypeNetProgrammeContenu>(E::edChampParChamp, 24);
    EnregistrerDispositionNet<TypeNetProgrammeContenuAvant8_0_0>(E::edBrute, 120);
    EnregistrerDispositionNet<TypeNetRelationProgrammeRessource>(E::edChampParChamp, 20);
    EnregistrerDispositionNet<TypeNetRelationProgrammeRessourceAvant8_0_4>(E::edLesDeux, 12);
}

} // namespace orv

// Start-up of the stored resource tables: explicit, in dependency order, once. Registers every
// layout with the era in which it is read and the size it states.

#include "storage/ressources/Module.h"

#include "storage/cours/Module.h"
#include "storage/personnes/Module.h"
#include "storage/ressources/NetDisponibiliteRessource.h"
#include "storage/ressources/NetProtectionRessource.h"
#include "storage/ressources/NetQuotitesProfesseur.h"
#include "storage/ressources/NetRelationsRessource.h"
#include "storage/ressources/NetRessource.h"
#include "storage/utilisateurs/Module.h"

namespace orv {

void InitialiserModule_storage_ressources()
{
    // A plain flag, not a lock: calls are expected one after the other at start-up, not from
    // several threads at once.
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the other modules are started, so that one leading back here returns at once
    // instead of recursing without end.
    initialise = true;

    // The availability records are registered with the course tables that share them.
    InitialiserModule_storage_cours();
    InitialiserModule_storage_personnes();
    InitialiserModule_storage_utilisateurs();

    using E = TypeEreDisposition;
    // The size must be that of the record's own description. TypeNetProtectionRessource, for
    // instance, states 14 both here and in its TypeInfo.
    EnregistrerDispositionNet<TypeNetRessource>(E::edChampParChamp, 206);
    EnregistrerDispositionNet<TypeNetRessourceAvant_8_0_99>(E::edChampParChamp, 205);
    EnregistrerDispositionNet<TypeNetRessourceAvant_8_0_5>(E::edChampParChamp, 201);
    // From here back the records are memory images, so the size is the whole block, unused bytes
    // included.
    EnregistrerDispositionNet<TypeNetRessourceAvant8_0_0>(E::edBrute, 678);
    EnregistrerDispositionNet<TypeNetRessourceAvant7_0_2>(E::edBrute, 656);
    EnregistrerDispositionNet<TypeNetRessourceAvant7_0_0>(E::edBrute, 560);
    // edLesDeux covers a layout that did not change between the two eras and is met in both.
    EnregistrerDispositionNet<TypeNetRelationRessources>(E::edLesDeux, 13);
    EnregistrerDispositionNet<TypeNetRelationRessourcesAvant7_0_0>(E::edBrute, 12);
    EnregistrerDispositionNet<TypeNetRelationRessourceEleve>(E::edChampParChamp, 29);
    // The 13-byte form spans both eras; its 29-byte successor exists field by field only.
    EnregistrerDispositionNet<TypeNetRelationRessourceEleveAvant8_0_99>(E::edLesDeux, 13);
    EnregistrerDispositionNet<TypeNetRelationRessourceEleveAvant7_0_0>(E::edBrute, 12);
    EnregistrerDispositionNet<TypeNetRelationRessourceMatiere>(E::edLesDeux, 17);
    EnregistrerDispositionNet<TypeNetRelationRessourceMatiereAvant7_0_0>(E::edBrute, 12);
    EnregistrerDispositionNet<TypeNetRelationRessourcePartition>(E::edChampParChamp, 12);
    // The three protection layouts show the pattern: 14 bytes in both eras, 46 and 44 as raw
    // images.
    EnregistrerDispositionNet<TypeNetProtectionRessource>(E::edLesDeux, 14);
    EnregistrerDispositionNet<TypeNetProtectionRessourceAvant8_0_0>(E::edBrute, 46);
    EnregistrerDispositionNet<TypeNetProtectionRessourceAvant7_0_0>(E::edBrute, 44);
    EnregistrerDispositionNet<TypeNetQuotitesProfesseur>(E::edLesDeux, 216);
    EnregistrerDispositionNet<TypeNetQuotitesProfesseurAvant7_0_0>(E::edBrute, 212);
}

} // namespace orv

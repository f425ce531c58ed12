// Start-up of the stored person tables: explicit, in dependency order, once. Registers every
// layout with the era in which it is read and the size it states.

#include "storage/personnes/Module.h"

#include "domain/eleves/Module.h"
#include "storage/base/Module.h"
#include "storage/utilisateurs/Module.h"
#include "storage/personnes/NetCivilite.h"
#include "storage/personnes/NetEleve.h"
#include "storage/personnes/NetLibellesPersonnes.h"
#include "storage/personnes/NetLieu.h"
#include "storage/personnes/NetModaliteAdmission.h"
#include "storage/personnes/NetPays.h"
#include "storage/personnes/NetResponsable.h"

namespace orv {

void InitialiserModule_storage_personnes()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so that a call coming back here while they run returns at once
    // instead of registering the layouts a second time.
    initialise = true;

    InitialiserModule_storage_base();
    InitialiserModule_storage_utilisateurs();
    InitialiserModule_domain_eleves();

    using E = TypeEreDisposition;
    // Layouts from 8.0.0 on are registered as read field by field, the older ones as raw memory
    // images. The size given here repeats the one in the layout's TypeInfo(), as the civility and
    // student layouts show, so the two change together.
    EnregistrerDispositionNet<TypeNetCivilite>(E::edChampParChamp, 16);
    EnregistrerDispositionNet<TypeNetCiviliteAvant8_0_0>(E::edBrute, 10);
    // These 6 bytes are the ANSI name alone; the 10 of the layout above add a 4-byte ident in
    // front.
    EnregistrerDispositionNet<TypeNetCiviliteAvant7_0_0>(E::edBrute, 6);
    EnregistrerDispositionNet<TypeNetSituation>(E::edChampParChamp, 8);
    EnregistrerDispositionNet<TypeNetProfession>(E::edChampParChamp, 8);
    EnregistrerDispositionNet<TypeNetLienParente>(E::edChampParChamp, 8);
    EnregistrerDispositionNet<TypeNetModaliteAdmission>(E::edChampParChamp, 126);
    EnregistrerDispositionNet<TypeNetModaliteAdmissionAvant8_0_0>(E::edBrute, 65);
    EnregistrerDispositionNet<TypeNetModaliteAdmissionAvant7_0_0>(E::edBrute, 61);
    EnregistrerDispositionNet<TypeNetPays>(E::edChampParChamp, 16);
    EnregistrerDispositionNet<TypeNetPaysAvant8_0_0>(E::edBrute, 70);
    EnregistrerDispositionNet<TypeNetPaysAvant7_0_0>(E::edBrute, 66);
    EnregistrerDispositionNet<TypeNetProvince>(E::edChampParChamp, 8);
    EnregistrerDispositionNet<TypeNetLieu>(E::edChampParChamp, 12);
    EnregistrerDispositionNet<TypeNetLieuAvant8_0_0>(E::edBrute, 39);
    EnregistrerDispositionNet<TypeNetLieuAvant7_0_0>(E::edBrute, 36);
    // Compared with the 141 bytes of the next layout, the 28-byte password block gives way to a
    // password text and a login text, counted as 4 bytes each: 141 - 28 + 4 + 4 = 121.
    EnregistrerDispositionNet<TypeNetEleve>(E::edChampParChamp, 121);
    EnregistrerDispositionNet<TypeNetEleveAvant_8_0_99>(E::edChampParChamp, 141);
    // Four bytes fewer than 141, because the address has no province ident yet.
    EnregistrerDispositionNet<TypeNetEleveAvant_8_0_5>(E::edChampParChamp, 137);
    EnregistrerDispositionNet<TypeNetEleveAvant8_0_0>(E::edBrute, 577);
    // This layout has no civility ident, so its students receive the blank civility when read.
    EnregistrerDispositionNet<TypeNetEleveAvant7_0_5>(E::edBrute, 573);
    EnregistrerDispositionNet<TypeNetEleveAvant7_0_2>(E::edBrute, 551);
    EnregistrerDispositionNet<TypeNetEleveAvant7_0_0>(E::edBrute, 536);
    EnregistrerDispositionNet<TypeNetResponsable>(E::edChampParChamp, 80);
    EnregistrerDispositionNet<TypeNetResponsableAvant_8_0_5>(E::edChampParChamp, 76);
    EnregistrerDispositionNet<TypeNetRelationEleveResponsable>(E::edChampParChamp, 22);
}

} // namespace orv

/*
 * Converts between row numbers of the resource-relation table and ranks in one of its indexes.
 * Both directions use 0 for "no row", so the calls can be chained without a test in between.
 */
#include "printing/communs/RangsRelationsImp.h"

#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

namespace orv {

uint32_t RangDeRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation)
{
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    return relations && ANumeroRelation != 0
        ? relations->FIndexParGenre1TrisNom1Genre2EtNom2->RangDuNumero(ANumeroRelation)
        : 0;
}

uint32_t RelationDuRang(TBaseXiOV& ABase, uint32_t ARang)
{
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    return relations && ARang != 0 ? relations->FIndexParGenre1TrisNom1Genre2EtNom2->NumeroDuRang(ARang) : 0;
}

uint32_t RessourceDuRang(TBaseXiOV& ABase, uint32_t ARang)
{
    // A nonzero relation means RelationDuRang found the table, so the pointer is used below
    // without a second test.
    const uint32_t relation = RelationDuRang(ABase, ARang);
    return relation != 0 ? ABase.XiRelationRessources()->NumeroRessourceDeRelation(relation) : 0;
}

} // namespace orv

/*
 * Moves the base's relation and resource cursors to the row the list asks for, either by its rank
 * or by searching for the current relation and taking the next rank. Both entries share
 * PositionnerSurRelation, which moves nothing unless the relation can be read.
 */
#include "screens/listes/edition/LignesProfesseurCFA.h"

#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/edition/ListeCouranteRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

namespace orv {

namespace {

void PositionnerSurRelation(TBaseXiOV& ABase, uint32_t ARelation, const std::function<void()>& ARecalculerTotaux)
{
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    TypeRelationRessources relation;
    // A zero or unreadable relation leaves both cursors in place and skips the totals.
    if (ARelation == 0 || !relations->TryGet(ARelation, relation))
        return;
    (void)relations->_Courant()->Acceder(ARelation);
    (void)ABase.XiRessource()->_Courant()->Acceder(relation.NumeroRessource2);
    // Tested after the moves, so the recalculation runs with both cursors already on the new row.
    const TParametresConfiguration* configuration = ABase.ParametresConfiguration();
    if (configuration && configuration->FActivationCFA && ARecalculerTotaux)
        ARecalculerTotaux();
}

} // namespace

int32_t AccederLigneProfesseurCFA(TBaseXiOV& ABase, const IListeCouranteRessources& AListe, uint32_t ARang,
                                  const std::function<void()>& ARecalculerTotaux)
{
    PositionnerSurRelation(ABase, AListe.NumeroDuRang(ARang), ARecalculerTotaux);
    return 0;
}

int32_t AvancerLigneProfesseurCFA(TBaseXiOV& ABase, const IListeCouranteRessources& AListe,
                                  const std::function<void()>& ARecalculerTotaux)
{
    const uint32_t courante = ABase.XiRelationRessources()->_Courant()->Numero();
    // Ranks start at 1, and the last is left out because nothing follows it: with three rows, only
    // 1 and 2 are compared, so rang + 1 stays within 3.
    for (uint32_t rang = 1; rang < AListe.NombreLignes(); ++rang)
        if (AListe.NumeroDuRang(rang) == courante) {
            PositionnerSurRelation(ABase, AListe.NumeroDuRang(rang + 1), ARecalculerTotaux);
            break;
        }
    return 0;
}

} // namespace orv

/*
 * Turns table operations into topics and counts the subscriptions per table, so that a
 * notification nobody can receive is dropped before its topic is built.
 */
#include "data/basexi/PublisherBaseXi.h"

#include "data/basexi/BaseXi.h"
#include "data/basexi/Messages.h"
#include "platform/rtl/Exception.h"

namespace orv {

bool TPublisherBaseXi::NotificationsSuspendues()
{
    return FBaseXi && FBaseXi->EnSimulation();
}

QStringList TPublisherBaseXi::Evenement(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle)
{
    QStringList topic{cEvenementXics};
    if (ATable)
        topic.append(ATable->ClassType().Nom());
    // A generic operation without an article stops at the table's name; with article 12, the
    // operation and then "12" follow, so the number keeps its position in the topic.
    if (AOperation != TypeOperation::cNotifGenerique || AArticle != 0)
        topic.append(ComposanteEvenement(AOperation));
    if (AArticle != 0)
        topic.append(QString::number(AArticle));
    return topic;
}

bool TPublisherBaseXi::AbonnerXiCS(const TypeCallbackNotification& ACallback, const TXiClientServeur_* ATable,
                                   TypeOperation AOperation, uint32_t AArticle)
{
    if (AOperation == TypeOperation::cNotifGenerique && AArticle != 0)
        throw EArgumentException(MsgAbonnementGeneriqueArticle);
    if (!Abonner(Evenement(ATable, AOperation, AArticle), ACallback))
        return false;
    // Counted only once Abonner has accepted, to match the decrement in DesabonnerXiCS. The null
    // key counts subscriptions that name no table.
    ++FNbAbonnementsParTable[ATable];
    return true;
}

bool TPublisherBaseXi::DesabonnerXiCS(const TypeCallbackNotification& ACallback, const TXiClientServeur_* ATable,
                                      TypeOperation AOperation, uint32_t AArticle)
{
    if (!Desabonner(Evenement(ATable, AOperation, AArticle), ACallback))
        return false;
    auto it = FNbAbonnementsParTable.find(ATable);
    // The entry is removed at zero because NotifierXiCS tests for the key's presence, not its
    // value.
    if (it != FNbAbonnementsParTable.end() && --it.value() <= 0)
        FNbAbonnementsParTable.erase(it);
    return true;
}

void TPublisherBaseXi::NotifierXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle,
                                    void* AArg)
{
    if (NotificationsSuspendues())
        return;
    // Subscriptions without a table concern every table, so their count is checked as well.
    if (!FNbAbonnementsParTable.contains(ATable) && !FNbAbonnementsParTable.contains(nullptr))
        return;
    Notifier(Evenement(ATable, AOperation, AArticle), AArg);
}

} // namespace orv

#pragma once
// The publisher of an in-memory base: every stored creation, modification and deletion of an
// article is published before and after the change on the topic
//   "XICS", <table class name>, <operation word>, <article number>
// (the class name only when a table is given, the operation word when the operation is not the
// generic one or an article is given, the number when it is not 0). A subscription to a prefix
// receives every longer topic: ("XICS", "TXiCours") with the generic operation and no article
// receives every notification of the courses table. Nothing is published while the base is in
// simulation, nor for a table nobody follows.
//
// A rollback publishes, once per table it restored, the table-level notice ("XICS", class name)
// with the generic operation, no article and no argument: its subscribers reload what they
// derive from that table.
//
// Threads: the publisher belongs to the thread of its base, as its subscribers do; it
// publishes on the thread that changes the table and takes no lock.

#include "core/trace/PublisherStd.h"
#include "values/types/ParametresBase.h"

#include <QHash>

namespace orv {

class TBaseXi;
class TXiClientServeur_;

class TPublisherBaseXi : public TPublisherParametresBase
{
public:
    explicit TPublisherBaseXi(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

    // While the base is in simulation.
    bool NotificationsSuspendues() override;

    static QStringList Evenement(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle);
    // Subscribes to a table's topic (ATable none: every table). Raises EArgumentException for
    // the generic operation with an article number, a topic no notification has.
    bool AbonnerXiCS(const TypeCallbackNotification& ACallback, const TXiClientServeur_* ATable,
                     TypeOperation AOperation, uint32_t AArticle);
    bool DesabonnerXiCS(const TypeCallbackNotification& ACallback, const TXiClientServeur_* ATable,
                        TypeOperation AOperation, uint32_t AArticle);
    void NotifierXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle, void* AArg);
    // The rollback notice of a table.
    void NotifierRestaurationXiCS(const TXiClientServeur_* ATable) { NotifierXiCS(ATable, TypeOperation::cNotifGenerique, 0, nullptr); }

    int32_t NombreAbonnements(const TXiClientServeur_* ATable) const { return FNbAbonnementsParTable.value(ATable, 0); }

private:
    TBaseXi* FBaseXi;
    QHash<const TXiClientServeur_*, int32_t> FNbAbonnementsParTable;
};

} // namespace orv

#pragma once
// TSupInfosTransactionSupplementaireClient: what a transaction of the graphical client's base
// carries for the connected user's visibility records. The records are not stored tables, so the
// transaction keeps their state as it was when it began: a commit drops that copy, a rollback
// puts it back (after the tables were rolled back, so the articles the records name exist again;
// a record whose article is gone is not put back). The visibility preferences are restored
// with them.
//
// The visibility set must outlive the transaction; the base object replaces it only between
// loadings, never while a transaction is open.

#include "data/stockagexi/ObjetTransactionnel.h"
#include "users/visibilite/PreferencesVisibilite.h"
#include "users/visibilite/Visibilites.h"

#include <array>

namespace orv {

class TSupInfosTransactionSupplementaireClient : public TInfosTransactionSupplementaire
{
public:
    explicit TSupInfosTransactionSupplementaireClient(TVisibilites& AVisibilites);

    void Rollback() override;
    void Commit() override;

    static QString NomInfos() { return QStringLiteral("VisibilitesClient"); }

private:
    TVisibilites& FVisibilites;
    std::array<TVisibilites::TTable, NombreArticlesVisibles> FTables;
    TPreferencesVisibilite FPreferences;
    bool FTerminee = false;
};

} // namespace orv

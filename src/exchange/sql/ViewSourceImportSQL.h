#pragma once
// TViewSourceImportSQL: the SQL settings an import format keeps and the dialog shows: the
// connection string (without its password once saved) and the query of the data kind shown. Its
// source is the one the dialog connected, lent.

#include "exchange/vues/ViewImportSource.h"

#include <QString>

namespace orv {

class TSourceImportSQL;

class TViewSourceImportSQL : public TViewImportSource
{
public:
    TViewSourceImportSQL();
    ~TViewSourceImportSQL() override;

    // The source as the SQL one, none without one.
    TSourceImportSQL* SourceSQL() const;

    QString ConnectionString;
    QString RequeteSQL;
};

} // namespace orv

#pragma once
// TViewSourceImportLDAP: the directory settings an import format keeps and the dialog shows: the
// server's address, the root, the credentials, whether the connection is anonymous and the
// password remembered, the object classes chosen and the user's filter (without the classes'
// part). Its source is the one the dialog connected, lent.

#include "exchange/vues/ViewImportSource.h"

#include <QString>
#include <QStringList>

namespace orv {

class TSourceImportLDAP;

class TViewSourceImportLDAP : public TViewImportSource
{
public:
    TViewSourceImportLDAP();
    ~TViewSourceImportLDAP() override;

    // The source as the directory's, none without one.
    TSourceImportLDAP* SourceLDAP() const;

    QString URLServeur;
    QString Racine;
    QString Login;
    QString Pwd;
    bool CnxAnonyme = true;
    QStringList ClasseObjet;
    QString Filtre;
    bool MemoPwd = false;
};

} // namespace orv

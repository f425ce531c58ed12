#pragma once
// The program's world of the SQL import dialog: the import dialog's world, with the format
// remembered in the session's settings under the dialog's own name ("Format Import SQL"), and a
// database user's password asked in the skinned password box.
//
// Threads: the user-interface thread only.

#include "app/mondes/echanges/MondeImportSousNomProgramme.h"
#include "exchange/dialogues/sql/MondeImportSQL.h"

namespace orv {

class TBaseXiOV;

class TMondeImportSQLProgramme : public TMondeImportSousNomProgramme<IMondeImportSQL>
{
public:
    using TMondeImportSousNomProgramme::TMondeImportSousNomProgramme;

    bool DemanderMotDePasse(const QString& AUtilisateur, QString& AMotDePasse) override;
};

// ABase's SQL import ("Import SQL"); false without the user's settings.
bool OuvrirImportSQLProgramme(TBaseXiOV& ABase);

} // namespace orv

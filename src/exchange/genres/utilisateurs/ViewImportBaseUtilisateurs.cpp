/*
 * Declares the single table of a users import and, each time a table is made active, hands its
 * importer the base received at construction, so that the choice of base follows the change of
 * table.
 */
#include "exchange/genres/utilisateurs/ViewImportBaseUtilisateurs.h"

#include "exchange/genres/utilisateurs/ImportUtilisateurs.h"
#include "exchange/genres/utilisateurs/Messages.h"
#include "exchange/genres/utilisateurs/Module.h"

namespace orv {

TViewImportBaseUtilisateurs::TViewImportBaseUtilisateurs(TBaseXiUtilisateursOV* ABase) : FBase(ABase) {}

TViewImportBaseUtilisateurs::~TViewImportBaseUtilisateurs() = default;

void TViewImportBaseUtilisateurs::DeclarerTables()
{
    AjouterTable(QStringLiteral("Users"), LoadResString(GenresUtilisateurs_RS_TitreUsers), QString(), ChampsUtilisateurs(),
                 &TImportUtilisateurs::MetaClasse());
}

void TViewImportBaseUtilisateurs::SetTableActive(int32_t APosition)
{
    // The inherited call comes first so that GetTable() is asked after the change; a null table or
    // one of another class fails the cast and receives nothing.
    TViewImportBase::SetTableActive(APosition);
    if (auto* imp = dynamic_cast<TImportUtilisateurs*>(GetTable()))
        imp->SetBaseUtilisateurs(FBase);
}

} // namespace orv

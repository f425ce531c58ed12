#pragma once
// TViewImportExportBase: the tables a product offers to an import or export dialog, and the one
// the user works on. A product declares its tables in DeclarerTables, which runs once the view
// is made (Creer); SetTableActive makes the view of a table (its kind, fields and choice) and
// replaces the previous one.
//
//   class TViewExportBaseOV : public TViewExportBase
//   {
//       void DeclarerTables() override { AjouterTable("Salles", libelle, "EXP_SALLE", champs, classe); }
//   };
//   Possede<TViewExportBaseOV> vue = Creer<TViewExportBaseOV>();
//   vue->SetTableActive(vue->GetPositionParNomRefTable("Salles"));

#include "core/objet/ObjetInterfacable.h"
#include "exchange/vues/TypesViewImportExport.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TImportExport;
class TViewImportExportTable;

class TViewImportExportBase : public TObjetInterfacable
{
public:
    TViewImportExportBase();
    ~TViewImportExportBase() override;

    // Declares the tables.
    void AfterConstruction() override;

    // Makes the table at APosition the active one; nothing outside the tables.
    virtual void SetTableActive(int32_t APosition);

    int32_t GetNombreTables() const { return static_cast<int32_t>(FListeDescTable.size()); }
    QString GetLibelleTableParPosition(int32_t APosition) const;
    // The position of the table of that reference name (without regard to case); 0, the first
    // table, when none has it.
    int32_t GetPositionParNomRefTable(const QString& ANomRef) const;
    // The active table's position, -1 while none is active.
    int32_t PositionCourante() const { return FPositionCourante; }
    // Empty while no table is active.
    QString GetNomFichierTableCourante() const;
    QString GetNomRefTableCourante() const;
    // The active table's kind, none while no table is active.
    TImportExport* GetTable() const;
    // The active table's view, none while no table is active.
    TViewImportExportTable* ViewTable() const { return FViewTable.get(); }
    const std::vector<TypeDescriptionTable>& ListeDescTable() const { return FListeDescTable; }

protected:
    virtual void DeclarerTables() = 0;
    // What a product hands a table's kind once it is made, before its fields are offered (its
    // base); nothing by default.
    virtual void PreparerTable(TImportExport&) {}

    // Declares a table whose fields name their display names as resource strings (loaded now),
    // with categories or without, or as texts.
    void AjouterTable(const QString& ANomRef, const QString& ALibelle, const QString& ANomFic,
                      const std::vector<TypeViewImportExportPRS>& AChamps, TImportExportClass AClasse);
    void AjouterTable(const QString& ANomRef, const QString& ALibelle, const QString& ANomFic,
                      const std::vector<TypeViewImportExportPRS>& AChamps,
                      const TListeViewImportExportChampsCategorie& ACategories, TImportExportClass AClasse);
    void AjouterTable(const QString& ANomRef, const QString& ALibelle, const QString& ANomFic,
                      const TListeViewImportExportChamps& AChamps, TImportExportClass AClasse);

    int32_t FPositionCourante = -1;
    std::vector<TypeDescriptionTable> FListeDescTable;
    Possede<TViewImportExportTable> FViewTable;
};

} // namespace orv

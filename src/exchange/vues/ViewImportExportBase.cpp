/*
 * Keeps the list of tables a product declares and builds the view of the one being worked on.
 * Creation ends in AfterConstruction, which has the product fill the list; SetTableActive then
 * turns one description into a live view with its own kind. The view and the current position
 * change together, and the getters answer with empty values while there is no view.
 */
#include "exchange/vues/ViewImportExportBase.h"

#include "exchange/vues/ViewImportExportTable.h"
#include "platform/rtl/Locale.h"
#include "runtime/traduction/ResourceString.h"

namespace orv {

namespace {

// Turns resource names into texts once, at declaration. A field without a resource gets an empty
// display name and stays in the list.
TListeViewImportExportChamps ChampsCharges(const std::vector<TypeViewImportExportPRS>& AChamps)
{
    TListeViewImportExportChamps champs;
    champs.reserve(AChamps.size());
    for (const TypeViewImportExportPRS& c : AChamps)
        champs.push_back({QString::fromUtf8(c.NomRef),
                          c.NomAffichage != nullptr ? LoadResString(*c.NomAffichage) : QString(), c.TailleFixe});
    return champs;
}

} // namespace

TViewImportExportBase::TViewImportExportBase() = default;

TViewImportExportBase::~TViewImportExportBase() = default;

void TViewImportExportBase::AfterConstruction()
{
    TObjetInterfacable::AfterConstruction();
    // Called here and not from the constructor, where the derived class's override could not be
    // reached yet.
    DeclarerTables();
}

void TViewImportExportBase::AjouterTable(const QString& ANomRef, const QString& ALibelle, const QString& ANomFic,
                                         const std::vector<TypeViewImportExportPRS>& AChamps, TImportExportClass AClasse)
{
    AjouterTable(ANomRef, ALibelle, ANomFic, ChampsCharges(AChamps), AClasse);
}

void TViewImportExportBase::AjouterTable(const QString& ANomRef, const QString& ALibelle, const QString& ANomFic,
                                         const std::vector<TypeViewImportExportPRS>& AChamps,
                                         const TListeViewImportExportChampsCategorie& ACategories,
                                         TImportExportClass AClasse)
{
    // Categories are kept as resource references; their texts are loaded each time the table's
    // view is made.
    FListeDescTable.push_back({ANomRef, ALibelle, AClasse, ChampsCharges(AChamps), ACategories, ANomFic});
}

void TViewImportExportBase::AjouterTable(const QString& ANomRef, const QString& ALibelle, const QString& ANomFic,
                                         const TListeViewImportExportChamps& AChamps, TImportExportClass AClasse)
{
    FListeDescTable.push_back({ANomRef, ALibelle, AClasse, AChamps, {}, ANomFic});
}

void TViewImportExportBase::SetTableActive(int32_t APosition)
{
    // An invalid position leaves the current table and its choices untouched. Activating the
    // current position again does rebuild the view, which loses its file name and export choice.
    if (APosition < 0 || APosition >= GetNombreTables())
        return;
    const TypeDescriptionTable& description = FListeDescTable[static_cast<size_t>(APosition)];
    // The former table's view (and its kind) goes before the new kind is made.
    FViewTable = nullptr;
    // Stays -1 until the new view is complete, so PreparerTable runs while no table is active and
    // must use the kind it is given, not GetTable().
    FPositionCourante = -1;
    // The view reads the description by reference while it is built, so PreparerTable must not
    // declare further tables: growing the list could move the description.
    FViewTable = FairePossede<TViewImportExportTable>(description.Libelle, description.Categories, description.Champs,
                                                      description.Classe,
                                                      [this](TImportExport& ATable) { PreparerTable(ATable); });
    FPositionCourante = APosition;
}

QString TViewImportExportBase::GetLibelleTableParPosition(int32_t APosition) const
{
    return APosition >= 0 && APosition < GetNombreTables() ? FListeDescTable[static_cast<size_t>(APosition)].Libelle
                                                           : QString();
}

int32_t TViewImportExportBase::GetPositionParNomRefTable(const QString& ANomRef) const
{
    for (size_t i = 0; i < FListeDescTable.size(); ++i)
        if (AnsiSameText(FListeDescTable[i].NomRef, ANomRef))
            return static_cast<int32_t>(i);
    // Also the answer when no table is declared; SetTableActive(0) then does nothing, since 0 is
    // not below the count.
    return 0;
}

QString TViewImportExportBase::GetNomFichierTableCourante() const
{
    return FViewTable ? FViewTable->NomFichier() : QString();
}

QString TViewImportExportBase::GetNomRefTableCourante() const
{
    return FViewTable && FPositionCourante >= 0 ? FListeDescTable[static_cast<size_t>(FPositionCourante)].NomRef
                                                 : QString();
}

// Can be null with a table active too, when its class made no kind.
TImportExport* TViewImportExportBase::GetTable() const { return FViewTable ? FViewTable->Table() : nullptr; }

} // namespace orv

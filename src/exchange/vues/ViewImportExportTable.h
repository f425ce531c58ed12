#pragma once
// TViewImportExportTable: one table of an import or export dialog. It owns the table's kind (made
// from the declared class, which declares its fields), offers the declared fields the kind
// knows (the available fields, in display order, each with its display name, categories and
// width), and keeps the fields chosen for an export in their order, from which it builds the
// export correspondence. Fields are named by their paths ("ADRESSE~VILLE").
//
// The export choice always follows the display order: a field added to it goes after the chosen
// fields displayed before it.
//
// `exchange/vues` binds the engine to the dialogs and to saved settings (property trees): a
// product's tables, the active table's available fields (display names, categories from the
// declared composites, widths) and its export choice, always in the display order, the export
// target's settings, and the sections of a format's tree.

#include "core/objet/Interface.h"
#include "exchange/vues/TypesViewImportExport.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/ListeString.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TChampImportExport;
class TCorrespondanceExport;
class TImportExport;

class TViewImportExportTable : public TObject
{
public:
    // The kind is made from AClasse (none when the class makes no kind) and handed to APreparer
    // (when given) before its fields are offered: what the kind is handed there (its base) may
    // declare more of them. The fields and categories are those declared for the table.
    TViewImportExportTable(const QString& ALibelle, const TListeViewImportExportChampsCategorie& ACategories,
                           const TListeViewImportExportChamps& AChamps, TImportExportClass AClasse,
                           const std::function<void(TImportExport&)>& APreparer = {});
    ~TViewImportExportTable() override;
    TViewImportExportTable(const TViewImportExportTable&) = delete;
    TViewImportExportTable& operator=(const TViewImportExportTable&) = delete;

    // Appends an available field for each entry whose reference name the kind knows and whose
    // path is not available yet; the others are skipped.
    void AjouterChamps(const TListeViewImportExportChamps& AChamps);
    void AjouterChamps(const std::vector<TypeViewImportExportPRS>& AChamps);
    // Removes the last ANombre fields appended.
    void SupprimerLesDerniersChamps(int32_t ANombre);

    int32_t GetNombreChamps() const { return FChampsDisponibles.Count(); }
    // The path at that display position; empty outside.
    QString GetNomChampParPosition(int32_t APosition) const;
    // The display position of the path; 0 when it is not available (as for the first field).
    int32_t GetPositionChampParNom(const QString& APath) const;
    // The display name, after the categories joined by " - " when asked; empty when unknown.
    QString GetLibelleChampParPosition(int32_t APosition, bool AAvecCategories) const;
    QString GetLibelleChampParNom(const QString& APath, bool AAvecCategories) const;
    QStringList GetCategoriesChampParPosition(int32_t APosition) const;

    int32_t GetNombreChampsAExporter() const { return FChampsAExporter.Count(); }
    // The position of the path in the export choice, -1 when it is not chosen.
    int32_t GetPositionExportParNom(const QString& APath) const;
    QString GetNomChampParPositionExport(int32_t APosition) const;

    // Empties the choice; with true, then chooses every available field.
    void SetChoixTous(bool ATous);
    // Chooses every available field but those of AExclus (paths).
    void SetChoixTousSauf(const ListeString& AExclus);
    // Chooses a field (by display position, or by path); nothing for a field not available or
    // already chosen.
    void SetExportChampParPosition(int32_t APosition);
    void SetExportChampParNom(const QString& APath);
    void SetNotExportChampParPositionExport(int32_t APosition);
    // Swaps two fields of the display order (and their places in the choice when both are
    // chosen); nothing unless both positions are fields.
    void Exchange(int32_t APosition1, int32_t APosition2);
    // Moves a chosen field from one place of the choice to another, the fields between shifting
    // by one, and moves it in the display order to the place of the field it takes the place
    // of; nothing unless both positions are in the choice.
    void ExchangeExport(int32_t ADe, int32_t AVers);

    // A new export correspondence named by the title, one column per chosen field in order.
    virtual Possede<TCorrespondanceExport> CreerCorrespondanceExport() const;
    // Whether the order of the fields is saved: the kind's field order is free (true without
    // kind).
    bool MemoriserOrdreDesChamps() const;

    TImportExport* Table() const { return FTable.get(); }
    const QString& Libelle() const { return FLibelle; }
    // The file last used for this table; empty for a new view.
    const QString& NomFichier() const { return FNomFichier; }
    void SetNomFichier(const QString& ANomFichier) { FNomFichier = ANomFichier; }
    // Every available field, in the order it was added.
    const TListeViewImportExportChampsComplet& ListeViewChamps() const { return FListeViewChamps; }
    const ListeString& ChampsDisponibles() const { return FChampsDisponibles; }
    const ListeString& ChampsAExporter() const { return FChampsAExporter; }

private:
    void AjouterChamp(const QString& ANomRef, const QString& ANomAffichage, int32_t ATailleFixe);
    TypeViewImportExportChampComplet* ChercherChamp(const QString& APath);
    const TypeViewImportExportChampComplet* ChercherChamp(const QString& APath) const;
    // The declared composites' display names given to the leaves below AComposite.
    void CategoriserSousChamps(const TChampImportExport& AComposite, const TListeViewImportExportChamps& AChamps,
                               QStringList& ACategories);

    QString FNomFichier;
    Possede<TImportExport> FTable;
    QString FLibelle;
    TListeViewImportExportChampsComplet FListeViewChamps;
    ListeString FChampsDisponibles;
    ListeString FChampsAExporter;
};

} // namespace orv

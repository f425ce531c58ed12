#pragma once
// The registry of the classes that make the timetable's kinds of data: each kind's library
// registers, from its module initialiser, the exporter or the importer of its reference name
// with the fields the dialogs list (as resource titles, with categories, or computed when the
// table is declared). The views offer a row of the table of kinds (TableTypesOV.h) only when a
// class is registered for it, so the dialogs stand before every kind does.
//
//   EnregistrerTypeExportOV("Salles", {&TExportSalle::MetaClasse(), ChampsSalles, {}, nullptr});
//   const TypeEnregistrementTypeOV* e = TypeExportOVEnregistre(QStringLiteral("Salles"));
//
// Process-wide, filled at start-up; OublierTypesOV empties it (tests that register their own).
// Threads: the user-interface thread only.

#include "exchange/vues/TypesViewImportExport.h"

#include <QString>

#include <functional>
#include <vector>

namespace orv {

struct TContexteTypesOV;

struct TypeEnregistrementTypeOV
{
    TImportExportClass Classe = nullptr;
    // The fields with resource titles, and the categories they are shown under.
    std::vector<TypeViewImportExportPRS> Champs;
    TListeViewImportExportChampsCategorie Categories;
    // When given, the fields computed when the table is declared (a service's families, the
    // columns of a list), in place of Champs.
    std::function<TListeViewImportExportChamps(const TContexteTypesOV&)> ChampsCalcules;
};

// A second registration of a name replaces the first.
void EnregistrerTypeExportOV(const QString& ANomRef, TypeEnregistrementTypeOV AEnregistrement);
void EnregistrerTypeImportOV(const QString& ANomRef, TypeEnregistrementTypeOV AEnregistrement);
// None when no class is registered for that name (without regard to case).
const TypeEnregistrementTypeOV* TypeExportOVEnregistre(const QString& ANomRef);
const TypeEnregistrementTypeOV* TypeImportOVEnregistre(const QString& ANomRef);
void OublierTypesOV();

} // namespace orv

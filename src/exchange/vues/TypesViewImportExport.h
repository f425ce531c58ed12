#pragma once
// The records the views of the import and export dialogs are declared with: a product lists, for
// each table it offers, the fields the user may pick (reference name, display name, width in
// fixed columns and in dBase files) and the categories they are grouped under, and the views
// keep, per available field, its path, its categories, its display name and its width.
//
//   const TypeViewImportExportPRS champs[] = {{"SALLE_NOM", &Salles_RS_Nom, 30}, ...};
//   AjouterTable("Salles", libelle, "EXP_SALLE", champs, &TExportSalles::MetaClasse());

#include "core/objet/MetaClasse.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

struct TResourceString;

// A field declared with its display name as a text.
struct TypeViewImportExportChamp
{
    QString NomRef;
    QString NomAffichage;
    int32_t TailleFixe = 0;
};

// A field declared with its display name as a resource string, loaded when the table is declared.
struct TypeViewImportExportPRS
{
    const char* NomRef = "";
    const TResourceString* NomAffichage = nullptr;
    int32_t TailleFixe = 0;
};

// A category the field of that reference name is shown under.
struct TypeViewImportExportChampCategorie
{
    const char* NomRef = "";
    const TResourceString* Categorie = nullptr;
};

// An available field of a table view: its path ("ADRESSE~VILLE"), its categories (declared ones,
// then the display names of the declared composites holding it, outermost first), its display
// name and its width.
struct TypeViewImportExportChampComplet
{
    QString NomRef;
    QStringList Categories;
    QString NomAffichage;
    int32_t TailleFixe = 0;
};

using TListeViewImportExportChamps = std::vector<TypeViewImportExportChamp>;
using TListeViewImportExportChampsComplet = std::vector<TypeViewImportExportChampComplet>;
using TListeViewImportExportChampsCategorie = std::vector<TypeViewImportExportChampCategorie>;

// The class of an import or export kind (a class derived from TImportExport, made through its
// meta-class).
using TImportExportClass = TClasse;

// One table a product offers: its reference name (also the name of its section in saved
// settings), its title, its kind, its fields and categories, and its file key (the default
// name of its file, "EXP_MATIERE").
struct TypeDescriptionTable
{
    QString NomRef;
    QString Libelle;
    TImportExportClass Classe = nullptr;
    TListeViewImportExportChamps Champs;
    TListeViewImportExportChampsCategorie Categories;
    QString NomFic;
};

// The kinds of export targets, in their stored order.
enum class TypeCibleExport : uint8_t {
    tceTexteLongueurFixe,
    tceTexteAvecSeparateur,
    tceDBASE,
    tceXML,
    tceClipboard,
    // The in-memory target of the export preview.
    tceSimulation,
};

// The encodings of text exports, in their stored order.
enum class TypeEncodageExport : uint8_t { teeUtf8, teeUnicode, teeANSI };

} // namespace orv

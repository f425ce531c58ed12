#pragma once
// The relational structures of the stored timetable tables for the SQL script export.
//
// The export walks the stored tables in registration order; each one that declares a structure
// (IGestionStructure) fills a new TStructureTable, kept under the class name of its in-memory
// table. A foreign key names the structure of a table declared earlier in the same pass, so a
// referenced table is always registered before the tables that refer to it; a table whose
// referenced table has no structure (absent from the base's version, or in an older layout,
// which declares none) leaves that foreign key out.
//
//   TAssociationStringObject structures(true, false);
//   DeclarerStructures(*netBase, TypeFormatSpecifiqueSQL::FSSQL_Aucun, structures);
//
//   // in a GetInfosStructure:
//   TStructureChamp* ident = AjouterChampIdent(AInfos);
//   auto* matiere = AInfos->AjouterChamp(FairePossede<TStructureChampReference>("IDENTMATIERE"));
//   AjouterCleEtrangere(AStructures, AInfos, "FK_COURSMATIERE", matiere, "TXiMatiere");

#include "data/sql/StructureTable.h"

namespace orv {

class TNetBase;

// The column "IDENT" (cardinal, NOT NULL) and the primary key "PK_" + ANomCle on it.
TStructureChamp* AjouterChampIdent(TStructureTable* AInfos, const QString& ANomCle);

// A foreign key from AChamp to the "IDENT" of the structure kept for ANomClasseXi; false, and
// nothing declared, when there is none.
bool AjouterCleEtrangere(TAssociationStringObject& AStructures, TStructureTable* AInfos, const QString& ANom,
                         TStructureChamp* AChamp, const QString& ANomClasseXi);

// The export's pass over the stored tables of the base, in registration order.
void DeclarerStructures(TNetBase& ANetBase, TypeFormatSpecifiqueSQL AFormat, TAssociationStringObject& AStructures);

} // namespace orv

#pragma once
// TStructureTableSQL: the statements of one stored table or parameter block in one of the three
// dialects (generic SQL, MySQL, Oracle), from the description its GetInfosStructure filled. Each
// action gives the statements of one step of the script; several are joined by ";" and CR LF,
// with no terminator after the last (the script adds it), and an action with nothing to say
// for the table gives an empty text. Names and declarations go in as they are; only the value
// literals of the columns are escaped.
//
//   TStructureTableSQL t(TypeFormatSpecifiqueSQL::FSSQL_MySQL);
//   gestion->GetInfosStructure(structures, &t);
//   t.GetSQLStructure(TypeActionSQL::AS_CreateTable);  // "CREATE TABLE IF NOT EXISTS ORV_SITE (..."
//   gestion->GetValeursStructure(champs, article);
//   t.GetSQLDonnees();                                  // "INSERT INTO ORV_SITE (IDENT, ...) VALUES (3, ...)"
//
// MySQL tables are declared in utf8mb4 with its binary collation: the script is UTF-8 and
// every character of the base loads as it is, compared case-sensitively. At four bytes a
// character the texts of a wide table (the scheduled tasks' hundred folders and names) would
// pass what InnoDB keeps in a row (half a page, 8,126 bytes): the widest texts outside every key
// and index are then declared TEXT, which it keeps beside the row, until the row fits.

#include "data/sql/StructureTable.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// The steps of the structure part of the script, in the order it runs them.
enum class TypeActionSQL : uint8_t { AS_DropAlterFK, AS_Drop, AS_CreateTable, AS_CreateIndex, AS_AlterFK };
inline constexpr TypeActionSQL ActionsSQL[] = {TypeActionSQL::AS_DropAlterFK, TypeActionSQL::AS_Drop,
                                               TypeActionSQL::AS_CreateTable, TypeActionSQL::AS_CreateIndex,
                                               TypeActionSQL::AS_AlterFK};

class TStructureTableSQL : public TStructureTable
{
public:
    using TStructureTable::TStructureTable;

    QString GetSQLStructure(TypeActionSQL AAction) const;
    // One INSERT of every column with the value it holds now.
    QString GetSQLDonnees() const;

private:
    QString SQLDropAlterFK() const;
    QString SQLDrop() const;
    QString SQLCreateTable() const;
    QString SQLCreateIndex() const;
    QString SQLAlterFK() const;
    // The text columns MySQL gets as TEXT so that the row keeps within its limit.
    std::vector<bool> ColonnesEnTexteMySQL() const;
    bool EstMySQL() const { return FormatSQL() == TypeFormatSpecifiqueSQL::FSSQL_MySQL; }
};

} // namespace orv

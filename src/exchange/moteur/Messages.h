#pragma once
// The French messages of the import/export engine, in the printf form they are filled with.

namespace orv::MessagesMoteurImportExport {

// A column of an export without a field to give its value.
inline constexpr const char* ChampExportVide = "*DEBUG* Champ d'export vide : \"%s\"";
// A column name given twice to an import correspondence.
inline constexpr const char* Doublons = "La liste de chaînes n'autorise pas les doublons";
// A field asked for as an import or export field that is not one.
inline constexpr const char* PasUnChampImport = "Le champ \"%s\" n'est pas un champ d'import";
inline constexpr const char* PasUnChampExport = "Le champ \"%s\" n'est pas un champ d'export";

} // namespace orv::MessagesMoteurImportExport

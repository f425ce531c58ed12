#pragma once
// The French messages of the saved import and export formats, in the printf form they are filled
// with.

namespace orv::MessagesFormatsImportExport {

// The file's name, why it could not be written.
inline constexpr const char* EcritureImpossible = "Le format n'a pas pu être enregistré dans le fichier \"%s\" : %s";
// The file's name, why it could not be read.
inline constexpr const char* LectureImpossible = "Le format du fichier \"%s\" n'a pas pu être lu : %s";

} // namespace orv::MessagesFormatsImportExport

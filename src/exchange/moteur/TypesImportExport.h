#pragma once
// The small types every import and export shares: how values travel (as text, native or XML),
// how list values are laid out in an export, and the error handler of every run with the codes
// the engine reports through it.
//
//   TypeHandlerImportExport h = [&](TypeCodeValidationImportExport ACode, TObject* ASender,
//                                   const EExceptionImportExport* AExcept, int32_t ANumeroTuple) { ... };
//   import->LancerImport(source, correspondance, h);
//
// An empty handler is accepted everywhere: nothing is reported, and the checks that say so stop
// at their first failure.

#include <cstdint>
#include <functional>

namespace orv {

class TObject;
class EExceptionImportExport;

// What the untyped value of SetFrom and GetAs holds: a text, a native value, XML. The standard
// fields act on texts only.
enum class TypeFormatImportExport : uint8_t { ieFormatString, ieFormatNatif, ieFormatXML };

// How the values of a list or a family are laid out in an export: the current value only, one
// column each, one line each, or all in one cell separated by the list separator.
enum class TypeFormatExportListe : uint8_t { tfelValeurUnique, tfelUneParColonne, tfelUneParLigne, tfelEnListe };

using TypeCodeValidationImportExport = int32_t;

// The codes the engine reports; the import simulation reports 4, the kinds 100 and above.
// A mandatory field, or group of fields, has no value or is bound to no column (ASender: the field).
inline constexpr TypeCodeValidationImportExport CodeIEChampObligatoire = 1;
// An empty field of a mandatory group of alternatives left empty inside a satisfied group.
inline constexpr TypeCodeValidationImportExport CodeIEGroupeObligatoire = 2;
// The correspondence leaves mandatory fields unbound (ASender: the correspondence).
inline constexpr TypeCodeValidationImportExport CodeIECorrespondanceIncomplete = 11;
// Reading a tuple into the fields failed; the tuple is skipped (ASender: the import).
inline constexpr TypeCodeValidationImportExport CodeIELectureTuple = 21;
// Writing a tuple failed; the tuple is skipped (ASender: the export).
inline constexpr TypeCodeValidationImportExport CodeIEEcritureTuple = 22;
// The tuple lacks mandatory values; it is skipped (ASender: the source).
inline constexpr TypeCodeValidationImportExport CodeIETupleIncomplet = 31;
// The import's own validation refused the tuple (ASender: the source).
inline constexpr TypeCodeValidationImportExport CodeIETupleRefuse = 32;

// The error handler of a run: the code, the object concerned, the engine exception or none, the
// tuple number (0 outside a tuple). The exception is only lent for the call.
using TypeHandlerImportExport = std::function<void(TypeCodeValidationImportExport ACode, TObject* ASender,
                                                   const EExceptionImportExport* AExcept, int32_t ANumeroTuple)>;

} // namespace orv

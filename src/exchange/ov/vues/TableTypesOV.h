#pragma once
// The table of the kinds of data the timetable exports (24 rows) and imports (14 rows), in the
// order the dialogs list them: each row's reference name (the kind's section in saved formats and
// the name of the scheduled slots), title, file key (exports), the condition under which the
// dialogs offer it and the options it offers. The classes that make the kinds and their fields
// are registered apart (RegistreTypesOV.h); the views offer only the rows whose condition holds
// and whose class is registered.

#include "exchange/ov/base/TypesOptionsOV.h"

#include <span>

namespace orv {

struct TContexteTypesOV;
struct TResourceString;

enum class TypeConditionTypeOV : uint8_t {
    ctoToujours,
    ctoModulesEtCursus,
    ctoGestionParEleves,
    ctoHorsItalie,
    // Not in the automatic mode (the settings of a scheduled run).
    ctoHorsModeAutomatique,
    // Not in the automatic mode, and the connected user administers the server profile.
    ctoUtilisateurs,
    // Not in the automatic mode, and the base is managed by students.
    ctoAbsences,
};

struct TypeLigneExportOV
{
    const char* NomRef;
    const TResourceString* Titre;
    const char* NomFic;
    TypeConditionTypeOV Condition;
    TSetOptionsExport Options;
};

struct TypeLigneImportOV
{
    const char* NomRef;
    const TResourceString* Titre;
    TypeConditionTypeOV Condition;
    TSetOptionsImport Options;
};

std::span<const TypeLigneExportOV> TableTypesExportOV();
std::span<const TypeLigneImportOV> TableTypesImportOV();

bool ConditionTypeOVRemplie(TypeConditionTypeOV ACondition, const TContexteTypesOV& AContexte,
                            bool ASurModeAutomatique);

} // namespace orv

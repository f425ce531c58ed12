/*
 * Keeps two process-wide maps, exporters and importers, whose names are upper-cased both when
 * stored and when looked up, so "Salles" and "SALLES" reach one entry.
 */
#include "exchange/ov/vues/RegistreTypesOV.h"

#include <map>

namespace orv {

namespace {

struct TRegistre
{
    std::map<QString, TypeEnregistrementTypeOV> Exports;
    std::map<QString, TypeEnregistrementTypeOV> Imports;
};

// Built on first use, so a registration made during start-up finds the maps ready.
TRegistre& Registre()
{
    static TRegistre registre;
    return registre;
}

const TypeEnregistrementTypeOV* Chercher(const std::map<QString, TypeEnregistrementTypeOV>& ATable, const QString& ANom)
{
    const auto it = ATable.find(ANom.toUpper());
    // An entry without a class counts as absent. The returned pointer aims into the map and dies
    // with OublierTypesOV.
    return it == ATable.end() || it->second.Classe == nullptr ? nullptr : &it->second;
}

} // namespace

void EnregistrerTypeExportOV(const QString& ANomRef, TypeEnregistrementTypeOV AEnregistrement)
{
    Registre().Exports[ANomRef.toUpper()] = std::move(AEnregistrement);
}

void EnregistrerTypeImportOV(const QString& ANomRef, TypeEnregistrementTypeOV AEnregistrement)
{
    Registre().Imports[ANomRef.toUpper()] = std::move(AEnregistrement);
}

const TypeEnregistrementTypeOV* TypeExportOVEnregistre(const QString& ANomRef)
{
    return Chercher(Registre().Exports, ANomRef);
}

const TypeEnregistrementTypeOV* TypeImportOVEnregistre(const QString& ANomRef)
{
    return Chercher(Registre().Imports, ANomRef);
}

void OublierTypesOV()
{
    Registre().Exports.clear();
    Registre().Imports.clear();
}

} // namespace orv

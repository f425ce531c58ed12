#pragma once
// The automatic exports and imports of a base, run after each save (frequency 1) and when the
// base is closed from the window or its command (frequency 0). The libraries that make them
// register one exporter for each kind; they run in the kinds' fixed order, each deciding from
// its own settings of the base whether that frequency concerns it. An exporter that fails is
// written to the event journal and the others still run: a save or a close never stops on an
// export.
//
//   TExportsAutomatiques exports;
//   exports.Enregistrer(TypeExportAutomatique::SQL, std::move(exportateurSql));
//   environnementFichiers.Exports = &exports;       // the managers run them

#include "app/fichiers/EnvironnementFichiers.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace orv {

inline constexpr int32_t FrequenceExportFermeture = 0;
inline constexpr int32_t FrequenceExportEnregistrement = 1;

// In the order they run.
enum class TypeExportAutomatique : uint8_t
{
    SQL,
    Lumerel,
    ExportsTousTypes,
    ImportsTousTypes,
    CalendriersIcal,
};
inline constexpr int32_t NombreTypesExportAutomatique = 5;

// One automatic export; it raises when it fails.
struct IExportateurAutomatique
{
    virtual ~IExportateurAutomatique() = default;
    virtual void ExporterAutomatiquement(int32_t AFrequence) = 0;
};

class TExportsAutomatiques : public IExportsAutomatiques
{
public:
    // Replaces the exporter of that kind; an empty one withdraws it.
    void Enregistrer(TypeExportAutomatique AType, Possede<IExportateurAutomatique> AExportateur);
    bool EstEnregistre(TypeExportAutomatique AType) const;

    // Runs every registered exporter in order; each failure is journalled (category "Export").
    void ExecuterExportsAutomatiques(int AFrequence) override;

    // The name of a kind in the journal.
    static QString NomType(TypeExportAutomatique AType);

private:
    std::array<Possede<IExportateurAutomatique>, NombreTypesExportAutomatique> FExportateurs;
};

} // namespace orv

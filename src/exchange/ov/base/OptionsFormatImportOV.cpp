/*
 * Reads and writes the import options in a settings tree: the parent class first, then the engine
 * options shared with the export through options_ov, then the two keys that belong to the import.
 */
#include "exchange/ov/base/OptionsFormatImportOV.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/ov/base/internal/OptionsCommunesOV.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TOptionsFormatImportOV, TOptionsFormatImportExport)

namespace {

const QString KModeCreationImport = QStringLiteral("MODECREATIONIMPORT");
const QString KDetruireAffectationEtudiant = QStringLiteral("DETRUIREAFFECTATIONETUDIANT");

} // namespace

TOptionsFormatImportOV::TOptionsFormatImportOV()
{
    // The mode and the flag get their defaults from the class's initialisers; the comma matches
    // what reading an absent key gives.
    SetSeparateurListe(QLatin1Char(','));
}

TOptionsFormatImportOV::~TOptionsFormatImportOV() = default;

void TOptionsFormatImportOV::LireOptions(const TProprietes& AProprietes)
{
    TOptionsFormatImportExport::LireOptions(AProprietes);
    options_ov::LireOptionsMoteur(*this, AProprietes);
    // The bound is applied before the cast, so the field holds a declared value: 2 gives
    // mciRemplacementTotal, 5 gives mciAjout.
    FModeCreationImport = static_cast<TypeModeCreationImport>(options_ov::LireOrdinal(
        AProprietes, KModeCreationImport, static_cast<int32_t>(TypeModeCreationImport::mciRemplacementTotal)));
    FDetruireAffectationEtudiant = AProprietes.Get(KDetruireAffectationEtudiant, false);
}

void TOptionsFormatImportOV::EcrireOptions(TProprietes& AProprietes) const
{
    TOptionsFormatImportExport::EcrireOptions(AProprietes);
    options_ov::EcrireOptionsMoteur(*this, AProprietes);
    options_ov::EcrireEntier(AProprietes, KModeCreationImport, static_cast<int32_t>(FModeCreationImport));
    // LireOptionsMoteur reads this key but EcrireOptionsMoteur leaves it out, hence a call of its
    // own.
    options_ov::EcrireFermerApresAction(*this, AProprietes);
    options_ov::EcrireBooleen(AProprietes, KDetruireAffectationEtudiant, FDetruireAffectationEtudiant);
}

} // namespace orv

/*
 * Moves the options common to export and import between an options object and a settings tree.
 * Reading replaces absent or out-of-range values with defaults, so its callers get usable
 * enumerations and a non-zero separator. Writing is split in two, and a caller needs both
 * EcrireOptionsMoteur and EcrireFermerApresAction to save what LireOptionsMoteur reads.
 */
#include "exchange/ov/base/internal/OptionsCommunesOV.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/moteur/OptionsFormatImportExport.h"

namespace orv::options_ov {

namespace {

// Saved trees are read by these exact names: changing one makes the values stored under it read as
// absent.
const QString KFormatCible = QStringLiteral("FORMATCIBLE");
const QString KDureeEnDecimal = QStringLiteral("DUREEENDECIMAL");
const QString KModeDeploiementListe = QStringLiteral("MODEDEPLOIEMENTLISTE");
const QString KSeparateurListe = QStringLiteral("SEPARATEURLISTE");
const QString KFermerApresAction = QStringLiteral("FERMERAPRESACTION");

constexpr int32_t KVirgule = 44;

} // namespace

int32_t LireOrdinal(const TProprietes& AProprietes, const QString& ACle, int32_t AMax)
{
    const int32_t valeur = AProprietes.Get(ACle, int32_t(0));
    // Both ends are checked because the callers cast the result to an enumeration: with AMax 2, 2
    // is kept, while 3 and -1 give 0.
    return valeur >= 0 && valeur <= AMax ? valeur : 0;
}

void EcrireEntier(TProprietes& AProprietes, const QString& ACle, int32_t AValeur)
{
    AProprietes.Affecter(ACle, TypeValeurProp::DepuisInteger(AValeur));
}

void EcrireBooleen(TProprietes& AProprietes, const QString& ACle, bool AValeur)
{
    AProprietes.Affecter(ACle, TypeValeurProp::DepuisBoolean(AValeur));
}

void LireOptionsMoteur(TOptionsFormatImportExport& AOptions, const TProprietes& AProprietes)
{
    // The bound is the enumeration's last value; a value added after it must become the new bound,
    // or it would read back as 0.
    AOptions.SetTypeFormat(static_cast<TypeFormatImportExport>(
        LireOrdinal(AProprietes, KFormatCible, static_cast<int32_t>(TypeFormatImportExport::ieFormatXML))));
    AOptions.SetDureeEnDecimal(AProprietes.Get(KDureeEnDecimal, false));
    AOptions.SetOptionListe(static_cast<TypeFormatExportListe>(
        LireOrdinal(AProprietes, KModeDeploiementListe, static_cast<int32_t>(TypeFormatExportListe::tfelEnListe))));
    // A code no character has (0 included: no separator would split nothing) reads as an absent one.
    const int32_t separateur = AProprietes.Get(KSeparateurListe, KVirgule);
    // The range is tested before the narrowing cast, which would otherwise turn 70000 into 4464,
    // an unrelated character.
    AOptions.SetSeparateurListe(QChar(static_cast<char16_t>(separateur > 0 && separateur <= 0xFFFF ? separateur : KVirgule)));
    AOptions.SetFermerApresAction(AProprietes.Get(KFermerApresAction, false));
}

void EcrireOptionsMoteur(const TOptionsFormatImportExport& AOptions, TProprietes& AProprietes)
{
    EcrireEntier(AProprietes, KFormatCible, static_cast<int32_t>(AOptions.TypeFormat()));
    EcrireBooleen(AProprietes, KDureeEnDecimal, AOptions.DureeEnDecimal());
    EcrireEntier(AProprietes, KModeDeploiementListe, static_cast<int32_t>(AOptions.OptionListe()));
    EcrireEntier(AProprietes, KSeparateurListe, AOptions.SeparateurListe().unicode());
}

void EcrireFermerApresAction(const TOptionsFormatImportExport& AOptions, TProprietes& AProprietes)
{
    EcrireBooleen(AProprietes, KFermerApresAction, AOptions.FermerApresAction());
}

} // namespace orv::options_ov

/*
 * Loads and saves the timetable export options as named values in a settings tree. Reading and
 * writing follow the same path: the base class first, then the engine options through the
 * options_ov helpers, then the keys of this class. Both directions share the key constants below,
 * so an option needs its key, its read with a default and its write kept together.
 */
#include "exchange/ov/base/OptionsFormatExportOV.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/ov/base/internal/OptionsCommunesOV.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TOptionsFormatExportOV, TOptionsFormatImportExport)

namespace {

// These strings are what saved settings are looked up by: after a change of spelling, the stored
// value is no longer found and the default is used.
const QString KDeployerRessources = QStringLiteral("DEPLOYERRESSOURCES");
const QString KNomCompletTDOptions = QStringLiteral("NOMCOMPLETTDOPTIONS");
const QString KAvecNomGroupeSalle = QStringLiteral("AVECNOMGROUPESALLE");
const QString KUniquementPromo = QStringLiteral("UNIQUEMENTPROMO");
const QString KDetailParSeance = QStringLiteral("DETAILPARSEANCE");
const QString KExportCapValley = QStringLiteral("EXPORTCAPVALLEY");
// The keys' spelling ("ACEV") is that of the saved formats.
const QString KProfPersoCivilite = QStringLiteral("PROFPERSOACEVCIVILITE");
const QString KProfPersoNom = QStringLiteral("PROFPERSOACEVNOM");
const QString KProfPersoPrenom = QStringLiteral("PROFPERSOACEVPRENOM");
const QString KConserverDuree = QStringLiteral("CONSERVERDUREE");
const QString KDureeSequenceEnMn = QStringLiteral("DUREESEQUENCEENMN");

} // namespace

TOptionsFormatExportOV::TOptionsFormatExportOV()
{
    // These two settings are inherited, so they are given here, once the base is constructed; the
    // class's own fields start from their initialisers in the header.
    SetOptionListe(TypeFormatExportListe::tfelEnListe);
    SetSeparateurListe(QLatin1Char(','));
}

TOptionsFormatExportOV::~TOptionsFormatExportOV() = default;

void TOptionsFormatExportOV::LireOptions(const TProprietes& AProprietes)
{
    TOptionsFormatImportExport::LireOptions(AProprietes);
    options_ov::LireOptionsMoteur(*this, AProprietes);
    FDeployerLesRessources = AProprietes.Get(KDeployerRessources, false);
    FNomCompletTDOptions = AProprietes.Get(KNomCompletTDOptions, false);
    FAvecNomGroupeSalle = AProprietes.Get(KAvecNomGroupeSalle, false);
    // The default replaces the current value: with the key absent, an object holding false comes
    // back true. It matches the field's initialiser, so change both together.
    FUniquementPromotion = AProprietes.Get(KUniquementPromo, true);
    FDetailParSeance = AProprietes.Get(KDetailParSeance, false);
    FExportCapValley = AProprietes.Get(KExportCapValley, false);
    FProfPersoAvecCivilite = AProprietes.Get(KProfPersoCivilite, false);
    FProfPersoAvecNom = AProprietes.Get(KProfPersoNom, true);
    FProfPersoAvecPrenom = AProprietes.Get(KProfPersoPrenom, false);
    FConserverDuree = AProprietes.Get(KConserverDuree, true);
    // A stored 45 gives 45, an absent key 60; the cast gives the default exactly the field's type.
    FDureeSequenceEnMn = AProprietes.Get(KDureeSequenceEnMn, int32_t(60));
}

void TOptionsFormatExportOV::EcrireOptions(TProprietes& AProprietes) const
{
    TOptionsFormatImportExport::EcrireOptions(AProprietes);
    options_ov::EcrireOptionsMoteur(*this, AProprietes);
    options_ov::EcrireBooleen(AProprietes, KDeployerRessources, FDeployerLesRessources);
    options_ov::EcrireBooleen(AProprietes, KNomCompletTDOptions, FNomCompletTDOptions);
    options_ov::EcrireBooleen(AProprietes, KAvecNomGroupeSalle, FAvecNomGroupeSalle);
    options_ov::EcrireBooleen(AProprietes, KUniquementPromo, FUniquementPromotion);
    options_ov::EcrireBooleen(AProprietes, KDetailParSeance, FDetailParSeance);
    options_ov::EcrireBooleen(AProprietes, KExportCapValley, FExportCapValley);
    options_ov::EcrireBooleen(AProprietes, KProfPersoCivilite, FProfPersoAvecCivilite);
    options_ov::EcrireBooleen(AProprietes, KProfPersoNom, FProfPersoAvecNom);
    options_ov::EcrireBooleen(AProprietes, KProfPersoPrenom, FProfPersoAvecPrenom);
    // This setting is inherited too, so the helper takes the whole object and not a field.
    options_ov::EcrireFermerApresAction(*this, AProprietes);
    options_ov::EcrireBooleen(AProprietes, KConserverDuree, FConserverDuree);
    options_ov::EcrireEntier(AProprietes, KDureeSequenceEnMn, FDureeSequenceEnMn);
}

} // namespace orv

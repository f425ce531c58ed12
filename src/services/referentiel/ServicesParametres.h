#pragma once
// The six services of the parameter blocks of the open base: configuration, school header,
// teacher-status thresholds, scheduled tasks, lunch break and customised texts. Each operation
// hands its value to the block's setter (which sends its order only for a change, except where
// the block always sends); three do more:
//   - the apprenticeship-centre switch is set twice, the families' and sub-families' initial
//     articles created between when it is on;
//   - management by students switched off removes the links between parts of different classes
//     through the resource service;
//   - the default SMS prefix, in one transaction, rewrites the mobile prefixes of the students,
//     teachers and parents that had the old one, through their services (a failure of one of
//     those calls is ignored).
// None checks a right or names a user operation. No task-journal extension is registered in
// this edition: deleting old journals does nothing.
// Threads: the user-interface thread, one call at a time.

#include "data/acces/ServicesOV.h"
#include "services/base/ServiceOV.h"
#include "services/referentiel/InterfacesParametres.h"

namespace orv {

class TServiceParametresConfiguration : public TServiceOV, public virtual IServiceParametresConfiguration
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceParametresConfiguration)
    void ModifierLienSelonAutresClasses(bool ALiensSelonAutresClasses) override;
    void ModifierActivationModuleEtCursus(bool AModulesEtCursusActives) override;
    void ModifierSuiviModificationPageHTML(bool ASuiviModificationPageHTML) override;
    void ModifierActivationCFA(bool AActivationCFA) override;
    void ModifierFichierRacineHTML(const QString& AFichierRacineHTML) override;
    void ModifierGestionParEleves(bool AGestionParEleves) override;
    void ModifierGestionEffectif(bool AGestionEffectif) override;
    void ModifierConserverTrace(bool AConserverTrace) override;
    void ModifierJoursConservationJournaux(uint32_t ANbJoursConservations) override;
    void SupprimerLesJournauxInutiles() override;
    void ModifierIndicatifSMSDefaut(const QString& AIndicatifSMS) override;

protected:
    void DefinirProxies() override;
};

class TServiceParametresEtablissementEntete : public TServiceOV, public virtual IServiceParametresEtablissementEntete
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceParametresEtablissementEntete)
    void ModifierAffichageDuLogo(bool AAfficherLeLogo) override;
    void ModifierTailleVerticale(uint32_t ATailleVerticale) override;
    void ModifierTailleHorizontale(uint32_t ATailleHorizontale) override;
    void ModifierAfficherLeTexte(bool AAfficherLeTexte) override;
    void ModifierProportions(bool AProportions) override;
    void ModifierAffichageADroite(bool AAffichageADroite) override;
    void ModifierAffichageCadre(bool AAffichageCadre) override;
    void ModifierAlignementTexte(uint8_t AAlignementTexte) override;
    void ModifierTexte(uint32_t ALigne, const QString& ATexte) override;
    void ModifierAutorisationTexte(uint32_t ALigne, bool AAutorisationTexte) override;
    void ModifierPolice(uint32_t APolice, const QString& ANomPolice) override;
    void ModifierHeight(uint32_t ALigne, uint16_t AHeight) override;
    void ModifierStyle(uint32_t ALigne, uint16_t AStyle) override;
    void ModifierCouleur(uint32_t ALigne, int32_t ACouleur) override;
    void ModifierBitmapLogo(const QByteArray& ABitmapLogo) override;
    void ModifierInfosLogo(const TypeInfosLogo& AInfosLogo) override;

protected:
    void DefinirProxies() override;
};

class TServiceParametresStatutProfesseur : public TServiceOV, public virtual IServiceParametresStatutProfesseur
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceParametresStatutProfesseur)
    void ModifierNbMoisParDefaut(int32_t ANbMois) override;
    void ModifierT3MinParDefaut(int32_t AT3Min) override;
    void ModifierCycleT1(int32_t ACycleT1) override;
    void ModifierSeuilHSS(int32_t ASeuil) override;
    void ModifierMaxHSS(int32_t ASeuil) override;
    void ModifierSeuilHSA(int32_t ASeuil) override;
    void ModifierMaxHSA(int32_t ASeuil) override;

protected:
    void DefinirProxies() override;
};

class TServiceParametresTaches : public TServiceOV, public virtual IServiceParametresTaches
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceParametresTaches)
    void ModifierParametresExportationLumerel(const QString& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence,
                                              TDateTime AHeure, int32_t AIntervalle,
                                              TypeGestionGroupeExportVersLumerel AGestionGroupe) override;
    void ModifierParametresSauvegardeServeur(bool AActive, uint32_t AFrequence, const QString& ARepertoire,
                                             TDateTime ADateProchaine) override;
    void ModifierParametresArchivageServeur(bool AActive, TDateTime AHeure, uint32_t ANombreArchives,
                                            const QString& ARepertoire, TDateTime ADateProchaine,
                                            bool AAvecFichierExterne) override;
    void ModifierParametresExportASCII(TypeExportAsciiAutomatique ATypeExport, const QString& AFormat,
                                       const QString& ARepertoire, const QString& ANomFichier, const QString& AExtension,
                                       bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                       int32_t AIntervalle) override;
    void ModifierParametresImportASCII(TypeImportAsciiAutomatique ATypeImport, const QString& AFormat,
                                       const QString& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence,
                                       TDateTime AHeure, int32_t AIntervalle) override;
    void ModifierParametresExportAutoSQL(const QString& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence,
                                         TDateTime AHeure, int32_t AIntervalle, TypeFormatSpecifiqueSQL AFormat,
                                         const QString& ANomFichier) override;
    void ModifierParametresExportICAL(TypeGenreRessourceGrilleImp ATypeExport, const QString& ARepertoire,
                                      const QString& ANomFichier, const QString& AExtension, bool AActif,
                                      TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle,
                                      bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique) override;

protected:
    void DefinirProxies() override;
};

class TServiceDemiPension : public TServiceOV, public virtual IServiceDemiPension
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceDemiPension)
    void ModifierActivation(bool AActivation) override;
    void ModifierDebut(uint32_t ADebut) override;
    void ModifierFin(uint32_t AFin) override;
    void ModifierDureeService(uint32_t ADureeService) override;
    void ModifierGenresRessources(const TypeGenresRessourcesEx& AGenresRessourcesDemiPension) override;
    void ModifierRegroupementAutourDP(bool ARegroupement) override;
    void ModifierEspacementMinimumClasse(uint32_t AEspacementMinimum) override;
    void ModifierEspacementMinimumProfesseur(uint32_t AEspacementMinimum) override;
    void ModifierPlaceDemiJournee(uint32_t APlaceDemiJournee) override;
    void ModifierPauseActive(int32_t APause, bool AActive) override;
    void ModifierPausePlace(int32_t APause, uint32_t APlace) override;

protected:
    void DefinirProxies() override;
};

class TServiceModificationTraduction : public TServiceOV, public virtual IServiceModificationTraduction
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceModificationTraduction)
    void ModifierAvecRemplacement(bool AAvecRemplacement) override;
    void ModifierOuAjouterTraductions(const QString& AClef, const QString& AValeur) override;

protected:
    void DefinirProxies() override;
};

} // namespace orv

#pragma once
// The services of the parameter blocks of the open base (the school header's is declared with
// the client's services): configuration switches, teacher-status thresholds, scheduled tasks,
// lunch break and customised texts. Each operation hands its value to the block's setter, which
// sends one order to the base file with the parameter's number when the value changed; none
// checks a right, and only the default SMS prefix opens a transaction of its own.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/DateTime.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QString>

#include <cstdint>

namespace orv {

struct IServiceParametresConfiguration : virtual IInterface
{
    ORV_INTERFACE("{46F774AB-13AB-4AC8-BDFB-CC83F005BA1B}")
    virtual void ModifierLienSelonAutresClasses(bool ALiensSelonAutresClasses) = 0;
    virtual void ModifierActivationModuleEtCursus(bool AModulesEtCursusActives) = 0;
    virtual void ModifierSuiviModificationPageHTML(bool ASuiviModificationPageHTML) = 0;
    // Sent twice; switching on creates the apprenticeship families' initial articles between.
    virtual void ModifierActivationCFA(bool AActivationCFA) = 0;
    virtual void ModifierFichierRacineHTML(const QString& AFichierRacineHTML) = 0;
    // Switching it off removes the links between parts of different classes.
    virtual void ModifierGestionParEleves(bool AGestionParEleves) = 0;
    virtual void ModifierGestionEffectif(bool AGestionEffectif) = 0;
    virtual void ModifierConserverTrace(bool AConserverTrace) = 0;
    virtual void ModifierJoursConservationJournaux(uint32_t ANbJoursConservations) = 0;
    // Nothing in this edition: no task-journal extension is registered.
    virtual void SupprimerLesJournauxInutiles() = 0;
    // In one transaction: the new prefix, and every person's mobile prefix equal to the old one
    // rewritten to the new one.
    virtual void ModifierIndicatifSMSDefaut(const QString& AIndicatifSMS) = 0;
};

struct IServiceParametresStatutProfesseur : virtual IInterface
{
    ORV_INTERFACE("{6DD81806-F2E8-45B9-BFC3-2D39A2B212CE}")
    virtual void ModifierNbMoisParDefaut(int32_t ANbMois) = 0;
    virtual void ModifierT3MinParDefaut(int32_t AT3Min) = 0;
    virtual void ModifierCycleT1(int32_t ACycleT1) = 0;
    virtual void ModifierSeuilHSS(int32_t ASeuil) = 0;
    virtual void ModifierMaxHSS(int32_t ASeuil) = 0;
    virtual void ModifierSeuilHSA(int32_t ASeuil) = 0;
    virtual void ModifierMaxHSA(int32_t ASeuil) = 0;
};

// Each operation sends one order naming only the fields that changed, nothing when none did.
struct IServiceParametresTaches : virtual IInterface
{
    ORV_INTERFACE("{EE6C9E3E-A405-45F4-8A54-FDC794D72136}")
    virtual void ModifierParametresExportationLumerel(const QString& ARepertoire, bool AActif,
                                                      TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                                      int32_t AIntervalle,
                                                      TypeGestionGroupeExportVersLumerel AGestionGroupe) = 0;
    // The folder is stored without surrounding blanks and control characters.
    virtual void ModifierParametresSauvegardeServeur(bool AActive, uint32_t AFrequence, const QString& ARepertoire,
                                                     TDateTime ADateProchaine) = 0;
    virtual void ModifierParametresArchivageServeur(bool AActive, TDateTime AHeure, uint32_t ANombreArchives,
                                                    const QString& ARepertoire, TDateTime ADateProchaine,
                                                    bool AAvecFichierExterne) = 0;
    virtual void ModifierParametresExportASCII(TypeExportAsciiAutomatique ATypeExport, const QString& AFormat,
                                               const QString& ARepertoire, const QString& ANomFichier,
                                               const QString& AExtension, bool AActif,
                                               TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                               int32_t AIntervalle) = 0;
    virtual void ModifierParametresImportASCII(TypeImportAsciiAutomatique ATypeImport, const QString& AFormat,
                                               const QString& ARepertoire, bool AActif,
                                               TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                               int32_t AIntervalle) = 0;
    virtual void ModifierParametresExportAutoSQL(const QString& ARepertoire, bool AActif,
                                                 TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                                 int32_t AIntervalle, TypeFormatSpecifiqueSQL AFormat,
                                                 const QString& ANomFichier) = 0;
    virtual void ModifierParametresExportICAL(TypeGenreRessourceGrilleImp ATypeExport, const QString& ARepertoire,
                                              const QString& ANomFichier, const QString& AExtension, bool AActif,
                                              TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                              int32_t AIntervalle, bool ANomFichierAvecUID,
                                              bool ANomFichierAvecCleUnique) = 0;
};

struct IServiceDemiPension : virtual IInterface
{
    ORV_INTERFACE("{C2F123DC-D14F-4CBB-8F8C-38690E1C7882}")
    virtual void ModifierActivation(bool AActivation) = 0;
    virtual void ModifierDebut(uint32_t ADebut) = 0;
    virtual void ModifierFin(uint32_t AFin) = 0;
    virtual void ModifierDureeService(uint32_t ADureeService) = 0;
    // The lunch break is on exactly when some kind is given.
    virtual void ModifierGenresRessources(const TypeGenresRessourcesEx& AGenresRessourcesDemiPension) = 0;
    virtual void ModifierRegroupementAutourDP(bool ARegroupement) = 0;
    virtual void ModifierEspacementMinimumClasse(uint32_t AEspacementMinimum) = 0;
    virtual void ModifierEspacementMinimumProfesseur(uint32_t AEspacementMinimum) = 0;
    virtual void ModifierPlaceDemiJournee(uint32_t APlaceDemiJournee) = 0;
    // APause: 1 to 4.
    virtual void ModifierPauseActive(int32_t APause, bool AActive) = 0;
    virtual void ModifierPausePlace(int32_t APause, uint32_t APlace) = 0;
};

struct IServiceModificationTraduction : virtual IInterface
{
    ORV_INTERFACE("{4BF6ADD6-EA27-4D98-9172-424D0EB5368F}")
    virtual void ModifierAvecRemplacement(bool AAvecRemplacement) = 0;
    // A non-empty text sets the key, an empty one removes it.
    virtual void ModifierOuAjouterTraductions(const QString& AClef, const QString& AValeur) = 0;
};

class TListeProxiesServicesInvocables;

// The teacher-status thresholds' service from a base's service list.
IPtr<IServiceParametresStatutProfesseur>
DonnerServiceParametresStatutProfesseur(const TListeProxiesServicesInvocables* AListe);

} // namespace orv

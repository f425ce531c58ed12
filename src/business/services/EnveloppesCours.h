#pragma once
// The client-side wrappers of the course service: one routine per use of an operation, which
// takes the service from the open base at every call, fixes the options of that use, and turns
// the outcome into a plain value. No exception leaves a wrapper; the families' failure values
// (a wrapper that takes an optional TStatut* also fills it with the reason, for the screen or
// command that started it to tell once):
//
//   one course   the course given (also when the service gives back no course), and the reason
//   array        0 successes, and the destination receives a copy of the courses given, and the
//                reason (also the refused courses' reasons after a partial success)
//   call, status a failure with its reason (the refusal's message), for the screen to tell
//   result
//   value        0
//
// An empty list of courses calls nothing: an array wrapper answers 0 and keeps the destination,
// a result wrapper succeeds. A partial success (some courses refused) is no failure of the
// wrapper's value: the array family reports it in its count (and, given a status, a failure that
// carries the refused courses' reasons), the result family in a failure that carries the refused
// courses' reasons, beside the count of those that went through where it gives one.
// Threads: the user-interface thread only.

#include "business/services/ServiceCours.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <cstdint>

namespace orv {

class TAssociationCardinalDomaine;
class TBaseXiOV;

// A user or group as the protection dialog shows it; the course wrapper reads only Administre.
struct TypePointeurAffichageUtilisateurOuGroupe
{
    TypeAdministre Administre;
    uint32_t RangUtilisateur = 0;
    uint32_t NumeroGroupePourIndex = 0;
    uint8_t Operation = 0; // ordinal of the user operation shown
    bool ProtegeProprietaire = false;
    bool ProtegeAutorise = false;
    bool ProtegeInterdit = false;
    bool NonProtegeProprietaire = false;
    bool NonProtegeAutorise = false;
    bool NonProtegeInterdit = false;
};

// ---- creation: the new course's number, or why the service refused (what it raised, else that
// it gave no course). The base's table cursors stay where they were: a caller that wants the new
// course current says so itself.
// ARessources: resource → its weeks, sent in key order. Not placed, mobile, weeks to come.
TStatutOu<uint32_t> CreerCoursNonPlaceViaService(uint32_t ANumeroMatiere, uint32_t ADuree,
                                                 const TAssociationCardinalDomaine& ARessources, bool AEstVariable,
                                                 const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine,
                                                 bool AEstCumulable);
// The course and its potential weeks are ADomaine.
TStatutOu<uint32_t> CreerCoursViaService(uint32_t ANumeroMatiere, uint32_t ADuree,
                                         const TAssociationCardinalDomaine& ARessources, const TypeDomaine& ADomaine,
                                         bool AEstVariable);
// Every resource on ADomaine (a resource listed twice is sent once).
TStatutOu<uint32_t> CreerCoursAvecRessourcesViaService(uint32_t ANumeroMatiere, uint32_t ADuree,
                                                       const TTableauNumeros& ARessources, const TypeDomaine& ADomaine,
                                                       bool AEstVariable);
// True when the new relation could be made the current course relation of the base; the service checks the
// protection of the resource. AStatut as above.
[[nodiscard]] bool CreerRelationCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                                const TypeDomaine& ADomaine, TStatut* AStatut = nullptr);

// ---- one course: the course that carries the change. AStatut (when given) receives why the
// service refused (what it raised, else the course's refusal in its account); success when the
// change went through.
uint32_t ModifierPonderationCoursViaService(uint32_t ANumeroCours, uint32_t ANumeroPonderation,
                                            const TypeDomaine& ADomaineTraitement, TStatut* AStatut = nullptr);
uint32_t ModifierPonderationT2CoursViaService(uint32_t ANumeroCours, uint32_t ANumeroPonderation,
                                              const TypeDomaine& ADomaineTraitement, TStatut* AStatut = nullptr);
uint32_t ModifierTypologieCoursViaService(uint32_t ANumeroCours, uint32_t ANumeroTypologie,
                                          const TypeDomaine& ADomaineTraitement, TStatut* AStatut = nullptr);
uint32_t ModifierSiteCoursViaService(uint32_t ANumeroCours, uint32_t ANumeroSite, const TypeDomaine& ADomaineTraitement,
                                     TStatut* AStatut = nullptr);
uint32_t ModifierMemoCoursViaService(uint32_t ANumeroCours, const QString& AMemo, const TypeDomaine& ADomaineTraitement,
                                     TStatut* AStatut = nullptr);
uint32_t DepositionnerCoursViaService(uint32_t ANumeroCours, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                      const TypeDomaine& ADomaineTraitement, TStatut* AStatut = nullptr);
uint32_t RendreNonPlacableCoursViaService(uint32_t ANumeroCours, TStatut* AStatut = nullptr);
// While the compacting lock is held, the course given, success and no call.
uint32_t CompacterCoursViaService(uint32_t ANumeroCours, TStatut* AStatut = nullptr);

// ---- array: the number of successes; ATableauCoursDest receives the service's courses.
// AStatut (when given) receives why the service refused: what it raised, else the distinct
// reasons of the refused courses, one a line, also when only some courses were refused; success
// when every course went through (and for an empty list, which calls nothing).
int32_t ModifierPonderationTableauViaService(const TTableauNumeros& ATableauCours, uint32_t ANumeroPonderation,
                                             const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest,
                                             TStatut* AStatut = nullptr);
int32_t ModifierPonderationT2TableauViaService(const TTableauNumeros& ATableauCours, uint32_t ANumeroPonderation,
                                               const TypeDomaine& ADomaineTraitement,
                                               TTableauNumeros& ATableauCoursDest, TStatut* AStatut = nullptr);
int32_t ModifierTypologieTableauViaService(const TTableauNumeros& ATableauCours, uint32_t ANumeroTypologie,
                                           const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest,
                                           TStatut* AStatut = nullptr);
int32_t ModifierSiteTableauViaService(const TTableauNumeros& ATableauCours, uint32_t ANumeroSite,
                                      const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest,
                                      TStatut* AStatut = nullptr);
int32_t ModifierMemoTableauViaService(const TTableauNumeros& ATableauCours, const QString& AMemo,
                                      const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest,
                                      TStatut* AStatut = nullptr);
int32_t ModifierDureeTableauViaService(const TTableauNumeros& ATableauCours, uint32_t ADuree, bool AParLeHaut,
                                       bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement,
                                       TTableauNumeros& ATableauCoursDest, TStatut* AStatut = nullptr);
int32_t DepositionnerTableauViaService(const TTableauNumeros& ATableauCours,
                                       TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                       const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest,
                                       TStatut* AStatut = nullptr);
int32_t RendreNonPlacableTableauViaService(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest,
                                           TStatut* AStatut = nullptr);
int32_t RendrePlacableTableauViaService(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest,
                                        TStatut* AStatut = nullptr);
// No count; a failure carries the service's reason (what it raised, else the distinct reasons of
// the courses it refused, also when others were duplicated) and leaves the destination as the
// call left it.
TStatut DupliquerTableauViaService(const TTableauNumeros& ATableauCours, const TypeDomaine& ADomaineDeReference,
                                   TTableauNumeros& ATableauCoursDupliques);
// Over the service list of the base given; no count; a failure says why as above, and the
// destination then receives a copy of the courses. While the compacting lock is held, the
// destination receives a copy of the courses, nothing is called and the answer is success.
TStatut CompacterTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                   TTableauNumeros& ATableauCoursDest);
// Every parent course of the base, as above.
TStatut CompacterTousLesCoursPeres(TBaseXiOV& ABase);
// Nothing is sent (success) when the four week sets are empty and NouvNbSeances is 0 or less, or
// for an empty list; a failure says why as above, and the destination is empty after a raise.
TStatut ModifierDomainesTableauViaService(const TTableauNumeros& ATableauCours,
                                          const TypeParamModifExistenceCours& AParamModif,
                                          TTableauNumeros& ATableauCoursDest);

// ---- call: success unless the call raised; the failure carries the service's reason
TStatut AjouterRessourceViaService(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                   const TypeDomaine& ADomaineAAjouter, bool AAffectationPartielle);
TStatut AffecterCursusViaService(uint32_t ANumeroCours, uint32_t ANumeroCursus);
TStatut AppliquerModeleCoursViaService(uint32_t ANumeroCours, uint32_t ANumeroModeleCours,
                                       const TypeDomaine& ADomaine, bool AAppliquerType,
                                       bool AAppliquerProprietesPlacement);
TStatut ModifierProtectionViaService(uint32_t ANumeroCours, TypeProtectionAcces AProtection,
                                     uint32_t ANumeroCopieUtilisateur);
TStatut CreerProtectionViaService(uint32_t ANumeroCours,
                                  const TypePointeurAffichageUtilisateurOuGroupe& AUtilisateurOuGroupe);
TStatut SupprimerProtectionViaService(uint32_t ANumeroProtectionCours);
TStatut MAJRelationsCoursPourPereViaService(uint32_t ANumeroCours);
TStatut AjouterDisponibiliteViaService(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin,
                                       const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre);
TStatut EnleverDisponibiliteViaService(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin,
                                       const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre);
TStatut SupprimerDisponibilitesDuGenreViaService(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre);
TStatut ModifierRelationCoursViaService(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine);
TStatut SupprimerRelationCoursViaService(uint32_t ANumeroRelationCours, bool AAussiLesFils);
TStatut SupprimerRelationCoursPourRessourceViaService(uint32_t ANumeroCours, uint32_t ANumeroRessource);
TStatut ModifierAppelObligViaService(uint32_t ANumeroCours, bool AAppelOblig);
TStatut PermuterViaService(uint32_t ANumeroCours, uint32_t ANumeroCours2, const TypeDomaine& ADomaine,
                           TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                           uint32_t& ANumeroCoursPermuter1, uint32_t& ANumeroCoursPermuter2);

// ---- result: success, else the service's reason: what the look-up or the call raised, else the
// distinct reasons of the courses it refused (the one course's, for a single course), else its
// error result's message
TStatut ModifierMatiereCoursPereViaService(uint32_t ANumeroCours, uint32_t ANumeroMatiere);
TStatut ModifierMatiereTableauPereViaService(const TTableauNumeros& ATableauCours, uint32_t ANumeroMatiere);
TStatut RemplacerRessourcesDesCours(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest,
                                    uint32_t ANumeroAncienneRessource,
                                    const TTableauNumeros& ATableauNouvellesRessources,
                                    const TypeDomaine& ADomaineTraitement, bool AAffectationPartielle);
TStatut ModifierEffectifCoursViaService(uint32_t ANumeroCours, uint32_t AEffectif);
TStatut ModifierRegroupementCoursViaService(uint32_t ANumeroCours, uint32_t ANumeroRegroupementCours);
TStatut SupprimerCoursViaService(uint32_t ANumeroCours, const TypeDomaine& ADomaineTraitement,
                                 TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif);
TStatut FractionnerViaService(uint32_t ANumeroCours, const TypeDomaine& ADomaineScission, uint32_t ANbSemainesScission,
                              uint32_t& ANumeroCoursDansFraction, uint32_t& ANumeroCoursHorsFraction);
// … and ANombreSucces the successes the result reports, also when others were refused (0 when
// the call raised), so that the caller tells the count and why.
TStatut VerrouillerTableauViaService(const TTableauNumeros& ATableauCours, int32_t& ANombreSucces);
TStatut DeverrouillerTableauViaService(const TTableauNumeros& ATableauCours, int32_t& ANombreSucces);
TStatut ModifierEffectifTableauViaService(const TTableauNumeros& ATableauCours, uint32_t AEffectif,
                                          int32_t& ANombreSucces);
TStatut ModifierStatusExportLumerelTableauViaService(const TTableauNumeros& ATableauCours,
                                                     TypeStatusExportationLumerel AStatusExportLumerel,
                                                     int32_t& ANombreSucces);
TStatut ModifierRegroupementTableauViaService(const TTableauNumeros& ATableauCours, uint32_t ANumeroRegroupementCours,
                                              int32_t& ANombreSucces);
// … and ANombreEchecs the courses the result lists as failed; a failure says why (the refusal's
// reason), for the screen that started the deletion to tell.
TStatut SupprimerTableauViaService(const TTableauNumeros& ATableauCours, const TypeDomaine& ADomaineTraitement,
                                              TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                              int32_t& ANombreEchecs);
// The number of successes, 0 when the call raised; AStatut (when given) receives the result
// family's answer: success, else why courses were refused, also when the others went through.
int32_t ModifierProprietesPlacementTableauViaService(const TTableauNumeros& ATableauCours, bool AFractionnable,
                                                     TypeMobiliteCours AMobilite, TStatut* AStatut = nullptr);
int32_t ModifierMobiliteTableauViaService(const TTableauNumeros& ATableauCours, bool AMobile,
                                          TStatut* AStatut = nullptr);
int32_t ModifierAppelObligTableauViaService(const TTableauNumeros& ATableauCours, bool AAppelOblig,
                                            TStatut* AStatut = nullptr);
// The three counts of the service; all 0 after a raise or for an empty list (which calls
// nothing). AStatut (when given) receives what was raised, else the refused courses' distinct
// reasons (also when the counts say others changed); success when none was refused.
TypeReponseMultipleModificationDispo AjouterUneDisponibiliteTableauViaService(
    const TTableauNumeros& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
    TStatut* AStatut = nullptr);
TypeReponseMultipleModificationDispo EnleverUneDisponibiliteTableauViaService(
    const TTableauNumeros& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
    TStatut* AStatut = nullptr);

// ---- value: the out number, 0 when the call raised. AStatut (when given) receives success, else
// why the service refused: what it raised, else its error result (for an array, the distinct
// reasons of the refused courses, also when the others went through).
uint32_t ModifierMatiereViaService(uint32_t ANumeroCours, uint32_t ANumeroMatiere, const TypeDomaine& ADomaineTraitement,
                                   TStatut* AStatut = nullptr);
uint32_t ModifierPlaceSurDomaineViaService(uint32_t ANumeroCours, uint32_t APlace, TypeEtatCours AEtat,
                                           const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge,
                                           bool APlacementSurJourFerie,
                                           TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                           const TypeDomaine& ADomaineTraitement, bool ASupprimerCoursHorsFraction,
                                           TStatut* AStatut = nullptr);
uint32_t ModifierPlaceSurDomaineAvecHorsPlacementViaService(
    uint32_t ANumeroCours, uint32_t& ANumeroCoursHorsPlacement, uint32_t APlace, TypeEtatCours AEtat,
    const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge, bool APlacementSurJourFerie,
    TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement,
    bool ASupprimerCoursHorsFraction, TStatut* AStatut = nullptr);
// 0 and success for an empty list, which calls nothing.
uint32_t ModifierDomaineRessourceTableauViaService(uint32_t ANumeroRessource, const TTableauNumeros& ATableauCours,
                                                   const TypeParamModifDomaineRessource& AParamModif,
                                                   TStatut* AStatut = nullptr);

} // namespace orv

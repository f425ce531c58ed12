#pragma once
// The client-side wrappers of the course service: one routine per use of an operation, which
// takes the service from the base handed in (its first parameter) at every call, fixes the
// options of that use, and turns the outcome into a plain value. No exception leaves a wrapper;
// each answers a TStatut (a change) or a TStatutOu (a number), whose failure carries the
// service's reason for the screen or command that started it to tell once:
//
//   one course   TStatutOu: the course that carries the change, or the reason
//   array        TStatut, and the number of successes through an out number (0 after a raise,
//                when the destination receives a copy of the courses given)
//   call, status a failure with its reason (the refusal's message), for the screen to tell
//   result
//   value        TStatutOu: the number the service gave, or the reason
//
// An empty list of courses calls nothing: an array wrapper counts 0, keeps the destination and
// succeeds, as a result wrapper does. A partial success (some courses refused) answers a failure
// that carries the refused courses' reasons, beside the count of those that went through.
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
TStatutOu<uint32_t> CreerCoursNonPlaceViaService(TBaseXiOV& ABase, uint32_t ANumeroMatiere, uint32_t ADuree,
                                                 const TAssociationCardinalDomaine& ARessources, bool AEstVariable,
                                                 const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine,
                                                 bool AEstCumulable);
// The course and its potential weeks are ADomaine.
TStatutOu<uint32_t> CreerCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroMatiere, uint32_t ADuree,
                                         const TAssociationCardinalDomaine& ARessources, const TypeDomaine& ADomaine,
                                         bool AEstVariable);
// Every resource on ADomaine (a resource listed twice is sent once).
TStatutOu<uint32_t> CreerCoursAvecRessourcesViaService(TBaseXiOV& ABase, uint32_t ANumeroMatiere, uint32_t ADuree,
                                                       const TTableauNumeros& ARessources, const TypeDomaine& ADomaine,
                                                       bool AEstVariable);
// The new relation's number, when the relation table holds it, else why not; no cursor moves. The
// service checks the protection of the resource.
TStatutOu<uint32_t> CreerRelationCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                     const TypeDomaine& ADomaine);

// ---- one course: the course that carries the change (the one the service gives back, else the
// one given), or why the service refused: what it raised, else the course's refusal in its
// account.
TStatutOu<uint32_t> ModifierPonderationCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroCours,
                                                       uint32_t ANumeroPonderation,
                                                       const TypeDomaine& ADomaineTraitement);
TStatutOu<uint32_t> ModifierPonderationT2CoursViaService(TBaseXiOV& ABase, uint32_t ANumeroCours,
                                                         uint32_t ANumeroPonderation,
                                                         const TypeDomaine& ADomaineTraitement);
TStatutOu<uint32_t> ModifierTypologieCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroTypologie,
                                                     const TypeDomaine& ADomaineTraitement);
TStatutOu<uint32_t> ModifierSiteCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSite,
                                                const TypeDomaine& ADomaineTraitement);
TStatutOu<uint32_t> ModifierMemoCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, const QString& AMemo,
                                                const TypeDomaine& ADomaineTraitement);
TStatutOu<uint32_t> DepositionnerCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroCours,
                                                 TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                                 const TypeDomaine& ADomaineTraitement);
TStatutOu<uint32_t> RendreNonPlacableCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroCours);
// While the compacting lock is held, the course given, success and no call.
TStatutOu<uint32_t> CompacterCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroCours);

// ---- array: ANombreSucces receives the number of successes, ATableauCoursDest the service's
// courses. The answer says why the service refused: what it raised, else the distinct reasons of
// the refused courses, one a line, also when only some courses were refused; success when every
// course went through (and for an empty list, which calls nothing).
TStatut ModifierPonderationTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                             uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement,
                                             TTableauNumeros& ATableauCoursDest, int32_t& ANombreSucces);
TStatut ModifierPonderationT2TableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                               uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement,
                                               TTableauNumeros& ATableauCoursDest, int32_t& ANombreSucces);
TStatut ModifierTypologieTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                           uint32_t ANumeroTypologie, const TypeDomaine& ADomaineTraitement,
                                           TTableauNumeros& ATableauCoursDest, int32_t& ANombreSucces);
TStatut ModifierSiteTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours, uint32_t ANumeroSite,
                                      const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest,
                                      int32_t& ANombreSucces);
TStatut ModifierMemoTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours, const QString& AMemo,
                                      const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest,
                                      int32_t& ANombreSucces);
TStatut ModifierDureeTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours, uint32_t ADuree,
                                       bool AParLeHaut, bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement,
                                       TTableauNumeros& ATableauCoursDest, int32_t& ANombreSucces);
TStatut DepositionnerTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                       TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                       const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest,
                                       int32_t& ANombreSucces);
TStatut RendreNonPlacableTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                           TTableauNumeros& ATableauCoursDest, int32_t& ANombreSucces);
TStatut RendrePlacableTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                        TTableauNumeros& ATableauCoursDest, int32_t& ANombreSucces);
// No count; a failure carries the service's reason (what it raised, else the distinct reasons of
// the courses it refused, also when others were duplicated) and leaves the destination as the
// call left it.
TStatut DupliquerTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                   const TypeDomaine& ADomaineDeReference, TTableauNumeros& ATableauCoursDupliques);
// Over the service list of the base given; no count; a failure says why as above, and the
// destination then receives a copy of the courses. While the compacting lock is held, the
// destination receives a copy of the courses, nothing is called and the answer is success.
TStatut CompacterTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                   TTableauNumeros& ATableauCoursDest);
// Every parent course of the base, as above.
TStatut CompacterTousLesCoursPeres(TBaseXiOV& ABase);
// Nothing is sent (success) when the four week sets are empty and NouvNbSeances is 0 or less, or
// for an empty list; a failure says why as above, and the destination is empty after a raise.
TStatut ModifierDomainesTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                          const TypeParamModifExistenceCours& AParamModif,
                                          TTableauNumeros& ATableauCoursDest);

// ---- call: success unless the call raised; the failure carries the service's reason
TStatut AjouterRessourceViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                   const TypeDomaine& ADomaineAAjouter, bool AAffectationPartielle);
TStatut AffecterCursusViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroCursus);
TStatut AppliquerModeleCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroModeleCours,
                                       const TypeDomaine& ADomaine, bool AAppliquerType,
                                       bool AAppliquerProprietesPlacement);
TStatut ModifierProtectionViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, TypeProtectionAcces AProtection,
                                     uint32_t ANumeroCopieUtilisateur);
TStatut CreerProtectionViaService(TBaseXiOV& ABase, uint32_t ANumeroCours,
                                  const TypePointeurAffichageUtilisateurOuGroupe& AUtilisateurOuGroupe);
TStatut SupprimerProtectionViaService(TBaseXiOV& ABase, uint32_t ANumeroProtectionCours);
TStatut MAJRelationsCoursPourPereViaService(TBaseXiOV& ABase, uint32_t ANumeroCours);
TStatut AjouterDisponibiliteViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin,
                                       const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre);
TStatut EnleverDisponibiliteViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin,
                                       const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre);
TStatut SupprimerDisponibilitesDuGenreViaService(TBaseXiOV& ABase, uint32_t ANumeroCours,
                                                 TypeGenreDisponibilite AGenre);
TStatut ModifierRelationCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine);
TStatut SupprimerRelationCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroRelationCours, bool AAussiLesFils);
TStatut SupprimerRelationCoursPourRessourceViaService(TBaseXiOV& ABase, uint32_t ANumeroCours,
                                                      uint32_t ANumeroRessource);
TStatut ModifierAppelObligViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, bool AAppelOblig);
TStatut PermuterViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroCours2, const TypeDomaine& ADomaine,
                           TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif, uint32_t& ANumeroCoursPermuter1,
                           uint32_t& ANumeroCoursPermuter2);

// ---- result: success, else the service's reason: what the look-up or the call raised, else the
// distinct reasons of the courses it refused (the one course's, for a single course), else its
// error result's message
TStatut ModifierMatiereCoursPereViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroMatiere);
TStatut ModifierMatiereTableauPereViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                             uint32_t ANumeroMatiere);
TStatut RemplacerRessourcesDesCours(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                    TTableauNumeros& ATableauCoursDest, uint32_t ANumeroAncienneRessource,
                                    const TTableauNumeros& ATableauNouvellesRessources,
                                    const TypeDomaine& ADomaineTraitement, bool AAffectationPartielle);
TStatut ModifierEffectifCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t AEffectif);
TStatut ModifierRegroupementCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRegroupementCours);
TStatut SupprimerCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaineTraitement,
                                 TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif);
TStatut FractionnerViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaineScission,
                              uint32_t ANbSemainesScission, uint32_t& ANumeroCoursDansFraction,
                              uint32_t& ANumeroCoursHorsFraction);
// … and ANombreSucces the successes the result reports, also when others were refused (0 when
// the call raised), so that the caller tells the count and why.
TStatut VerrouillerTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours, int32_t& ANombreSucces);
TStatut DeverrouillerTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours, int32_t& ANombreSucces);
TStatut ModifierEffectifTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours, uint32_t AEffectif,
                                          int32_t& ANombreSucces);
TStatut ModifierStatusExportLumerelTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                                     TypeStatusExportationLumerel AStatusExportLumerel,
                                                     int32_t& ANombreSucces);
TStatut ModifierRegroupementTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                              uint32_t ANumeroRegroupementCours, int32_t& ANombreSucces);
// … and ANombreEchecs the courses the result lists as failed; a failure says why (the refusal's
// reason), for the screen that started the deletion to tell.
TStatut SupprimerTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                   const TypeDomaine& ADomaineTraitement,
                                   TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif, int32_t& ANombreEchecs);
// ANombreSucces receives the number of successes, 0 when the call raised; the answer is the
// result family's: success, else why courses were refused, also when the others went through.
TStatut ModifierProprietesPlacementTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                                     bool AFractionnable, TypeMobiliteCours AMobilite,
                                                     int32_t& ANombreSucces);
TStatut ModifierMobiliteTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours, bool AMobile,
                                          int32_t& ANombreSucces);
TStatut ModifierAppelObligTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours, bool AAppelOblig,
                                            int32_t& ANombreSucces);
// AReponse receives the three counts of the service; all 0 after a raise or for an empty list
// (which calls nothing). The answer says what was raised, else the refused courses' distinct
// reasons (also when the counts say others changed); success when none was refused.
TStatut AjouterUneDisponibiliteTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                                 TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                                 uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut,
                                                 uint32_t APlaceJourFin,
                                                 TypeReponseMultipleModificationDispo& AReponse);
TStatut EnleverUneDisponibiliteTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                                 TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                                 uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut,
                                                 uint32_t APlaceJourFin,
                                                 TypeReponseMultipleModificationDispo& AReponse);

// ---- value: the out number the service gave, or why it refused: what it raised.
TStatutOu<uint32_t> ModifierMatiereViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroMatiere,
                                              const TypeDomaine& ADomaineTraitement);
TStatutOu<uint32_t> ModifierPlaceSurDomaineViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t APlace,
                                                      TypeEtatCours AEtat, const TypeDomaine& ADomaine,
                                                      bool AForcerSurBleu, bool AForcerSurRouge,
                                                      bool APlacementSurJourFerie,
                                                      TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                                      const TypeDomaine& ADomaineTraitement,
                                                      bool ASupprimerCoursHorsFraction);
TStatutOu<uint32_t> ModifierPlaceSurDomaineAvecHorsPlacementViaService(
    TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t& ANumeroCoursHorsPlacement, uint32_t APlace,
    TypeEtatCours AEtat, const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge,
    bool APlacementSurJourFerie, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
    const TypeDomaine& ADomaineTraitement, bool ASupprimerCoursHorsFraction);
// AModifies receives the number the service gives, 0 when it raised and for an empty list, which
// calls nothing and succeeds; the answer says why courses were refused (the distinct reasons of
// the refused courses, also when the others went through).
TStatut ModifierDomaineRessourceTableauViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                  const TTableauNumeros& ATableauCours,
                                                  const TypeParamModifDomaineRessource& AParamModif,
                                                  uint32_t& AModifies);

} // namespace orv

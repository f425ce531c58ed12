#pragma once
// The client-side wrappers of the resource services: one routine per use of an operation, which
// takes the service from the base handed in first at every call, fixes the options of that use,
// and turns the outcome into a plain value. Their families:
//
//   create        a resource or its copy: a TStatutOu with the new resource's number, or the
//                 service's reason; the resource cursor stays where it was. A class or room
//                 label answers its number the same way (a number its table does not hold is
//                 a failure of its own); the parts made for partitions answer a TStatut and
//                 their numbers
//   call          a TStatut: success, or failure with the service's reason (what the look-up or
//                 the call raised, or the result it answered that is an error)
//   call with the kind of refusal   as call, answering a TStatutRefus: whether the refusal is
//                 for lack of rights, for the callers that tell that reason alone, or a duplicate
//                 (another article holds the value), for the callers that then tell their own
//                 "already in the list" before the reason
//   array         an empty list calls nothing and succeeds; otherwise as call (an array's account
//                 keeps each article's refusal as a child, whose message is the reason)
//   result        as call, for the operations that answer a result
//   counts        a TStatut with the refused resources' reasons, and the three counts of an
//                 availability change through an out record, all 0 after a raise
//
// Nothing is shown and nothing is kept between calls: the screen or command that asked tells a
// failure once, with its reason; a rule or wrapper above these passes the status up.
//
//   if (const TStatut s = ModifierEmailViaService(base, professeur, email); !s)
//       monde.Alerter(s.Message(), titre);
//
// A current-resource form takes no resource number: it uses the current article of the resource
// table of the base handed in. The class-link guards read and move that base too.
// Threads: the user-interface thread only.

#include "business/services/ServiceCours.h"
#include "business/services/ServicesRessources.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/StatutRefus.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;

// The connected user's settings the resource wrappers read, attached by the users layer to the
// base they are the settings of; without one, a head-count of 0 stays 0.
struct IParametresUtilisateurRessources : virtual IInterface
{
    ORV_INTERFACE("{B1B467E4-7615-47E7-B934-FAB3ADCA10A6}")
    // The default head-counts of new classes and rooms.
    virtual uint32_t EffectifClasseParDefaut() = 0;
    virtual uint32_t EffectifSallesParDefaut() = 0;
};
// Those of the base, none when it holds none.
IPtr<IParametresUtilisateurRessources> DonnerParametresUtilisateurRessources(const TBaseXiOV& ABase);

// The changes must be followed for the HTML publication: required by the edition, or else the
// setting of the base handed in.
bool SuiviPublicationHTMLActif(TBaseXiOV& ABase);

// Asked before a class-link change by students: the classes concerned (none for every other
// class); false refuses the change.
using TConfirmationLiensClasses = std::function<bool(const TTableauNumeros& AClasses)>;

// ---- create
// The new resource's number, or why nothing was created: the service's reason (what it raised,
// else that it gave no number). The base's resource cursor stays where it was: a caller that
// wants the new resource current says so itself.
TStatutOu<uint32_t> CreerClasseViaService(TBaseXiOV& ABase, const QString& ACode, const QString& ANom, uint32_t AEffectif);
TStatutOu<uint32_t> CreerGroupe(TBaseXiOV& ABase, const QString& ACode, const QString& ANom, uint32_t AEffectif);
TStatutOu<uint32_t> CreerOptionViaService(TBaseXiOV& ABase, const QString& ACode, const QString& ANom, uint32_t ANumeroPartition,
                                          uint32_t AEffectif);
TStatutOu<uint32_t> CreerProfesseurViaService(TBaseXiOV& ABase, const QString& ACode, const QString& ANom, const QString& APrenom,
                                              int32_t AApportAnnuel);
TStatutOu<uint32_t> CreerSalleViaService(TBaseXiOV& ABase, const QString& ACode, const QString& ANom, uint32_t AEffectif);
TStatutOu<uint32_t> CreerTDViaService(TBaseXiOV& ABase, const QString& ACode, const QString& ANom, uint32_t ANumeroPartition,
                                      bool ACreerRelationsTDs, uint32_t AEffectif);
// The copy's number, as above.
TStatutOu<uint32_t> DupliquerRessourceViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroPartition);
// The new label's number, when its table holds it, or why not; no cursor moves.
TStatutOu<uint32_t> AjouterLibelleClasseViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& ALibelle);
TStatutOu<uint32_t> AjouterLibelleSalleViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& ALibelle);
// ANumerosCrees is emptied first; an empty list calls nothing and succeeds; a failure carries
// the first refusal of a partition.
TStatut CreerOptionsPourPartitionsViaService(TBaseXiOV& ABase, const QString& ACode, const QString& ANom,
                                             const TTableauNumeros& ATableauPartition, uint32_t AEffectif,
                                             TTableauNumeros& ANumerosCrees);
TStatut CreerTDsPourPartitionsViaService(TBaseXiOV& ABase, const QString& ACode, const QString& ANom,
                                         const TTableauNumeros& ATableauPartitions, bool ACreerRelationsTDs,
                                         uint32_t AEffectif, TTableauNumeros& ANumerosCrees);

// ---- call with the kind of refusal
// A TStatutRefus: as call, and the kind of a refusal: for lack of rights (the name and code
// columns of the lists tell that reason alone), or a duplicate, the value held by another
// resource (the key of the kind: name, first name and code; the resources' logins: the columns,
// the lists' name input and the Manage menu's login then tell their "already in the list" or
// "already used" before the reason).
TStatutRefus ModifierNomRessourceViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& ANom);
TStatutRefus ModifierNomRessourceCouranteViaService(TBaseXiOV& ABase, const QString& ANom);
TStatutRefus ModifierCodeRessourceViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& ACode);
TStatutRefus ModifierPublicationViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AEstPublie);
TStatutRefus ModifierPrenomViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& APrenom);
TStatutRefus ModifierIdentifiantConnexionViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                    const QString& AIdentifiant);

// ---- call
TStatut ModifierRessourceViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, TypeRessource& ARessource);
TStatut ModifierMaxHeuresJourViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t AMaxHeuresJour);
TStatut ModifierMaxHeuresHebdoViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t AMaxHeuresHebdo);
TStatut ModifierEffectifSaisiViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t AEffectif);
TStatut ModifierHorsEnseignementViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AHorsEnseignement);
TStatut ModifierCiviliteViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCivilite);
TStatut ModifierCiviliteRessourceCouranteViaService(TBaseXiOV& ABase, uint32_t ANumeroCivilite);
TStatut ModifierMotDePasseViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& AMotDePasse);
TStatut ModifierPrenomRessourceCouranteViaService(TBaseXiOV& ABase, const QString& APrenom);
TStatut ModifierEmailViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& AEmail);
TStatut ModifierNomJFViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& ANom);
TStatut ModifierDateViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, TDateTime ADate);
TStatut ModifierAdresse1ViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& AAdresse);
TStatut ModifierAdresse2ViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& AAdresse);
TStatut ModifierAdresse3ViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& AAdresse);
TStatut ModifierAdresse4ViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& AAdresse);
TStatut ModifierCodePostalViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& ACodePostal);
TStatut ModifierVilleViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroVille);
TStatut ModifierProvinceViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroProvince);
TStatut ModifierPaysViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroPays);
TStatut ModifierTelephonePortableViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& ATelephonePortable);
TStatut ModifierTelephonePortableIndicatifViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                                const QString& AIndicatifPortable);
TStatut ModifierTelephoneFixeViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& ATelephoneFixe);
TStatut ModifierQuotiteServiceViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, int32_t AQuotite);
TStatut ModifierQuotiteServiceViaService(TBaseXiOV& ABase, int32_t AQuotite);
TStatut ModifierNombreMoisDeTravailViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, int32_t ANombreMois);
TStatut ModifierNombreMoisDeTravailViaService(TBaseXiOV& ABase, int32_t ANombreMois);
TStatut ModifierModeCalculHSViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS);
TStatut ModifierModeCalculHSViaService(TBaseXiOV& ABase, TypeModeCalculHS AModeCalculHS);
TStatut ModifierQuotiteMensuelleViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, int32_t AQuotiteMensuelle);
TStatut ModifierQuotiteMensuelleViaService(TBaseXiOV& ABase, int32_t AQuotiteMensuelle);
TStatut ModifierQuotiteT1ViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, int32_t AQuotiteT1);
TStatut ModifierQuotiteT1ViaService(TBaseXiOV& ABase, int32_t AQuotiteT1);
TStatut ModifierStatutViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur,
                                            bool AAvecApportHebdo);
TStatut ModifierStatutViaService(TBaseXiOV& ABase, uint32_t ANumeroStatutProfesseur, bool AAvecApportHebdo);
TStatut ModifierQuotiteT3ViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, int32_t AQuotiteT3);
TStatut ModifierQuotiteT3ViaService(TBaseXiOV& ABase, int32_t AQuotiteT3);
TStatut ModifierQuotiteT1MaxHebdoViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo);
TStatut ModifierQuotiteT1MaxHebdoViaService(TBaseXiOV& ABase, int32_t AQuotiteT1MaxHebdo);
TStatut ModifierQuotiteT1MaxCycleViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle);
TStatut ModifierQuotiteT1MaxCycleViaService(TBaseXiOV& ABase, int32_t AQuotiteT1MaxCycle);
TStatut ModifierCalendrierRessourceViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCalendrier);
TStatut ModifierNombreSallesViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANombreSalles);
TStatut ModifierNombreSallesViaService(TBaseXiOV& ABase, uint32_t ANombreSalles);
TStatut ModifierEmailResponsableViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& AEmail);
TStatut ModifierSiteViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroSite);

// An empty list calls nothing and succeeds.
TStatut ModifierGroupeDeSalleDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauSalles,
                                                            uint32_t ANumeroGroupe);
TStatut AjouterComposanteGroupe(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroGroupe);
TStatut SoustraireComposanteViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroGroupe);
TStatut ModifierAccesLimiteViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, TypeProtectionAcces AProtection,
                                                 uint32_t ANumeroCopieUtilisateur);
TStatut ModifierAccesLimiteViaService(TBaseXiOV& ABase, TypeProtectionAcces AProtection,
                                      uint32_t ANumeroCopieUtilisateur);
TStatut ModifierIdentifiantViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& AIdentifiant);
// An addition is sent only while SuiviPublicationHTMLActif (otherwise nothing is called and it
// succeeds: there is nothing to follow); a removal always.
TStatut MettreAJourDomaineModifieViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAjout,
                                            const TypeDomaine& ADomaine);
TStatut AjouterDisponibiliteRessourceViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ADebut, uint32_t AFin,
                                                           const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre);
TStatut SupprimerDisponibilitesRessourceViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource);
// Called also for an empty list.
TStatut SuppressionDisponibiliteTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources);
TStatut GenererSallesDuGroupeViaService(TBaseXiOV& ABase, uint32_t ANumeroGroupeDeSalles, const TTableauNumeros& ASallesChoisies,
                                                   const TypeDomaine& ADomaine);
TStatut ModifierJoursParAnMaximumViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, int32_t AValeur);
TStatut ModifierJoursParSemaineMaximumViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, int32_t AValeur);
TStatut ModifierDemiJoursParSemaineMaximumViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, int32_t AValeur);
TStatut ModifierIdentifiantCASViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& AIdentifiantCAS);

// ---- array
// The kind of refusal: a duplicate when a refused resource was refused as one.
TStatutRefus ModifierNomTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources,
                                          const QString& ANom);
TStatutRefus ModifierCodeTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources,
                                           const QString& ACode);
TStatut ModifierMHJDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources, uint32_t AMaxHeuresJour);
TStatut ModifierMHHDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources, uint32_t AMaxHeuresHebdo);
TStatut ModifierEffectifDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources, uint32_t AEffectif);
TStatut ModifierHorsEnseignementTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources,
                                                             bool AHorsEnseignement);
TStatut ModifierPublicationTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources, bool AEstPublie);
TStatut ModifierCiviliteDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources,
                                                       uint32_t ANumeroCivilite);
TStatut ModifierMotDePasseDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources,
                                                         const QString& AMotDePasse);
TStatut ModifierApportAnnuelDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources, int32_t AQuotite);
TStatut ModifierCalendrierDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources,
                                                         uint32_t ANumeroCalendrier);
// Each teacher teaches the subjects of his courses.
TStatut AffecterMatieresEnseigneesPourTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauProfesseurs);
TStatut ModifierNBSalleDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources, uint32_t ANbSalle);
TStatut ModifierSiteDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources, uint32_t ANumeroSite);
TStatut ModifierProprioTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources,
                                                    uint32_t ANumeroCopieUtilisateur);
TStatut ModifierJoursParAnMaximumTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableau, int32_t AValeur);
TStatut ModifierJoursParSemaineMaximumTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableau, int32_t AValeur);
TStatut ModifierDemiJoursParSemaineMaximumTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableau, int32_t AValeur);
TStatut AjouterDiplomePreferentielTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableau, uint32_t ANumeroDiplome);
TStatut SupprimerDiplomePreferentielTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableau,
                                                                 uint32_t ANumeroDiplome);
TStatut EffacerIdentifiantCASTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources);
TStatut EffacerIdentifiantConnexionTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources);
TStatut EffacerIdentifiantTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources);
// Success, else why: what the look-up or the call raised, else the error result's message. On an
// error result, ADestination (when given) receives the resources whose deletion failed; it is
// left as it was when the call raised. The screen or command that asked tells the reason once.
TStatut SupprimerRessources(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources, TTableauNumeros* ADestination = nullptr);

// ---- result
TStatut SupprimerTousLesLiensViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AMemeObligatoire);
// A failure's message is the service's (a teacher without a mobile number, ...).
TStatut ModifierReceptionSMSViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAvecReceptionSMS);
TStatut ModifierReceptionEMAILViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAvecReceptionEMAIL);
// Fails when any teacher was refused (the array goes on past him) or the result is an error; the
// message gathers each distinct message of the teachers refused, sorted, each followed by CR LF.
TStatut ModifierReceptionSMSTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources, bool AAvecReceptionSMS);

// ---- counts: AReponse receives the three counts of the service, all 0 after a raise or for an
// empty list (which calls nothing). The answer says what was raised, else the refused resources'
// distinct reasons (also when the counts say others changed); success when none was refused.
TStatut AjouterUneDisponibiliteAuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources,
                                                   TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                                   uint32_t APremierJour, uint32_t ADernierJour,
                                                   uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                                   TypeReponseMultipleModificationDispo& AReponse);
TStatut EnleverUneDisponibiliteDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources,
                                                   TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                                   uint32_t APremierJour, uint32_t ADernierJour,
                                                   uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                                   TypeReponseMultipleModificationDispo& AReponse);

// ---- guarded class links: refused with its reason (nothing called) while the base is not
// managed by students, or when AConfirmation, given and the links follow the students, answers
// false.
TStatut ModifierLiensSelonElevesViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool ALiensSelonEleves,
                                           const TConfirmationLiensClasses& AConfirmation = {});
TStatut ModifierLiensSelonElevesDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauClasses,
                                                    bool ALiensSelonEleves,
                                                    const TConfirmationLiensClasses& AConfirmation = {});
TStatut ModifierLiensAutresClassesViaService(TBaseXiOV& ABase, bool ALiensSelonEleves,
                                             const TConfirmationLiensClasses& AConfirmation = {});

} // namespace orv

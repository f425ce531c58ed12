#pragma once
// The client-side wrappers of the resource services: one routine per use of an operation, which
// takes the service from the open base at every call, fixes the options of that use, and turns
// the outcome into a plain value. Their families:
//
//   create        the new article becomes the current article of its table (resources, class or
//                 room labels); the created number (0 when nothing was created) and an optional
//                 TStatut* with the service's reason, or a TStatut for the copy, the labels and
//                 the parts made for partitions; an article made but not made current is a
//                 failure of its own
//   call          true unless the call raised
//   call with rights flag   as call; a refusal for lack of rights also sets DernierEchecPourDroits
//   array         an empty list calls nothing and gives true; otherwise true unless the call raised
//                 or answered an error
//   result        as array, without the test of an empty list
//   counts        the three counts of an availability change, all 0 after a failure
//   with reason   as call, answering a TStatut whose failure carries the service's reason
//
// A current-resource form takes no resource number: it uses the current article of the resource
// table.
// Threads: the user-interface thread only.

#include "business/services/ServiceCours.h"
#include "business/services/ServicesRessources.h"
#include "core/objet/DictionnaireExtensions.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

// The connected user's settings the resource wrappers read, registered by the users layer in the
// extension registry; without one, a head-count of 0 stays 0.
struct IParametresUtilisateurRessources : virtual IInterface
{
    ORV_INTERFACE("{B1B467E4-7615-47E7-B934-FAB3ADCA10A6}")
    // The default head-counts of new classes and rooms.
    virtual uint32_t EffectifClasseParDefaut() = 0;
    virtual uint32_t EffectifSallesParDefaut() = 0;
};
inline IPtr<IParametresUtilisateurRessources> DonnerParametresUtilisateurRessources()
{
    return DonnerExtension<IParametresUtilisateurRessources>();
}

// The last failed change of a resource was refused for lack of rights (false at start). The
// list screens read it after a failed renaming or recoding, then reset it and show nothing of
// their own.
bool DernierEchecPourDroits();
void DefinirDernierEchecPourDroits(bool AValeur);

// The changes must be followed for the HTML publication: required by the edition, or else the
// open base's setting.
bool SuiviPublicationHTMLActif();

// Asked before a class-link change by students: the classes concerned (none for every other
// class); false refuses the change.
using TConfirmationLiensClasses = std::function<bool(const TTableauNumeros& AClasses)>;

// ---- create
// AStatut (when given) receives why nothing was created, with the service's reason, or that the
// new article could not be made current (its number is answered all the same).
uint32_t CreerClasseViaService(const QString& ACode, const QString& ANom, uint32_t AEffectif,
                               TStatut* AStatut = nullptr);
uint32_t CreerGroupe(const QString& ACode, const QString& ANom, uint32_t AEffectif, TStatut* AStatut = nullptr);
uint32_t CreerOptionViaService(const QString& ACode, const QString& ANom, uint32_t ANumeroPartition, uint32_t AEffectif,
                               TStatut* AStatut = nullptr);
uint32_t CreerProfesseurViaService(const QString& ACode, const QString& ANom, const QString& APrenom,
                                   int32_t AApportAnnuel, TStatut* AStatut = nullptr);
uint32_t CreerSalleViaService(const QString& ACode, const QString& ANom, uint32_t AEffectif,
                              TStatut* AStatut = nullptr);
uint32_t CreerTDViaService(const QString& ACode, const QString& ANom, uint32_t ANumeroPartition,
                           bool ACreerRelationsTDs, uint32_t AEffectif, TStatut* AStatut = nullptr);
// The copy made the current resource, or why not.
TStatut DupliquerRessourceViaService(uint32_t ANumeroRessource, uint32_t ANumeroPartition);
// The new label made the current label of its table, or why not.
TStatut AjouterLibelleClasseViaService(uint32_t ANumeroRessource, const QString& ALibelle);
TStatut AjouterLibelleSalleViaService(uint32_t ANumeroRessource, const QString& ALibelle);
// ANumerosCrees is emptied first; an empty list calls nothing and succeeds; a failure carries
// the first refusal of a partition.
TStatut CreerOptionsPourPartitionsViaService(const QString& ACode, const QString& ANom,
                                             const TTableauNumeros& ATableauPartition, uint32_t AEffectif,
                                             TTableauNumeros& ANumerosCrees);
TStatut CreerTDsPourPartitionsViaService(const QString& ACode, const QString& ANom,
                                         const TTableauNumeros& ATableauPartitions, bool ACreerRelationsTDs,
                                         uint32_t AEffectif, TTableauNumeros& ANumerosCrees);

// ---- call with rights flag
[[nodiscard]] bool ModifierNomRessourceViaService(uint32_t ANumeroRessource, const QString& ANom);
[[nodiscard]] bool ModifierNomRessourceCouranteViaService(const QString& ANom);
[[nodiscard]] bool ModifierCodeRessourceViaService(uint32_t ANumeroRessource, const QString& ACode);
[[nodiscard]] bool ModifierPublicationViaService(uint32_t ANumeroRessource, bool AEstPublie);

// ---- call
[[nodiscard]] bool ModifierRessourceViaService(uint32_t ANumeroRessource, TypeRessource& ARessource);
[[nodiscard]] bool ModifierMaxHeuresJourViaService(uint32_t ANumeroRessource, uint32_t AMaxHeuresJour);
[[nodiscard]] bool ModifierMaxHeuresHebdoViaService(uint32_t ANumeroRessource, uint32_t AMaxHeuresHebdo);
[[nodiscard]] bool ModifierEffectifSaisiViaService(uint32_t ANumeroRessource, uint32_t AEffectif);
[[nodiscard]] bool ModifierHorsEnseignementViaService(uint32_t ANumeroRessource, bool AHorsEnseignement);
[[nodiscard]] bool ModifierCiviliteViaService(uint32_t ANumeroRessource, uint32_t ANumeroCivilite);
[[nodiscard]] bool ModifierCiviliteRessourceCouranteViaService(uint32_t ANumeroCivilite);
[[nodiscard]] bool ModifierMotDePasseViaService(uint32_t ANumeroRessource, const QString& AMotDePasse);
[[nodiscard]] bool ModifierPrenomViaService(uint32_t ANumeroRessource, const QString& APrenom);
[[nodiscard]] bool ModifierPrenomRessourceCouranteViaService(const QString& APrenom);
[[nodiscard]] bool ModifierEmailViaService(uint32_t ANumeroRessource, const QString& AEmail);
[[nodiscard]] bool ModifierNomJFViaService(uint32_t ANumeroRessource, const QString& ANom);
[[nodiscard]] bool ModifierDateViaService(uint32_t ANumeroRessource, TDateTime ADate);
[[nodiscard]] bool ModifierAdresse1ViaService(uint32_t ANumeroRessource, const QString& AAdresse);
[[nodiscard]] bool ModifierAdresse2ViaService(uint32_t ANumeroRessource, const QString& AAdresse);
[[nodiscard]] bool ModifierAdresse3ViaService(uint32_t ANumeroRessource, const QString& AAdresse);
[[nodiscard]] bool ModifierAdresse4ViaService(uint32_t ANumeroRessource, const QString& AAdresse);
[[nodiscard]] bool ModifierCodePostalViaService(uint32_t ANumeroRessource, const QString& ACodePostal);
[[nodiscard]] bool ModifierVilleViaService(uint32_t ANumeroRessource, uint32_t ANumeroVille);
[[nodiscard]] bool ModifierProvinceViaService(uint32_t ANumeroRessource, uint32_t ANumeroProvince);
[[nodiscard]] bool ModifierPaysViaService(uint32_t ANumeroRessource, uint32_t ANumeroPays);
[[nodiscard]] bool ModifierTelephonePortableViaService(uint32_t ANumeroRessource, const QString& ATelephonePortable);
[[nodiscard]] bool ModifierTelephonePortableIndicatifViaService(uint32_t ANumeroRessource,
                                                                const QString& AIndicatifPortable);
[[nodiscard]] bool ModifierTelephoneFixeViaService(uint32_t ANumeroRessource, const QString& ATelephoneFixe);
[[nodiscard]] bool ModifierQuotiteServiceViaService(uint32_t ANumeroRessource, int32_t AQuotite);
[[nodiscard]] bool ModifierQuotiteServiceViaService(int32_t AQuotite);
[[nodiscard]] bool ModifierNombreMoisDeTravailViaService(uint32_t ANumeroRessource, int32_t ANombreMois);
[[nodiscard]] bool ModifierNombreMoisDeTravailViaService(int32_t ANombreMois);
[[nodiscard]] bool ModifierModeCalculHSViaService(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS);
[[nodiscard]] bool ModifierModeCalculHSViaService(TypeModeCalculHS AModeCalculHS);
[[nodiscard]] bool ModifierQuotiteMensuelleViaService(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle);
[[nodiscard]] bool ModifierQuotiteMensuelleViaService(int32_t AQuotiteMensuelle);
[[nodiscard]] bool ModifierQuotiteT1ViaService(uint32_t ANumeroRessource, int32_t AQuotiteT1);
[[nodiscard]] bool ModifierQuotiteT1ViaService(int32_t AQuotiteT1);
[[nodiscard]] bool ModifierStatutViaService(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur,
                                            bool AAvecApportHebdo);
[[nodiscard]] bool ModifierStatutViaService(uint32_t ANumeroStatutProfesseur, bool AAvecApportHebdo);
[[nodiscard]] bool ModifierQuotiteT3ViaService(uint32_t ANumeroRessource, int32_t AQuotiteT3);
[[nodiscard]] bool ModifierQuotiteT3ViaService(int32_t AQuotiteT3);
[[nodiscard]] bool ModifierQuotiteT1MaxHebdoViaService(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo);
[[nodiscard]] bool ModifierQuotiteT1MaxHebdoViaService(int32_t AQuotiteT1MaxHebdo);
[[nodiscard]] bool ModifierQuotiteT1MaxCycleViaService(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle);
[[nodiscard]] bool ModifierQuotiteT1MaxCycleViaService(int32_t AQuotiteT1MaxCycle);
[[nodiscard]] bool ModifierCalendrierRessourceViaService(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier);
[[nodiscard]] bool ModifierNombreSallesViaService(uint32_t ANumeroRessource, uint32_t ANombreSalles);
[[nodiscard]] bool ModifierNombreSallesViaService(uint32_t ANombreSalles);
[[nodiscard]] bool ModifierEmailResponsableViaService(uint32_t ANumeroRessource, const QString& AEmail);
[[nodiscard]] bool ModifierSiteViaService(uint32_t ANumeroRessource, uint32_t ANumeroSite);
// ---- with reason
TStatut ModifierEffectifSaisiAvecRaisonViaService(uint32_t ANumeroRessource, uint32_t AEffectif);
TStatut ModifierNombreSallesAvecRaisonViaService(uint32_t ANumeroRessource, uint32_t ANombreSalles);
TStatut SoustraireComposanteAvecRaisonViaService(uint32_t ANumeroRessource, uint32_t ANumeroGroupe);

// An empty list calls nothing and gives true.
[[nodiscard]] bool ModifierGroupeDeSalleDuTableauViaService(const TTableauNumeros& ATableauSalles,
                                                            uint32_t ANumeroGroupe);
[[nodiscard]] bool AjouterComposanteGroupe(uint32_t ANumeroRessource, uint32_t ANumeroGroupe);
[[nodiscard]] bool SoustraireComposanteViaService(uint32_t ANumeroRessource, uint32_t ANumeroGroupe);
[[nodiscard]] bool ModifierAccesLimiteViaService(uint32_t ANumeroRessource, TypeProtectionAcces AProtection,
                                                 uint32_t ANumeroCopieUtilisateur);
[[nodiscard]] bool ModifierAccesLimiteViaService(TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur);
[[nodiscard]] bool ModifierIdentifiantViaService(uint32_t ANumeroRessource, const QString& AIdentifiant);
[[nodiscard]] bool ModifierIdentifiantConnexionViaService(uint32_t ANumeroRessource, const QString& AIdentifiant);
// An addition is sent only while SuiviPublicationHTMLActif (else false, nothing called); a
// removal always.
[[nodiscard]] bool MettreAJourDomaineModifieViaService(uint32_t ANumeroRessource, bool AAjout,
                                                       const TypeDomaine& ADomaine);
[[nodiscard]] bool AjouterDisponibiliteRessourceViaService(uint32_t ANumeroRessource, uint32_t ADebut, uint32_t AFin,
                                                           const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre);
[[nodiscard]] bool SupprimerDisponibilitesRessourceViaService(uint32_t ANumeroRessource);
// Called also for an empty list.
[[nodiscard]] bool SuppressionDisponibiliteTableauViaService(const TTableauNumeros& ATableauRessources);
[[nodiscard]] bool GenererSallesDuGroupeViaService(uint32_t ANumeroGroupeDeSalles, const TTableauNumeros& ASallesChoisies,
                                                   const TypeDomaine& ADomaine);
[[nodiscard]] bool ModifierJoursParAnMaximumViaService(uint32_t ANumeroRessource, int32_t AValeur);
[[nodiscard]] bool ModifierJoursParSemaineMaximumViaService(uint32_t ANumeroRessource, int32_t AValeur);
[[nodiscard]] bool ModifierDemiJoursParSemaineMaximumViaService(uint32_t ANumeroRessource, int32_t AValeur);
[[nodiscard]] bool ModifierIdentifiantCASViaService(uint32_t ANumeroRessource, const QString& AIdentifiantCAS);

// ---- array
[[nodiscard]] bool ModifierNomTableauViaService(const TTableauNumeros& ATableauRessources, const QString& ANom);
[[nodiscard]] bool ModifierCodeTableauViaService(const TTableauNumeros& ATableauRessources, const QString& ACode);
[[nodiscard]] bool ModifierMHJDuTableauViaService(const TTableauNumeros& ATableauRessources, uint32_t AMaxHeuresJour);
[[nodiscard]] bool ModifierMHHDuTableauViaService(const TTableauNumeros& ATableauRessources, uint32_t AMaxHeuresHebdo);
[[nodiscard]] bool ModifierEffectifDuTableauViaService(const TTableauNumeros& ATableauRessources, uint32_t AEffectif);
[[nodiscard]] bool ModifierHorsEnseignementTableauViaService(const TTableauNumeros& ATableauRessources,
                                                             bool AHorsEnseignement);
[[nodiscard]] bool ModifierPublicationTableauViaService(const TTableauNumeros& ATableauRessources, bool AEstPublie);
[[nodiscard]] bool ModifierCiviliteDuTableauViaService(const TTableauNumeros& ATableauRessources,
                                                       uint32_t ANumeroCivilite);
[[nodiscard]] bool ModifierMotDePasseDuTableauViaService(const TTableauNumeros& ATableauRessources,
                                                         const QString& AMotDePasse);
[[nodiscard]] bool ModifierApportAnnuelDuTableauViaService(const TTableauNumeros& ATableauRessources, int32_t AQuotite);
[[nodiscard]] bool ModifierCalendrierDuTableauViaService(const TTableauNumeros& ATableauRessources,
                                                         uint32_t ANumeroCalendrier);
// Each teacher teaches the subjects of his courses.
[[nodiscard]] bool AffecterMatieresEnseigneesPourTableauViaService(const TTableauNumeros& ATableauProfesseurs);
[[nodiscard]] bool ModifierNBSalleDuTableauViaService(const TTableauNumeros& ATableauRessources, uint32_t ANbSalle);
[[nodiscard]] bool ModifierSiteDuTableauViaService(const TTableauNumeros& ATableauRessources, uint32_t ANumeroSite);
[[nodiscard]] bool ModifierProprioTableauViaService(const TTableauNumeros& ATableauRessources,
                                                    uint32_t ANumeroCopieUtilisateur);
[[nodiscard]] bool ModifierJoursParAnMaximumTableauViaService(const TTableauNumeros& ATableau, int32_t AValeur);
[[nodiscard]] bool ModifierJoursParSemaineMaximumTableauViaService(const TTableauNumeros& ATableau, int32_t AValeur);
[[nodiscard]] bool ModifierDemiJoursParSemaineMaximumTableauViaService(const TTableauNumeros& ATableau, int32_t AValeur);
[[nodiscard]] bool AjouterDiplomePreferentielTableauViaService(const TTableauNumeros& ATableau, uint32_t ANumeroDiplome);
[[nodiscard]] bool SupprimerDiplomePreferentielTableauViaService(const TTableauNumeros& ATableau,
                                                                 uint32_t ANumeroDiplome);
[[nodiscard]] bool EffacerIdentifiantCASTableauViaService(const TTableauNumeros& ATableauRessources);
[[nodiscard]] bool EffacerIdentifiantConnexionTableauViaService(const TTableauNumeros& ATableauRessources);
[[nodiscard]] bool EffacerIdentifiantTableauViaService(const TTableauNumeros& ATableauRessources);
// On an error result, ADestination (when given) receives the resources whose deletion failed; it
// is left as it was when the call raised. AStatut (when given) receives why: what the look-up or
// the call raised, else the error result's message; success otherwise. The screen or command
// that asked tells it once.
[[nodiscard]] bool SupprimerRessources(const TTableauNumeros& ATableauRessources,
                                       TTableauNumeros* ADestination = nullptr, TStatut* AStatut = nullptr);

// ---- result
[[nodiscard]] bool SupprimerTousLesLiensViaService(uint32_t ANumeroRessource, bool AMemeObligatoire);
// AMessage receives the result's message (empty without one).
[[nodiscard]] bool ModifierReceptionSMSViaService(uint32_t ANumeroRessource, bool AAvecReceptionSMS,
                                                  QString& AMessage);
[[nodiscard]] bool ModifierReceptionEMAILViaService(uint32_t ANumeroRessource, bool AAvecReceptionEMAIL,
                                                    QString& AMessage);
// AMessages receives each distinct message of the result's descendants, sorted, each followed
// by CR LF.
[[nodiscard]] bool ModifierReceptionSMSTableauViaService(const TTableauNumeros& ATableauRessources,
                                                         bool AAvecReceptionSMS, QString& AMessages);

// ---- counts
TypeReponseMultipleModificationDispo AjouterUneDisponibiliteAuTableauViaService(
    const TTableauNumeros& ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin);
TypeReponseMultipleModificationDispo EnleverUneDisponibiliteDuTableauViaService(
    const TTableauNumeros& ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin);

// ---- guarded class links: refused (false, nothing called) while the base is not managed by
// students, or when AConfirmation, given and the links follow the students, answers false.
[[nodiscard]] bool ModifierLiensSelonElevesViaService(uint32_t ANumeroRessource, bool ALiensSelonEleves,
                                                      const TConfirmationLiensClasses& AConfirmation = {});
[[nodiscard]] bool ModifierLiensSelonElevesDuTableauViaService(const TTableauNumeros& ATableauClasses,
                                                               bool ALiensSelonEleves,
                                                               const TConfirmationLiensClasses& AConfirmation = {});
[[nodiscard]] bool ModifierLiensAutresClassesViaService(bool ALiensSelonEleves,
                                                        const TConfirmationLiensClasses& AConfirmation = {});

// Test support: DernierEchecPourDroits back at false (the reset of the timetable base's globals
// calls it).
void ReinitialiserEnveloppesRessources();

} // namespace orv

#pragma once
// The client side of the subject service, the resource links and room protections of the
// resource service, and the partition service: one routine per service method, each answering
// a TStatut (AppelClientService.h: what the service raised or refused is the failure's reason,
// for the screen that asked to show; an empty array calls nothing and succeeds), a creation a
// TStatutOu with the new article's number, every table cursor left where it was; and the
// subject routines of course creation. They work on the base handed in.
//
// The routines of one family share one table: the field a change sets picks the service method
// (TypeChampMatiere, TypeModificationMatieres), so a new field is one row, not one more routine.
//
//   ModifierTexteMatiere(matiere, TypeChampMatiere::Libelle, "Mathématiques");
//   LibelleMatiere(matiere, true, true, false, "-");     // "MATH - Mathématiques"
//
// Threads: the user-interface thread only.

#include "values/conteneurs/RessourceEx.h"

#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include "business/parcours/DelegueParcours.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TypeMatiere;
using TNumerosMatieres = std::vector<uint32_t>;

// ---- subjects in use
// True when the subject does not exist, its table refuses its deletion, a course has it, or
// the booking requests' course history names it.
bool MatiereEstReferencee(TBaseXiOV& ABase, uint32_t AMatiere);
// Each subject but the first (the empty subject) in the table's order, made current and handed
// to AMethode with AParametre until a call answers true; the current subject is kept. True
// when a call answered true.
bool PourChaqueMatiere(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);
// How many of the subjects have at least one cursus.
uint32_t CompterMatieresAvecCursus(TBaseXiOV& ABase, const TNumerosMatieres& AMatieres);

// ---- subject service
// The new subject's number, or the service's reason; the subject cursor stays where it was.
TStatutOu<uint32_t> CreerMatiere(TBaseXiOV& ABase, const QString& ACode, const QString& ALibelle);
TStatut ModifierChampsImportationMatiere(TBaseXiOV& ABase, uint32_t AMatiere, const QString& ACode, const QString& ALibelle,
                                         const QString& ALibelleLong, uint32_t AMaxHeuresJour, uint32_t AMaxHeuresHebdo,
                                         const QString& AIdentifiant);
enum class TypeChampMatiere : uint8_t { Code, Libelle, NomComplet, Identifiant };
TStatut ModifierTexteMatiere(TBaseXiOV& ABase, uint32_t AMatiere, TypeChampMatiere AChamp, const QString& AValeur);
enum class TypeValeurMatiere : uint8_t { Coeff, MaxHeuresJour, MaxHeuresHebdo, Couleur, Publication, NonImprimable };
TStatut ModifierValeurMatiere(TBaseXiOV& ABase, uint32_t AMatiere, TypeValeurMatiere AChamp, int32_t AValeur);
// The array changes: the value is ignored by EffacerIdentifiant.
enum class TypeModificationMatieres : uint8_t { MHJ, MHH, Couleur, Publication, Proprio, EffacerIdentifiant };
TStatut ModifierMatieres(TBaseXiOV& ABase, const TNumerosMatieres& AMatieres, TypeModificationMatieres AModification, int32_t AValeur);
// On an error result, ANonSupprimees (when given) receives the subjects left.
TStatut SupprimerMatieres(TBaseXiOV& ABase, const TNumerosMatieres& AMatieres, TNumerosMatieres* ANonSupprimees = nullptr);

// ---- resource links and room protections
// The new link's number (a resource relation), or the service's reason; the relation cursor
// stays where it was.
TStatutOu<uint32_t> AjouterLienRessources(TBaseXiOV& ABase, uint32_t ARessource1, uint32_t ARessource2, bool AObligatoire);
TStatut AjouterLiensRessources(TBaseXiOV& ABase, uint32_t ARessource, const std::vector<uint32_t>& ARessources, bool AObligatoire);
TStatut SupprimerLienRessources(TBaseXiOV& ABase, uint32_t ARessource1, uint32_t ARessource2, bool AMemeObligatoire);
TStatut SupprimerLiensRessources(TBaseXiOV& ABase, uint32_t ARessource, const std::vector<uint32_t>& ARessources, bool AMemeObligatoire);
TStatut TransformerLiensFacultatifsEnObligatoires(TBaseXiOV& ABase);
TStatut TransformerLiensObligatoiresEnFacultatifs(TBaseXiOV& ABase);
// Nothing (a success) when neither groups nor users are given; then the rooms must not be empty.
TStatut AjouterProtectionsSalles(TBaseXiOV& ABase, const std::vector<uint32_t>& ASalles, const std::vector<uint32_t>& AGroupes,
                                 const std::vector<uint32_t>& AUtilisateurs);
// Called with the three arrays as they are, even empty.
TStatut EnleverProtectionsSalles(TBaseXiOV& ABase, const std::vector<uint32_t>& ASalles, const std::vector<uint32_t>& AGroupes,
                                 const std::vector<uint32_t>& AUtilisateurs);

// ---- partition service
// The new partition's number, or the service's reason; the partition cursor stays where it was.
TStatutOu<uint32_t> CreerPartition(TBaseXiOV& ABase, const QString& ANom, uint32_t AClasse);
// One partition of that name per class, through one array call: as an array (no number is
// answered, no cursor moves; an empty list calls nothing).
TStatut CreerPartitionPourClasses(TBaseXiOV& ABase, const QString& ANom, const std::vector<uint32_t>& AClasses);
TStatut RenommerPartitionPourClasses(TBaseXiOV& ABase, const std::vector<uint32_t>& AClasses, const QString& AAncienNom,
                                     const QString& ANouveauNom);
TStatut SupprimerPartitions(TBaseXiOV& ABase, const std::vector<uint32_t>& APartitions);

// ---- subjects of course creation
QString LibelleMatiereAPreciser();
QString LibelleReservationSalles();
// Makes current the subject of that code and label; else the former current one stays.
bool ChercherMatiere(TBaseXiOV& ABase, const QString& ACode, const QString& ALibelle);
// The subject with no code and that label, created when absent; ADefaut for an empty label or
// a failed creation. A subject found becomes current (ChercherMatiere); a creation moves no
// cursor.
uint32_t TrouverOuCreerMatiere(TBaseXiOV& ABase, const QString& ALibelle, uint32_t ADefaut);
// The subject a course created for that resource gets: AFixee when given; a teacher's first
// subject; for a room the "Réservation de salles" subject; otherwise (or for no subject) the
// "Matière à preciser" subject. Each found or created.
uint32_t MatierePourCreationCours(TBaseXiOV& ABase, const TypeRessourceEx& ARessource, uint32_t AFixee = 0);
// True for a missing subject.
bool MatiereNonImprimable(TBaseXiOV& ABase, uint32_t AMatiere);
// False for a missing subject.
bool MatiereEstPubliee(TBaseXiOV& ABase, uint32_t AMatiere);
// The subject's text: its trimmed code (AAvecCode) and label (always with ALibelleToujours,
// else only without code nor full name), and its trimmed full name (AAvecNomComplet), joined
// by a blank, ASeparateur and a blank. Empty for a missing subject.
QString LibelleMatiere(TBaseXiOV& ABase, uint32_t AMatiere, bool AAvecCode, bool ALibelleToujours, bool AAvecNomComplet,
                       const QString& ASeparateur);
QString LibelleMatiere(const TypeMatiere& AMatiere, bool AAvecCode, bool ALibelleToujours, bool AAvecNomComplet,
                       const QString& ASeparateur);

} // namespace orv

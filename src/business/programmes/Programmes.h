#pragma once
// Teaching programmes on the client side: the wrappers of the programme and content services,
// the queries of the programme screens and printouts (names, orders, lesson numbers, documents,
// associated teaching services), the walks, and the duplication of programmes and contents
// under copy names.
//
// The lessons of a programme are numbered from 1 through its contents taken by order: the
// content of order k covers the lessons that follow those of the contents of lower order.
//
//   if (const TStatutOu<uint32_t> n = CreerContenuProgramme(base, programme, QStringLiteral("Séquence 1")); n)
//       NumerosSeancesContenu(base, n.Valeur());   // "1, 2", "3", "4 - 6"
//
// Queries read the base handed in and put back the cursors they move unless said otherwise. A
// wrapper takes its service from that base at each call and answers a TStatut instead of raising:
// success, or failure with the service's reason, which the screen that asked tells. A creator
// answers the new article's number (or the reason) and leaves every table cursor where it was.
// Threads: the user-interface thread only.

#include "business/parcours/DelegueParcours.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;

// Wrappers of the content service.
// The new content's number; a service that gives none is a failure.
TStatutOu<uint32_t> CreerContenuProgramme(TBaseXiOV& ABase, uint32_t ANumeroProgramme, const QString& ANom);
// The new contents' numbers as the service gives them (none is no failure).
TStatutOu<std::vector<uint32_t>> CreerXNouveauxContenusProgramme(TBaseXiOV& ABase, uint32_t ANumeroProgramme, int32_t ANombre,
                                                                 const QString& ATexte);
[[nodiscard]] TStatut ModifierNomContenuProgramme(TBaseXiOV& ABase, uint32_t ANumero, const QString& ANom);
[[nodiscard]] TStatut ModifierDescriptionContenuProgramme(TBaseXiOV& ABase, uint32_t ANumero, const QString& ADescription);
[[nodiscard]] TStatut ModifierDescriptionContenuProgrammeCourant(TBaseXiOV& ABase, const QString& ADescription);
[[nodiscard]] TStatut ModifierNoOrdreContenuProgramme(TBaseXiOV& ABase, uint32_t ANumero, int32_t ANoOrdre, bool AAvecInversion);
[[nodiscard]] TStatut ModifierNoOrdreContenuProgrammeCourant(TBaseXiOV& ABase, int32_t ANoOrdre, bool AAvecInversion);
[[nodiscard]] TStatut ModifierNbSeanceContenuProgramme(TBaseXiOV& ABase, uint32_t ANumero, int32_t ANbSeance);
[[nodiscard]] TStatut ModifierNbSeanceContenuProgrammeCourant(TBaseXiOV& ABase, int32_t ANbSeance);
// Continues after an error; nothing is called for an empty array; false when the result is an
// error.
[[nodiscard]] TStatut SupprimerContenusProgramme(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros);

// Wrappers of the programme service.
// The new programme's number; a service that gives none is a failure.
TStatutOu<uint32_t> CreerProgramme(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& ANom);
[[nodiscard]] TStatut ModifierNomProgramme(TBaseXiOV& ABase, uint32_t ANumero, const QString& ANom);
[[nodiscard]] TStatut ModifierDeploiementProgramme(TBaseXiOV& ABase, uint32_t ANumero, bool AEstDeploye);
// Every service the programme is associated with.
[[nodiscard]] TStatut EnleverServicesAssociesProgramme(TBaseXiOV& ABase, uint32_t ANumero);
[[nodiscard]] TStatut SupprimerProgrammes(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros);

// Contents.
QString NomContenuProgrammeCourant(TBaseXiOV& ABase);
QString NomContenuProgramme(TBaseXiOV& ABase, uint32_t ANumero);
QString DescriptionContenuProgrammeCourant(TBaseXiOV& ABase);
QString DescriptionContenuProgramme(TBaseXiOV& ABase, uint32_t ANumero);
int32_t NoOrdreContenuProgrammeCourant(TBaseXiOV& ABase);
int32_t NoOrdreContenuProgramme(TBaseXiOV& ABase, uint32_t ANumero);
int32_t NbSeanceContenuProgrammeCourant(TBaseXiOV& ABase);
int32_t NbSeanceContenuProgramme(TBaseXiOV& ABase, uint32_t ANumero);
uint32_t ProgrammeDuContenu(TBaseXiOV& ABase, uint32_t ANumero);
uint32_t NumeroContenuDeProgrammeEtOrdre(TBaseXiOV& ABase, int32_t ANoOrdre, uint32_t ANumeroProgramme);
// The documents attached to the content, by document number; their names joined by ", ".
std::vector<uint32_t> DocumentsJointsDuContenu(TBaseXiOV& ABase, uint32_t ANumeroContenu);
QString NomsDocumentsJointsDuContenu(TBaseXiOV& ABase, uint32_t ANumeroContenu);
// "SupProgrammeContenuNumeroSeance" and the first lesson, then " - " and the same for the last
// one when the content covers several.
QString LibelleSeancesContenuCourant(TBaseXiOV& ABase);
QString LibelleSeancesContenu(TBaseXiOV& ABase, uint32_t ANumero);
// One lesson: "3"; two: "1, 2"; more: "4 - 6"; none: empty.
QString NumerosSeancesContenuCourant(TBaseXiOV& ABase);
QString NumerosSeancesContenu(TBaseXiOV& ABase, uint32_t ANumero);

// Programmes.
QString NomProgrammeCourant(TBaseXiOV& ABase);
QString NomProgramme(TBaseXiOV& ABase, uint32_t ANumero);
uint32_t RessourceDuProgramme(TBaseXiOV& ABase, uint32_t ANumero);
bool ProgrammeEstDeploye(TBaseXiOV& ABase, uint32_t ANumero);
uint32_t NombreContenusDuProgramme(TBaseXiOV& ABase, uint32_t ANumeroProgramme);
int32_t NombreSeancesDuProgramme(TBaseXiOV& ABase, uint32_t ANumeroProgramme);
// The highest order of the contents + 1, at least 1.
int32_t NoOrdreSuivantDuProgramme(TBaseXiOV& ABase, uint32_t ANumeroProgramme);
// The content that covers lesson ASeance; 0 when none or for programme 0.
uint32_t ContenuDeLaSeance(TBaseXiOV& ABase, int32_t ASeance, uint32_t ANumeroProgramme);
// The programme cursor on the resource's programme of that name, else on the next one by
// (resource, name), else on the last one; always true, not restored.
bool AccederProgrammeParNom(TBaseXiOV& ABase, const QString& ANom, uint32_t ANumeroRessource);
// At least one resource is associated; the relation cursor stays on the first.
bool ProgrammeAUnServiceAssocie(TBaseXiOV& ABase, uint32_t ANumeroProgramme);
// The programmes associated with a teacher (AProfesseur) or with another resource (not
// AProfesseur), ascending; empty when the kinds do not match.
std::vector<uint32_t> ProgrammesDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AProfesseur);
// The resources of one association (programme, subject, group), teachers only or all others,
// ascending.
std::vector<uint32_t> RessourcesDuServiceAssocie(TBaseXiOV& ABase, uint32_t ANumeroProgramme, uint32_t AIdentRPR,
                                                 uint32_t ANumeroMatiere, bool AProfesseurs);
// The programmes of subject M associated through a group whose other resources are exactly
// ARessources and whose teachers are exactly AProfesseurs (both ascending sets), ascending.
std::vector<uint32_t> ProgrammesDuService(TBaseXiOV& ABase, uint32_t ANumeroMatiere,
                                          const std::vector<uint32_t>& ARessources,
                                          const std::vector<uint32_t>& AProfesseurs);
uint32_t ProgrammeDuServiceDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                       const std::vector<uint32_t>& AProfesseurs, uint32_t ANumeroMatiere,
                                       const std::vector<uint32_t>& ARessources);
uint32_t IdentServiceDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, const std::vector<uint32_t>& AProfesseurs,
                                 uint32_t ANumeroMatiere, const std::vector<uint32_t>& ARessources);

// Walks (gathered first, ascending numbers, the cursor on each; true stops).
// Only the contents of order below AOrdreMax unless it is 0.
bool ParcourirContenusDuProgramme(TBaseXiOV& ABase, uint32_t ANumeroProgramme, int32_t AOrdreMax,
                                  const TMethodeParcours& AMethode, void* AParametre);
bool ParcourirProgrammesDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, void* AValeur,
                                    const TMethodeParcours& AMethode);
// Every programme of the resource by name, the cursor on it, without stopping; the last answer.
using TMethodeImpressionProgramme = std::function<bool(void* AFiche, void* AParametre)>;
bool ParcourirProgrammesDeRessourcePourImpression(TBaseXiOV& ABase, uint32_t ANumeroRessource, void* AParametre,
                                                  const TMethodeImpressionProgramme& AMethode, void* AFiche);

// Order shifts through the content service (without inversion): the contents after AOrdre move
// down by one; those from AOrdre on move up by one.
void DecalerOrdresContenusApres(TBaseXiOV& ABase, uint32_t ANumeroProgramme, int32_t AOrdre);
void DecalerOrdresContenusAPartirDe(TBaseXiOV& ABase, uint32_t ANumeroProgramme, int32_t AOrdre);

// Duplication under copy names (contents at most 20 characters, programmes 40, 100 tries each):
// the array becomes the copies, in order. An item that got no copy within its tries is skipped
// and left out of the array; the answer is the number of such items.
uint32_t DupliquerContenusProgramme(TBaseXiOV& ABase, std::vector<uint32_t>& ANumeros);
uint32_t DupliquerProgrammes(TBaseXiOV& ABase, std::vector<uint32_t>& ANumeros);

} // namespace orv

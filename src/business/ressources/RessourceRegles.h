#pragma once
// Business operations on resources shared by the screens, printouts, exports and services: the
// genres of a list, the resources a resource brings with it, look-ups by genre, name,
// identifier or login, the parts of a class, whether a resource is in use, walks of the
// resources of a genre, and the adjustment of teachers' quotas in apprenticeship mode.
//
// TRessource is a holder of class operations (a namespace reopened by the libraries that add
// operations); the other routines belong to the same layer. They read the base handed in; every
// cursor an operation moves for its own needs is put back unless it says otherwise.
// Threads: the user-interface thread only.

#include "business/parcours/DelegueParcours.h"
#include "domain/enums/Enumerations.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TypeTableauIndices;

// Options of TRessource::GetRessourceAssociee (a byte of flags).
enum : uint8_t
{
    AssocieClasseAvecParties = 1,       // classes bring their parts
    AssocieGroupeAvecMembres = 2,       // groups bring their members
    AssociePartieAvecClasse = 4,        // parts bring their class
    AssociePartieAvecLiees = 8,         // parts bring the resources linked to them
    AssocieGroupeDeSallesAvecSalles = 16, // a room group brings all its rooms
    AssocieSalleAvecGroupe = 32,        // rooms bring their room group
};

// Options of TRessource::AjouterRessourcesLiees.
enum : uint8_t
{
    LieesClasseAvecParties = 1, // classes bring their TD parts and options
    LieesPartieAvecClasse = 2,  // TD parts and options bring their class
    LieesGroupeAvecMembres = 4, // groups bring their members
};

namespace TRessource {

// The genres of the resources (zero numbers and missing resources skipped).
TypeListeGenreRessource Genres(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources);
// Flags 0: a copy of the list; otherwise the set of the list and what the flags bring, ascending.
void AjouterRessourcesLiees(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources,
                            std::vector<uint32_t>& AResultat, uint8_t AOptions);
// Each resource and what its genre's flags bring, as a set ascending.
void GetRessourceAssociee(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources, std::vector<uint32_t>& AResultat,
                          uint8_t AOptions);

} // namespace TRessource

// The resources as TypeRessourceEx: AGenre 0 the students, 1 the resources; any other an empty
// list. Missing articles are left out.
void ListeRessourcesEx(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros, int32_t AGenre,
                       TypeRessourceExDynArray& AResultat);
void NumerosDeRessourcesEx(const TypeRessourceExDynArray& ARessources, std::vector<uint32_t>& AResultat);
// For each entry with a number: a student the resources he belongs to over the weeks, any other
// GetRessourceAssociee of its number; sorted, each (genre, number) once.
void RessourcesAssocieesEx(const TypeRessourceExDynArray& ARessources, TBaseXiOV& ABase, uint8_t AOptions,
                           TypeRessourceExDynArray& AResultat, const TypeDomaine& ADomaine);
// The flags of GetRessourceAssociee that apply to the genre.
uint8_t DrapeauxAssociesParGenre(TypeGenreRessource AGenre, uint8_t AOptions);

uint32_t NumeroRessourceVideDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre);
// A resource of the genre (the first in the order of genre, name and code); false and 0 when none.
bool PremiereRessourceDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t& ANumero);
// Moves the resource cursor on the resource of that genre, name and first name; when none, the
// cursor stays where it stood.
bool AccederRessourceParGenreNomEtPrenom(TBaseXiOV& ABase, TypeGenreRessource AGenre, const QString& ANom,
                                         const QString& APrenom);
// The resource of the genre whose Identifiant equals the text (case counts); 0 when none.
uint32_t NumeroRessourceParGenreEtIdentifiant(TBaseXiOV& ABase, TypeGenreRessource AGenre, const QString& AIdentifiant);
// The teacher whose IdentifiantCAS equals the text (case counts); 0 when none, and for an empty
// text.
uint32_t NumeroProfesseurParIdentifiantCAS(TBaseXiOV& ABase, const QString& AIdentifiantCAS);
// The resource whose login equals the text; 0 when none, and for an empty text.
uint32_t NumeroRessourceParIdentifiantConnexion(TBaseXiOV& ABase, const QString& AIdentifiantConnexion);
uint32_t NumeroPartitionDeRessourceExistante(TBaseXiOV& ABase, uint32_t ANumeroRessource);

// Empties the array and appends the class's parts of the genre (TD or Option); their count.
int32_t ListerPartiesDeClasseDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroClasse,
                                     std::vector<uint32_t>& AParties);
int32_t ListerTDsDeClasse(TBaseXiOV& ABase, uint32_t ANumeroClasse, std::vector<uint32_t>& AParties);
int32_t ListerOptionsDeClasse(TBaseXiOV& ABase, uint32_t ANumeroClasse, std::vector<uint32_t>& AParties);
// The first option of the class whose name and code equal the texts, case ignored; 0 when none.
uint32_t NumeroOptionDeClasseParNomEtCode(TBaseXiOV& ABase, uint32_t ANumeroClasse, const QString& ANom,
                                          const QString& ACode);
// The resources of the genre but its empty article, by genre, name and code.
void ListerRessourcesDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, std::vector<uint32_t>& AListe);
std::vector<uint32_t> RessourcesDeGenreParNom(TBaseXiOV& ABase, TypeGenreRessource AGenre);
// The same by genre, code and name; their count.
int32_t ListerRessourcesDeGenreParCode(TBaseXiOV& ABase, TypeGenreRessource AGenre, std::vector<uint32_t>& AListe);
// The subjects of the resource's courses over the year, ascending, once.
void MatieresDesCoursDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, std::vector<uint32_t>& AMatieres);
// The visible rows of the genre whose extraction is AEstExtrait, in list order: first the
// resources' own rows (not a room of a room group), then the other links.
void ListerRessourcesExtraitesDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, bool AEstExtrait,
                                      std::vector<uint32_t>& AListe);
void ListerRelationsExtraitesDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, bool AEstExtrait,
                                     std::vector<uint32_t>& AListe);
uint32_t ClasseDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);

// The current resource is an empty article, has a course relation, is the initial room of a
// booking request, appears in a booking request's course history or made a request.
bool RessourceCouranteEstUtilisee(TBaseXiOV& ABase);
// For a class, the class or one of its related resources is in use.
bool RessourceEstUtilisee(TBaseXiOV& ABase, uint32_t ANumeroRessource);

// Every resource in creation order, the cursor on it, until a call answers true.
bool ParcourirToutesRessources(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);
// The resources of the genre by genre, name and code after its empty article.
bool ParcourirRessourcesDeGenrePourExtraction(TBaseXiOV& ABase, TypeGenreRessource AGenre,
                                              const TMethodeParcours& AMethode, void* AParametre);
bool ParcourirRessourcesDeGenreAvecMethode(TBaseXiOV& ABase, TypeGenreRessource AGenre,
                                           const TMethodeParcours& AMethode, void* AParametre);
uint32_t NombreRessourcesDeGenreAtteintes(TBaseXiOV& ABase, TypeGenreRessource AGenre);
// For a class, its linked resources of the genre (TD or Option), the cursor on each.
bool ParcourirPartiesDeClasseDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroClasse,
                                     const TMethodeParcours& AMethode, void* AParametre);
bool ParcourirOptionsDeClasse(TBaseXiOV& ABase, uint32_t ANumeroClasse, const TMethodeParcours& AMethode,
                              void* AParametre);
// Every class, TD and option of the current calendar, by genre, name and code.
bool ParcourirRessourcesDuCalendrierCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);

double CoefficientStatutProfesseurCourant(TBaseXiOV& ABase);
int32_t EcartOccupationPonderee(TBaseXiOV& ABase, uint32_t ANumeroRessource);
bool RessourceCouranteDansTableauIndices(TBaseXiOV& ABase, const TypeTableauIndices& ATableau);
// Its position from 1 among the resources of its partition (genre, name, code); 0 when absent.
uint32_t RangDePartieDansPartition(TBaseXiOV& ABase, uint32_t ANumeroPartie);

// The resource exists and one of its course relations meeting the weeks belongs to a course
// neither parent nor local whose state is EnEchec or APoser.
bool RessourceACoursSurDomaine(TBaseXiOV& ABase, uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
bool UneRessourceACoursSurDomaine(TBaseXiOV& ABase, const TypeRessourceExDynArray& ARessources,
                                  const TypeDomaine& ADomaine);
bool RessourceAssocieeACoursSurDomaine(const TypeRessourceEx& ARessource, TBaseXiOV& ABase, uint8_t AOptions,
                                       const TypeDomaine& ADomaine);

// In apprenticeship mode, every teacher's service becomes T1 + T2 + T3 + the status's T2
// package: a service below raises, one above grows T3.
void AjusterQuotitesProfesseurs(TBaseXiOV& ABase);

} // namespace orv

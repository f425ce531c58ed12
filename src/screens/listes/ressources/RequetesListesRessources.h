#pragma once
// The questions the teacher and promotion list tables ask of the base they show (handed in): which resources
// a list holds, their relation rows and extraction, their rubrics (sub-families of a family),
// their partitions, and the few texts of their columns that come straight from the base.
// Reads only; the cursors are left where they stood.
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TypeRessource;
struct TypePartition;

namespace RequetesListesRessources {

// The resources of the genre whose relation row is visualisable and has that extracted flag,
// in the order of the relation index, the resources that are their own mother first (for the
// genre Classe: the classes, then their TD and option parts; a class's rooms are left out).
std::vector<uint32_t> NumerosRessourcesVisualisablesDuGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, bool AEstExtrait);
uint32_t NombreRessourcesVisualisablesDuGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre);
// One relation row is extracted and visualisable: for a TD or an option, the row of its class
// with itself (AAvecMere) or with the part; for another resource its own row.
bool RessourceEtMereCompatibles(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAvecMere);

bool RessourceExiste(TBaseXiOV& ABase, uint32_t ANumeroRessource);
// The record (false, ARessource untouched, when the resource is gone).
bool LireRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, TypeRessource& ARessource);
// The relation row R1 -> R2 (0 when none or when one of them is gone) and its extraction.
uint32_t NumeroRelation(TBaseXiOV& ABase, uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
bool RelationEstExtraite(TBaseXiOV& ABase, uint32_t ANumeroRelation);
// The relation row is visualisable and its extracted flag is AEstExtrait.
bool RelationVisualisableEtExtraite(TBaseXiOV& ABase, uint32_t ANumeroRelation, bool AEstExtrait);
// The relation's two ends; false when it is no relation row.
bool LireRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation, uint32_t& ARessource1, uint32_t& ARessource2);
// The relation's second resource; 0 when it is no relation row.
uint32_t RessourceDeRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation);

// The article number of the family of that ident; 0 when none.
uint32_t NumeroFamilleDIdent(TBaseXiOV& ABase, uint32_t AIdentFamille);
uint32_t IdentFamille(TBaseXiOV& ABase, uint32_t ANumeroFamille);
// The sub-families of the family holding the element, ascending.
std::vector<uint32_t> SousFamillesDeRessource(TBaseXiOV& ABase, uint32_t ANumeroFamille, uint32_t ANumeroRessource,
                                              TypeGenreFamilles AGenre);
QString NomSousFamille(TBaseXiOV& ABase, uint32_t ANumeroSousFamille);
// The names of the resource's sub-families in the family, in name order, joined by ", ".
QString StrRubriquesRessource(TBaseXiOV& ABase, uint32_t ANumeroFamille, uint32_t ANumeroRessource, TypeGenreFamilles AGenre);

// Classes and parts.
uint32_t NumeroClasseDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
uint32_t NumeroPartitionDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
std::vector<uint32_t> PartitionsDeClasse(TBaseXiOV& ABase, uint32_t ANumeroClasse);
std::vector<uint32_t> RessourcesDePartition(TBaseXiOV& ABase, uint32_t ANumeroPartition);
bool LirePartition(TBaseXiOV& ABase, uint32_t ANumeroPartition, TypePartition& APartition);
// The TD and option parts of the class, ascending; the relation rows class -> part.
std::vector<uint32_t> PartiesDeClasse(TBaseXiOV& ABase, uint32_t ANumeroClasse);
std::vector<uint32_t> RelationsPartiesDeClasse(TBaseXiOV& ABase, uint32_t ANumeroClasse);
// The stored unfolded state of a class (false for a part or a gone resource).
bool RessourceEstDeployee(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAvecPartitions);
uint32_t NombrePartiesDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);

// A duration of minutes in hours and minutes ("2h30"); empty for 0 or less.
QString TexteDureeMinutes(int32_t AMinutes);

} // namespace RequetesListesRessources

} // namespace orv

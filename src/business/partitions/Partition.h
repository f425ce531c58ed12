#pragma once
// Partitions of classes (operations of TPartition): a named partition divides a class into TD
// parts, the class's one unnamed partition holds its options. Look-ups by class and exact name,
// lists and walks of a class's partitions, the colours that tell them apart in the lists (named
// partitions with parts alternate teal and purple, the options partition is yellow), whether a
// partition's resources are in use, and the folding of a partition in the resource lists.
//
//   TPartition::CouleursPartitionsDeClasse(classe);
//
// The partition table keeps its articles by class and name, so the options partition comes first
// among a class's. User-interface thread only.

#include "business/parcours/Delegue.h"
#include "data/sql/Couleur.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Partition.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

inline constexpr TColor CouleurPartitionOptions = 0x0000FFFF;  // yellow
inline constexpr TColor CouleurPartitionSarcelle = 0x00808000; // teal
inline constexpr TColor CouleurPartitionPourpre = 0x00800080;  // purple

namespace TPartition {

// The partition of the class with exactly that name (case counts); ANumero 0 when none.
TypePartition GetByClasseAndNom(uint32_t AClasse, const QString& ANom, uint32_t& ANumero);
uint32_t NumeroPartitionDeClasseEtNom(uint32_t AClasse, const QString& ANom);
bool AccederPartitionDeClasseEtNom(uint32_t AClasse, const QString& ANom);
bool AccederPartitionOptionsDeClasse(uint32_t AClasse);
uint32_t NumeroPartitionOptionsDeClasse(uint32_t AClasse);
// For a TD part or an option, the partition cursor on its partition; false otherwise.
bool AccederPartitionDeRessource(uint32_t ARessource);
// The class's partitions of the kind (TD: the named ones, Option: the unnamed one), in the
// table's order; their count.
uint32_t ListerPartitionsDeClasse(uint32_t AClasse, TypeGenreRessource AGenre, std::vector<uint32_t>& ANumeros);
bool ParcourirPartitionsNommeesDeClasse(uint32_t AClasse, const TMethodeParcours& AMethode, void* AParametre);
QString NomPartitionBrut(uint32_t APartition);
// Gives the partition its colour from the running colour state (start it at yellow); true when
// the partition was stored.
bool AttribuerCouleurPartition(uint32_t APartition, TColor& AEtat);
// The walk form on the current partition: the same, answering false so the walk goes on.
bool AttribuerCouleurPartitionCourante(void* AEtat);
// Named partitions first, then the options partition, one state from yellow; true when every
// change succeeded (none after a failure).
bool CouleursPartitionsDeClasse(uint32_t AClasse);
bool PartitionCouranteAUneRessourceUtilisee();
bool PartitionAUneRessourceUtilisee(uint32_t APartition);
// Unfolds or folds the partition, and shows or hides its parts' rows under the class.
void DeployerPartition(uint32_t APartition, bool ADeployer);

} // namespace TPartition

} // namespace orv

#pragma once
// Partitions of classes (operations of TPartition): a named partition divides a class into TD
// parts, the class's one unnamed partition holds its options. Look-ups by class and exact name,
// lists and walks of a class's partitions, the colours that tell them apart in the lists (named
// partitions with parts alternate teal and purple, the options partition is yellow), whether a
// partition's resources are in use, and the folding of a partition in the resource lists. Each
// operation reads and writes the base handed in.
//
//   TPartition::CouleursPartitionsDeClasse(base, classe);
//
// The partition table keeps its articles by class and name, so the options partition comes first
// among a class's.
// Threads: the user-interface thread only.

#include "business/parcours/DelegueParcours.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "data/sql/Couleur.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Partition.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

inline constexpr TColor CouleurPartitionOptions = 0x0000FFFF;  // yellow
inline constexpr TColor CouleurPartitionSarcelle = 0x00808000; // teal
inline constexpr TColor CouleurPartitionPourpre = 0x00800080;  // purple

// What the partitions need of the users layer: the connected user's filter of the resource
// lists. The users layer registers it in the process registry of extensions; without it every
// resource passes the filter.
struct IFiltrageRessourcesUtilisateur : virtual IInterface
{
    ORV_INTERFACE("{6C2F0A51-2B7E-4D1C-9E43-5A8B7D61C0F2}")
    virtual bool RessourceEstVisibleSelonFiltrage(uint32_t ANumeroRessource) = 0;
};

inline IPtr<IFiltrageRessourcesUtilisateur> DonnerFiltrageRessourcesUtilisateur()
{
    return DonnerExtension<IFiltrageRessourcesUtilisateur>();
}

namespace TPartition {

// A partition found with its number; number 0 and a blank partition when none.
struct TPartitionTrouvee
{
    uint32_t Numero = 0;
    TypePartition Partition{};
};
// The partition of the class with exactly that name (case counts).
TPartitionTrouvee GetByClasseAndNom(TBaseXiOV& ABase, uint32_t AClasse, const QString& ANom);
uint32_t NumeroPartitionDeClasseEtNom(TBaseXiOV& ABase, uint32_t AClasse, const QString& ANom);
bool AccederPartitionDeClasseEtNom(TBaseXiOV& ABase, uint32_t AClasse, const QString& ANom);
bool AccederPartitionOptionsDeClasse(TBaseXiOV& ABase, uint32_t AClasse);
uint32_t NumeroPartitionOptionsDeClasse(TBaseXiOV& ABase, uint32_t AClasse);
// For a TD part or an option, the partition cursor on its partition; false otherwise.
bool AccederPartitionDeRessource(TBaseXiOV& ABase, uint32_t ARessource);
// The class's partitions of the kind (TD: the named ones, Option: the unnamed one), in the
// table's order.
std::vector<uint32_t> ListerPartitionsDeClasse(TBaseXiOV& ABase, uint32_t AClasse, TypeGenreRessource AGenre);
bool ParcourirPartitionsNommeesDeClasse(TBaseXiOV& ABase, uint32_t AClasse, const TMethodeParcours& AMethode,
                                        void* AParametre);
QString NomPartitionBrut(TBaseXiOV& ABase, uint32_t APartition);
// Where a colour is written: through the base's store (the change of a service), or in the
// in-memory table only, after a reading: the colours are derived again at each reading, and the
// file read must stay as it is until the user saves it (an older base is saved under a new name).
enum class TypeEcritureCouleur { Enregistree, EnMemoire };
// Gives the partition its colour from the running colour state (start it at yellow); a failure
// (an unknown partition, a store the table refused) says why.
TStatut AttribuerCouleurPartition(TBaseXiOV& ABase, uint32_t APartition, TColor& AEtat,
                                  TypeEcritureCouleur AEcriture = TypeEcritureCouleur::Enregistree);
// The walk form on the current partition: the same, answering false so the walk goes on.
bool AttribuerCouleurPartitionCourante(TBaseXiOV& ABase, void* AEtat);
// Named partitions first, then the options partition, one state from yellow; the first failure
// stops the walk and is answered. The services that change a class's partitions let such a
// failure pass ((void)): the colours only tell the partitions apart in the lists and are set
// again at the next change; the table's refusal leaves the former colour.
TStatut CouleursPartitionsDeClasse(TBaseXiOV& ABase, uint32_t AClasse,
                                   TypeEcritureCouleur AEcriture = TypeEcritureCouleur::Enregistree);
bool PartitionCouranteAUneRessourceUtilisee(TBaseXiOV& ABase);
bool PartitionAUneRessourceUtilisee(TBaseXiOV& ABase, uint32_t APartition);
// Unfolds or folds the partition, and shows or hides its parts' rows under the class.
void DeployerPartition(TBaseXiOV& ABase, uint32_t APartition, bool ADeployer);
// Every partition shown and unfolded as its class is unfolded in the resource lists (its parts'
// rows, partitions aside); run once the user's settings are loaded.
void SynchroniserDeploiementPartitions(TBaseXiOV& ABase);
// Unfolds a folded class, folds an unfolded one. With partitions only the partitions change
// their shown state and only the parts of the unfolded ones change rows; without, every
// partition and every part of the class follows. The relation cursor is put back.
void BasculerDeploiementClasse(TBaseXiOV& ABase, uint32_t AClasse, bool AAvecPartitions);
// The partition's class passes the user's filter of the lists; false for an unknown partition.
bool ClasseDePartitionVisible(TBaseXiOV& ABase, uint32_t APartition);

} // namespace TPartition

} // namespace orv

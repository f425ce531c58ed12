#pragma once
// The parts of the selected promotions as the parts screen and the automatic creation dialog
// show them: one table of TD partitions, one of TDs and one of options, where like items of
// several promotions form one line (partitions by name, TDs and options by name and code, all
// compared without case), the tests behind the cells (bold when every promotion has the item,
// "*" when the merged values differ), the creation filters with their confirmation, and the
// deletions with their in-use checks.
//
//   TypeContexteParties contexte(monde);
//   contexte.RemplirTablePartitions();
//   contexte.RemplirTableTD(contexte.PartitionsDeNom("Groupes"));
//   contexte.TableTD()[0].HorsEnseignement;   // Mixte when the merged TDs disagree
//
// Each client (the screen, the dialog) owns its context; the tables are rebuilt from the open
// base at every filling. Merging keeps one map from the item's key to its line, so filling is
// near linear in the items, whatever the number of promotions.
//
// Threads: the user-interface thread only.

#include "values/conteneurs/Ensemble.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct IMondeParties;

enum class TypeEtatCocheParties : uint8_t { Decoche, Coche, Mixte };

// One partition line: the name, the partition's rank in the partitions' index by promotion and
// name, and the partition of the earliest selected promotion that has the name.
struct TypeAffichagePartition
{
    QString ValeurTri;
    uint32_t RangPartition = 0;
    uint32_t NumeroPartition = 0;
};

// One TD line: the rank (index by genre, name and code) of its first resource, whose texts the
// line shows, every TD it stands for, and whether they count in the teaching hours.
struct TypeAffichageTD
{
    uint32_t RangRessource = 0;
    uint32_t PremiereRessource = 0;
    TEMPLATE_ENSEMBLE<uint32_t> NumerosRessources;
    TypeEtatCocheParties HorsEnseignement = TypeEtatCocheParties::Decoche;
};

struct TypeAffichageOption
{
    uint32_t RangRessource = 0;
    uint32_t PremiereRessource = 0;
    TEMPLATE_ENSEMBLE<uint32_t> NumerosRessources;
};

// What a deletion did: whether it was carried out (confirmed and sent), the items sent that
// still exist afterwards (refused by the service), for the caller to name after its refresh, and
// the service's reason when it refused (empty otherwise), told after the names.
struct TypeBilanSuppressionParties
{
    bool Effectuee = false;
    std::vector<uint32_t> NonSupprimes;
    QString Raison;
};

class TypeContexteParties
{
public:
    explicit TypeContexteParties(IMondeParties& AMonde) : FMonde(AMonde) {}

    IMondeParties& Monde() const { return FMonde; }

    // ---- tables (lines in display order)
    const std::vector<TypeAffichagePartition>& TablePartitions() const { return FPartitions; }
    const std::vector<TypeAffichageTD>& TableTD() const { return FTDs; }
    const std::vector<TypeAffichageOption>& TableOptions() const { return FOptions; }
    void ViderTablesParties();

    // The promotions selected now (asked of the world at each call), or those fixed for the
    // context's life (the automatic creation dialog works on the promotions it was given).
    std::vector<uint32_t> PromotionsSelectionnees() const;
    void FixerPromotions(std::vector<uint32_t> APromotions);

    // ---- filling
    void RemplirTablePartitions();
    void RemplirTableTD(const std::vector<uint32_t>& APartitions);
    void RemplirTableOptions(const std::vector<uint32_t>& APromotions);

    // ---- tests over the selection (names and codes compared without case)
    bool PartitionDansToutesLesPromotions(const QString& ANom) const;
    // For each selected promotion its partition of that name, when it has one; ascending.
    std::vector<uint32_t> PartitionsDeNom(const QString& ANom) const;
    std::vector<uint32_t> OptionsDeNomEtCode(const QString& ANom, const QString& ACode) const;
    bool OptionDansToutesLesPromotions(const QString& ANom, const QString& ACode) const;
    bool EffectifsSaisisOptionsDifferents(const QString& ANom, const QString& ACode) const;
    bool EffectifsCalculesOptionsDifferents(const QString& ANom, const QString& ACode,
                                            const TypeDomaine& ASemaines) const;

    // ---- creation filters: false when every target already has the item (the caller reports
    // the name as already used); else true, with the targets left (empty when the user, asked
    // because some already have it, did not answer Yes).
    bool PromotionsSansPartition(const QString& ANom, const std::vector<uint32_t>& APromotions,
                                 std::vector<uint32_t>& ARestantes) const;
    bool PartitionsSansTD(const QString& ANom, const QString& ACode, const std::vector<uint32_t>& APartitions,
                          std::vector<uint32_t>& ARestantes) const;
    bool PartitionsSansOption(const QString& ANom, const QString& ACode, const std::vector<uint32_t>& APartitions,
                              std::vector<uint32_t>& ARestantes) const;

    // The options partitions of the selected promotions, one per promotion. A promotion that has
    // none yet (bases made before every promotion got one) gets it first, so that its options can
    // be created.
    std::vector<uint32_t> PartitionsOptionsDesPromotions() const;

    // ---- texts of a TD or option line (its first resource)
    QString CodeLigne(uint32_t ARessource) const;
    QString NomLigne(uint32_t ARessource) const;
    QString EffectifSaisiLigne(uint32_t ARessource) const;
    QString EffectifCalculeLigne(uint32_t ARessource, const TypeDomaine& ASemaines) const;

    // ---- deletions (with their in-use checks and questions)
    TypeBilanSuppressionParties SupprimerPartitions(const TEMPLATE_ENSEMBLE<uint32_t>& APartitions,
                                                    bool ADejaConfirme) const;
    TypeBilanSuppressionParties SupprimerTDs(const std::vector<uint32_t>& ARessources) const;
    TypeBilanSuppressionParties SupprimerOptions(const std::vector<uint32_t>& ARessources) const;
    // The alert naming the items a deletion left (nothing when it left none).
    void SignalerNonSupprimes(const TypeBilanSuppressionParties& ABilan, bool APartitions) const;

private:
    TypeBilanSuppressionParties SupprimerParties(const std::vector<uint32_t>& ARessources, bool ATDs) const;
    bool CiblesSansPartie(const QString& ANom, const QString& ACode, const std::vector<uint32_t>& APartitions,
                          bool ATDs, std::vector<uint32_t>& ARestantes) const;

    IMondeParties& FMonde;
    bool FPromotionsFixees = false;
    std::vector<uint32_t> FPromotions;
    std::vector<TypeAffichagePartition> FPartitions;
    std::vector<TypeAffichageTD> FTDs;
    std::vector<TypeAffichageOption> FOptions;
};

} // namespace orv

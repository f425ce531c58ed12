#pragma once
// The texts of classes and of their parts (TD and options) in the angle-bracket notation: a part
// shown after its class between "<" and ">", a part shown alone marked "<>"; and the sort of
// mixed lists of classes and parts in which each part follows its class, grouped by partition.
//
//   visu.GetNomDiplomeTdOptSelonParams(anglais, {PAI_Diplome, PAI_CodeDiplome, PAI_NomDiplome,
//                                                PAI_NomTDOpt}, " ");   // "<C1 Terminale> Anglais"

#include "data/basexi/BaseXi.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

class TRequetesRessources;
class TXiLibelleClasse;
class TXiPartition;
class TXiRelationRessourcePartition;
class TXiRelationRessources;
class TXiRessource;

// The partition sort value of a part whose partition has no name: sorts after every name.
inline const QString ValeurTriPartitionSansNom = QString(43, QLatin1Char('z'));

class TRequetesVisuClasse : public TRequetesVisu
{
public:
    TRequetesVisuClasse(TXiRessource* AXiRessource, TXiPartition* AXiPartition,
                        TXiRelationRessources* AXiRelationRessources,
                        TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                        TXiLibelleClasse* AXiLibelleClasse, TRequetesRessources* ARequetesRessources);

    // The text of a class, TD or option; empty for any other resource.
    QString GetNomDiplomeTdOptSelonParams(uint32_t ANumero, const TypeParametresAffichage& AParametres,
                                          const QString& ASeparateur) const;
    // The texts of the sorted numbers, joined with ", " (the kind of display changes nothing).
    QString StrPromotionsTDOptsSelonParams(const std::vector<uint32_t>& ATableauNumeros,
                                           const TypeParametresAffichage& AParametresLibelles,
                                           const TypeParamsChampTri& AParamsTri, TypeGenreAffichage AGenreAffichage,
                                           const QString& ASeparateur) const;
    // The classes and parts among the numbers, each part after its class, parts grouped by
    // partition name; numbers of other resources (or of none) are left out, duplicates kept.
    std::vector<uint32_t> GetTableauPromotionsTrieesSelonParams(const std::vector<uint32_t>& ATableauNumeros,
                                                                const TypeParamsChampTri& AParamsTri) const;
    QString StrLibelleLongClasseNumero(uint32_t ANumero) const;
    // The name of the part's partition; ValeurTriPartitionSansNom for a partition without a name;
    // empty without a partition.
    QString ValeurTriPartitionDeTDOptNumero(uint32_t ANumero) const;

protected:
    // Three sort values of a class or part under a criterion.
    QStringList ValeursTriPromotion(uint32_t ANumero, TypeParamChampTri ACritere) const;

private:
    TXiRessource* FXiRessource;
    TXiPartition* FXiPartition;
    TXiRelationRessources* FXiRelationRessources;
    TXiRelationRessourcePartition* FXiRelationRessourcePartition;
    TXiLibelleClasse* FXiLibelleClasse;
    TRequetesRessources* FRequetesRessources;
};

} // namespace orv

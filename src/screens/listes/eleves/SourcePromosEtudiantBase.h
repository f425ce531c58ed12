#pragma once
// The promotions of students answered over the open base: its resource and family tables, the
// student queries, the computed head-counts, and the user's choices handed in (data filter,
// unfolded rubrics of the promotions, display weeks) through the lists' context.
// Threads: the user-interface thread only.

#include "screens/listes/eleves/SourcePromosEtudiant.h"
#include "screens/listes/ressources/ContexteListesRessources.h"

namespace orv {

class TBaseXiOV;

class TSourcePromosEtudiantBase : public ISourcePromosEtudiant
{
public:
    // AContexte: what is left empty takes the open base's answer.
    TSourcePromosEtudiantBase(TBaseXiOV& ABase, TContexteListesRessources AContexte);

    std::vector<uint32_t> Promotions(bool AExtraites) override;
    std::vector<uint32_t> TDsOptionsDePromotion(uint32_t APromotion) override;
    bool Ressource(uint32_t ANumero, TypeRessourcePromoEtudiant& ARessource) override;
    bool TousPresents(const std::vector<uint32_t>& AEleves, uint32_t ARessource, TDateTime ADate) override;
    bool AuMoinsUnPresent(const std::vector<uint32_t>& AEleves, uint32_t ARessource, TDateTime ADate) override;
    bool UnePartieAffectee(const std::vector<uint32_t>& AEleves, uint32_t APromotion, TDateTime ADate) override;
    QString DateEntree(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) override;
    QString DateSortie(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) override;
    int32_t Effectif(uint32_t ARessource, TDateTime ADate) override;
    int32_t EffectifSemainesAffichees(uint32_t ARessource) override;
    bool FamilleDePromotionsExiste(uint32_t AFamille) override;
    std::vector<uint32_t> RubriquesDeRessource(uint32_t AFamille, uint32_t ARessource) override;
    uint32_t RelationFamille(uint32_t ARubrique, uint32_t ARessource) override;
    QString NomRubrique(uint32_t ARubrique) override;
    bool RubriqueDeployee(uint32_t ARubrique) override;
    bool RessourceVisible(uint32_t ARessource) override;
    bool PromotionDeployeeDansBase(uint32_t APromotion) override;

private:
    TBaseXiOV& FBase;
    TContexteListesRessources FContexte;
};

} // namespace orv

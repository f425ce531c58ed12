#pragma once
// The teaching-team builds' view of the base it is built over: course relations, course weeks and placed
// durations, parts, links and personal subjects read from its in-memory tables. The teacher's
// sort texts are his name and first name; the user's setting on unplaced courses and the
// display of classes in lists are handed in.
//
//   TSourceEquipeBase source(base);
//   source.CompterCoursNonPlaces = parametres.FOccupationCompterCoursNonPlaces;
//   TEquipePedagogique equipe(source);

#include "rules/selection/EquipePedagogique.h"

#include <functional>

namespace orv {

class TBaseXiOV;

class TSourceEquipeBase : public ISourceEquipePedagogique
{
public:
    explicit TSourceEquipeBase(TBaseXiOV& ABase);

    bool CompterCoursNonPlaces = false;
    // A class deployed in lists (its team then leaves its related resources out).
    std::function<bool(uint32_t AClasse)> ClasseEstDeployee;

    bool RessourceExiste(uint32_t ARessource) override;
    TypeGenreRessource GenreRessource(uint32_t ARessource) override;
    std::vector<TypeRelationEquipe> RelationsDeRessource(uint32_t ARessource) override;
    std::vector<TypeRelationEquipe> RelationsProfesseursDuCours(uint32_t ACours) override;
    bool CoursEstPere(uint32_t ACours) override;
    TSemainesEquipe SemainesDuCours(uint32_t ACours) override;
    uint32_t MatiereDuCours(uint32_t ACours) override;
    uint32_t DureePlaceeSurSemaines(uint32_t ACours, TSemainesEquipe ASemaines) override;
    uint32_t Mere(uint32_t APartie) override;
    std::vector<uint32_t> RessourcesLiees(uint32_t AClasse) override;
    std::vector<uint32_t> RessourcesApparentees(uint32_t ARessource) override;
    std::vector<uint32_t> PartiesDeGenre(uint32_t AClasse, TypeGenreRessource AGenre) override;
    uint32_t MatierePerso(uint32_t ARessource, uint32_t AMatiere) override;
    void ValeursTriProfesseur(uint32_t AProfesseur, QString& ATexte1, QString& ATexte2) override;
    int32_t ValeurTriMatiere(uint32_t AMatiere) override;
    uint32_t RessourceDeRelation(uint32_t ARelation) override;
    bool ClasseDeployee(uint32_t AClasse) override;

private:
    TBaseXiOV& FBase;
};

} // namespace orv

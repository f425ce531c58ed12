#pragma once
// TRequetesProfesseurs: what a teacher is linked to, directly (subject links, teacher-diploma
// links) or through the courses the teacher teaches (parent courses left out): subjects,
// resources of a genre, audiences (classes and parts) and groups. Every answer is ascending,
// each number once.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"
#include "domain/enums/Enumerations.h"

#include <cstdint>
#include <vector>

namespace orv {

class TRequetesRessources;
class TXiCours;
class TXiMatiere;
class TXiRelationCours;
class TXiRelationProfesseurDiplome;
class TXiRelationRessourceMatiere;

class TRequetesProfesseurs : public TRequetesXi
{
public:
    TRequetesProfesseurs(TXiCours* AXiCours, TXiMatiere* AXiMatiere, TXiRelationCours* AXiRelationCours,
                         TXiRelationProfesseurDiplome* AXiRelationProfesseurDiplome,
                         TXiRelationRessourceMatiere* AXiRelationRessourceMatiere,
                         TRequetesRessources* ARequeteRessources);

    // The teacher's subjects and the existing subjects of the teacher's courses.
    std::vector<uint32_t> ListeMatieres(uint32_t ANumeroProfesseur) const;
    // The teacher's diplomas of that genre and the resources of that genre of the teacher's
    // courses.
    std::vector<uint32_t> ListeRessources(uint32_t ANumeroProfesseur, TypeGenreRessource AGenreRessource) const;
    // The classes and parts.
    std::vector<uint32_t> ListePublics(uint32_t ANumeroProfesseur) const;
    // The groups containing the teacher's classes and parts.
    std::vector<uint32_t> ListeRegroupements(uint32_t ANumeroProfesseur) const;

protected:
    TXiCours* FXiCours;
    TXiMatiere* FXiMatiere;
    TXiRelationCours* FXiRelationCours;
    TXiRelationProfesseurDiplome* FXiRelationProfesseurDiplome;
    TXiRelationRessourceMatiere* FXiRelationRessourceMatiere;
    TRequetesRessources* FRequeteRessources;
};

} // namespace orv

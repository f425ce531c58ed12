#pragma once
// The courses-of-resource table: one line per week of a course of a listed resource (level 4)
// and the totals above it (levels 3 to 0), in an in-memory table with a cursor and eight
// orders. Indexes 1 and 8 are the display orders (subject before other resources, or the
// reverse), 2 and 7 find a total by its key in the same two orders, 4 finds an occurrence of a
// course in a week, 6 walks a level.
//
//   TXiAffichageCoursDeRessource t;
//   const uint32_t n = t.CreerArticle(ligne);
//   for (TypeIter<TypeAffichageCoursDeRessource> it = t.FIndexParEstExtrait_..._RangRelRessource->FromStart(); it.Avancer();)
//       lire(it.FArticle->Contenu);
//
// Threads: the user-interface thread only.

#include "data/xi/XiType.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/DateTime.h"
#include "values/conteneurs/TypeTableauIndices.h"

#include <cstdint>

namespace orv {

// The levels of a line.
inline constexpr uint32_t NiveauCoursDeRessourceSemaine = 4;

struct TypeAffichageCoursDeRessource
{
    // Within the display depth (always at level 0); the display orders put these first.
    bool EstExtrait = false;
    // Sort key of the line's other resources; 0 where the level does not group by them.
    uint32_t RangResourceSecond = 0;
    uint32_t Niveau = 0;
    uint32_t NoCours = 0;
    // Rank of the listed resource: its relation's in the relations' name order, a student's
    // in the students' name order.
    uint32_t RangRelRessource = 0;
    // Rank of the resource the line is attached to (a folded class for its parts).
    uint32_t RangRelRessourceMere = 0;
    // Rank of the course type or of the subject's rubric; 0 for none.
    uint32_t RangDeploiement2 = 0;
    uint32_t RangMatiere = 0;
    // Seconds.
    int32_t CursusDuree = 0;
    int32_t CursusEcart = 0;
    int32_t Duree = 0;
    int32_t DureePonderee = 0;
    int32_t DureeACumuler = 0;
    int32_t DureePondereeACumuler = 0;
    TDateTime Date;
    uint32_t Place = 0;
    TypeEtatCours Etat = TypeEtatCours::EnEchec;
    // Level 4: ranks of every listed resource through which this occurrence was reached.
    TypeTableauIndices TabRangRelRessource;
    // Ranks in the resources' name order of the course's other resources (and rooms).
    TypeTableauIndices TableauRessources;
    TypeTableauIndices TableauSalles;
    bool HorsDecompteHoraire = false;
    bool AuMoinsUneLigneSansCours = false;
};

using TIndexCoursDeRessource = TIndexComparaison<TypeAffichageCoursDeRessource>;

class TXiAffichageCoursDeRessource : public TXiC<TypeAffichageCoursDeRessource>
{
public:
    TXiAffichageCoursDeRessource();

    // The current line (the cursor's window), nullptr when the cursor stands nowhere.
    const TypeAffichageCoursDeRessource* LigneCourante() const;

    TIndexCoursDeRessource* const FIndexParEstExtrait_RangRelRessourceMere_RangDeploiement2_RangMatiere_RangResourceSecond_Date_Place_NoCours_Niveau_RangRelRessource;
    TIndexCoursDeRessource* const FIndexParRangRelRessourceMere_RangDeploiement2_RangMatiere_RangResourceSecond_NoCours_Niveau_RangRelRessource;
    TIndexCoursDeRessource* const FIndexParNoCours;
    TIndexCoursDeRessource* const FIndexParRangRelRessourceMere_Niveau_Date_Place_NoCours;
    TIndexCoursDeRessource* const FIndexParRangRelRessourceMere_RangMatiere_RangResourceSecond_Niveau_RangRelRessource;
    TIndexCoursDeRessource* const FIndexParNiveau;
    TIndexCoursDeRessource* const FIndexParRangRelRessourceMere_RangDeploiement2_RangResourceSecond_RangMatiere_NoCours_Niveau_RangRelRessource;
    TIndexCoursDeRessource* const FIndexParEstExtrait_RangRelRessourceMere_RangDeploiement2_RangResourceSecond_RangMatiere_Date_Place_NoCours_Niveau_RangRelRessource;

    // Index 1 or 8 (display) and 2 or 7 (totals) as the other-resources column comes first.
    TIndexCoursDeRessource* IndexAffichage(bool ARessourcesAvantMatiere) const;
    TIndexCoursDeRessource* IndexTotaux(bool ARessourcesAvantMatiere) const;
};

} // namespace orv

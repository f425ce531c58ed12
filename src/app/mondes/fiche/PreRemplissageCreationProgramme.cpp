/*
 * Turns the selection of a list into a fresh pre-fill record, where the list's genre decides which
 * fields are filled and the others keep their defaults. Rows of the resource lists are read as
 * resource-pair records before use, while subject and student numbers are used as they are.
 */
#include "app/mondes/fiche/PreRemplissageCreationProgramme.h"

#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessources.h"

#include <algorithm>

namespace orv {

namespace {

// The resource-pair row's record, false when it does not exist (a stale selection).
bool LireRangee(TBaseXiOV& ABase, uint32_t ARangee, TypeRelationRessources& ALue)
{
    // Zero is refused before the table is asked, and ALue means something only when the answer is
    // true.
    return ARangee != 0 && ABase.XiRelationRessources()->TryGet(ARangee, ALue);
}

// The teacher's subject when he teaches exactly one, 0 otherwise.
uint32_t MatiereUniqueDuProfesseur(TBaseXiOV& ABase, uint32_t AProfesseur)
{
    std::vector<uint32_t> matieres = ABase.XiRelationRessourceMatiere()->NumerosMatieresDeRessourceNumero(AProfesseur);
    // Zeros and repeats must go before counting: {5, 0, 5} becomes {5} and answers 5, while {5, 7}
    // answers 0. The sort is needed because std::unique removes only neighbouring duplicates.
    matieres.erase(std::remove(matieres.begin(), matieres.end(), 0u), matieres.end());
    std::sort(matieres.begin(), matieres.end());
    matieres.erase(std::unique(matieres.begin(), matieres.end()), matieres.end());
    return matieres.size() == 1 ? matieres.front() : 0;
}

} // namespace

TypePreRemplissageCreation PreRemplissageSelonListe(TBaseXiOV& ABase, TypeGenreListe AGenre,
                                                    const std::vector<uint32_t>& ASelection,
                                                    const std::function<bool(uint32_t)>& ARessourceModifiable)
{
    TypePreRemplissageCreation p;
    TypeRelationRessources rangee;
    switch (AGenre) {
    case TypeGenreListe::GL_Matiere:
        if (ASelection.size() == 1)
            p.Matiere = ASelection.front();
        break;
    case TypeGenreListe::GL_Professeur:
    case TypeGenreListe::GL_Classe:
    case TypeGenreListe::GL_Salle:
        // A stale row, or one whose second resource is 0, is skipped without stopping the rest. An
        // empty ARessourceModifiable lets each resource through. The selection's order is kept and
        // repeats are not removed.
        for (uint32_t n : ASelection)
            if (LireRangee(ABase, n, rangee) && rangee.NumeroRessource2 != 0
                && (!ARessourceModifiable || ARessourceModifiable(rangee.NumeroRessource2)))
                p.Ressources.push_back(rangee.NumeroRessource2);
        // The count is of selected rows, so two rows bring no subject even when one of them is
        // stale.
        if (AGenre == TypeGenreListe::GL_Professeur && ASelection.size() == 1 && LireRangee(ABase, ASelection.front(), rangee))
            p.Matiere = MatiereUniqueDuProfesseur(ABase, rangee.NumeroRessource2);
        break;
    case TypeGenreListe::GL_Eleve:
        // The classes, parts and groups of the first selected student.
        if (!ASelection.empty())
            for (uint32_t r : ABase.XiRelationRessourceEleve()->NumerosRessourcesDEleveNumero(ASelection.front()))
                if (r != 0 && (!ARessourceModifiable || ARessourceModifiable(r)))
                    p.Ressources.push_back(r);
        break;
    case TypeGenreListe::GL_Groupe:
        // The group is the first resource of its row, where the resource lists above take the
        // second.
        if (ASelection.size() == 1 && LireRangee(ABase, ASelection.front(), rangee))
            p.Groupe = rangee.NumeroRessource1;
        break;
    default:
        break;
    }
    return p;
}

} // namespace orv

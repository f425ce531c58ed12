/*
 * Turns what the user has selected, or what the course sheet holds, into the resource and course
 * numbers the planning displays work on. The selection path goes from list rows through resource
 * relations to resources, with two fallbacks when rows are lacking. The sheet methods act on the
 * course operations' current sheet, and the resource chooser adds the user's visibility filter to
 * the general planning's box.
 */
#include "app/mondes/plannings/MondePlanningsProgramme.h"

#include "app/mondes/grille/MondePlanningGrillesProgrammeCorps.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/ressources/Ressource.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/plannings/ChoixRessourcesPlanningGeneral.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"

namespace orv {

// Explicit instantiation emits the template's members in this translation unit, where the header
// with their bodies is included.
template class TMondePlanningGrillesProgramme<IMondePlannings>;

TMondePlanningsProgramme::TMondePlanningsProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                   TContexteOperationsCoursProgramme& AOperations, TSourcesPlannings ASources)
    : TMondePlanningGrillesProgramme(ABase, AParametres, AOperations, std::move(ASources))
{
}

std::vector<TypeRessourceEx> TMondePlanningsProgramme::RessourcesSelectionnees()
{
    const size_t i = size_t(GenreListeCourante());
    // The current list kind serves as an index into the selections; a kind beyond the table gives
    // an empty result instead of an out-of-range read.
    if (i >= SelectionsDesListes().size())
        return {};
    TypeInfosListe& infos = SelectionsDesListes()[i];
    std::vector<uint32_t> lignes = infos.FInfosListe ? infos.FInfosListe->GetSelectionTriee() : std::vector<uint32_t>{};
    // The live list comes first. If it is absent or reports no rows, the selection stored beside
    // it is used.
    if (lignes.empty())
        lignes = infos.Selection.CopierVersTableau();
    // The rows of the resource lists are resource relations; a row names the relation's second
    // resource.
    std::vector<TypeRessourceEx> r;
    // Rows whose relation or second resource can't be found are skipped. With rows 4 and 9, where
    // relation 4 names resource 12 and relation 9 is gone, the result holds resource 12 alone. Two
    // relations naming the same resource give it twice, as nothing removes duplicates.
    for (uint32_t ligne : lignes) {
        TypeRelationRessources relation;
        TypeRessource ressource;
        if (FBase.XiRelationRessources()->TryGet(ligne, relation)
            && FBase.XiRessource()->TryGet(relation.NumeroRessource2, ressource))
            r.push_back(FBase.XiRessource()->GetRessourceEx(relation.NumeroRessource2));
    }
    // No row selected: the list's current element, a resource, as the other plannings read it.
    TypeRessource courante;
    // This number is looked up directly as a resource, not as a relation, and 0 means no element.
    // The fallback also runs when rows were selected but none of them led to a resource.
    if (r.empty() && infos.NoElementSelectionne != 0 && FBase.XiRessource()->TryGet(infos.NoElementSelectionne, courante))
        r.push_back(FBase.XiRessource()->GetRessourceEx(infos.NoElementSelectionne));
    return r;
}

std::vector<uint32_t> TMondePlanningsProgramme::RessourcesFiche()
{
    const TypeFicheCours* fiche = FOperations.FicheCours();
    if (fiche == nullptr)
        return {};
    // Going through a set makes the returned numbers unique and ascending.
    const std::set<uint32_t> ressources = fiche->GetRessources();
    return {ressources.begin(), ressources.end()};
}

std::vector<uint32_t> TMondePlanningsProgramme::RetablirCoursFiche()
{
    TypeFicheCours* fiche = FOperations.FicheCours();
    if (fiche == nullptr)
        return {};
    // The switch changes the sheet itself, so it has to come before Cours is read; the other order
    // would return the courses from before the switch.
    fiche->BasculeListeCoursContenuCours();
    return {fiche->Cours.begin(), fiche->Cours.end()};
}

void TMondePlanningsProgramme::MasquerFicheCours()
{
    FOperations.Ecrans().MasquerFicheCours();
}

bool TMondePlanningsProgramme::ChoisirRessources(TypeGenreRessource AGenre, const std::set<uint32_t>& ARelationsAffichees,
                                                 TMemoireSelecPlanningGeneral& AMemoire, std::vector<uint32_t>& AChoisies)
{
    TContexteSelecPlanningGeneral contexte{FBase, [this](uint32_t ARessource) {
                                               // The user's data filter of the world's base.
                                               const auto* net = NetBaseDeLaBaseEn<const TSupNetBaseUtilisateur>(FBase);
                                               // A base without user settings or without a
                                               // visibility object filters nothing: each resource
                                               // then counts as visible.
                                               const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
                                               return !visibilites
                                                      || visibilites->RessourceEstVisibleSelonFiltrageAvecClasse(ARessource);
                                           }};
    return ChoisirRessourcesPlanningGeneral(contexte, AGenre, ARelationsAffichees, AMemoire, AChoisies);
}

} // namespace orv

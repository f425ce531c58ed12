// The tables of a base, one part of their order: course groupings and notes, the courses with their relations and
// availabilities, course models.
// Each part is compiled on its own: instantiating every table of a base in one file made the
// longest compilation of the tree.
#include "timetable/base/BaseXiOV.h"

#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/Cursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationParenteCours.h"
#include "timetable/tables/SousFamille.h"

#include <memory>

namespace orv {

void TBaseXiOV::InstancierTablesCours()
{
    FRegroupementCours = AjouterTable(FairePossede<TXiRegroupementCours>());
    FMemoCours = AjouterTable(FairePossede<TXiMemoCours>());
    FCours = AjouterTable(FairePossede<TXiCours>(FParametresTemps, FCopieUtilisateur, FMatiere, FMemoCours,
                                                 FPonderation, FRegroupementCours, FRessource, FSite,
                                                 FTypologieCours));
    FRelationFamille = AjouterTable(FairePossede<TXiRelationFamille>(
        FCours, FCursus, FEleve, FFamille, FMatiere, FModule, FRessource, FSousFamille));
    FRelationCours = AjouterTable(FairePossede<TXiRelationCours>(FCours, FRessource));
    FRelationParenteCours = AjouterTable(FairePossede<TXiRelationParenteCours>(FCours));
    FDisponibiliteRessource = AjouterTable(FairePossede<TXiDisponibiliteRessource>(FRessource));
    FDisponibiliteCours = AjouterTable(FairePossede<TXiDisponibiliteCours>(FCours));
    FModeleCours = AjouterTable(
        FairePossede<TXiModeleCours>(FCopieUtilisateur, FPonderation, FSite, FTypologieCours));
}

} // namespace orv

/*
 * Answers the questions of a teaching-team build by reading the tables of one base again at each
 * call, with nothing cached. Course relations are first found as article numbers through the
 * relation table, then turned by one shared helper into course, resource and week mask. Links
 * between resources come from the resource relation table, and the class of a part from the
 * partition one. The base is held by reference and must outlive the source. The public flag and
 * hook are read at call time, so they have to be set before the query that depends on them.
 */
#include "rules/selection/SourceEquipeBase.h"

#include "business/cumuls/MiseAJourOccupation.h"
#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationRessourceMatiereRegles.h"
#include "business/relations/RessourcesApparentees.h"
#include "data/xi/IndexXi.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "values/temps/Domaine.h"

namespace orv {

namespace {

std::vector<TypeRelationEquipe> RelationsEquipe(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros)
{
    TXiRelationCours* relations = ABase.XiRelationCours();
    std::vector<TypeRelationEquipe> r;
    for (uint32_t n : ANumeros) {
        TypeRelationCours rel;
        // A number whose article cannot be read is skipped, so the result keeps the order of
        // ANumeros but may be shorter.
        if (relations->TryGet(n, rel))
            r.push_back({rel.NumeroCours, rel.NumeroRessource, rel.DomaineRelation.Masquee()});
    }
    return r;
}

TypeCours CoursEquipe(TBaseXiOV& ABase, uint32_t ACours)
{
    TypeCours c;
    ABase.XiCours()->TryGet(ACours, c);
    return c;
}

} // namespace

TSourceEquipeBase::TSourceEquipeBase(TBaseXiOV& ABase) : FBase(ABase) {}

bool TSourceEquipeBase::RessourceExiste(uint32_t ARessource)
{
    // Zero stands for no resource here and is refused before the table is asked.
    return ARessource != 0 && FBase.XiRessource()->Existe(ARessource);
}

TypeGenreRessource TSourceEquipeBase::GenreRessource(uint32_t ARessource)
{
    TypeRessource r;
    FBase.XiRessource()->TryGet(ARessource, r);
    return r.Genre;
}

std::vector<TypeRelationEquipe> TSourceEquipeBase::RelationsDeRessource(uint32_t ARessource)
{
    return RelationsEquipe(FBase, FBase.XiRelationCours()->NumerosArticlesDeRessourceNumero(ARessource));
}

std::vector<TypeRelationEquipe> TSourceEquipeBase::RelationsProfesseursDuCours(uint32_t ACours)
{
    return RelationsEquipe(
        FBase, FBase.XiRelationCours()->NumerosArticlesDeCoursEtGenre(ACours, TypeGenreRessource::Professeur));
}

bool TSourceEquipeBase::CoursEstPere(uint32_t ACours)
{
    return CoursEquipe(FBase, ACours).ParenteCours == TypeParenteCours::CoursPere;
}

TSemainesEquipe TSourceEquipeBase::SemainesDuCours(uint32_t ACours)
{
    const TypeCours c = CoursEquipe(FBase, ACours);
    // An imposed or placed course answers with its actual weeks, any other state with its
    // potential ones. With actual weeks 1 to 10 and potential weeks 1 to 30, a Pose course gives 1
    // to 10, and an unplaced one 1 to 30.
    const bool place = c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
    return (place ? c.DomaineCours : c.DomainePotentiel).Masquee();
}

uint32_t TSourceEquipeBase::MatiereDuCours(uint32_t ACours) { return CoursEquipe(FBase, ACours).NumeroMatiere; }

uint32_t TSourceEquipeBase::DureePlaceeSurSemaines(uint32_t ACours, TSemainesEquipe ASemaines)
{
    TXiCours* cours = FBase.XiCours();
    // The duration function below takes no course number: it works on the table's current course,
    // so the cursor has to be moved. The guard is built before the move, while the caller's
    // position is still there to be held.
    TGardeCurseur garde{cours->_Courant()};
    if (!cours->_Courant()->Acceder(ACours))
        return 0;
    const int32_t d =
        DureePlaceeCoursCourantSurDomaine(FBase, TypeDomaine(ASemaines), CompterCoursNonPlaces);
    // Clamped before the cast, since -1 would otherwise become 4294967295.
    return d > 0 ? uint32_t(d) : 0;
}

uint32_t TSourceEquipeBase::Mere(uint32_t APartie)
{
    return FBase.XiRelationRessourcePartition()->NumeroClasseMere(APartie);
}

std::vector<uint32_t> TSourceEquipeBase::RessourcesLiees(uint32_t AClasse)
{
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    std::vector<uint32_t> r;
    for (uint32_t n : relations->NumerosArticlesDeRessource1Numero(AClasse)) {
        const uint32_t autre = relations->Get(n).NumeroRessource2;
        // The table also holds relations of a resource with itself, which are not links. Class 5
        // with the relations 5-5, 5-8 and 5-0 gives only 8.
        if (autre != AClasse && autre != 0)
            r.push_back(autre);
    }
    return r;
}

std::vector<uint32_t> TSourceEquipeBase::RessourcesApparentees(uint32_t ARessource)
{
    // The namespace prefix is required: unqualified, the name would find this method, which hides
    // the free function.
    return orv::RessourcesApparentees(FBase, ARessource, 0);
}

std::vector<uint32_t> TSourceEquipeBase::PartiesDeGenre(uint32_t AClasse, TypeGenreRessource AGenre)
{
    std::vector<uint32_t> r;
    for (uint32_t x : RessourcesLiees(AClasse))
        if (GenreRessource(x) == AGenre)
            r.push_back(x);
    return r;
}

uint32_t TSourceEquipeBase::MatierePerso(uint32_t ARessource, uint32_t AMatiere)
{
    return TRelationRessourceMatiere::NumeroMatierePersoDeRessourceEtMatiere(FBase, ARessource, AMatiere,
                                                                             false);
}

void TSourceEquipeBase::ValeursTriProfesseur(uint32_t AProfesseur, QString& ATexte1, QString& ATexte2)
{
    TypeRessource r;
    FBase.XiRessource()->TryGet(AProfesseur, r);
    ATexte1 = r.Nom;
    ATexte2 = r.Prenom;
}

int32_t TSourceEquipeBase::ValeurTriMatiere(uint32_t AMatiere)
{
    TXiMatiere* matieres = FBase.XiMatiere();
    // The position in the index by label and code serves as the sort value, so sorting these
    // integers gives the name order without comparing texts.
    return matieres->Existe(AMatiere) ? int32_t(matieres->FIndexParLibelleEtCodeMatiere->RangDuNumero(AMatiere)) : 0;
}

uint32_t TSourceEquipeBase::RessourceDeRelation(uint32_t ARelation)
{
    TypeRelationRessources r;
    return FBase.XiRelationRessources()->TryGet(ARelation, r) ? r.NumeroRessource2 : 0;
}

// The hook is tested first because calling an empty std::function throws. Without a hook no class
// counts as deployed.
bool TSourceEquipeBase::ClasseDeployee(uint32_t AClasse) { return ClasseEstDeployee && ClasseEstDeployee(AClasse); }

} // namespace orv

// The relations between courses and resources: which resource takes part in a course and on
// which weeks. Every other course operation creates, narrows and deletes relations through these,
// so their rules hold everywhere: a relation stays within its course's weeks, a resource is
// related to a course once (a room standing for several rooms may be related several times, one
// relation per room it counts), and a parent's relations sum up its children's by rank.

#include "services/cours/CompactageCours.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"

#include "business/effectifs/CoursSemaines.h"
#include "business/relations/Protections.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "services/base/DroitsParGenre.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

// The weeks a relation of the course may hold.
TypeDomaine SemainesPossiblesRelation(TBaseXiOV& ABase, uint32_t ACours, const TypeCours& ALu)
{
    if (!ALu.CoursMobile)
        return ALu.DomaineCours;
    if (ALu.ParenteCours == TypeParenteCours::CoursFils) {
        const uint32_t pere = ABase.RequetesCours()->NumeroPere(ACours);
        if (pere != 0 && pere != ACours)
            return ABase.XiCours()->Get(pere).DomainePotentiel;
    }
    return ALu.DomainePotentiel;
}

TypeDemandeMarquage ToutesLesSemaines()
{
    return TypeDemandeMarquage{1, DomainePlein};
}

} // namespace

std::vector<uint32_t> TServiceCours::RelationsCoursRessource(uint32_t ACours, uint32_t ARessource)
{
    // In the order of the table's index by resource and course: equal keys by number.
    std::vector<uint32_t> relations = BaseXiOV()->XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, ARessource);
    std::sort(relations.begin(), relations.end());
    return relations;
}

void TServiceCours::VerifierRessourceNonVide(uint32_t ARessource)
{
    TXiRessource* ressources = BaseXiOV()->XiRessource();
    if (ressources->EstUnNumeroArticleVide(ARessource))
        DeclencherExceptionArticleParDefaut(ressources);
    VerifierModifiable(ressources, ARessource);
}

void TServiceCours::CreerRelationCours(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                       bool ATesterSiRessourceProtegee, uint32_t& ANumeroCree)
{
    TBaseXiOV& base = *BaseXiOV();
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursPeriode, ANumeroCours, nullptr, [&] {
        if (ATesterSiRessourceProtegee && RessourceProtegeePourUtilisateurConnecte(base, ANumeroRessource))
            DeclencherDroitsInsuffisants();
        VerifierModifiable(base.XiCours(), ANumeroCours);
        const TypeCours c = base.XiCours()->Get(ANumeroCours);
        VerifierRessourceNonVide(ANumeroRessource);
        const TypeRessource ressource = base.XiRessource()->Get(ANumeroRessource);
        const bool salleComptee = ressource.Genre == TypeGenreRessource::Salle && ressource.NombreSalles != 1;
        if (!salleComptee && !RelationsCoursRessource(ANumeroCours, ANumeroRessource).empty())
            Refuser<TResultatBaseContexteIncorrect>();
        const TypeDomaine semaines = ADomaine & SemainesPossiblesRelation(base, ANumeroCours, c);
        if (semaines.EstVide())
            return;
        TypeRelationCours relation;
        relation.NumeroRessource = ANumeroRessource;
        relation.NumeroCours = ANumeroCours;
        relation.Genre = ressource.Genre;
        relation.DomaineRelation = semaines;
        ANumeroCree = base.XiRelationCours()->CreerCS(relation);
        TCours::MarquerRessourcesDeRelation(base, ANumeroCree, ToutesLesSemaines(), false);
    });
}

void TServiceCours::ModifierRelationCours(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine)
{
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursPeriode, 0, nullptr, [&] {
        if (const uint32_t fils = ModifierRelationCoursSansPere(ANumeroRelationCours, ADomaine); fils != 0) {
            const uint32_t pere = BaseXiOV()->RequetesCours()->NumeroPere(fils);
            if (pere != 0 && pere != fils)
                MAJRelationsCoursPourPere(pere);
        }
    });
}

uint32_t TServiceCours::ModifierRelationCoursSansPere(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiRelationCours* relations = base.XiRelationCours();
    uint32_t fils = 0;
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursPeriode, 0, nullptr, [&] {
        VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
        VerifierModifiable(relations, ANumeroRelationCours);
        TypeRelationCours relation = relations->Get(ANumeroRelationCours);
        const TypeCours c = base.XiCours()->Get(relation.NumeroCours);
        TXi::VerifierReference(base.XiRessource(), relation.NumeroRessource, false);
        if (base.XiRessource()->EstUnNumeroArticleVide(relation.NumeroRessource))
            DeclencherExceptionArticleParDefaut(base.XiRessource());
        // A mobile course keeps the weeks as given; a fixed one within its own weeks.
        const TypeDomaine semaines = c.CoursMobile ? ADomaine : ADomaine & c.DomaineCours;
        if (semaines.EstVide()) {
            SupprimerRelationCours(ANumeroRelationCours, false);
        } else {
            relation.DomaineRelation = semaines;
            relations->ModifierCS(ANumeroRelationCours, relation);
        }
        if (c.ParenteCours == TypeParenteCours::CoursFils)
            fils = relation.NumeroCours;
    });
    return fils;
}

void TServiceCours::SupprimerRelationCours(uint32_t ANumeroRelationCours, bool AAussiLesFils)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiRelationCours* relations = base.XiRelationCours();
    // The whole deletion, the children's relations included, goes or stays as one: a failure on
    // the way leaves every relation as it was and is raised.
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursPeriode, 0, nullptr, [&] {
        VerifierModifiable(relations, ANumeroRelationCours);
        const TypeRelationCours relation = relations->Get(ANumeroRelationCours);
        TCours::MarquerRessourcesDeRelation(base, ANumeroRelationCours, ToutesLesSemaines(), true);
        if (AAussiLesFils && base.XiCours()->EstPere(relation.NumeroCours)) {
            const std::vector<uint32_t> duPere = RelationsCoursRessource(relation.NumeroCours, relation.NumeroRessource);
            const size_t rang = size_t(std::find(duPere.begin(), duPere.end(), ANumeroRelationCours) - duPere.begin());
            for (uint32_t fils : base.RequetesCours()->ListeFils(relation.NumeroCours)) {
                const std::vector<uint32_t> duFils = RelationsCoursRessource(fils, relation.NumeroRessource);
                if (rang < duFils.size())
                    SupprimerRelationCours(duFils[rang], false);
            }
        }
        TServiceDonnee::SupprimerRelationCours(ANumeroRelationCours);
        MettreAJourCompactabilite(relation.NumeroCours);
    });
}

void TServiceCours::SupprimerRelationCoursPourRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource)
{
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursPeriode, ANumeroCours, nullptr, [&] {
        VerifierModifiable(BaseXiOV()->XiCours(), ANumeroCours);
        VerifierRessourceNonVide(ANumeroRessource);
        for (uint32_t relation : RelationsCoursRessource(ANumeroCours, ANumeroRessource))
            SupprimerRelationCours(relation, false);
    });
}

void TServiceCours::MettreAJourRelationsPereAvecRessource(uint32_t APere, uint32_t ARessource)
{
    TBaseXiOV& base = *BaseXiOV();
    // The children's relations with the resource, read once: the walk changes only the parent's.
    std::vector<std::vector<uint32_t>> desFils;
    for (uint32_t f : base.RequetesCours()->ListeFils(APere))
        desFils.push_back(RelationsCoursRessource(f, ARessource));
    for (size_t rang = 0;;) {
        // The children's relations of one rank: a child holds ranks 1 to its count, so a rank no
        // child holds ends the walk.
        TypeDomaine semaines;
        for (const std::vector<uint32_t>& relations : desFils)
            if (rang < relations.size())
                semaines = Union(semaines, base.XiRelationCours()->Get(relations[rang]).DomaineRelation);
        const std::vector<uint32_t> duPere = RelationsCoursRessource(APere, ARessource);
        if (rang < duPere.size()) {
            // A relation that already holds the weeks it would be given is left as it is (a split
            // moves weeks between children and leaves their sum alone): nothing to write, nothing
            // to tell the views.
            const TypeCours pere = base.XiCours()->Get(APere);
            const TypeDomaine gardees = pere.CoursMobile ? semaines : semaines & pere.DomaineCours;
            if (!gardees.EstVide() && gardees == base.XiRelationCours()->Get(duPere[rang]).DomaineRelation) {
                ++rang;
                continue;
            }
            ModifierRelationCours(duPere[rang], semaines);
            // An emptied relation is deleted and the next one takes its rank.
            if (base.XiRelationCours()->Existe(duPere[rang]))
                ++rang;
            continue;
        }
        if (semaines.EstVide())
            return;
        uint32_t cree = 0;
        CreerRelationCours(APere, ARessource, semaines, true, cree);
        if (cree == 0)
            return; // weeks outside the parent's: nothing more to sum up
        ++rang;
    }
}

void TServiceCours::MAJRelationsCoursPourPere(uint32_t ANumeroCours)
{
    TBaseXiOV& base = *BaseXiOV();
    if (!base.XiCours()->EstPere(ANumeroCours))
        Refuser<TResultatBaseContexteIncorrect>();
    std::set<uint32_t> ressources;
    std::vector<uint32_t> cours = base.RequetesCours()->ListeFils(ANumeroCours);
    cours.push_back(ANumeroCours);
    for (uint32_t n : cours)
        for (uint32_t r : base.XiRelationCours()->NumerosArticlesDeCoursNumero(n))
            ressources.insert(base.XiRelationCours()->Get(r).NumeroRessource);
    for (uint32_t ressource : ressources)
        MettreAJourRelationsPereAvecRessource(ANumeroCours, ressource);
}

} // namespace orv

// The change of the weeks in which one resource takes part in one course: the shared step under
// adding, removing and replacing resources. The resource follows only the weeks course editing
// finds it free on, never the locked weeks, and stays within the course's potential weeks; a
// room standing for several rooms is counted: each week added beyond the relations it already
// has creates one more relation, up to the number of rooms it stands for. A group brings its
// members along: each follows the group's weeks where it is free and not already in the course,
// and the course's group relations are checked by course editing afterwards.

#include "services/cours/CompactageCours.h"
#include "services/cours/EditionCours.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"

#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationCoursRessource.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <algorithm>
#include <set>

namespace orv {

TypeDomaine TServiceCours::SemainesPotentiellesDeReference(uint32_t ACours)
{
    TBaseXiOV& base = *BaseXiOV();
    const uint32_t reference = base.XiCours()->EstFils(ACours) ? base.RequetesCours()->NumeroPere(ACours) : ACours;
    return base.XiCours()->Get(reference != 0 ? reference : ACours).DomainePotentiel;
}

bool TServiceCours::PreparerDomainesRessource(uint32_t ACours, uint32_t ARessource, TypeParamModifDomaineRessource& AParam)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiRelationCours* relations = base.XiRelationCours();
    const TypeCours c = base.XiCours()->Get(ACours);

    // What the user may do, within the course's potential weeks, never on locked weeks.
    if (EditionCours().AjoutRessourceRefuseAuCours(ACours, ARessource))
        AParam.DRCAAjouter = DomaineVide;
    if (EditionCours().RetraitRessourceRefuseDuCours(ACours, ARessource))
        AParam.DRCAEnlever = DomaineVide;
    if (!AParam.DRCAEnlever.EstVide() && !AParam.RemplacementRessource) {
        // The resource does not leave the course altogether outside a replacement, unless the
        // course keeps another resource on the unlocked weeks taken away. A resource not in the
        // course has nothing to leave.
        const std::vector<uint32_t> siennes = RelationsCoursRessource(ACours, ARessource);
        TypeDomaine restantes;
        for (uint32_t r : siennes)
            restantes = Union(restantes, relations->Get(r).DomaineRelation);
        restantes = Moins(restantes, AParam.DRCAEnlever);
        if (!c.CoursMobile)
            restantes = restantes & c.DomaineCours;
        if (restantes.EstVide()
            && (siennes.empty() || !EditionCours().RessourcePeutQuitterCours(
                ACours, ARessource, Moins(AParam.DRCAEnlever, base.ParametresTemps()->DomaineVerrouillage()))))
            AParam.DRCAEnlever = DomaineVide;
    }
    const TypeDomaine potentiel = SemainesPotentiellesDeReference(ACours);
    const TypeDomaine verrouillees = base.ParametresTemps()->DomaineVerrouillage();
    AParam.DRCAAjouter = Moins(AParam.DRCAAjouter & potentiel, verrouillees);
    AParam.DRCAEnlever = Moins(AParam.DRCAEnlever & potentiel, verrouillees);
    if (!AParam.DRCAAjouter.EstVide()) {
        const TypeDomaine libres = EditionCours().DomaineAffectableRessourceAuCours(ACours, ARessource, AParam.DRCAAjouter, 0);
        if (!AParam.AffecterPartiellement && !(libres == AParam.DRCAAjouter))
            return false;
        AParam.DRCAAjouter = libres;
    }
    return !AParam.DRCAAjouter.EstVide() || !AParam.DRCAEnlever.EstVide();
}

std::vector<uint32_t> TServiceCours::RessourcesTraitees(uint32_t ARessource)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiRessource* ressources = base.XiRessource();
    if (ressources->GenreRessourceNumero(ARessource) != TypeGenreRessource::Groupe)
        return {ARessource};
    // A group takes part through its members: they follow it, and the group comes last.
    std::vector<uint32_t> traitees;
    TGestionCourant_* curseur = ressources->_Courant();
    const TGardeCurseur garde{curseur};
    if (curseur->Acceder(ARessource))
        TRelationRessources::ParcourirRessourcesLieesDeRessourceCourante(base,
            false,
            [&](void*) {
                const uint32_t liee = curseur->Numero();
                if (liee != ARessource && std::find(traitees.begin(), traitees.end(), liee) == traitees.end())
                    traitees.push_back(liee);
                return false;
            },
            nullptr);
    traitees.push_back(ARessource);
    return traitees;
}

bool TServiceCours::ModifierDomaineRessourceTraitee(uint32_t ACours, uint32_t ARessource,
                                                    const TypeParamModifDomaineRessource& AParam, bool ALiee)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiRelationCours* relations = base.XiRelationCours();
    const TypeCours c = base.XiCours()->Get(ACours);
    const TypeRessource ressource = base.XiRessource()->Get(ARessource);
    const std::vector<uint32_t> existantes = RelationsCoursRessource(ACours, ARessource);
    // The group's weeks were checked for the group; a member follows only where it is free.
    TypeDomaine ajoutees = AParam.DRCAAjouter;
    if (ALiee && !ajoutees.EstVide() && ressource.Genre != TypeGenreRessource::Groupe)
        ajoutees = EditionCours().DomaineAffectableRessourceAuCours(
            ACours, ARessource, ajoutees, existantes.empty() ? 0 : existantes.front());

    const bool salleComptee = ressource.Genre == TypeGenreRessource::Salle && ressource.NombreSalles > 1;
    if (salleComptee) {
        // Each relation adds the weeks it lacks; the weeks every relation already has open one
        // more relation, while the room has rooms left to count.
        TypeDomaine aAjouter = ajoutees;
        for (uint32_t r : existantes) {
            if (aAjouter.EstVide())
                break;
            const TypeDomaine semaines = relations->Get(r).DomaineRelation;
            ModifierRelationCours(r, Union(semaines, aAjouter));
            aAjouter = aAjouter & semaines;
        }
        if (!aAjouter.EstVide() && AParam.CreerSiInexistante && existantes.size() < ressource.NombreSalles) {
            uint32_t cree = 0;
            CreerRelationCours(ACours, ARessource, aAjouter, true, cree);
        }
        // Removal from the last relation backwards: each takes away what it holds.
        TypeDomaine aEnlever = AParam.DRCAEnlever;
        for (auto r = existantes.rbegin(); r != existantes.rend() && !aEnlever.EstVide(); ++r) {
            if (!relations->Existe(*r))
                continue;
            const TypeDomaine semaines = relations->Get(*r).DomaineRelation;
            ModifierRelationCours(*r, Moins(semaines, aEnlever));
            aEnlever = Moins(aEnlever, semaines);
        }
        return true;
    }
    if (!existantes.empty()) {
        const uint32_t r = existantes.front();
        const TypeDomaine semaines = Moins(Union(relations->Get(r).DomaineRelation, ajoutees), AParam.DRCAEnlever);
        // A member that loses all its weeks leaves the course, as it does when the course's weeks
        // change; a fixed child keeps its empty relation for its parent's ranks.
        if (semaines.EstVide() && ALiee && (c.CoursMobile || c.ParenteCours == TypeParenteCours::CoursSimple))
            TServiceDonnee::SupprimerRelationCours(r);
        else
            ModifierRelationCours(r, semaines);
        return true;
    }
    if (AParam.DRCAAjouter.EstVide())
        return true;
    if (!AParam.CreerSiInexistante)
        return false;
    // A member already in the course through a part it is linked with is not given those weeks
    // a second time.
    if (ALiee)
        ajoutees = Moins(ajoutees, DomaineRessourceDansCours(base, ARessource, ACours, false, true, false));
    if (ajoutees.EstVide())
        return true;
    uint32_t cree = 0;
    CreerRelationCours(ACours, ARessource, ajoutees, true, cree);
    return true;
}

bool TServiceCours::ModifierDomaineRessourceCourant(uint32_t ACours, uint32_t ARessource, TypeParamModifDomaineRessource AParam)
{
    if (!PreparerDomainesRessource(ACours, ARessource, AParam))
        return false;
    bool reponse = true;
    for (uint32_t traitee : RessourcesTraitees(ARessource))
        if (!ModifierDomaineRessourceTraitee(ACours, traitee, AParam, traitee != ARessource))
            reponse = false;
    // The course's group relations are brought back in line with its audience.
    const TypeGenreRessource genre = BaseXiOV()->XiRessource()->GenreRessourceNumero(ARessource);
    if (genre == TypeGenreRessource::Groupe || genre == TypeGenreRessource::Classe || genre == TypeGenreRessource::TD
        || genre == TypeGenreRessource::Option)
        EditionCours().VerifierGroupesCours(ACours);
    return reponse;
}

void TServiceCours::AppliquerModificationRessource(uint32_t ACours, uint32_t ARessource,
                                                   const TypeParamModifDomaineRessource& AParam)
{
    TBaseXiOV& base = *BaseXiOV();
    const IPtr<INotifieurDebutFinOperationCours> operation =
        NommerOperationCours(*this, TypeOperationUtilisateur::TO_CoursPeriodeRessource);
    const TypeCours c = base.XiCours()->Get(ACours);
    std::vector<uint32_t> cours{ACours};
    if (c.ParenteCours == TypeParenteCours::CoursPere)
        cours = base.RequetesCours()->ListeFils(ACours);
    for (uint32_t n : cours) {
        if (!ModifierDomaineRessourceCourant(n, ARessource, AParam))
            Refuser<TResultatBaseModificationElementImpossible>();
    }
    if (c.ParenteCours == TypeParenteCours::CoursSimple)
        return;
    const uint32_t pere = base.RequetesCours()->NumeroPere(ACours);
    if (pere == 0)
        return;
    // A group or a class, TD or option changes the parent's relations with the other resources
    // of its links too: the whole summary is rebuilt.
    if (base.XiRessource()->Get(ARessource).Genre == TypeGenreRessource::Salle
        || base.XiRessource()->Get(ARessource).Genre == TypeGenreRessource::Professeur)
        MettreAJourRelationsPereAvecRessource(pere, ARessource);
    else
        MAJRelationsCoursPourPere(pere);
    (void)CompacterCours(*this, ACours);
}

IPtr<IResultat> TServiceCours::ModifierDomaineRessourceTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroRessource,
                                                               const TypeParamModifDomaineRessource& AParamModif,
                                                               uint32_t& ANbCoursModifies, TypeOptionOperationTableau AOption)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    ANbCoursModifies = 0;
    const IPtr<INotifieurDebutFinOperationCours> operation =
        NommerOperationCours(*this, TypeOperationUtilisateur::TO_CoursPeriodeRessource);
    const IPtr<IEditionResultatOperationTableau> collecteur = CreerCollecteurTableau(TypeGenreOperationTableau::Modification, cours);
    // The simple and child courses, a parent standing for its children; the parents noted.
    std::set<uint32_t> traites;
    std::set<uint32_t> peres;
    for (uint32_t n : ATableauCours) {
        if (!cours->Existe(n)) {
            traites.insert(n); // refused below as a missing article
            continue;
        }
        if (cours->EstPere(n)) {
            peres.insert(n);
            for (uint32_t f : base.RequetesCours()->ListeFils(n))
                traites.insert(f);
            continue;
        }
        traites.insert(n);
        if (cours->EstFils(n))
            peres.insert(base.RequetesCours()->NumeroPere(n));
    }
    for (uint32_t n : traites) {
        try {
            ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursPeriodeRessource, n, nullptr, [&] {
                VerifierModifiable(cours, n);
                VerifierModifiable(base.XiRessource(), ANumeroRessource);
                if (!Droits().ModificationDeCours || !ModifierDomaineRessourceCourant(n, ANumeroRessource, AParamModif))
                    Refuser<TResultatBaseModificationElementImpossible>();
            });
            collecteur->AjouterSucces(n);
            ++ANbCoursModifies;
        } catch (Exception& e) {
            collecteur->TraiterException(e, n, AOption);
        }
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    for (uint32_t p : peres) {
        if (p == 0 || !cours->Existe(p))
            continue;
        if (cours->EstPere(p))
            MAJRelationsCoursPourPere(p);
        (void)CompacterCours(*this, p);
    }
    return resultat;
}

} // namespace orv

/*
 * Computes whether each course may be shown under the data filter and stores the answer in its
 * record. A single course is judged from its subject, then from its resource links; a family is
 * judged through its children, and the result is written to the parent and to all of them. The
 * full recompute handles resource relations, then students, then courses, and the redraw comes
 * last because the display reads the stored flags. Unchanged flags are not written again.
 */
#include "screens/listes/visibilite/VisualisationCours.h"

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/eleves/Eleve.h"
#include "rules/ressources/VisibiliteElements.h"
#include "screens/listes/visibilite/ContexteVisibilite.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationParenteCours.h"
#include "timetable/tables/RelationRessources.h"
#include "users/visibilite/Visibilites.h"

#include <unordered_set>
#include <vector>

namespace orv {

namespace {

// A context without a resource table hides nothing, so every resource then counts as visible.
bool RessourceVisibleSelonFiltrage(const TContexteVisibilite& C, uint32_t ARessource)
{
    return C.Ressources == nullptr || C.Ressources->RessourceEstVisibleSelonFiltrageAvecClasse(ARessource);
}

bool MatiereVisibleSelonFiltrage(const TContexteVisibilite& C, uint32_t AMatiere)
{
    return C.Matieres == nullptr || C.Matieres->EstVisibleSelonFiltrage(AMatiere);
}

} // namespace

// A parent is visualisable when one of its children is; the family shares the flag.
static void ActualiserFamille(const TContexteVisibilite& AContexte, uint32_t APere, const std::vector<uint32_t>& AFils);

// The tests run from the cheapest to the dearest: the filter, the subject, then the links one by
// one up to the first that counts. With the filter off the answer is true before the course is
// even looked up.
bool EstVisualisableCoursCourant(const TContexteVisibilite& AContexte, uint32_t ACours)
{
    if (!AContexte.Filtrage())
        return true;
    TBaseXiOV& base = *AContexte.Base;
    // The records are read in place: this runs for every course of the base.
    const TArticle<TypeCours>* cours = base.XiCours()->GetArticle(ACours);
    if (cours == nullptr)
        return false;
    if (MatiereVisibleSelonFiltrage(AContexte, cours->Contenu.NumeroMatiere))
        return true;
    const TypeDomaine semaines = AContexte.Semaines();
    TXiRelationCours* relations = base.XiRelationCours();
    for (const uint32_t r : relations->NumerosArticlesDeCoursNumero(ACours)) {
        const TArticle<TypeRelationCours>* relation = relations->GetArticle(r);
        // A link counts only if its weeks meet the user's. Weeks 1 to 10 against 20 to 30 give an
        // empty intersection, so even a visible teacher is passed over.
        if (relation != nullptr && !(relation->Contenu.DomaineRelation & semaines).EstVide() &&
            RessourceVisibleSelonFiltrage(AContexte, relation->Contenu.NumeroRessource))
            return true;
    }
    return false;
}

void AppliquerVisualisableCoursCourant(const TContexteVisibilite& AContexte, uint32_t ACours, bool AVisualisable)
{
    TXiCours* table = AContexte.Base->XiCours();
    const TArticle<TypeCours>* article = table->GetArticle(ACours);
    // Stops on a missing course and on a flag that already has the right value, so a recompute of
    // the whole base saves only the courses that changed.
    if (article == nullptr || article->Contenu.EstVisualisable == AVisualisable)
        return;
    // The record read in place is const, so the change is made on a copy and goes back through the
    // table.
    TypeCours cours = article->Contenu;
    cours.EstVisualisable = AVisualisable;
    table->ModifierArticle(ACours, cours);
}

void ActualiserVisualisableCoursCourant(const TContexteVisibilite& AContexte, uint32_t ACours)
{
    TBaseXiOV& base = *AContexte.Base;
    TypeCours cours;
    if (!base.XiCours()->TryGet(ACours, cours))
        return;
    // Numbers the course that will carry the result: the course itself, or its parent when it is a
    // child.
    uint32_t pere = ACours;
    if (cours.ParenteCours == TypeParenteCours::CoursFils) {
        pere = base.XiRelationParenteCours()->NumeroDuPere(ACours);
        // A child whose parent record is missing stands alone.
        if (pere == 0 || !base.XiCours()->TryGet(pere, cours)) {
            AppliquerVisualisableCoursCourant(AContexte, ACours, EstVisualisableCoursCourant(AContexte, ACours));
            return;
        }
    }
    if (cours.ParenteCours != TypeParenteCours::CoursPere) {
        AppliquerVisualisableCoursCourant(AContexte, pere, EstVisualisableCoursCourant(AContexte, pere));
        return;
    }
    ActualiserFamille(AContexte, pere, base.XiRelationParenteCours()->ListeFils(pere));
}

static void ActualiserFamille(const TContexteVisibilite& AContexte, uint32_t APere, const std::vector<uint32_t>& AFils)
{
    // The answer is settled before any write, and the search stops at the first visible child.
    // With children answering false then true, the parent and both children all receive true.
    bool visualisable = false;
    for (const uint32_t f : AFils)
        if (EstVisualisableCoursCourant(AContexte, f)) {
            visualisable = true;
            break;
        }
    AppliquerVisualisableCoursCourant(AContexte, APere, visualisable);
    for (const uint32_t f : AFils)
        AppliquerVisualisableCoursCourant(AContexte, f, visualisable);
}

void ActualiserVisualisableCours(const TContexteVisibilite& AContexte, uint32_t ACours)
{
    if (AContexte.Base->XiCours()->Existe(ACours))
        ActualiserVisualisableCoursCourant(AContexte, ACours);
}

void RecalculerVisibilites(const TContexteVisibilite& AContexte)
{
    TBaseXiOV& base = *AContexte.Base;
    // Read once, so that all relations and students are computed under the same filter state.
    const bool filtrage = AContexte.Filtrage();
    if (AContexte.Ressources)
        for (const uint32_t r : base.XiRelationRessources()->NumerosArticles())
            AContexte.Ressources->CalculerVisualisationRelation(r, filtrage);
    TXiEleve* eleves = base.XiEleve();
    TypeEleve eleve;
    for (const uint32_t e : eleves->NumerosArticles()) {
        if (!eleves->TryGet(e, eleve))
            continue;
        // A student is visualisable if the filter is off, if no student table is given, or if the
        // table shows him.
        const bool visualisable = !filtrage || AContexte.Eleves == nullptr || AContexte.Eleves->EstVisibleSelonFiltrage(e);
        if (eleve.EstVisualisable != visualisable) {
            eleve.EstVisualisable = visualisable;
            eleves->ModifierArticle(e, eleve);
        }
    }
    // A family is computed once, from its parent; its children are reached through it, and
    // only the children no parent reached (their parent record is missing) are left to do.
    TXiCours* tableCours = base.XiCours();
    TXiRelationParenteCours* parentes = base.XiRelationParenteCours();
    // The numbers are gathered before the loop, which writes to the same table as it goes.
    const std::vector<uint32_t> numeros = tableCours->NumerosArticles();
    std::vector<uint32_t> fils;
    std::unordered_set<uint32_t> atteints;
    for (const uint32_t c : numeros) {
        const TArticle<TypeCours>* article = tableCours->GetArticle(c);
        if (article == nullptr)
            continue;
        const TypeParenteCours parente = article->Contenu.ParenteCours;
        if (parente == TypeParenteCours::CoursFils) {
            // Children are set aside because their parent may come later in the list; judging them
            // alone now could store a flag that the family would then reverse.
            fils.push_back(c);
            continue;
        }
        if (parente != TypeParenteCours::CoursPere) {
            AppliquerVisualisableCoursCourant(AContexte, c, EstVisualisableCoursCourant(AContexte, c));
            continue;
        }
        const std::vector<uint32_t> famille = parentes->ListeFils(c);
        ActualiserFamille(AContexte, c, famille);
        atteints.insert(famille.begin(), famille.end());
    }
    // With parent 5 of children 6 and 7, and a child 9 without parent, the list holds 6, 7 and 9
    // and the reached set 6 and 7, so only 9 is computed here.
    for (const uint32_t f : fils)
        if (atteints.count(f) == 0)
            ActualiserVisualisableCoursCourant(AContexte, f);
}

void ActualiserApresVisibilite(const TContexteVisibilite& AContexte)
{
    RecalculerVisibilites(AContexte);
    // The redraw is optional: a context without this function still gets its flags updated.
    if (AContexte.RedessinerAffichage)
        AContexte.RedessinerAffichage();
}

} // namespace orv

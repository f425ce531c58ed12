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

namespace orv {

namespace {

bool RessourceVisibleSelonFiltrage(const TContexteVisibilite& C, uint32_t ARessource)
{
    return C.Ressources == nullptr || C.Ressources->RessourceEstVisibleSelonFiltrageAvecClasse(ARessource);
}

bool MatiereVisibleSelonFiltrage(const TContexteVisibilite& C, uint32_t AMatiere)
{
    return C.Matieres == nullptr || C.Matieres->EstVisibleSelonFiltrage(AMatiere);
}

} // namespace

bool EstVisualisableCoursCourant(const TContexteVisibilite& AContexte, uint32_t ACours)
{
    if (!AContexte.Filtrage())
        return true;
    TBaseXiOV& base = *AContexte.Base;
    TypeCours cours;
    if (!base.XiCours()->TryGet(ACours, cours))
        return false;
    if (MatiereVisibleSelonFiltrage(AContexte, cours.NumeroMatiere))
        return true;
    const TypeDomaine semaines = AContexte.Semaines();
    TXiRelationCours* relations = base.XiRelationCours();
    TypeRelationCours relation;
    for (const uint32_t r : relations->NumerosArticlesDeCoursNumero(ACours))
        if (relations->TryGet(r, relation) && !(relation.DomaineRelation & semaines).EstVide() &&
            RessourceVisibleSelonFiltrage(AContexte, relation.NumeroRessource))
            return true;
    return false;
}

void AppliquerVisualisableCoursCourant(const TContexteVisibilite& AContexte, uint32_t ACours, bool AVisualisable)
{
    TXiCours* table = AContexte.Base->XiCours();
    TypeCours cours;
    if (!table->TryGet(ACours, cours) || cours.EstVisualisable == AVisualisable)
        return;
    cours.EstVisualisable = AVisualisable;
    table->ModifierArticle(ACours, cours);
}

void ActualiserVisualisableCoursCourant(const TContexteVisibilite& AContexte, uint32_t ACours)
{
    TBaseXiOV& base = *AContexte.Base;
    TypeCours cours;
    if (!base.XiCours()->TryGet(ACours, cours))
        return;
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
    const std::vector<uint32_t> fils = base.XiRelationParenteCours()->ListeFils(pere);
    bool visualisable = false;
    for (const uint32_t f : fils)
        if (EstVisualisableCoursCourant(AContexte, f)) {
            visualisable = true;
            break;
        }
    AppliquerVisualisableCoursCourant(AContexte, pere, visualisable);
    for (const uint32_t f : fils)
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
    const bool filtrage = AContexte.Filtrage();
    if (AContexte.Ressources)
        for (const uint32_t r : base.XiRelationRessources()->NumerosArticles())
            AContexte.Ressources->CalculerVisualisationRelation(r, filtrage);
    TXiEleve* eleves = base.XiEleve();
    TypeEleve eleve;
    for (const uint32_t e : eleves->NumerosArticles()) {
        if (!eleves->TryGet(e, eleve))
            continue;
        const bool visualisable = !filtrage || AContexte.Eleves == nullptr || AContexte.Eleves->EstVisibleSelonFiltrage(e);
        if (eleve.EstVisualisable != visualisable) {
            eleve.EstVisualisable = visualisable;
            eleves->ModifierArticle(e, eleve);
        }
    }
    // A family is computed once, from its parent; children are reached through it.
    TypeCours cours;
    for (const uint32_t c : base.XiCours()->NumerosArticles())
        if (base.XiCours()->TryGet(c, cours) && cours.ParenteCours != TypeParenteCours::CoursFils)
            ActualiserVisualisableCoursCourant(AContexte, c);
    // Children whose parent record is missing.
    for (const uint32_t c : base.XiCours()->NumerosArticles())
        if (base.XiCours()->TryGet(c, cours) && cours.ParenteCours == TypeParenteCours::CoursFils &&
            base.XiRelationParenteCours()->NumeroDuPere(c) == 0)
            ActualiserVisualisableCoursCourant(AContexte, c);
}

void ActualiserApresVisibilite(const TContexteVisibilite& AContexte)
{
    RecalculerVisibilites(AContexte);
    if (AContexte.RedessinerAffichage)
        AContexte.RedessinerAffichage();
}

} // namespace orv

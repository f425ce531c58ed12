/*
 * Carries out, for the connected user, what a table change asks: adding or removing visibility
 * rows, reading and setting the user's settings, and refreshing two computed flags of a course.
 * Each method that needs the user's base asks FNet for it anew and tests each pointer on the way,
 * so with no user connected it does nothing or returns a neutral value. Visibility rows live in
 * three stores, and the kind of element decides which one is used. The course flags are written
 * only on a real change, because a write notifies the same course again.
 */
#include "app/base/ActionsClientsVisibilite.h"

#include "business/relations/RelationParenteCoursRegles.h"
#include "domain/cours/Cours.h"
#include "rules/ressources/SectionVisibiliteModules.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "screens/listes/visibilite/ContexteVisibilite.h"
#include "screens/listes/visibilite/VisualisationCours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/SupVisibiliteModule.h"
#include "users/visibilite/Visibilites.h"

#include <optional>

namespace orv {

namespace {

// An empty result means the kind is kept elsewhere and tells the caller to try the next store. The
// eight kinds split without overlap: four here, three in ElementVisible, and Module by itself. A
// kind added to the enum falls into both defaults and is silently ignored until it is mapped.
std::optional<TypeArticleVisible> ArticleVisible(TypeElementVisibilite AGenre)
{
    switch (AGenre) {
    case TypeElementVisibilite::Ressource:
        return TypeArticleVisible::Ressource;
    case TypeElementVisibilite::ModeleCours:
        return TypeArticleVisible::ModeleCours;
    case TypeElementVisibilite::Famille:
        return TypeArticleVisible::Famille;
    case TypeElementVisibilite::Calendrier:
        return TypeArticleVisible::Calendrier;
    default:
        return std::nullopt;
    }
}

std::optional<TypeElementVisible> ElementVisible(TypeElementVisibilite AGenre)
{
    switch (AGenre) {
    case TypeElementVisibilite::Eleve:
        return TypeElementVisible::Eleve;
    case TypeElementVisibilite::Matiere:
        return TypeElementVisible::Matiere;
    case TypeElementVisibilite::Cursus:
        return TypeElementVisible::Cursus;
    default:
        // The modules keep their own table (TVisibiliteModules).
        return std::nullopt;
    }
}

} // namespace

// Tries the stores in turn. For Matiere, ArticleVisible is empty, ElementVisible gives Matiere,
// and the row is initialised in that element's table. A missing table skips the work, and the
// results of the calls are dropped, so the caller learns of no failure.
void TActionsClientsVisibilite::AjouterVisibilite(TypeElementVisibilite AGenre, uint32_t ANumero)
{
    TSupNetBaseUtilisateur* net = FNet ? FNet() : nullptr;
    if (net == nullptr)
        return;
    if (const auto article = ArticleVisible(AGenre)) {
        if (TVisibilites* v = net->Visibilites())
            (void)v->InitialiserVisibilite(*article, ANumero);
    } else if (const auto element = ElementVisible(AGenre)) {
        if (TVisibiliteElements* t = TableVisibiliteElements(*net, *element)) {
            (void)t->InitialiserVisibilite(ANumero);
            // A new student's flag the lists test follows its record at once, not at the next
            // recomputation.
            if (*element == TypeElementVisible::Eleve)
                (void)t->SynchroniserEstVisualisable(ANumero, FiltrageDonneesActif());
        }
    } else if (AGenre == TypeElementVisibilite::Module) {
        // A module's row is calculated rather than initialised, unlike the other kinds.
        if (TVisibiliteModules* t = TableVisibiliteModules(*net))
            (void)t->CalculerVisibiliteModule(ANumero);
    }
}

// Must route each kind to the same store as AjouterVisibilite; otherwise the row of a deleted
// element would stay behind.
void TActionsClientsVisibilite::SupprimerVisibilite(TypeElementVisibilite AGenre, uint32_t ANumero)
{
    TSupNetBaseUtilisateur* net = FNet ? FNet() : nullptr;
    if (net == nullptr)
        return;
    if (const auto article = ArticleVisible(AGenre)) {
        if (TVisibilites* v = net->Visibilites())
            v->SupprimerVisibilite(*article, ANumero);
    } else if (const auto element = ElementVisible(AGenre)) {
        if (TVisibiliteElements* t = TableVisibiliteElements(*net, *element))
            (void)t->SupprimerVisibilite(ANumero);
    } else if (AGenre == TypeElementVisibilite::Module) {
        if (TVisibiliteModules* t = TableVisibiliteModules(*net))
            (void)t->SupprimerVisibiliteModule(ANumero);
    }
}

// Tries to change the row first and creates it, already visible, only when ModifierVisibilite
// returns false. A calendar that has its row is thus not given a second one.
void TActionsClientsVisibilite::RendreCalendrierVisible(uint32_t ACalendrier)
{
    TSupNetBaseUtilisateur* net = FNet ? FNet() : nullptr;
    if (TVisibilites* v = net ? net->Visibilites() : nullptr)
        if (!v->ModifierVisibilite(TypeArticleVisible::Calendrier, ACalendrier, true))
            (void)v->CreerVisibilite(TypeArticleVisible::Calendrier, ACalendrier, true);
}

// The filter state comes from the caller and is not read again from the settings here.
void TActionsClientsVisibilite::MettreAJourVisibiliteRelationRessources(uint32_t ARelation, bool AFiltrageDonneesActif)
{
    TSupNetBaseUtilisateur* net = FNet ? FNet() : nullptr;
    if (TVisibilites* v = net ? net->Visibilites() : nullptr)
        v->CalculerVisualisationRelation(ARelation, AFiltrageDonneesActif);
}

// False without a user or settings: filtering then counts as off.
bool TActionsClientsVisibilite::FiltrageDonneesActif()
{
    TSupNetBaseUtilisateur* net = FNet ? FNet() : nullptr;
    const TParametresUtilisateur* p = net ? net->ParametresUtilisateur() : nullptr;
    return p != nullptr && p->FiltrageDonneesActif();
}

// Returns 0 when there are no settings, so the caller can't tell that case from a stored 0.
uint32_t TActionsClientsVisibilite::NumeroCalendrierCourant()
{
    TSupNetBaseUtilisateur* net = FNet ? FNet() : nullptr;
    const TParametresUtilisateur* p = net ? net->ParametresUtilisateur() : nullptr;
    return p != nullptr ? uint32_t(p->NumeroCalendrierCourant()) : 0;
}

void TActionsClientsVisibilite::SetNumeroCalendrierCourant(uint32_t ACalendrier)
{
    TSupNetBaseUtilisateur* net = FNet ? FNet() : nullptr;
    // The settings take a signed number: above 2147483647 the value turns negative, and the cast
    // in NumeroCalendrierCourant turns it back.
    if (TParametresUtilisateur* p = net ? net->ParametresUtilisateur() : nullptr)
        p->SetNumeroCalendrierCourant(int32_t(ACalendrier));
}

void TActionsClientsVisibilite::MettreAJourVisualisableCours(uint32_t ACours)
{
    TSupNetBaseUtilisateur* net = FNet ? FNet() : nullptr;
    TBaseXiOV* base = net ? net->BaseXiOV() : nullptr;
    if (base == nullptr)
        return;
    // Gathers what the visibility rule reads. The tables may be null and are handed over as they
    // are. The two functions capture this and net by pointer, so the context must not outlive this
    // call.
    TContexteVisibilite c;
    c.Base = base;
    c.Ressources = net->Visibilites();
    c.Eleves = TableVisibiliteElements(*net, TypeElementVisible::Eleve);
    c.Matieres = TableVisibiliteElements(*net, TypeElementVisible::Matiere);
    c.Cursus = TableVisibiliteElements(*net, TypeElementVisible::Cursus);
    c.FiltrageActif = [this] { return FiltrageDonneesActif(); };
    // Read when the rule asks for it; without settings, DomainePlein is used.
    c.SemainesUtilisateur = [net] {
        const TParametresUtilisateur* p = net->ParametresUtilisateur();
        return p != nullptr ? p->DomaineAffichage() : DomainePlein;
    };
    // The flag is written only when it changes: the write notifies the course again and ends here.
    ActualiserVisualisableCours(c, ACours);
}

void TActionsClientsVisibilite::MettreAJourDansDomaineCours(uint32_t ACours)
{
    TSupNetBaseUtilisateur* net = FNet ? FNet() : nullptr;
    TBaseXiOV* base = net ? net->BaseXiOV() : nullptr;
    TypeCours c;
    // The null test comes first because the lookup goes through base. A course that is not found,
    // such as one already deleted, ends here with nothing written.
    if (base == nullptr || !base->XiCours()->TryGet(ACours, c))
        return;
    // Written only when it changes: the write notifies this course again.
    if (TRelationParenteCours::CalculerDansDomaineCours(*base, ACours, c) != c.DansDomaine)
        TRelationParenteCours::MettreAJourDansDomaineCours(*base, ACours);
}

} // namespace orv

/*
 * Routes the data-filtering commands of a list to the table that holds the visibility of its kind.
 * Each command tries the module table first, then the table of subjects, students or cursus, and
 * last the resources' table, which four list kinds share. A kind without a table, or whose table
 * is null in the context, falls through all three: the tests answer false and the changes do
 * nothing. No state is kept here, and the courses' flags are not recomputed; the caller does that
 * afterwards.
 */
#include "screens/listes/visibilite/VisibiliteListeCourante.h"

#include "rules/ressources/VisibiliteElements.h"
#include "screens/listes/visibilite/ContexteVisibilite.h"
#include "users/visibilite/SupVisibiliteModule.h"
#include "users/visibilite/Visibilites.h"

#include <algorithm>

#include <vector>

namespace orv {

namespace {

using L = TypeGenreListe;
using G = TypeGenreRessource;

// The items' table of the list kind; null for the resource lists and the kinds without one.
TVisibiliteElements* TableElements(const TContexteVisibilite& C, L AListe)
{
    switch (AListe) {
    case L::GL_Matiere:
        return C.Matieres;
    case L::GL_Eleve:
        return C.Eleves;
    case L::GL_Cursus:
        return C.Cursus;
    default:
        return nullptr;
    }
}

// Guards the resource table: without this test a list of courses, which has no table of its own
// either, would hand it numbers of another kind.
bool ListeDeRessources(L AListe)
{
    return AListe == L::GL_Professeur || AListe == L::GL_Classe || AListe == L::GL_Groupe || AListe == L::GL_Salle;
}

// One list can cover several genres: showing everything in GL_Classe also changes the TD and
// Option resources. The kinds named here must stay the same as in ListeDeRessources, or the tests
// and the whole-list change would cover different lists.
std::vector<G> GenresDeLaListe(L AListe)
{
    switch (AListe) {
    case L::GL_Professeur:
        return {G::Professeur};
    case L::GL_Classe:
        return {G::Classe, G::TD, G::Option};
    case L::GL_Groupe:
        return {G::Groupe};
    case L::GL_Salle:
        return {G::Salle};
    default:
        return {};
    }
}

// The module table when the list is the modules'.
TVisibiliteModules* TableModules(const TContexteVisibilite& C, L AListe)
{
    return AListe == L::GL_Module ? C.Modules : nullptr;
}

// Serves both tests, AVisible being the state looked for. With modules, a selection of one shown
// and one hidden answers true to both searches, and an empty selection false to both.
bool SelectionContient(const TContexteVisibilite& C, L AListe, const std::vector<uint32_t>& ASelection, bool AVisible)
{
    if (const TVisibiliteModules* m = TableModules(C, AListe))
        return std::any_of(ASelection.begin(), ASelection.end(),
                           [&](uint32_t n) { return m->ModuleEstVisible(n) == AVisible; });
    if (TVisibiliteElements* t = TableElements(C, AListe))
        return t->SelectionContient(ASelection, AVisible);
    return ListeDeRessources(AListe) && C.Ressources != nullptr &&
           C.Ressources->SelectionContientRessource(AListe, ASelection, AVisible);
}

} // namespace

bool SelectionContientElementVisible(const TContexteVisibilite& AContexte, TypeGenreListe AListe,
                                     const std::vector<uint32_t>& ASelection)
{
    return SelectionContient(AContexte, AListe, ASelection, true);
}

bool SelectionContientElementNonVisible(const TContexteVisibilite& AContexte, TypeGenreListe AListe,
                                        const std::vector<uint32_t>& ASelection)
{
    return SelectionContient(AContexte, AListe, ASelection, false);
}

bool BaseContientElementNonVisible(const TContexteVisibilite& AContexte, TypeGenreListe AListe)
{
    if (const TVisibiliteModules* m = TableModules(AContexte, AListe))
        return m->UnModuleEstCache();
    if (TVisibiliteElements* t = TableElements(AContexte, AListe))
        return t->ExisteInvisible();
    return ListeDeRessources(AListe) && AContexte.Ressources != nullptr &&
           AContexte.Ressources->ExisteRessourceInvisibleDuGenreListe(AListe);
}

void DefinirVisibiliteListeCourante(const TContexteVisibilite& AContexte, TypeGenreListe AListe, bool AVisible)
{
    if (TVisibiliteModules* m = TableModules(AContexte, AListe)) {
        m->RendreTousModulesVisibles(AVisible);
        return;
    }
    if (TVisibiliteElements* t = TableElements(AContexte, AListe)) {
        t->ModifierVisibiliteTous(AVisible);
        return;
    }
    if (AContexte.Ressources == nullptr)
        return;
    // A list that is not of resources gives no genre, so the loop does nothing and needs no call
    // to ListeDeRessources.
    for (const G genre : GenresDeLaListe(AListe))
        AContexte.Ressources->ModifierVisibiliteRessourcesDuGenre(genre, AVisible);
}

void DefinirVisibiliteSelection(const TContexteVisibilite& AContexte, TypeGenreListe AListe,
                                const std::vector<uint32_t>& ASelection, bool AVisible)
{
    if (TVisibiliteModules* m = TableModules(AContexte, AListe))
        m->RendreModulesVisibles(ASelection, AVisible);
    else if (TVisibiliteElements* t = TableElements(AContexte, AListe))
        t->ModifierVisibiliteSelection(ASelection, AVisible);
    else if (ListeDeRessources(AListe) && AContexte.Ressources != nullptr)
        AContexte.Ressources->ModifierVisibiliteSelectionRessources(ASelection, AVisible);
}

} // namespace orv

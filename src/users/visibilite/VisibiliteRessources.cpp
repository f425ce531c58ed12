// The visibility of resources: by genre, by list and through the relations the lists show.

#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessources.h"
#include "users/visibilite/Visibilites.h"

#include <algorithm>
#include <initializer_list>

namespace orv {

namespace {

using G = TypeGenreRessource;

// The genres of resources a list shows; empty for the lists without resource visibility.
std::vector<G> GenresDeListe(TypeGenreListe AListe)
{
    // The empty result also acts as a test: two callers below answer false at once for such a
    // list. The class list covers three genres, so a hidden TD or option counts there like a
    // hidden class.
    switch (AListe) {
    case TypeGenreListe::GL_Professeur:
        return {G::Professeur};
    case TypeGenreListe::GL_Classe:
        return {G::Classe, G::TD, G::Option};
    case TypeGenreListe::GL_Groupe:
        return {G::Groupe};
    case TypeGenreListe::GL_Salle:
        return {G::Salle};
    default:
        return {};
    }
}

} // namespace

// The genre sits in the high 32 bits of the key, so in the ordered map the records of one genre
// are neighbours. The walk starts at ident 0 of the genre and stops at the first other genre: for
// a genre of value 2, from 0x200000000 to before 0x300000000. Resources without a record stay
// without one.
void TVisibilites::ModifierVisibiliteRessourcesDuGenre(TypeGenreRessource AGenre, bool AEstVisible)
{
    TTable& table = TableModifiable(TypeArticleVisible::Ressource);
    for (auto it = table.lower_bound(CleRessource(AGenre, 0));
         it != table.end() && uint8_t(it->first >> 32) == uint8_t(AGenre); ++it)
        it->second = AEstVisible;
}

bool TVisibilites::RessourceEstVisibleSelonFiltrageAvecClasse(uint32_t ANumero) const
{
    if (!FiltrageActif())
        return true;
    if (!EstVisible(TypeArticleVisible::Ressource, ANumero))
        return false;
    TypeRessource r;
    // The resource's own flag is already known to be true here, so only a TD or an option has a
    // further condition to meet.
    if (!FBase.XiRessource()->TryGet(ANumero, r) || (r.Genre != G::TD && r.Genre != G::Option))
        return true;
    const uint32_t classe = FBase.RequetesRessources()->NumeroMere(ANumero);
    // With no class above it, or itself given as its own, the resource's flag alone decides. A
    // visible TD of a hidden class does not pass.
    return classe == 0 || classe == ANumero || EstVisible(TypeArticleVisible::Ressource, classe);
}

bool TVisibilites::ExisteRessourceInvisibleDuGenreListe(TypeGenreListe AListe) const
{
    const std::vector<G> genres = GenresDeListe(AListe);
    if (genres.empty())
        return false;
    // Walks the resources and not the records, which is how a resource without a record counts as
    // hidden; ExisteInvisible walks the records and cannot see it. The filtering state plays no
    // part.
    for (uint32_t n : FBase.XiRessource()->NumerosArticles())
        if (std::find(genres.begin(), genres.end(), FBase.XiRessource()->Get(n).Genre) != genres.end() &&
            !EstVisible(TypeArticleVisible::Ressource, n))
            return true;
    return false;
}

// Relations that no longer exist are skipped, and a resource without a record is not given one.
// Two relations leading to the same resource merely write the same value twice.
void TVisibilites::ModifierVisibiliteSelectionRessources(const std::vector<uint32_t>& ARelations, bool AEstVisible)
{
    TTable& table = TableModifiable(TypeArticleVisible::Ressource);
    for (uint32_t relation : ARelations) {
        TypeRelationRessources r;
        if (!FBase.XiRelationRessources()->TryGet(relation, r))
            continue;
        const auto it = table.find(Cle(TypeArticleVisible::Ressource, r.NumeroRessource2));
        if (it != table.end())
            it->second = AEstVisible;
    }
}

// With AVisible false, a resource without a record also matches, since EstVisible gives false for
// it. An empty selection gives false for both values, so the two answers are not opposites.
bool TVisibilites::SelectionContientRessource(TypeGenreListe AListe, const std::vector<uint32_t>& ARelations,
                                              bool AVisible) const
{
    if (GenresDeListe(AListe).empty())
        return false;
    for (uint32_t relation : ARelations) {
        TypeRelationRessources r;
        if (FBase.XiRelationRessources()->TryGet(relation, r) &&
            EstVisible(TypeArticleVisible::Ressource, r.NumeroRessource2) == AVisible)
            return true;
    }
    return false;
}

void TVisibilites::CalculerVisualisationRelation(uint32_t ARelation, bool AFiltrage)
{
    TypeRelationRessources r;
    if (!FBase.XiRelationRessources()->TryGet(ARelation, r))
        return;
    const uint32_t r1 = r.NumeroRessource1;
    const uint32_t r2 = r.NumeroRessource2;
    const G g1 = r.GenreRessource1;
    auto visible = [&](uint32_t ANumero) { return EstVisible(TypeArticleVisible::Ressource, ANumero); };

    bool visualisable = true;
    // This test comes before the filtering one, so a relation from a TD, an option or a room to
    // another resource is not shown even with filtering off.
    if (r1 != r2 && (g1 == G::TD || g1 == G::Option || g1 == G::Salle))
        visualisable = false;
    else if (!AFiltrage)
        visualisable = true;
    else
        switch (r.GenreRessource2) {
        case G::Classe:
            // From a group, the group's own flag decides and the class is not looked at.
            visualisable = g1 == G::Groupe ? visible(r1) : visible(r2);
            break;
        case G::TD:
        case G::Option:
            if (g1 == G::Classe)
                visualisable = visible(r1) && visible(r2);
            else if (g1 == G::Groupe)
                visualisable = visible(r1);
            else {
                // From a teacher, for instance, the TD and its class must both be visible; a TD
                // without a class needs only its own flag.
                const uint32_t classe = FBase.RequetesRessources()->NumeroMere(r2);
                visualisable = (classe == 0 || classe == r2 || visible(classe)) && visible(r2);
            }
            break;
        case G::Salle:
            visualisable = visible(r2);
            // A hidden room group still shows while one of its rooms is visible.
            if (!visualisable && FBase.RequetesSalles()->EstUnGroupeDeSalles(r2))
                for (uint32_t salle : FBase.RequetesRessources()->ListePartiesDeRessourceNumero(r2, false))
                    if (salle != r2 && visible(salle)) {
                        visualisable = true;
                        break;
                    }
            break;
        default:
            visualisable = visible(r2);
            break;
        }
    // Writing only on a change spares the table a modification when a recomputation gives the same
    // result.
    if (r.EstVisualisable != visualisable) {
        r.EstVisualisable = visualisable;
        FBase.XiRelationRessources()->ModifierArticle(ARelation, r);
    }
}

} // namespace orv

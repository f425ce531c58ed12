/*
 * Turns a list of row ranks into a table that maps each resource to its teachers or its students.
 * The three public functions share one path: they empty the result, walk the ranks through
 * ParcourirRessources, build a new member table for each resource reached and hand it to the
 * result. The two team functions also share EnseignantsDeLEquipe, which reads the teachers back
 * from a team that has just been built. No state is kept between calls.
 */
#include "printing/communs/MembresRessources.h"

#include "printing/communs/RangsRelationsImp.h"
#include "printing/communs/TableCardinalObjet.h"

#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "rules/selection/EquipePedagogique.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesEleves.h"
#include "values/conteneurs/TableauIndices.h"

#include <functional>

namespace orv {

namespace {

// Calls ATraiter with each reachable resource of the ranks, in their order.
void ParcourirRessources(TBaseXiOV& ABase, const TTableauIndices& ARangs,
                         const std::function<void(uint32_t, TypeGenreRessource)>& ATraiter)
{
    // Ranks are numbered from 1 to NombreElements inclusive. A rank that gives resource 0, or a
    // resource TryGet doesn't find, is passed over, so the result has no entry for it.
    for (int32_t i = 1; i <= ARangs.NombreElements(); ++i) {
        const uint32_t numero = RessourceDuRang(ABase, ARangs.GetIndice(i));
        TypeRessource ressource;
        if (numero != 0 && ABase.XiRessource()->TryGet(numero, ressource))
            ATraiter(numero, ressource.Genre);
    }
}

// The teachers of the team just built, walked in its sort order, each once.
Possede<TTableauIndices> EnseignantsDeLEquipe(const TEquipePedagogique& AEquipe)
{
    auto enseignants = FairePossede<TTableauIndices>(TTableauIndices::TaillePageDefaut);
    // A team without a table gives an empty list, not null.
    if (TTableAffIntervenant* table = AEquipe.Table())
        for (auto it = table->IDX_AffichageIntervenantParValeurTri->FromStart(); it.Avancer();) {
            const uint32_t prof = it.FArticle->Contenu.CNumeroProfesseur;
            int32_t position = 0;
            // The unsorted search and append keep the order of first appearance: 7, 3, 7 gives 7,
            // 3. Sorted insertion would lose the team's sort order.
            if (prof != 0 && !enseignants->TrouverIndiceNonTrie(prof, position))
                enseignants->AjouterUnIndiceNonTrie(prof);
        }
    return enseignants;
}

TSemainesEquipe SemainesEquipe(const TypeDomaine& ADomaine)
{
    return ADomaine.Masquee();
}

} // namespace

void TMembresRessources::ConstruireEquipePedagogiqueParRessource(TBaseXiOV& ABase, ISourceEquipePedagogique& ASource,
                                                                 const TTableauIndices& ATabRessources,
                                                                 const TypeDomaine& ADomaine, bool AAvecParties,
                                                                 TTableCardinalObjet& AResultat)
{
    AResultat.Vider();
    ParcourirRessources(ABase, ATabRessources, [&](uint32_t ARessource, TypeGenreRessource) {
        // A new team for each resource, so that one resource's teachers can't end up in the next
        // one's list. Its table is created before the build that fills it.
        TEquipePedagogique equipe(ASource);
        equipe.CreerTableEquipe();
        equipe.ConstruireEquipeRessource(ARessource, AAvecParties, SemainesEquipe(ADomaine), false);
        // The new table passes to the result; a resource whose team is empty still gets its entry.
        AResultat.AjouterCouple(ARessource, EnseignantsDeLEquipe(equipe));
    });
}

void TMembresRessources::ConstruireEquipePedagogiqueParRessourceAvecParties(
    TBaseXiOV& ABase, ISourceEquipePedagogique& ASource, const TTableauIndices& ATabRessources,
    const TypeDomaine& ADomaine, bool AAvecOptions, bool AAvecTD, TTableCardinalObjet& AResultat)
{
    AResultat.Vider();
    ParcourirRessources(ABase, ATabRessources, [&](uint32_t ARessource, TypeGenreRessource AGenre) {
        TEquipePedagogique equipe(ASource);
        equipe.CreerTableEquipe();
        // Only a class uses the two flags; any other kind gets its team without parts. This call
        // takes TD before options, the reverse of this function's own parameters, and since both
        // are bool the compiler wouldn't notice a swap.
        if (AGenre == TypeGenreRessource::Classe)
            equipe.ConstruireEquipeRessourceAvecParties(ARessource, AAvecTD, AAvecOptions, SemainesEquipe(ADomaine),
                                                        false);
        else
            equipe.ConstruireEquipeRessource(ARessource, false, SemainesEquipe(ADomaine), false);
        AResultat.AjouterCouple(ARessource, EnseignantsDeLEquipe(equipe));
    });
}

void TMembresRessources::ConstruireElevesParRessource(TBaseXiOV& ABase, const TTableauIndices& ATabRessources,
                                                      TTableCardinalObjet& ATableRessourcesEleves,
                                                      const TypeDomaine& ADomaine)
{
    ATableRessourcesEleves.Vider();
    ParcourirRessources(ABase, ATabRessources, [&](uint32_t ARessource, TypeGenreRessource) {
        auto eleves = FairePossede<TTableauIndices>(TTableauIndices::TaillePageDefaut);
        // Without the student queries each resource keeps an empty table. Students are added in
        // the order the query returns them, with no duplicate check here, unlike the teachers.
        if (const TRequetesEleves* requetes = ABase.RequetesEleves())
            for (const uint32_t eleve : requetes->ListeElevesDeRessourceNumeroDansLaDomaine(ARessource, ADomaine))
                eleves->AjouterUnIndiceNonTrie(eleve);
        // The move gives the table away, so it comes after the loop that fills it.
        ATableRessourcesEleves.AjouterCouple(ARessource, std::move(eleves));
    });
}

} // namespace orv

/*
 * Gathers the unplaced courses of some resources, or those that could take one place, shows them
 * in a modal window and brings the course chosen there into the course sheet. Both searches end in
 * the same window function, which can also be called alone with a ready list. They collect numbers
 * in a set, so a course found through two resources is listed once, in ascending order. Nothing is
 * kept here between calls: the state that changes belongs to the base, the shared list selections
 * and the world received.
 */
#include "screens/cours/liste/OuvertureCoursNonPlaces.h"

#include "business/parcours/GardeCurseur.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/liste/EcrCoursNonPlaces.h"
#include "screens/cours/liste/MondeCoursNonPlaces.h"
#include "screens/cours/liste/MondeListeCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "users/parametres/InfosListes.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

// Both sort keys of the course list are computed again.
constexpr uint8_t KRetriDeuxCles = 2 | 4;

// The state NonPlacable is left out on purpose of this test; the search by place accepts it
// through its own set of states.
bool EstAPlacer(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::EnEchec || AEtat == TypeEtatCours::APoser;
}

} // namespace

void AfficherCoursNonPlacesDesRessources(IMondeCoursNonPlaces& AMonde, const std::vector<uint32_t>& ARessources,
                                         const TypeDomaine& ADomaine)
{
    IMondeListeCours& liste = AMonde.Liste();
    // The course-list sort runs behind the waiting box its owner hands the sort: none here.
    liste.Operations().Tri.TrierLesCours(KRetriDeuxCles, true);

    TBaseXiOV& base = liste.Base();
    TXiCours& cours = *base.XiCours();
    std::set<uint32_t> retenus;
    for (uint32_t ressource : ARessources)
        for (const TypeCardinalDomaine& c : base.RequetesCours()->ListeCoursEtDomaineDeRessourceNumero(ressource)) {
            // Existence is tested before the state is read below, because Get is reached only for
            // a number that passed these tests.
            if ((c.Domaine & ADomaine).EstVide() || !cours.EstPersistanceBase(c.Numero)
                || !cours.Existe(c.Numero))
                continue;
            if (EstAPlacer(cours.Get(c.Numero).Etat))
                retenus.insert(c.Numero);
        }
    // A parent stays only with one of its children: a parent whose children are all placed has
    // nothing left to place.
    std::vector<uint32_t> restants;
    for (uint32_t c : retenus) {
        // With parent 10 and children 11 and 12, course 10 stays if 11 or 12 was retained and is
        // dropped if neither was. The test reads the complete set, which is why it waits for the
        // end of the first loop. A retained child does not bring its parent in here.
        if (cours.EstPere(c)) {
            const std::vector<uint32_t> fils = base.RequetesCours()->ListeFils(c);
            if (std::none_of(fils.begin(), fils.end(), [&](uint32_t f) { return retenus.contains(f); }))
                continue;
        }
        restants.push_back(c);
    }
    // Without a resource the window receives the number 0.
    AfficherFicheCoursNonPlaces(AMonde, ARessources.empty() ? 0 : ARessources.front(), restants);
}

void AfficherCoursNonPlacesALaPlace(IMondeCoursNonPlaces& AMonde, const std::vector<uint32_t>& ARessources,
                                    uint32_t APlace, const TypeDomaine& ADomaine)
{
    IMondeListeCours& liste = AMonde.Liste();
    const TypeEnsembleEtatCours etats({TypeEtatCours::EnEchec, TypeEtatCours::APoser, TypeEtatCours::NonPlacable});
    TBaseXiOV& base = liste.Base();
    TXiCours& cours = *base.XiCours();
    std::set<uint32_t> pris;
    for (uint32_t c : AMonde.CoursPlacablesALaPlace(ARessources, APlace, etats, ADomaine)) {
        // A parent returned by the search is skipped; it enters the set only through one of its
        // children, just below.
        if (!cours.Existe(c) || !cours.EstPersistanceBase(c) || cours.EstPere(c))
            continue;
        if (cours.EstFils(c))
            if (const uint32_t pere = base.RequetesCours()->NumeroPere(c); pere != 0)
                pris.insert(pere);
        pris.insert(c);
    }
    if (pris.empty()) {
        liste.Alerte(Txt_(u"EcrListeCoursAucunCoursPourCetteplace"));
        return;
    }
    AfficherFicheCoursNonPlaces(AMonde, ARessources.empty() ? 0 : ARessources.front(), {pris.begin(), pris.end()});
}

void AfficherFicheCoursNonPlaces(IMondeCoursNonPlaces& AMonde, uint32_t ANumeroRessource,
                                 const std::vector<uint32_t>& ACours)
{
    // The choice is copied out of the window, which is destroyed at the end of the block, before
    // the base is touched. A cancel returns from inside the block, ahead of the first change.
    uint32_t choisi = 0;
    {
        TFicheCoursNonPlaces fiche(AMonde);
        fiche.Preparer(ANumeroRessource, ACours);
        if (!AMonde.Executer(fiche))
            return;
        choisi = fiche.NumeroCoursSelectionne();
    }
    IMondeListeCours& liste = AMonde.Liste();
    TBaseXiOV& base = liste.Base();
    // The selection is emptied before the choice is tested, so an OK without a chosen course, or
    // with one that no longer exists, still clears it.
    SelectionsDesListes()[size_t(TypeGenreListe::GL_Cours)].Selection = TEMPLATE_ENSEMBLE<uint32_t>();
    if (choisi == 0 || !base.XiCours()->Existe(choisi))
        return;
    {
        // The extraction of the family moves the course cursor; the screens keep theirs.
        TGardeCurseur garde{base.XiCours()->_Courant()};
        AMonde.ExtraireFamilleCours(choisi);
    }
    AMonde.DefinirSemainesTraitement(DomaineVide);
    TContexteOperationsCours ops = liste.Operations();
    SelectionnerCoursDansFicheCours(ops, {choisi}, true, true);
    liste.RafraichirAffichageCourant(true);
    ops.Ecrans.AfficherFicheCours(true);
}

} // namespace orv

/*
 * Works out which resource numbers supply the courses of a printed grid. The two functions that
 * fill a TypeRessourcesParGrille start from relation ranks or resource numbers and go through
 * RessourcesUtilesDe, which places the resource cursor, adapts the filter and starts the
 * expansion. The expansion reads the current resource, collects its direct links according to
 * genre and filter, and calls itself for the members of a group. All of this shares the cursors of
 * the open base, so guards put them back before control returns to the caller. The student
 * function stands apart: it keeps the student's resources that have a course in the given weeks.
 */
#include "printing/aides/RessourcesGrille.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/Parcours.h"
#include "business/relations/RelationRessourceEleveRegles.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/ressources/RessourceRegles.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"

#include <algorithm>
#include <unordered_set>

namespace orv {

namespace {

// Drops the later copies of a number, keeping the first order.
void SupprimerDoublonsRessources(std::vector<uint32_t>& ARessources)
{
    // The second member returned by insert is false for a number already seen, so {5, 3, 5}
    // becomes {5, 3}. Capturing the set by reference lets copies of the predicate share it.
    std::unordered_set<uint32_t> vus;
    std::erase_if(ARessources, [&vus](uint32_t ANumero) { return !vus.insert(ANumero).second; });
}

// Appends the current resource to the list at every call.
TMethodeParcours AjouterRessourceCouranteA(TBaseXiOV& ABase, std::vector<uint32_t>& AListe)
{
    // Returning false lets the walk go on to the next resource. Base and list are held by
    // reference and must outlive the walk.
    return [&ABase, &AListe](void*) {
        AListe.push_back(ABase.XiRessource()->_Courant()->Numero());
        return false;
    };
}

// The procedure of the current resource; AGroupesVus keeps a group that holds itself, directly
// or not, from being expanded forever.
void AjouterRessourcesUtiles(TBaseXiOV& ABase, std::vector<uint32_t>& ARessources, TypeOptionsFiltreCours AFiltre,
                             std::unordered_set<uint32_t>& AGroupesVus)
{
    TXiRessource& ressources = *ABase.XiRessource();
    // Number and genre are copied now because the walks below move this same cursor to the linked
    // resources.
    const uint32_t numero = ressources._Courant()->Numero();
    const TypeGenreRessource genre = ressources._Courant()->Contenu.Genre;
    // Direct links are collected apart from the result, which may already hold other numbers; the
    // group loop below must go through its own members and nothing else.
    std::vector<uint32_t> liees;
    switch (genre) {
    // A teacher or a room stands alone whatever the filter says.
    case TypeGenreRessource::Professeur:
    case TypeGenreRessource::Salle: ARessources.push_back(numero); break;
    case TypeGenreRessource::Groupe:
        ARessources.push_back(numero);
        if (ContientImp(AFiltre, impAvecComposantePourGroupe))
            TRelationRessources::ParcourirMembresEtSousGroupesDuGroupe(ABase, numero, AjouterRessourceCouranteA(ABase,
                                                                                                                liees), nullptr);
        break;
    case TypeGenreRessource::Classe:
        // Unlike the other genres, a class is itself subject to the filter: with
        // impAvecPartiePourClasse alone, the grid shows its parts without the class.
        if (ContientImp(AFiltre, impAvecClassePourClasse))
            ARessources.push_back(numero);
        if (ContientImp(AFiltre, impAvecPartiePourClasse))
            ParcourirPartiesDeClasseDeGenre(ABase, TypeGenreRessource::TD, numero,
                                            AjouterRessourceCouranteA(ABase, liees), nullptr);
        if (ContientImp(AFiltre, impAvecOptionPourClasse))
            ParcourirPartiesDeClasseDeGenre(ABase, TypeGenreRessource::Option, numero,
                                            AjouterRessourceCouranteA(ABase, liees), nullptr);
        break;
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option: {
        // Parts and options follow the same steps and differ in the filter bits consulted.
        const bool partie = genre == TypeGenreRessource::TD;
        ARessources.push_back(numero);
        // Neither walk of this case is given the number, unlike those for classes and groups, so
        // both depend on the resource cursor standing on this part or option.
        if (ContientImp(AFiltre, partie ? impAvecClassePourPartie : impAvecClassePourOption))
            ParcourirRessourcesLieesDeGenre(ABase, TypeGenreRessource::Classe, AjouterRessourceCouranteA(ABase, liees),
                                            nullptr);
        if (ContientImp(AFiltre, partie ? impAvecPartiePourPartie : impAvecPartiePourOption))
            TRelationRessources::ParcourirRessourcesLieesDeRessourceCourante(ABase, false,
                                                                             AjouterRessourceCouranteA(ABase, liees),
                                                                            nullptr);
        break;
    }
    }
    ARessources.insert(ARessources.end(), liees.begin(), liees.end());
    // If A holds B and B holds A, the second visit to A finds its number in the set and stops
    // there; its members were already appended. Without impAvecComposantePourGroupe the list of
    // links is empty and the loop does nothing.
    if (genre == TypeGenreRessource::Groupe && AGroupesVus.insert(numero).second) {
        const TGardeCurseur garde(ressources._Courant());
        // Each member that can be reached becomes the current resource, as the recursive call
        // expects, and is treated by the rules of its own genre. A member part thus also brings
        // its classes when impAvecClassePourPartie is set.
        for (const uint32_t membre : liees)
            if (ressources._Courant()->Acceder(membre))
                AjouterRessourcesUtiles(ABase, ARessources, AFiltre, AGroupesVus);
    }
    // Repeats are normal here: a member is appended as a link, then again by its own call. Numbers
    // the caller had put in the list before are deduplicated too.
    SupprimerDoublonsRessources(ARessources);
}

// The filter of a resource's grid: with ADeployer, a class the lists show collapsed takes its
// parts and options.
TypeOptionsFiltreCours FiltreDeRessource(TBaseXiOV& ABase, uint32_t ANumero, TypeGenreRessource AGenre, TypeOptionsFiltreCours AFiltre,
                                         bool ADeployer)
{
    // Bits are added and none removed, so whether the class itself is shown still depends on the
    // caller's filter. An expanded class, or another genre, keeps the filter unchanged.
    if (ADeployer && AGenre == TypeGenreRessource::Classe &&
        !ABase.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(ANumero, false))
        return TypeOptionsFiltreCours(AFiltre | BitEnsembleImp(impAvecPartiePourClasse) |
                                      BitEnsembleImp(impAvecOptionPourClasse));
    return AFiltre;
}

std::vector<uint32_t> RessourcesUtilesDe(TBaseXiOV& ABase, uint32_t ANumero, TypeOptionsFiltreCours AFiltre,
                                         bool ADeployer)
{
    TXiRessource& ressources = *ABase.XiRessource();
    const TGardeCurseur garde(ressources._Courant());
    std::vector<uint32_t> utiles;
    // An unknown number gives an empty list; the guard has already noted the position to return
    // to.
    if (!ressources._Courant()->Acceder(ANumero))
        return utiles;
    // The genre is read from the current article, so this has to follow the successful Acceder.
    const TypeOptionsFiltreCours filtre =
        FiltreDeRessource(ABase, ANumero, ressources._Courant()->Contenu.Genre, AFiltre, ADeployer);
    AjouterRessourcesUtilesDeRessourceCourante(ABase, utiles, filtre);
    return utiles;
}

// Puts a cursor back on its article and in the order it walked, which the callers' ranks refer
// to (a plain restore forgets the order).
class TGardeCurseurEtOrdre
{
public:
    explicit TGardeCurseurEtOrdre(TGestionCourant_& ACurseur)
        : FCurseur(ACurseur), FOrdre(ACurseur.IndexCourant()), FNumero(ACurseur.Numero())
    {
    }
    // Runs on every way out of the scope, early returns included.
    ~TGardeCurseurEtOrdre()
    {
        // The rank is looked up again from the number, since the article and not its former rank
        // is what must be found. Without an order, access by number is enough; with number 0 there
        // was no article to go back to.
        if (FOrdre && FNumero != 0)
            FCurseur.AccederParRang(FOrdre, FOrdre->RangDuNumero(FNumero));
        else if (FNumero != 0)
            FCurseur.Acceder(FNumero);
    }
    // A copy would move the cursor back a second time, at the end of its own life.
    TGardeCurseurEtOrdre(const TGardeCurseurEtOrdre&) = delete;
    TGardeCurseurEtOrdre& operator=(const TGardeCurseurEtOrdre&) = delete;

private:
    TGestionCourant_& FCurseur;
    // Borrowed from the cursor, and null when it was walking no order.
    TIndexXi* FOrdre;
    uint32_t FNumero;
};

} // namespace

void AjouterRessourcesUtilesDeRessourceCourante(TBaseXiOV& ABase, std::vector<uint32_t>& ARessources,
                                                 TypeOptionsFiltreCours AFiltre)
{
    // A new set for each call: a group expanded for one grid must be expanded again for the next.
    std::unordered_set<uint32_t> groupesVus;
    AjouterRessourcesUtiles(ABase, ARessources, AFiltre, groupesVus);
}

void DeterminerRessourcesParGrille(TBaseXiOV& ABase, const std::vector<uint32_t>& ARangs, TypeOptionsFiltreCours AFiltre,
                                   bool ADeployer, TypeRessourcesParGrille& AResultat)
{
    TXiRelationRessources& relations = *ABase.XiRelationRessources();
    const TGardeCurseur garde(ABase.XiRessource()->_Courant());
    const TGardeCurseurEtOrdre gardeRelation(*relations._Courant());
    // Taken once before the loop, because ARangs counts in this order and the walks made for a
    // grid may leave the cursor in another.
    TIndexXi* ordre = relations._Courant()->IndexCourant();
    const bool regrouper = ContientImp(AFiltre, impRegrouperRessourcesMemeClasse);
    AResultat.clear();
    // Sized beforehand so that grid i answers to rank i even when a rank is skipped. Grouped grids
    // are added as new classes turn up.
    if (!regrouper)
        AResultat.resize(ARangs.size());
    for (size_t i = 0; i < ARangs.size(); ++i) {
        if (!ordre || !relations._Courant()->AccederParRang(ordre, ARangs[i]))
            continue;
        // A copy, since the fields are still needed after RessourcesUtilesDe, whose walks may move
        // the relation cursor.
        const TypeRelationRessources relation = relations._Courant()->Contenu;
        TypeRessource ressource;
        // Tests that the linked resource exists; its contents are not used. A relation to a
        // missing resource is skipped like a missing rank.
        if (!ABase.XiRessource()->TryGet(relation.NumeroRessource2, ressource))
            continue;
        std::vector<uint32_t> utiles = RessourcesUtilesDe(ABase, relation.NumeroRessource2, AFiltre, ADeployer);
        if (regrouper) {
            // Relations are grouped by their first resource. Two relations from one class to two
            // parts end in a single grid, which keeps the rank of the first one met.
            const auto grille = std::find_if(AResultat.begin(), AResultat.end(), [&](const TypeRessourceGrille& g) {
                return g.NumeroRessourcePrincipale == relation.NumeroRessource1;
            });
            if (grille != AResultat.end()) {
                grille->RessourcesUtiles.insert(grille->RessourcesUtiles.end(), utiles.begin(), utiles.end());
                SupprimerDoublonsRessources(grille->RessourcesUtiles);
            } else {
                AResultat.push_back({ARangs[i], relation.NumeroRessource1, std::move(utiles)});
            }
        } else {
            // Without grouping the grid belongs to the second resource of the relation, the part
            // for instance, and not to the class.
            AResultat[i] = {ARangs[i], relation.NumeroRessource2, std::move(utiles)};
        }
    }
}

void DeterminerRessourcesParGrilleDeRessources(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros,
                                               TypeOptionsFiltreCours AFiltre, bool ADeployer,
                                               TypeRessourcesParGrille& AResultat)
{
    const TGardeCurseur garde(ABase.XiRessource()->_Courant());
    const TGardeCurseurEtOrdre gardeRelation(*ABase.XiRelationRessources()->_Courant());
    // Discards earlier results and gives one empty grid per number, so positions match ANumeros.
    // The relation rank stays 0, as no relation is involved.
    AResultat.assign(ANumeros.size(), TypeRessourceGrille());
    for (size_t i = 0; i < ANumeros.size(); ++i) {
        TypeRessource ressource;
        if (ANumeros[i] == 0 || !ABase.XiRessource()->TryGet(ANumeros[i], ressource))
            continue;
        AResultat[i].NumeroRessourcePrincipale = ANumeros[i];
        AResultat[i].RessourcesUtiles = RessourcesUtilesDe(ABase, ANumeros[i], AFiltre, ADeployer);
    }
}

std::vector<uint32_t> RessourcesDeLEleveCourantSurDomaine(TBaseXiOV& ABase, const TypeDomaine& ASemaines)
{
    TXiRessource& ressources = *ABase.XiRessource();
    const TGardeCurseur garde{ressources._Courant(), ABase.XiRelationRessourceEleve()->_Courant()};
    std::vector<uint32_t> ressourcesEleve;
    // The numbers are all collected before the loop below starts moving the resource cursor.
    ParcourirRessourcesDeLEleveCourant(ABase, AjouterRessourceCouranteA(ABase, ressourcesEleve), nullptr);
    std::vector<uint32_t> r;
    for (const uint32_t numero : ressourcesEleve) {
        if (!ressources._Courant()->Acceder(numero))
            continue;
        bool avecCours = false;
        ParcourirCoursDeRessourceCourante(
            ABase,
            [&avecCours](void*) {
                avecCours = true;
                // One course is enough to keep the resource, so true ends the walk at the first.
                return true;
            },
            nullptr, false, false, ASemaines);
        if (avecCours)
            r.push_back(numero);
    }
    // A resource the student is linked to several times is listed once.
    SupprimerDoublonsRessources(r);
    return r;
}

} // namespace orv

/*
 * Fills the course table of a planning grid and stretches a part course's cell over neighbouring
 * lines. InitialiserCours stores each accepted course under its line number, counted from 1, at a
 * place in the day or in the chained week. The later calls start from the current course of that
 * table and find the resource again through its line, so the table has to be filled first. The
 * line lists are shared by all of them, and the first resource of a list speaks for the whole
 * line.
 */
#include "printing/grillesimprimees/CoursDansGrillePlanning.h"

#include "printing/grillesimprimees/CalendrierGrilles.h"
#include "printing/grillesimprimees/CoordsUtilesGrilleOV.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/Parcours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/aides/RenduCoursOV.h"
#include "printing/communs/OptionsImprimablePlanning.h"
#include "timetable/base/BaseXiOV.h"
#include "data/xi/XiCourant.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

// Number 0 and a number the base does not find both answer false, so an empty line never merges.
bool EstLigneDePartie(TBaseXiOV& ABase, uint32_t ANumero)
{
    TypeRessource r;
    return ANumero != 0 && ABase.XiRessource()->TryGet(ANumero, r) &&
           (r.Genre == TypeGenreRessource::TD || r.Genre == TypeGenreRessource::Option);
}

} // namespace

TCoursDansGrillePlanning::TCoursDansGrillePlanning(TContexteGrillesImp& AContexte,
                                                   std::vector<std::vector<uint32_t>> ARessourcesDansGrille,
                                                   const TypeDomaine& ADomaine, bool AAvecJoursEnchaines)
    : TCoursDansGrilleOV(AContexte, ADomaine), FRessourcesDansGrille(std::move(ARessourcesDansGrille))
{
    // The line count is read from the member, since the parameter has already been moved from.
    // Days that are not chained are signalled by passing the empty domain.
    SetCoordsUtiles(FairePossede<TCoordsUtilesPlanning>(AContexte.Base(), AAvecJoursEnchaines ? ADomaine : DomaineVide,
                                                        int32_t(FRessourcesDansGrille.size())));
}

uint32_t TCoursDansGrillePlanning::RessourceDeLigne(TypeTrancheImp ALigne) const
{
    if (ALigne < 1 || size_t(ALigne) > FRessourcesDansGrille.size() || FRessourcesDansGrille[size_t(ALigne - 1)].empty())
        return 0;
    return FRessourcesDansGrille[size_t(ALigne - 1)].front();
}

uint32_t TCoursDansGrillePlanning::RessourceDeLaGrille() const
{
    return NumeroCoursCourant() != 0 ? RessourceDeLigne(TrancheCoursCourant()) : 0;
}

const TRenduCoursOV& TCoursDansGrillePlanning::RenduCoursGrille(const TOptionsImprimableGrille& AOptions) const
{
    const auto* options = dynamic_cast<const TOptionsImprimablePlanning*>(&AOptions);
    if (!options)
        return TCoursDansGrilleOV::RenduCoursGrille(AOptions);
    TypeRessource r;
    // Position 0 serves every other genre, and also a line whose resource is not found.
    int position = 0;
    if (Base().XiRessource()->TryGet(RessourceDeLaGrille(), r)) {
        if (r.Genre == TypeGenreRessource::Classe || r.Genre == TypeGenreRessource::TD ||
            r.Genre == TypeGenreRessource::Option)
            position = 1;
        else if (r.Genre == TypeGenreRessource::Salle)
            position = 2;
    }
    const TRenduCoursOV* rendu = options->GetRenduCoursPlanning(position);
    return rendu ? *rendu : TCoursDansGrilleOV::RenduCoursGrille(AOptions);
}

void TCoursDansGrillePlanning::InitialiserCours(const TOptionsImprimableGrille& AOptions, bool ASeulementPremierCours)
{
    TBaseXiOV& base = Base();
    // Set before the loops so that the resource cursor is put back on the early return too.
    const TGardeCurseur garde(base.XiRessource()->_Courant());
    RecreerTableCours();
    FParcoursPourTestExistance = ASeulementPremierCours;
    const auto* options = dynamic_cast<const TOptionsImprimablePlanning*>(&AOptions);
    // Options of another class count as one grid per day. This is also what lets the chained
    // branch below use the options pointer without testing it.
    const bool parJour =
        !options || options->GrilleAImprimer == TOptionsImprimablePlanning::TypeGrilleImprimer::impUneGrilleParJour ||
        options->SansEnchainement;
    const uint32_t placesParJour = base.ParametresTemps()->PlacesParJour();
    for (size_t l = 0; l < FRessourcesDansGrille.size(); ++l) {
        const auto ligne = TypeTrancheImp(l + 1);
        const uint32_t ressourceLigne = RessourceDeLigne(ligne);
        for (const uint32_t ressource : FRessourcesDansGrille[l]) {
            if (!base.XiRessource()->Existe(ressource))
                continue;
            for (const uint32_t cours :
                 ListerCoursDeRessourceSurDomaine(base, ressource, false, false, false, 0, false, FDomaine)) {
                TypePlaceAcceptee p;
                // The course is looked up through its own resource but judged for the line's first
                // one, which may differ.
                if (!AccepterCours(AOptions, ressource, cours, ressourceLigne, FDomaine, p))
                    continue;
                bool arret = false;
                if (parJour) {
                    arret = AjouterCours(cours, ligne, p.Heure, p);
                } else {
                    // Chained days only take the planning's days; the grid day is converted first
                    // because the set holds days of the base.
                    if (!options->JoursPlanning.Contient(JourOVDuJourGrille(base, int32_t(p.Jour))))
                        continue;
                    // With 20 places a day, grid day 2 and hour place 5 give 2 * 20 + 5 = 45, and
                    // the same hour a day later gives 65.
                    arret = AjouterCours(cours, ligne, p.Jour * placesParJour + p.Heure, p);
                }
                if (arret)
                    return;
            }
        }
    }
}

// Each early return leaves the cell as it was received, so an unmerged course keeps its own line.
void TCoursDansGrillePlanning::FusionnerCours(const TOptionsImprimableGrille& AOptions, TypeCelluleCours& ACelluleCours)
{
    const auto* options = dynamic_cast<const TOptionsImprimableGrilleOV*>(&AOptions);
    if (!options || !ContientImp(options->FiltreCours, impFusionCoursPartie) || NumeroCoursCourant() == 0)
        return;
    TBaseXiOV& base = Base();
    const TypeCoursImp courant = CoursCourant();
    // A course that shares its slot, sits in one of several lanes or is linked to others stays on
    // its line.
    if (!EstLigneDePartie(base, RessourceDeLigne(courant.Tranche)) || !courant.SeulCours || courant.NombreCouloirs != 1 ||
        courant.NumeroCouloir != 1 || courant.IdLiaison != 0)
        return;
    // The lines of the same piece of course on TD or option lines.
    std::set<TypeTrancheImp> lignes;
    TXiCoursImp& table = TableCoursImp();
    // Everything but the line must match. The current course matches itself, and the set absorbs
    // repeated lines.
    for (const uint32_t numero : table.IndexCreation()->NumerosArticles()) {
        const TypeCoursImp c = table.Get(numero);
        if (c.NumeroCours == courant.NumeroCours && c.Place == courant.Place && c.Duree == courant.Duree &&
            c.Frequence == courant.Frequence && c.SeulCours == courant.SeulCours &&
            c.NombreCouloirs == courant.NombreCouloirs && c.NumeroCouloir == courant.NumeroCouloir &&
            c.IdLiaison == courant.IdLiaison && EstLigneDePartie(base, RessourceDeLigne(c.Tranche)))
            lignes.insert(c.Tranche);
    }
    TypeTrancheImp bas = courant.Tranche, haut = courant.Tranche;
    while (bas - 1 > 0 && lignes.count(bas - 1))
        --bas;
    while (lignes.count(haut + 1))
        ++haut;
    // A negative index means the first line of the run has no position in the grid, so nothing is
    // changed.
    const int32_t indice = CoordsUtiles().IndiceTranche(bas);
    if (indice < 0)
        return;
    ACelluleCours.IndexTranche = indice;
    ACelluleCours.TailleSegmentTranche = (long double)(haut - bas + 1);
}

} // namespace orv

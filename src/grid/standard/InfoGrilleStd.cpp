/*
 * Supplies the behaviour shared by grids that show courses for resources over a set of weeks.
 * SetRessourceGrille installs the resource holder, which then answers for the weeks and for the
 * resource of each slice; without it the grid counts as empty. DeclarerBlocs asks the derived
 * model which courses to show, then where each stands, and adds a block for each one that has a
 * position. The queries at the end work from those blocks or from the same list of courses.
 */
#include "grid/standard/InfoGrilleStd.h"

#include "grid/standard/DetailSelectionGrille.h"
#include "grid/standard/RessourceGrilleStd.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "platform/rtl/Possede.h"

#include <utility>

namespace orv {

TInfoGrilleStd::TInfoGrilleStd(TInfoCommuneGrille* AInfoCommune) : TInfoGrilleLignesStd(AInfoCommune) {}

TInfoGrilleStd::~TInfoGrilleStd() = default;

TypeDomaine TInfoGrilleStd::GetDomaineConcerne(const TypePosition& APosition) const
{
    TypeDomaine d;
    for (int32_t t : APosition.Tranches.CopierVersTableau())
        d = UnionDomaines(d, GetDomaineTranche(t));
    return d;
}

TypeDomaine TInfoGrilleStd::GetDomaineGrille() const
{
    return FRessourceGrille ? FRessourceGrille->FDomaine : DomaineVide;
}

// By default all slices cover the grid's weeks; a model whose slices differ in weeks has to
// override this together with GetTranchesDomaine.
TypeDomaine TInfoGrilleStd::GetDomaineTranche(int32_t) const
{
    return GetDomaineGrille();
}

std::vector<int32_t> TInfoGrilleStd::GetTranchesDomaine(const TypeDomaine&) const
{
    return {-1};
}

TypeRessourceEx TInfoGrilleStd::GetRessourceTranche(int32_t ATranche) const
{
    return FRessourceGrille ? FRessourceGrille->PourTranche(ATranche) : RessourceVide();
}

std::vector<TypeRessourceEx> TInfoGrilleStd::GetRessources() const
{
    if (!FRessourceGrille)
        return {};
    std::vector<TypeRessourceEx> ressources = FRessourceGrille->Toutes();
    // A holder that lists nothing as a whole may still know a resource for each slice, so the
    // slices are asked one by one.
    if (!ressources.empty())
        return ressources;
    for (int32_t t : Tranches()) {
        const TypeRessourceEx r = FRessourceGrille->PourTranche(t);
        if (!r.EstInvalide())
            ressources.push_back(r);
    }
    return ressources;
}

bool TInfoGrilleStd::GetRessourceUnique(TypeRessourceEx& ARessource) const
{
    // Looks only at the holder's full list, without the slice-by-slice search of GetRessources, so
    // the two can differ.
    const std::vector<TypeRessourceEx> toutes = FRessourceGrille ? FRessourceGrille->Toutes() : std::vector<TypeRessourceEx>{};
    if (toutes.size() == 1) {
        ARessource = toutes.front();
        return true;
    }
    ARessource = RessourceVide();
    return false;
}

void TInfoGrilleStd::SetRessourceGrille(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine)
{
    // The former holder goes first: while CreerRessourceGrille runs, the grid has no weeks and no
    // resources, so an override must use its arguments.
    FRessourceGrille.reset();
    FRessourceGrille = CreerRessourceGrille(ARessources, ADomaine);
    // Comes last because cache computations may read the new weeks and resources through this
    // grid.
    ActualiserCaches(cCachesRessourcesChangees);
}

bool TInfoGrilleStd::EstVide() const
{
    return TInfoGrilleLignesStd::EstVide() || GetRessources().empty();
}

void TInfoGrilleStd::DeclarerBlocs()
{
    if (EstVide())
        return;
    const TInfoCours* enDiag = InfoCoursEnDeplacement();
    // A course being moved that does not concern this grid must not be forced into its list.
    if (enDiag != nullptr && !ConcerneeParDiagnostic(enDiag))
        enDiag = nullptr;
    const TypeDomaine domaine = GetDomaineGrille();
    TypeNumerosEtDomaines cours;
    DeterminerCours(domaine, enDiag, cours);
    for (const TypeNumeroEtDomaine& c : cours) {
        TypePosition p;
        InitialiserPosition(p);
        // A course without a position here gets no block, and the others go on.
        if (!DeterminerPosition(c.Numero, c.Domaine, p))
            continue;
        if (Possede<TInfoCours> info = CreerInfoCours(c.Numero, p))
            AjouterCours(std::move(info), TypeMarqueBloc::cBlocNormal);
    }
}

// Starts from the first day, first hour and first slice, so that a course that cannot be placed
// still gets a usable position.
TypePosition TInfoGrilleStd::GetPositionParDefaut(uint32_t ANumeroRef) const
{
    TypePosition p;
    InitialiserPosition(p);
    if (!Plages().empty())
        p.Plage = Plages().front();
    p.HoraireDebut = HoraireDebut();
    p.Couloirs = Couloirs();
    if (!Tranches().empty())
        p.Tranches.Ajouter(Tranches().front());
    // The course completes what it can; the default stands otherwise.
    (void)DeterminerPosition(ANumeroRef, GetDomaineGrille(), p);
    return p;
}

bool TInfoGrilleStd::ConcerneeParCoursNumero(uint32_t ANumeroRef, const TypeDomaine& ADomaine) const
{
    if (EstVide())
        return false;
    // Where the model answers for blocks, those already shown can settle the question without
    // listing the courses. Finding none proves nothing, so the full list is still searched.
    if (dynamic_cast<const IContexteGrilleBlocStd*>(this) != nullptr)
        for (const TInfoBloc* b : Blocs())
            if (b->InfoCours && b->InfoCours->NumeroRef == ANumeroRef && DomainesSeRencontrent(GetDomaineTranche(b->Tranche), ADomaine))
                return true;
    TypeNumerosEtDomaines cours;
    DeterminerCours(GetDomaineGrille(), InfoCoursEnDeplacement(), cours);
    for (const TypeNumeroEtDomaine& c : cours)
        if (c.Numero == ANumeroRef && DomainesSeRencontrent(c.Domaine, ADomaine))
            return true;
    return false;
}

// A course with blocks on three slices gives one entry, with the resources of those slices and
// their weeks united.
Possede<TDetailSelectionGrille> TInfoGrilleStd::CreerDetailSelection(TypeMarquesBloc AMarques) const
{
    auto detail = FairePossede<TDetailSelectionGrille>();
    for (const TInfoBloc* b : Blocs())
        if (b->InfoCours && AMarques.Contient(b->Marque()))
            detail->Ajouter(b->InfoCours->NumeroRef, GetRessourceTranche(b->Tranche), GetDomaineTranche(b->Tranche));
    return detail;
}

} // namespace orv

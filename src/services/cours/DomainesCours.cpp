// The change of the weeks a course exists in (ModifierExistenceCours): a placed course that
// loses or gains weeks or lessons is taken off its place, changed, put back at its old place on
// the weeks it keeps, and placed on the weeks it gains (at its old place or at the place asked)
// where the solver finds them neither blocked nor public holidays, unless the placement is
// forced. Its relations lose the weeks it lost and follow the weeks it gained where their
// resources are free (AdaptationRelationsCours.cpp). In a fixed family a removal reaches every
// child; a lesson count applies to the first child; a mobile child passes the weeks it gains or
// loses to its siblings' potential weeks. ModifierDomainesTableau runs it over an array of
// courses.

#include "services/cours/CompactageCours.h"
#include "services/cours/EditionCours.h"
#include "services/cours/EvaluationPlacement.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"
#include "services/cours/SuiviOperationsCours.h"
#include "services/cours/VerrouCompactage.h"

#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/ParametresTemps.h"
#include "services/base/DroitsParGenre.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/placement/PlacementCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <optional>

namespace orv {

namespace {

// The new weeks and lessons of a course: a fixed course's potential weeks follow its course
// weeks; a waiting mobile course keeps no course weeks, only its number of lessons.
void AffecterDomaines(TypeCours& ACours, TypeDomaine APotentiel, TypeDomaine ACoursSemaines, uint32_t ANombre)
{
    if (!ACoursSemaines.EstVide()) {
        if (ACours.CoursMobile && !EstPlace(ACours)) {
            ANombre = ACoursSemaines.NombreSemaines() + ACours.NombreSemaines;
            ACoursSemaines = DomaineVide;
        } else {
            ANombre = ACoursSemaines.NombreSemaines();
            if (!ACours.CoursMobile)
                APotentiel = ACoursSemaines;
        }
    }
    if (!APotentiel.EstVide())
        ACours.DomainePotentiel = APotentiel;
    if (!ACoursSemaines.EstVide())
        ACours.DomaineCours = ACoursSemaines;
    if (ANombre != 0)
        ACours.NombreSemaines = ANombre;
}

} // namespace

void TServiceCours::AppliquerModificationExistence(uint32_t ACours, const TypeParamModifExistenceCours& AOrdre, bool AAvecNombre)
{
    TBaseXiOV& base = *BaseXiOV();
    TypeCours c = base.XiCours()->Get(ACours);
    const uint32_t nombreInitial = c.NombreSemaines;
    if (!AOrdre.DCAAjouter.EstVide())
        AffecterDomaines(c, DomaineVide, Union(c.DomaineCours, AOrdre.DCAAjouter), 0);
    if (!AOrdre.DCAEnlever.EstVide()) {
        const TypeDomaine restantes = Moins(c.DomaineCours, AOrdre.DCAEnlever);
        if (!restantes.EstVide()) {
            AffecterDomaines(c, DomaineVide, restantes, 0);
        } else {
            const uint32_t enleves = AOrdre.DCAEnlever.NombreSemaines();
            AffecterDomaines(c, DomaineVide, DomaineVide, c.NombreSemaines > enleves ? c.NombreSemaines - enleves : 0);
        }
    }
    if (!AOrdre.DPAAjouter.EstVide())
        AffecterDomaines(c, Union(c.DomainePotentiel, AOrdre.DPAAjouter), DomaineVide, 0);
    if (AAvecNombre && AOrdre.NouvNbSeances > 0 && uint32_t(AOrdre.NouvNbSeances) != nombreInitial)
        AffecterDomaines(c, DomaineVide, DomaineVide, uint32_t(AOrdre.NouvNbSeances));
    if (!AOrdre.DPAEnlever.EstVide())
        AffecterDomaines(c, Moins(c.DomainePotentiel, AOrdre.DPAEnlever), DomaineVide, 0);
    base.XiCours()->ModifierCS(ACours, c);
    // A relation may go on the way (a group's with the members it follows).
    for (uint32_t r : base.XiRelationCours()->NumerosArticlesDeCoursNumero(ACours))
        if (base.XiRelationCours()->Existe(r))
            AdapterRelationCours(ACours, r, AOrdre);
}

void TServiceCours::RecalculerDomainesPere(uint32_t APere)
{
    TBaseXiOV& base = *BaseXiOV();
    TypeCours p = base.XiCours()->Get(APere);
    p.DomainePotentiel = DomaineVide;
    p.DomaineCours = DomaineVide;
    p.NombreSemaines = 0;
    for (uint32_t fils : base.RequetesCours()->ListeFils(APere)) {
        const TypeCours h = base.XiCours()->Get(fils);
        p.DomainePotentiel = Union(p.DomainePotentiel, h.DomainePotentiel);
        p.DomaineCours = Union(p.DomaineCours, h.DomaineCours);
        p.NombreSemaines += h.NombreSemaines;
    }
    base.XiCours()->ModifierCS(APere, p);
    MAJRelationsCoursPourPere(APere);
}

uint32_t TServiceCours::ModifierExistenceCours(uint32_t ACours, const TypeParamModifExistenceCours& AOrdre)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    uint32_t resultat = ACours;
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursPeriode, ACours, nullptr, [&] {
        if ((AOrdre.DPAAjouter.EstVide() && AOrdre.DPAEnlever.EstVide() && AOrdre.DCAAjouter.EstVide()
             && AOrdre.DCAEnlever.EstVide() && AOrdre.NouvNbSeances <= 0)
            || !Droits().ModificationDeCours)
            Refuser<TResultatBaseModificationElementImpossible>();
        const uint32_t nonPlace = base.ParametresTemps()->NONPLACE();
        const uint8_t drapeaux = FlagsEtatsVerrouillage(AOrdre.EtatsOuLeVerrouillageEstActifEnMono);
        const TypeCours s = cours->Get(ACours);
        uint32_t courant = ACours;

        // A placed course losing or gaining course weeks or lessons is taken off first, then put
        // back; nothing is merged back before it is.
        const bool deposer = EstPlace(s)
            && ((AOrdre.NouvNbSeances >= 1 && uint32_t(AOrdre.NouvNbSeances) != s.NombreSemaines)
                || !AOrdre.DCAEnlever.EstVide() || !AOrdre.DCAAjouter.EstVide());
        std::optional<TVerrouCompactage> verrou;
        TypeDomaine aReposer;
        if (deposer) {
            aReposer = AOrdre.RemplacementPeriode ? DomaineVide : s.DomaineCours;
            verrou.emplace();
            TypeResultatPose pose;
            courant = PoserCours(base, ACours, TypeEtatCours::APoser, nonPlace, s.DomainePotentiel, {}, drapeaux,
                                 s.DomainePotentiel, true, pose);
        }
        if (cours->EstPere(courant)) {
            // A fixed family loses the weeks on every child; additions and lessons go to its
            // first child, as every change of a mobile family does.
            TypeParamModifExistenceCours retraits = AOrdre;
            retraits.DCAAjouter = DomaineVide;
            retraits.DPAAjouter = DomaineVide;
            retraits.NouvNbSeances = 0;
            const std::vector<uint32_t> fils = base.RequetesCours()->ListeFils(courant);
            bool premier = true;
            for (uint32_t f : fils) {
                AppliquerModificationExistence(f, premier ? AOrdre : retraits, premier);
                premier = false;
                if (cours->Get(f).CoursMobile)
                    break;
            }
            RecalculerDomainesPere(courant);
        } else {
            AppliquerModificationExistence(courant, AOrdre, true);
            if (cours->EstFils(courant))
                PasserSemainesAuxFreres(courant, AOrdre);
        }
        if (deposer)
            courant = ReposerCours(courant, s, aReposer, AOrdre);
        verrou.reset();
        resultat = courant;
        if (cours->Existe(resultat) && !(cours->Get(resultat).ParenteCours == TypeParenteCours::CoursSimple)) {
            const uint32_t pere = base.RequetesCours()->NumeroPere(resultat);
            resultat = CompacterCours(*this, resultat);
            if (pere != 0 && cours->Existe(pere))
                (void)CompacterCours(*this, pere);
        }
    });
    return resultat;
}

void TServiceCours::PasserSemainesAuxFreres(uint32_t AFils, const TypeParamModifExistenceCours& AOrdre)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    const uint32_t pere = base.RequetesCours()->NumeroPere(AFils);
    if (pere == 0 || pere == AFils)
        return;
    const TypeCours h = cours->Get(AFils);
    if (h.CoursMobile) {
        // The weeks a mobile child gains are taken from its siblings' potential weeks, the weeks
        // it loses offered to them (lessons that may pile up share their weeks already).
        const bool superposable = h.Fractionnement == TypeGenreFractionnement::Superposable;
        TypeParamModifExistenceCours freres;
        freres.PeriodeAffichage = AOrdre.PeriodeAffichage;
        freres.DPAAjouter = superposable ? AOrdre.DPAAjouter : Union(AOrdre.DPAAjouter, AOrdre.DCAEnlever);
        freres.DPAEnlever = superposable ? AOrdre.DPAEnlever : Union(AOrdre.DPAEnlever, AOrdre.DCAAjouter);
        if (!freres.DPAAjouter.EstVide() || !freres.DPAEnlever.EstVide())
            for (uint32_t f : base.RequetesCours()->ListeFils(pere))
                if (f != AFils)
                    AppliquerModificationExistence(f, freres, true);
    }
    RecalculerDomainesPere(pere);
}

uint32_t TServiceCours::ReposerCours(uint32_t ACours, const TypeCours& AAvant, TypeDomaine AReposer,
                                     const TypeParamModifExistenceCours& AOrdre)
{
    TXiCours* cours = BaseXiOV()->XiCours();
    const uint32_t nonPlace = BaseXiOV()->ParametresTemps()->NONPLACE();
    const uint8_t drapeaux = FlagsEtatsVerrouillage(AOrdre.EtatsOuLeVerrouillageEstActifEnMono);
    uint32_t courant = ACours;
    // The part that holds the added weeks once the kept weeks are placed (the course itself
    // when it was not split).
    uint32_t ajoutees = ACours;
    const auto poser = [&](uint32_t ANumero, uint32_t APlace, const TypeDomaine& ASemaines, TypeOptionsPose AOptions) {
        TypeResultatPose r;
        courant =
            PoserCours(*BaseXiOV(), ANumero, AAvant.Etat, APlace, ASemaines, AOptions, drapeaux, ASemaines, true, r);
        if (r.NumCoursHorsFraction != 0 && cours->Existe(r.NumCoursHorsFraction))
            ajoutees = r.NumCoursHorsFraction;
        else if (cours->Existe(courant))
            ajoutees = courant;
    };
    // The added weeks the solver finds neither blocked at the place nor public holidays (those
    // allowed when the order says so).
    const auto placables = [&](uint32_t ANumero, uint32_t APlace) {
        const TypeSemainesPlace e = EvaluationPlacement().EvaluerPlace(
            ANumero, APlace, DomainePlein, AOrdre.EtatsOuLeVerrouillageEstActifEnMono, AOrdre.PlacementSurJourFerie);
        TypeDomaine x = Moins(AOrdre.DCAAjouter, e.Bloquantes);
        if (!AOrdre.PlacementSurJourFerie)
            x = Moins(x, e.Feriees);
        return x;
    };
    if (!AOrdre.RemplacementPeriode)
        AReposer = Moins(AReposer, AOrdre.DCAEnlever);
    if (AOrdre.PlaceFutur == nonPlace) {
        if (!AReposer.EstVide() && !AOrdre.RemplacementPeriode)
            poser(courant, AAvant.Place, AReposer, {});
        if (!AOrdre.DCAAjouter.EstVide() && cours->Existe(ajoutees)) {
            const TypeDomaine x = placables(ajoutees, AAvant.Place);
            if (!x.EstVide())
                poser(ajoutees, AAvant.Place, x, {});
        }
    } else if (AOrdre.RemplacementPeriode) {
        const TypeDomaine x = placables(courant, AOrdre.PlaceFutur);
        if (!x.EstVide())
            poser(courant, AOrdre.PlaceFutur, x, {});
    } else {
        if (!AReposer.EstVide()) {
            poser(courant, AAvant.Place, AReposer, {});
            if (!cours->Existe(courant))
                return courant;
        }
        if (!AOrdre.DCAAjouter.EstVide() && cours->Existe(ajoutees)) {
            const TypeDomaine x = AOrdre.OnForcePlacementCours ? AOrdre.DCAAjouter : placables(ajoutees, AOrdre.PlaceFutur);
            if (!x.EstVide())
                poser(ajoutees, AOrdre.PlaceFutur, x,
                      AOrdre.OnForcePlacementCours ? TypeOptionsPose{TypeOptionPose::cExtraireCours} : TypeOptionsPose{});
        }
    }
    return courant;
}

IPtr<IResultat> TServiceCours::ModifierDomainesTableau(const TTableauNumeros& ATableauCours,
                                                       const TypeParamModifExistenceCours& AParamModif,
                                                       TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption)
{
    TXiCours* cours = BaseXiOV()->XiCours();
    ATableauCoursDest.clear();
    // The courses the changes end in; a failed course is left out.
    std::vector<uint32_t> destinations;
    IPtr<IResultat> resultat = ExecuterTableauCours(
        *this, TypeOperationUtilisateur::TO_CoursPeriode, cours, cours, ATableauCours, nullptr,
        TypeGenreOperationTableau::Modification, AOption, [&](uint32_t n) {
            const uint32_t fin = ModifierExistenceCours(n, AParamModif);
            destinations.push_back(fin);
            if (Suivi())
                Suivi()->SignalerOperationCours(TypeOperationUtilisateur::TO_CoursPeriode, true, fin);
            return fin;
        });
    ATableauCoursDest = cours->EnleverNumerosInexistants(destinations);
    return resultat;
}

} // namespace orv

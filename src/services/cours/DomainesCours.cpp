// The change of the weeks a course exists in (ModifierExistenceCours) for the orders that take
// weeks or lessons away, which is what the partial deletion of courses asks: a placed course is
// taken off its place, reduced, and put back at its old place on the weeks it keeps; its
// relations lose the weeks it lost. In a fixed family the removal reaches every child; a lesson
// count applies to the first child. ModifierDomainesTableau runs it over an array of courses.
// Orders that add course weeks (placing the course again on the weeks it gains) are refused for
// now with "Modification impossible".

#include "services/cours/CompactageCours.h"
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
#include "solver/placement/PlacementCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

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

// A lock set holding Impose keeps locked courses where they are.
uint8_t DrapeauxPose(TypeEnsembleEtatCours AEtats)
{
    return AEtats.Contient(TypeEtatCours::Impose) ? 2 : 0;
}

} // namespace

void TServiceCours::AppliquerModificationExistence(uint32_t ACours, const TypeParamModifExistenceCours& AOrdre, bool AAvecNombre)
{
    TBaseXiOV& base = *BaseXiOV();
    TypeCours c = base.XiCours()->Get(ACours);
    const uint32_t nombreInitial = c.NombreSemaines;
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

    // The relations lose what the course lost.
    const TypeDomaine enleves = c.CoursMobile ? AOrdre.DPAEnlever : AOrdre.DCAEnlever;
    if (enleves.EstVide())
        return;
    for (uint32_t r : base.XiRelationCours()->NumerosArticlesDeCoursNumero(ACours)) {
        const TypeDomaine semaines = Moins(base.XiRelationCours()->Get(r).DomaineRelation, enleves);
        if (semaines.EstVide() && (c.CoursMobile || c.ParenteCours == TypeParenteCours::CoursSimple))
            TServiceDonnee::SupprimerRelationCours(r);
        else
            ModifierRelationCours(r, semaines);
    }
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
            || !Droits().ModificationDeCours || !AOrdre.DCAAjouter.EstVide())
            Refuser<TResultatBaseModificationElementImpossible>();
        const uint32_t nonPlace = base.ParametresTemps()->NONPLACE();
        const uint8_t drapeaux = DrapeauxPose(AOrdre.EtatsOuLeVerrouillageEstActifEnMono);
        TypeCours s = cours->Get(ACours);
        uint32_t courant = ACours;

        // A placed course losing course weeks or lessons is taken off first, then put back.
        const bool deposer = EstPlace(s)
            && ((AOrdre.NouvNbSeances >= 1 && uint32_t(AOrdre.NouvNbSeances) != s.NombreSemaines) || !AOrdre.DCAEnlever.EstVide());
        TypeDomaine aReposer;
        if (deposer) {
            aReposer = AOrdre.RemplacementPeriode ? DomaineVide : s.DomaineCours;
            TVerrouCompactage verrou;
            TypeResultatPose pose;
            courant = PoserCours(ACours, TypeEtatCours::APoser, nonPlace, s.DomainePotentiel, {}, drapeaux,
                                 s.DomainePotentiel, true, pose);
        }
        if (cours->EstPere(courant)) {
            // A fixed family loses the weeks on every child; the lessons of a mobile one change
            // on its first child.
            const std::vector<uint32_t> fils = base.RequetesCours()->ListeFils(courant);
            bool premier = true;
            for (uint32_t f : fils) {
                AppliquerModificationExistence(f, AOrdre, premier);
                premier = false;
                if (cours->Get(f).CoursMobile)
                    break;
            }
            RecalculerDomainesPere(courant);
        } else {
            AppliquerModificationExistence(courant, AOrdre, true);
            if (cours->EstFils(courant)) {
                const uint32_t pere = base.RequetesCours()->NumeroPere(courant);
                if (pere != 0 && pere != courant)
                    RecalculerDomainesPere(pere);
            }
        }
        if (deposer) {
            aReposer = Moins(aReposer, AOrdre.DCAEnlever);
            if (!aReposer.EstVide() && cours->Existe(courant)) {
                TypeResultatPose pose;
                courant = PoserCours(courant, s.Etat, s.Place, aReposer, {}, drapeaux, aReposer, true, pose);
            }
        }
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

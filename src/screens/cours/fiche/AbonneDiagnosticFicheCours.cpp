/*
 * Turns the notifications of a grid into changes of the sheet's model and of the drag state, then
 * lets the context's callbacks bring the screen into line. The model is changed first, because the
 * callbacks receive it and read its courses. A diagnosis follows a fixed order: load the dragged
 * course if needed, evaluate it, then choose the drop weeks from that evaluation. The sheet and
 * the grids are reached through plain pointers that this class does not own.
 */
#include "screens/cours/fiche/AbonneDiagnosticFicheCours.h"

#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "core/objet/IPtr.h"
#include "grid/cours/ContexteGrilleCours.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "operations/fiche/CacheEvaluation.h"
#include "operations/fiche/FicheCours.h"

#include <algorithm>
#include <vector>

namespace orv {

TAbonneDiagnosticFicheCours::TAbonneDiagnosticFicheCours(TContexteDiagnosticFicheCours AContexte)
    : FContexte(std::move(AContexte))
{
}

TAbonneDiagnosticFicheCours::~TAbonneDiagnosticFicheCours() = default;

TypeFicheCours* TAbonneDiagnosticFicheCours::Fiche() const
{
    // Asked again at each use and not stored, so the next notification works on whichever sheet is
    // current then.
    return FContexte.Fiche ? FContexte.Fiche() : nullptr;
}

TypeDomaine TAbonneDiagnosticFicheCours::DomaineAffichage() const
{
    return FContexte.DomaineAffichage ? FContexte.DomaineAffichage() : DomainePlein;
}

bool TAbonneDiagnosticFicheCours::EstEnDiagDrag() const
{
    const TypeFicheCours* fiche = Fiche();
    // The orv:: qualifier is required: the member of the same name hides the free function here.
    return fiche && orv::EstEnDiagDrag(*fiche, FDrag);
}

void TAbonneDiagnosticFicheCours::EffacerDrag()
{
    FDrag = TEtatDragFiche();
    FDernierEmetteur = nullptr;
    FDernierContexte = nullptr;
}

void TAbonneDiagnosticFicheCours::ApresSelectionOuMarque(TFournisseurMarqueursGrille* AFournisseur,
                                                         const TypeInfosBlocs& ABlocsMarques, IContexteGrille* AContexte,
                                                         TypeMarqueBloc AMarque)
{
    TypeFicheCours* fiche = Fiche();
    if (!fiche)
        return;
    // A context that is not a course grid leaves the processing weeks as they were.
    if (IPtr<IContexteGrilleCours> cours = Supports<IContexteGrilleCours>(AContexte); cours && FContexte.DefinirSemainesTraitement)
        FContexte.DefinirSemainesTraitement(cours->GetDomaineSelection());

    // A course appears once per block, so two blocks of course 7 give {7, 7}; the sheet still
    // holds it once.
    std::vector<uint32_t> marques;
    for (const TInfoBloc* bloc : ABlocsMarques)
        if (bloc && bloc->InfoCours)
            marques.push_back(bloc->InfoCours->NumeroRef);
    if (AMarque != TypeMarqueBloc::cBlocNormal)
        fiche->AjouterLesCours(marques);
    else {
        // Only the courses that no block of the grid marks any more leave the sheet.
        auto* commune = dynamic_cast<TInfoCommuneGrille*>(AFournisseur);
        // The grid must have updated its marks before notifying: a course with blocks 1 and 2
        // stays when only block 1 is unmarked. Without a TInfoCommuneGrille to ask, all the listed
        // courses leave.
        std::vector<uint32_t> retires;
        for (uint32_t c : marques)
            if (!commune || !commune->EstCoursMarque(c))
                retires.push_back(c);
        fiche->SoustraireLesCours(retires);
    }
    if (FContexte.SelectionnerCours)
        FContexte.SelectionnerCours(*fiche);
    if (FContexte.SynchroniserRessourcesCourantes)
        FContexte.SynchroniserRessourcesCourantes(*fiche);
    // With several courses the calendar stays where it was.
    if (fiche->Cours.size() == 1 && FContexte.SynchroniserCalendrier)
        FContexte.SynchroniserCalendrier(*fiche);
    if (FContexte.Afficher)
        FContexte.Afficher(true);
}

void TAbonneDiagnosticFicheCours::ViderFicheDepuisGrille()
{
    TypeFicheCours* fiche = Fiche();
    if (!fiche)
        return;
    if (FContexte.DefinirSemainesTraitement)
        FContexte.DefinirSemainesTraitement(DomaineVide);
    fiche->Reinitialiser(DomaineAffichage());
    if (FContexte.SelectionnerCours)
        FContexte.SelectionnerCours(*fiche);
    if (FContexte.Afficher)
        FContexte.Afficher(true);
}

void TAbonneDiagnosticFicheCours::ApresDeselectionComplete(TFournisseurMarqueursGrille*, const TypeInfosBlocs&,
                                                           IContexteGrille*)
{
    ViderFicheDepuisGrille();
}

bool TAbonneDiagnosticFicheCours::ApresDiagnostic(TFournisseurMarqueursGrille* AFournisseur,
                                                  TypeEnDiagnostic AEnDiagnostic, IContexteGrille* AContexte)
{
    TypeFicheCours* fiche = Fiche();
    const TMarqueur* marqueur = AFournisseur ? AFournisseur->MarqueurDeplacement() : nullptr;
    // Without a sheet or a dragged course the drag ends as it does when the diagnosis stops; the
    // sheet keeps its courses.
    if (AEnDiagnostic == TypeEnDiagnostic::cPasEnDiag || !fiche || !marqueur || !marqueur->InfoCours) {
        EffacerDrag();
        return true;
    }
    const uint32_t numero = marqueur->InfoCours->NumeroRef;
    IPtr<IContexteGrilleDomaineStd> domaine = Supports<IContexteGrilleDomaineStd>(AContexte);
    const TypeDomaine evaluation = domaine ? domaine->GetDomaineGrille() : DomainePlein;

    // A course that is not on the sheet, or a simulated block, is loaded alone.
    const bool recharger = !fiche->Cours.contains(numero) || marqueur->EstSimule();
    // The test is made once, before loading: afterwards the course is on the sheet, and the choice
    // at the end between showing and repainting would be lost.
    if (recharger) {
        fiche->Reinitialiser(DomaineAffichage());
        fiche->AjouterLesCours({numero});
    }
    FDernierEmetteur = AFournisseur;
    FDernierContexte = AContexte;
    // A negative duration is brought to 0 first; converted directly to uint32_t, -1 would become
    // 4294967295.
    FDrag.DureeCours = uint32_t(std::max<TypeHoraire>(0, marqueur->PositionFixe.Duree));
    // Must precede the call to MeilleurDomaine below, which reads the result. An unchanged
    // diagnosis reuses the last evaluation.
    if (AEnDiagnostic == TypeEnDiagnostic::cEnDiagModifie)
        fiche->CacheEvaluation().EvaluerCoursDeGrille(numero, DomaineAffichage(), FDrag.DureeCours, evaluation);

    TypeDomaine semaines;
    uint32_t place = TEtatDragFiche::SansPlace;
    if (IPtr<IContexteGrilleCours> cours = Supports<IContexteGrilleCours>(AContexte))
        cours->PositionEnPlaceEtDomaine(marqueur->PositionSelectionnee(), place, semaines);
    FDrag.Place = place;
    FDrag.RemplacementSemaine = semaines.NombreSemaines() == 1;
    if (FDrag.RemplacementSemaine)
        FDrag.Domaine = semaines;
    else {
        // The best weeks of the drop, or all of them when none is best.
        const TypeDomaine meilleures = semaines & fiche->CacheEvaluation().MeilleurDomaine(place);
        // Weeks 1 to 6 with best weeks {2, 3, 9} give {2, 3}; with {9} the intersection is empty
        // and 1 to 6 are kept.
        FDrag.Domaine = meilleures.EstVide() ? semaines : meilleures;
    }
    // Reset at each diagnosis so that a resource from an earlier position does not linger. With
    // several slices the last one wins.
    FDrag.RemplacementRessource = CreerRessourceEx(TypeGenreRessourceEx::InvalideEx, 0);
    if (marqueur->EstSimule())
        if (IPtr<IContexteGrilleRessourceStd> ressources = Supports<IContexteGrilleRessourceStd>(AContexte))
            for (int32_t tranche : marqueur->TranchesHorsFixes())
                FDrag.RemplacementRessource = ressources->GetRessourceTranche(tranche);

    if (recharger) {
        if (FContexte.Afficher)
            FContexte.Afficher(false);
    } else if (FContexte.Redessiner)
        FContexte.Redessiner();
    return true;
}

void TAbonneDiagnosticFicheCours::EviterRect(TFournisseurMarqueursGrille*, const QRect& ARect)
{
    if (FContexte.EviterZone)
        FContexte.EviterZone(ARect);
}

void TAbonneDiagnosticFicheCours::AvantDestructionGrille(TFournisseurMarqueursGrille* AFournisseur)
{
    // Another grid's notice changes nothing. The context is dropped with its sender, since the two
    // arrived together.
    if (AFournisseur == FDernierEmetteur) {
        FDernierEmetteur = nullptr;
        FDernierContexte = nullptr;
    }
}

void TAbonneDiagnosticFicheCours::ApresCreationCoursTmp(TFournisseurMarqueursGrille*, uint32_t ANumeroCree,
                                                        TypePlacabiliteInfoCours)
{
    // Number 0 means that no temporary course is left, and the sheet is emptied; another number
    // only raises the flag.
    FCoursTemporaire = ANumeroCree != 0;
    if (!FCoursTemporaire)
        ViderFicheDepuisGrille();
}

} // namespace orv

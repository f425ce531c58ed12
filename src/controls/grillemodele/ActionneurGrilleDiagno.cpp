/*
 * Runs a diagnosis around one moving marker kept by the common information. Diagnostiquer builds
 * the marker, asks the engine for the best place and recomputes the selection;
 * RediagnostiquerMarqueur repeats the search after a change; PlacerMarqueur turns the marker's
 * chosen position into a PlacerCours call. QuitterModeDiagnostic is the shared way out on refusal,
 * an empty marker, a missing engine, a deselection or a successful placement.
 */
#include "controls/grillemodele/ActionneurGrilleDiagno.h"

#include "controls/grillemodele/DiagnosticGrille.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "platform/rtl/Possede.h"

#include <memory>
#include <vector>

namespace orv {

TActionneurGrilleDiagno::~TActionneurGrilleDiagno()
{
    // A virtual call made in a destructor cannot reach a derived override, so the class is named
    // outright: this version runs whatever a derived controller overrides.
    TActionneurGrilleDiagno::QuitterModeDiagnostic();
}

TypeMajGrille TActionneurGrilleDiagno::_Deselectionner()
{
    const TypeMajGrille r = TActionneurGrilleSelec::_Deselectionner();
    if (InfoCommune()->MarqueurDeplacement())
        return QuitterModeDiagnostic();
    return r;
}

TypeMajGrille TActionneurGrilleDiagno::ActionComplementaire()
{
    return TypeMajGrille::cMajAucune;
}

bool TActionneurGrilleDiagno::RefuserDiagnostic(const TInfoCours*)
{
    return false;
}

void TActionneurGrilleDiagno::AjusterTrancheDisparue(TMarqueur*, int32_t) {}

TypeMajGrille TActionneurGrilleDiagno::QuitterModeDiagnostic()
{
    // Read before the marker is destroyed, as the refresh code depends on it. Subscribers are told
    // while the marker still exists, and even if no diagnosis was under way.
    const bool existait = InfoCommune()->MarqueurDeplacement() != nullptr;
    NotifierEnDiagnostic(TypeEnDiagnostic::cPasEnDiag);
    InfoCommune()->DetruireMarqueursDiagnostic();
    return existait ? TypeMajGrille::cMajComplete : TypeMajGrille::cMajGabarits;
}

TypeMajGrille TActionneurGrilleDiagno::MarquerPermutablesCours(TInfoCours*)
{
    return TypeMajGrille::cMajAucune;
}

TypeMajGrille TActionneurGrilleDiagno::MarquerPermutablesPlace(const TypeCelluleMaster&)
{
    return TypeMajGrille::cMajAucune;
}

void TActionneurGrilleDiagno::NotifierEnDiagnostic(TypeEnDiagnostic AEnDiagnostic)
{
    InfoCommune()->NotifierDiagnostic(AEnDiagnostic, Contexte());
}

TypeMajGrille TActionneurGrilleDiagno::Diagnostiquer(TInfoCours* AInfoCours)
{
    TInfoCommuneGrille* commune = InfoCommune();
    // The hand-over precedes every exit below, so an unplaced course that is refused or yields an
    // empty marker is already in the common information's care.
    if (AInfoCours && AInfoCours->Placabilite() == TypePlacabiliteInfoCours::cInfoCoursNonPlace)
        commune->SetCoursNonPlace(AInfoCours);
    if (RefuserDiagnostic(AInfoCours)) {
        QuitterModeDiagnostic();
        return TypeMajGrille::cMajTousBlocs;
    }
    std::vector<int32_t> supp, moins;
    if (FModeSelection != TypeModeSelection::cSelecCours)
        commune->ImposerTranchesSuppDiagnostic(AInfoCours, supp, moins);
    commune->DeselectionnerBlocsNonDiagnostiques(AInfoCours, moins);
    commune->SetMarqueurDeplacement(nullptr);
    auto marqueur = FairePossede<TMarqueur>(AInfoCours, supp, moins, commune->SynchroniserSelectionSurRecommandation());
    if (marqueur->EstVide())
        return QuitterModeDiagnostic();
    commune->SetMarqueurDeplacement(std::move(marqueur));
    if (!ChercherMeilleurePlace(true))
        return QuitterModeDiagnostic();
    commune->RecalculerSelection(true);
    return TypeMajGrille::cMajComplete;
}

TypeMajGrille TActionneurGrilleDiagno::DiagnostiquerPremier(TInfoCours* AInfoCours)
{
    // Leaving diagnosis frees the temporary courses: an unplaced course diagnosed again is kept
    // aside meanwhile (Diagnostiquer hands it back).
    Possede<TInfoCours> garde;
    if (AInfoCours && AInfoCours == InfoCommune()->CoursNonPlace())
        garde = InfoCommune()->ReprendreCoursNonPlace();
    const TypeMajGrille quitter = QuitterModeDiagnostic();
    // Diagnostiquer takes over a course whose placability is cInfoCoursNonPlace; one with another
    // placability has to be given back here, or it would have no owner after the release.
    if (garde && garde->Placabilite() != TypePlacabiliteInfoCours::cInfoCoursNonPlace)
        InfoCommune()->SetCoursNonPlace(garde.get());
    garde.release();
    const TypeMajGrille r = Diagnostiquer(AInfoCours);
    // If a marker was removed, the full redraw is still needed even when the new diagnosis is
    // refused with cMajTousBlocs.
    return quitter == TypeMajGrille::cMajComplete ? TypeMajGrille::cMajComplete : r;
}

bool TActionneurGrilleDiagno::ChercherMeilleurePlace(bool ADeplacerNonPlace)
{
    TInfoCommuneGrille* commune = InfoCommune();
    TDiagnosticGrille* diagnostic = commune->GetDiagnostic(Contexte());
    TypePosition meilleure;
    // Without an engine or a marker the default position is stored, which replaces the best place
    // of an earlier search.
    if (diagnostic && commune->MarqueurDeplacement())
        meilleure = diagnostic->DiagnostiquerMarqueur(*commune->MarqueurDeplacement());
    commune->SetMeilleurePosition(meilleure);
    if (ADeplacerNonPlace)
        commune->DeplacerNonPlaceSurMeilleurePlace();
    NotifierEnDiagnostic(TypeEnDiagnostic::cEnDiagModifie);
    return diagnostic != nullptr;
}

TypeMajGrille TActionneurGrilleDiagno::ChercherDeNouveau(bool APersonnalisation)
{
    if (!ChercherMeilleurePlace(false))
        return QuitterModeDiagnostic();
    InfoCommune()->RecalculerSelection(APersonnalisation);
    return TypeMajGrille::cMajGabaritsEtFond;
}

TypeMajGrille TActionneurGrilleDiagno::RediagnostiquerMarqueur(TypeRediagnostic AMode, int32_t ATrancheDisparue)
{
    TMarqueur* marqueur = InfoCommune()->MarqueurDeplacement();
    if (!marqueur)
        return TypeMajGrille::cMajGabarits;
    switch (AMode) {
    case TypeRediagnostic::cRediagnosticInchange:
        // A negative slice means that none disappeared: the marker and its best place still hold,
        // so the engine is not asked again.
        if (ATrancheDisparue < 0) {
            InfoCommune()->RecalculerSelection(true);
            NotifierEnDiagnostic(TypeEnDiagnostic::cEnDiagInchange);
            return TypeMajGrille::cMajGabarits;
        }
        AjusterTrancheDisparue(marqueur, ATrancheDisparue);
        return ChercherDeNouveau(true);
    case TypeRediagnostic::cRediagnosticRetaillage:
        return ChercherDeNouveau(marqueur->EstManuel());
    case TypeRediagnostic::cRediagnosticForce:
        break;
    }
    return ChercherDeNouveau(true);
}

TypeMajGrille TActionneurGrilleDiagno::PlacerMarqueur(int32_t ATrancheGabarit, bool AConfirmationObligatoire,
                                                      TypeReselectionCours& ASelection)
{
    // Cleared first and filled from a local result later, so that the caller reads number 0 on
    // each path where nothing was placed.
    ASelection = TypeReselectionCours();
    const TMarqueur* marqueur = InfoCommune()->MarqueurDeplacement();
    if (!marqueur || !marqueur->InfoCours)
        return TypeMajGrille::cMajAucune;
    TypePosition cible = marqueur->PositionSelectionnee();
    if (ATrancheGabarit != -1 && FModeSelection == TypeModeSelection::cSelecEtPlacerBloc)
        cible.Tranches.AffecterValeurs({ATrancheGabarit});
    const TInfoCours* cours = marqueur->InfoCours;
    const TypePlacabiliteInfoCours placabilite = cours->Placabilite();
    TypePosition source = placabilite == TypePlacabiliteInfoCours::cInfoCoursNonPlace
                                  || placabilite == TypePlacabiliteInfoCours::cInfoCoursManuel
                              ? marqueur->PositionFixe
                              : cours->Position;
    if (marqueur->MonoTranche != -1)
        source.Tranches.AffecterValeurs({marqueur->MonoTranche});
    else {
        // Slices outside the marker's fixed position are left out of the source: a course in
        // slices 1, 2 and 3 with 2 and 3 fixed is placed from 2 and 3.
        EnsembleInteger fixes;
        for (int32_t t : source.Tranches)
            if (marqueur->PositionFixe.Tranches.Contient(t))
                fixes.Ajouter(t);
        source.Tranches = fixes;
    }
    TypeReselectionCours resultat;
    PlacerCours(cours->NumeroRef, source, resultat, AConfirmationObligatoire, placabilite, cible);
    // Nothing was placed, so the marker stays and diagnosis goes on. Leaving diagnosis comes last
    // because it destroys the marker that the values above were read from.
    if (resultat.NumeroCours == 0)
        return TypeMajGrille::cMajAucune;
    ASelection = resultat;
    return QuitterModeDiagnostic();
}

} // namespace orv

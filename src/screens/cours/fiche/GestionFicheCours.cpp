/*
 * Holds the single course sheet window and connects it to the model source, the grids' subscriber
 * and the line commands. Grid notifications reach the window through callbacks the constructor
 * puts in the subscriber's context; in the other direction, the window asks for colours, hints and
 * markers through callbacks set in Creer, which read the subscriber's drag state. Showing and
 * preparing create the window when needed, while the other operations test the guarded pointer and
 * do nothing, or answer empty, without it.
 */
#include "screens/cours/fiche/GestionFicheCours.h"

#include "platform/rtl/Possede.h"
#include "screens/cours/fiche/AbonneDiagnosticFicheCours.h"
#include "screens/cours/fiche/CommandesFicheCours.h"
#include "screens/cours/fiche/EcrFicheCours.h"
#include "solver/diagnostic/Diagnostics.h"

#include <QPointer>

namespace orv {

// Members are destroyed in reverse order, so the commands go before the context record they were
// given.
struct TGestionFicheCours::TEtat
{
    TSourceFenetrePrincipale FenetrePrincipale;
    TSourceModele Modele;
    TParametresFicheCours Parametres;
    // The main window frees its children: the sheet may go before this object.
    QPointer<TFicheCours> Fenetre;
    // Counted: the grids hold it as long as they live.
    IPtr<TAbonneDiagnosticFicheCours> Abonne;
    TContexteCommandesFicheCours ContexteCommandes;
    // Go with the window they hook.
    Possede<TCommandesFicheCours> Commandes;
};

TGestionFicheCours::TGestionFicheCours(TSourceFenetrePrincipale AFenetrePrincipale, TSourceModele AModele,
                                       const TParametresFicheCours& AParametres)
    : FEtat(FairePossede<TEtat>())
{
    FEtat->FenetrePrincipale = std::move(AFenetrePrincipale);
    FEtat->Modele = std::move(AModele);
    FEtat->Parametres = AParametres;
    TContexteDiagnosticFicheCours contexte;
    // AModele has been moved from by now, so the source is copied from FEtat.
    contexte.Fiche = FEtat->Modele;
    contexte.Afficher = [this](bool AMasquerSiVide) { AfficherFicheCours(AMasquerSiVide); };
    contexte.Redessiner = [this] { RedessinerFicheCours(); };
    // A hidden sheet is not moved, and a zone notice does not create the window.
    contexte.EviterZone = [this](const QRect& AZone) {
        if (FEtat->Fenetre && FEtat->Fenetre->isVisible())
            FEtat->Fenetre->VerifierPositionFiche(AZone);
    };
    FEtat->Abonne = CreerPartage<TAbonneDiagnosticFicheCours>(std::move(contexte));
}

TGestionFicheCours::~TGestionFicheCours()
{
    // A grid that outlives this object still holds the subscriber: it must not call back here.
    FEtat->Abonne->Contexte() = TContexteDiagnosticFicheCours();
    // The local owner deletes the window at the end of this body, while FEtat still holds the
    // subscriber its callbacks point to. If the main window has already freed the sheet, the
    // guarded pointer is null and nothing is deleted.
    Possede<TFicheCours> fin(FEtat->Fenetre.data());
}

void TGestionFicheCours::PreparerFenetre()
{
    (void)Creer();
}

TFicheCours* TGestionFicheCours::Creer()
{
    // The guarded pointer is null before the first creation and again once the parent has
    // destroyed the window; either way a new window is built and its callbacks are set again.
    if (!FEtat->Fenetre) {
        QWidget* parent = FEtat->FenetrePrincipale ? FEtat->FenetrePrincipale() : nullptr;
        // Owned by the main window, which frees its children; freed here when it is still there.
        FEtat->Fenetre = FairePossede<TFicheCours>(parent, FEtat->Parametres).release();
        FEtat->Fenetre->SourceModele = FEtat->Modele;
        FEtat->Commandes = FairePossede<TCommandesFicheCours>(*FEtat->Fenetre, FEtat->ContexteCommandes);
        // The callbacks capture the subscriber as a plain pointer, without adding a count; the
        // destructor deletes the window before the subscriber is released.
        FEtat->Fenetre->CouleurLigne = [abonne = FEtat->Abonne.get()](TypeFicheCours& AFiche, const TRubrique& ARubrique) {
            const TContexteDiagnosticFicheCours& c = abonne->Contexte();
            // A source set in the context has the last word: if it returns null, the current
            // diagnosis is not tried and the line keeps its normal colour.
            TDiagnostics* diagnostics = c.Diagnostics ? c.Diagnostics() : DiagnosticsCoursCourant();
            if (!diagnostics)
                return TypeCouleurLigneDrag::Normale;
            return CouleurLigneDrag(AFiche, *diagnostics, abonne->EtatDrag(), ARubrique,
                                    c.DomaineAffichage ? c.DomaineAffichage() : DomainePlein,
                                    c.DomaineSeance ? c.DomaineSeance() : DomainePlein);
        };
        FEtat->Fenetre->RemplacementEnCours = [abonne = FEtat->Abonne.get()] {
            return abonne->EtatDrag().RemplacementRessource.Genre != TypeGenreRessourceEx::InvalideEx;
        };
        FEtat->Fenetre->HintLigne = [abonne = FEtat->Abonne.get()](TypeFicheCours& AFiche, const TRubrique& ARubrique) {
            TDiagnostics* diagnostics =
                abonne->Contexte().Diagnostics ? abonne->Contexte().Diagnostics() : DiagnosticsCoursCourant();
            // Unlike the colour, the hint is still computed without a diagnosis: the null pointer
            // is passed on.
            return HintLigneFiche(AFiche, diagnostics, abonne->EtatDrag(), ARubrique);
        };
        FEtat->Fenetre->MarqueursLigne = [abonne = FEtat->Abonne.get()](TypeFicheCours& AFiche, const TRubrique& ARubrique) {
            TDiagnostics* diagnostics =
                abonne->Contexte().Diagnostics ? abonne->Contexte().Diagnostics() : DiagnosticsCoursCourant();
            return CalculerMarqueursRubrique(AFiche, diagnostics, abonne->EtatDrag(), ARubrique);
        };
    }
    return FEtat->Fenetre;
}

void TGestionFicheCours::AfficherFicheCours(bool AMasquerSiVide)
{
    AfficherFicheCoursEnEvitantZone(AMasquerSiVide, QRect());
}

void TGestionFicheCours::AfficherFicheCoursEnEvitantZone(bool AMasquerSiVide, const QRect& AZone)
{
    TypeFicheCours* modele = FEtat->Modele ? FEtat->Modele() : nullptr;
    // Leaving before Creer keeps a show without a model from making the window.
    if (!modele)
        return;
    Creer()->Afficher(*modele, AMasquerSiVide, AZone);
    // The lines chosen before the refill are chosen again.
    if (FEtat->Commandes)
        FEtat->Commandes->SelectionnerRubriqueCourante();
}

void TGestionFicheCours::ActualiserFicheCours()
{
    TypeFicheCours* modele = FEtat->Modele ? FEtat->Modele() : nullptr;
    if (modele && FEtat->Fenetre)
        FEtat->Fenetre->Actualiser(*modele);
}

void TGestionFicheCours::MasquerFicheCours()
{
    if (FEtat->Fenetre)
        FEtat->Fenetre->Masquer();
}

void TGestionFicheCours::RedessinerFicheCours()
{
    if (FEtat->Fenetre && FEtat->Fenetre->Modele())
        FEtat->Fenetre->InvalidateListes();
}

bool TGestionFicheCours::FenetreVisible() const
{
    return FEtat->Fenetre && FEtat->Fenetre->isVisible();
}

std::vector<uint32_t> TGestionFicheCours::RubriquesSelectionnees() const
{
    return FEtat->Fenetre ? FEtat->Fenetre->RubriquesSelectionnees() : std::vector<uint32_t>{};
}

TFicheCours* TGestionFicheCours::Fenetre() const
{
    return FEtat->Fenetre;
}

IFenetreFicheCours* TGestionFicheCours::FenetreFicheCours() const
{
    return FEtat->Fenetre.data();
}

} // namespace orv

namespace orv {

TAbonneDiagnosticFicheCours& TGestionFicheCours::AbonneGrilles() const
{
    return *FEtat->Abonne;
}

TContexteCommandesFicheCours& TGestionFicheCours::ContexteCommandes() const
{
    return FEtat->ContexteCommandes;
}

TCommandesFicheCours* TGestionFicheCours::Commandes() const
{
    // The commands stay in FEtat after the main window frees the sheet, until the next Creer
    // replaces them, so the window is tested here rather than their own pointer.
    return FEtat->Fenetre ? FEtat->Commandes.get() : nullptr;
}

} // namespace orv

/*
 * Prepares one report's preview, shows it in a modal window and answers whether that window closed
 * with OK. The pages are rendered first, since the window is only built when there is at least one
 * to show. The window borrows the report by pointer, so it is destroyed before the guard releases
 * the preview's pages.
 */
#include "screens/impression/apercu/LancerApercu.h"

#include "controls/skin/IGestionSkin.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/apercu/FicheApercuImp.h"
#include "printing/moteur/Rapport.h"

#include <utility>

namespace orv {

namespace {

// The window made through the skin manager when there is one, so that it wears the forms' skin.
Possede<TFicheApercuImp> CreerFicheApercu(QWidget* AProprietaire)
{
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        Possede<QWidget> fiche(gestion->CreerFicheSkinnee(
            [](QWidget* AParent) -> QWidget* { return FairePossede<TFicheApercuImp>(AParent).release(); }, AProprietaire, 1));
        // The skin manager returns a plain QWidget, so the type is checked before ownership moves.
        // On a match the typed pointer takes over; otherwise the widget is dropped with its owner
        // and the unskinned window is made instead.
        if (auto* apercu = dynamic_cast<TFicheApercuImp*>(fiche.get())) {
            (void)fiche.release();
            return Possede<TFicheApercuImp>(apercu);
        }
    }
    return FairePossede<TFicheApercuImp>(AProprietaire);
}

// The preview's pages released on every way out.
struct TLiberationApercu
{
    TRapport& Rapport;
    ~TLiberationApercu() { Rapport.LibererApercu(); }
};

} // namespace

bool AfficherApercuRapport(TRapport& ARapport, QWidget* AProprietaire, std::function<bool()> ADialogueImpression)
{
    ARapport.LancerApercu();
    // Declared before the window, so that on an exception too the window goes first and the pages
    // after it.
    TLiberationApercu liberation{ARapport};
    ARapport.MasquerProgression();
    if (ARapport.NumeroDernierePage() < 1)
        return false;
    Possede<TFicheApercuImp> fiche = CreerFicheApercu(AProprietaire);
    fiche->SetRapport(&ARapport);
    fiche->SetCibleApercu(ARapport.GetTypeCibleRapport());
    fiche->SetFormDialogueImpression(std::move(ADialogueImpression));
    const bool lance = fiche->Executer() == mrOk;
    fiche.reset();
    return lance;
}

} // namespace orv

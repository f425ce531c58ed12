#pragma once
// TFicheAffichageDomaineDePresence: the frame of the "PRESENCE" display of the teachers, classes
// and students tabs, beside their resource list. The list draws the weeks of presence with the
// presence week editors; this frame owns their life: entering the display makes the 101 editors
// and rebuilds the presence table over its host's base, leaving it detaches and frees them with the table, and a
// refresh of the presence display detaches them so that the list draws them again.
//
// Threads: the user-interface thread only.

#include "screens/cadres/CadreLargeurParClasse.h"

class QFrame;

namespace orv {

class TRegistreClassesCadres;
struct IHoteEcran;

class TFicheAffichageDomaineDePresence : public TCadreLargeurParClasse
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageDomaineDePresence";

    // AHote outlives the frame.
    TFicheAffichageDomaineDePresence(QWidget* AProprietaire, IHoteEcran& AHote);
    ~TFicheAffichageDomaineDePresence() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, IHoteEcran& AHote);

    QFrame* PanelAffichageDomaineDePresence() const { return FPanel; }

protected:
    void Entrer() override;
    void Sortir() override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    // Nothing to lay out: the panel stays hidden, the list beside draws the weeks.
    void Disposer() override {}
    // The identifier of the main window's current display at that level (empty without engine).
    virtual QString IdentifiantAffichageCourant(int ANiveau) const;

private:
    IHoteEcran& FHote;
    QFrame* FPanel = nullptr;
    bool FEntre = false;
};

// Detaches the presence week editors from their parents, so that the list draws them again (the
// main menu's command that toggles what the weeks show).
void RafraichirDomainesDePresence();

} // namespace orv

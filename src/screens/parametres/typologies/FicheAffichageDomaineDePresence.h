#pragma once
// TFicheAffichageDomaineDePresence: the frame of the "PRESENCE" display of the teachers, classes
// and students tabs, beside their resource list. The list draws the weeks of presence with the
// presence week editors; this frame owns their life: entering the display makes the 101 editors
// and rebuilds the presence table over its host's base, leaving it detaches and frees them with the table, and a
// refresh of the presence display detaches them so that the list draws them again.
//
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageClientGraphique.h"

#include <array>
#include <cstdint>

class QFrame;

namespace orv {

class TRegistreClassesCadres;
struct IHoteEcran;

// The widths the display asks for, by width class of the display zone (1 to 7).
struct TLargeursAffichageDomaineDePresence
{
    std::array<int32_t, 7> Largeurs{400, 540, 700, 850, 950, 1050, 1300};
};

class TFicheAffichageDomaineDePresence : public TImplFrameAffichageClientGraphique
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageDomaineDePresence";

    // AHote outlives the frame.
    TFicheAffichageDomaineDePresence(QWidget* AProprietaire, IHoteEcran& AHote);
    ~TFicheAffichageDomaineDePresence() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, IHoteEcran& AHote);

    QFrame* PanelAffichageDomaineDePresence() const { return FPanel; }
    TLargeursAffichageDomaineDePresence Largeurs;

protected:
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override;
    void Sortir() override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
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

#pragma once
// TFichePlacerEtAmenager: the small window "Recherche de solution en cours" the resolver shows
// while it searches a solution: a line of text, a gauge and an "Interrompre" button. The
// resolver drives it through IProgressionOptimiseur and polls Interruption(); the grid screens
// read the same flag through EstInterrompu.
//
//   TFichePlacerEtAmenager fiche(contexte);
//   fiche.Afficher();                   // every other window is disabled, the sheet hidden
//   PlacerEtAmenagerCours(IPtr<IProgressionOptimiseur>(&fiche), ...);
//   fiche.Masquer();                    // everything comes back, whatever the search did
//
// The window itself (a skinned rounded form) lives in the source, so that this header stays free
// of Qt Widgets. The object counts its references but is owned by its creator: releasing the
// interfaces never frees it. The interruption flag is never reset: a new search uses a new window.
//
// Threads: the user-interface thread only; a click only sets the flag.
//
// `screens/cours/amenagement` holds the resolver's progress window (`TFichePlacerEtAmenager`)
// behind the solver's progress interfaces; it disables the other windows through a scope guard
// while it shows, so that they come back even when the search raised. block shows
// (`TPrecisionsDuCours`).

#include "platform/rtl/Possede.h"
#include "screens/cours/amenagement/ProgressionFenetre.h"
#include "solver/placement/InterfacesCalculateur.h"

#include <memory>

class QLabel;

namespace orv {

class TSXSkinFormArrondie;
class TSXbsSkinButton;
class TSXbsSkinGauge;
struct ISessionDeTravail;

// The floating course-sheet window, hidden while the search runs.
class IFenetreFicheCours
{
public:
    IFenetreFicheCours() = default;
    virtual ~IFenetreFicheCours() = default;
    IFenetreFicheCours(const IFenetreFicheCours&) = delete;
    IFenetreFicheCours& operator=(const IFenetreFicheCours&) = delete;

    virtual bool EstVisible() const = 0;
    virtual void DefinirVisible(bool AVisible) = 0;
};

// What the window reaches outside itself; each may be absent.
struct TContexteFichePlacerEtAmenager
{
    IFenetreFicheCours* FicheCours = nullptr;
    // The working session of the open base, told when the search changed the base.
    ISessionDeTravail* Session = nullptr;
};

class TFichePlacerEtAmenager final : public TProgressionFenetre<IProgressionOptimiseur>
{
public:
    explicit TFichePlacerEtAmenager(const TContexteFichePlacerEtAmenager& AContexte);
    // Gives the other windows and the course sheet back when the window is still shown.
    ~TFichePlacerEtAmenager();
    TFichePlacerEtAmenager(const TFichePlacerEtAmenager&) = delete;
    TFichePlacerEtAmenager& operator=(const TFichePlacerEtAmenager&) = delete;

    // IInterruptible
    bool Interruption() override { return FInterruption; }
    // IProgressionOptimiseur
    void SetTexteInfo(const QString& ATexte) override;
    void SetValeur(int32_t AValeur) override;
    void SetValeurMin(int32_t AValeur) override;
    void SetValeurMax(int32_t AValeur) override;
    void Progresser(int32_t APas) override;
    void EtatModifie() override;

    // Shows the window centred on the screen: the course sheet is hidden and every other window
    // disabled until it is hidden again.
    void Afficher();
    void Masquer();
    void BtnInterrompreClick();
    // Kept for the timer of the window's description; nothing to do.
    void ActualiserSurTimer() {}

    // The window and its controls.
    TSXSkinFormArrondie* Fenetre() const;
    QLabel* LabelPasse() const;
    TSXbsSkinGauge* Jauge() const;
    TSXbsSkinButton* BtnInterrompre() const;

private:
    friend class TFormePlacerEtAmenager;
    void FormShow();
    void FormHide();

    struct TImpl;
    Possede<TImpl> F;
    bool FInterruption = false;
};

// False without an interface, its Interruption() otherwise.
bool EstInterrompu(IInterruptible* AInterruptible);

} // namespace orv

#pragma once
// The modal window that hosts a settings display engine: a work-group bar at the top, the bar of
// tabs under it and a client zone where the current page is composed; "Fermer" at the bottom
// right, and the two buttons that start and stop the display tests where the developer entries
// are allowed. It knows nothing of the settings themselves: the settings and preferences
// windows give it their engine. While shown, the engine's bars are attached to it; once hidden
// the page is removed and the bars detached, so another window can show the same engine.
//
//   auto* fiche = CreerFicheModaleAffichageParametre<TFicheModaleAffichageParametre>(parent);
//   fiche->SetMoteurAffichage(moteur);
//   fiche->MontrerFiche();

#include "controls/formes/SXSkinFormArrondie.h"
#include "core/objet/IPtr.h"
#include "display/arbre/ChangementAffichageDiffere.h"
#include "display/moteur/FicheModaleAffichageParametre.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

struct IMoteurAffichage;
class TObjetAffichage;
class TSXAffichage;
class TSXbsSkinButton;
class TSXControleCollectionAffichage;
class TSXControleOngletsEtAffichages;
class TSXSkinPanel;
class TSXSkinPanelArrondi;

// The display tests window as the test buttons reach it.
struct TAccesTestsAffichage
{
    std::function<bool()> FicheExiste;
    std::function<void(IMoteurAffichage*)> Lancer;
    std::function<void()> Stopper;
};

// The program's: empty until the display tests window registers itself.
TAccesTestsAffichage& AccesTestsAffichageProgramme();

class TFicheModaleAffichageParametre : public TSXSkinFormArrondie, public IFicheModaleAffichageParametre
{
public:
    // The page's margins in the client zone: left and right, and bottom.
    static constexpr int MargeZoneClient = 8;
    static constexpr int LargeurClient = 792;
    static constexpr int HauteurClient = 566;

    explicit TFicheModaleAffichageParametre(QWidget* AParent = nullptr,
                                            const TAccesTestsAffichage& ATests = AccesTestsAffichageProgramme());
    ~TFicheModaleAffichageParametre() override;

    // Runs the creation steps the descendants take part in (title, captions, InitialiserFiche,
    // test buttons); CreerFicheModaleAffichageParametre calls it.
    void Initialiser();

    void SetMoteurAffichage(IMoteurAffichageMenu* AMoteur) override;
    void SetMoteur(IMoteurAffichage* AMoteur);
    IMoteurAffichage* Moteur() const { return FMoteurAffichage.get(); }
    TSXControleOngletsEtAffichages* ControleOngletsEtAffichages() const { return FControleOngletsEtAffichages; }
    TSXControleCollectionAffichage* ControleGroupesDeTravail() const { return FControleGroupesDeTravail; }
    // Refreshes the work-group bar and shows the window modally.
    void MontrerFiche() override;
    int ResultatModal() const { return FResultatModal; }
    void SetLibelleBoutonFermer(const QString& ATexte);

    TSXbsSkinButton* BtnFermer1() const { return FBtnFermer1; }
    TSXbsSkinButton* BtnLancerTest() const { return FBtnLancerTest; }
    TSXbsSkinButton* BtnStopperTest() const { return FBtnStopperTest; }
    QWidget* PanelZoneClient() const;
    QWidget* PanelAffichage() const;

    // Opening at a given place: the engine attached, then the switch to that work group and tab.
    bool PermuterSur(const QString& AIDGroupeDeTravail, const QString& AIDOnglet);

protected:
    virtual QString DonnerTitre() const;
    virtual void InitialiserFiche();
    // With no display the engine removes the current one and disables the bars.
    virtual void AfficherAffichage(TSXAffichage* AAffichage, QWidget* AZoneClient);
    virtual void TerminerFiche() {}
    // Asked before the close button hides the window; a window that answers false stays open.
    virtual bool FermetureAutorisee() { return true; }

    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void GroupeDeTravailActive(TObjetAffichage* AObjet);
    void AffichageChoisi(TObjetAffichage* AObjet);
    void BtnLancerTestClick();
    void BtnStopperTestClick();
    void Fermer(int AResultat);

    TAccesTestsAffichage FTests;
    TSXSkinPanel* FPanelBas = nullptr;
    TSXSkinPanel* FPanelCommandes = nullptr;
    TSXControleCollectionAffichage* FControleGroupesDeTravail = nullptr;
    TSXbsSkinButton* FBtnFermer1 = nullptr;
    TSXSkinPanel* FPanelAffichage = nullptr;
    TSXControleOngletsEtAffichages* FControleOngletsEtAffichages = nullptr;
    TSXSkinPanelArrondi* FPanelZoneClient = nullptr;
    TSXbsSkinButton* FBtnStopperTest = nullptr;
    TSXbsSkinButton* FBtnLancerTest = nullptr;
    IPtr<IMoteurAffichage> FMoteurAffichage;
    // A page is composed once the bar has finished with its click, and once for the last display
    // asked; only while the window shows.
    TChangementAffichageDiffere FChangementAffichage{this, [this](TSXAffichage* A) { ComposerAffichageDemande(A); }};
    void ComposerAffichageDemande(TSXAffichage* AAffichage);
    int FResultatModal = 0;
};

// Makes a form of class T and runs its creation steps.
template <class T, class... A>
T* CreerFicheModaleAffichageParametre(A&&... AArguments)
{
    auto* fiche = FairePossede<T>(std::forward<A>(AArguments)...).release();
    fiche->Initialiser();
    return fiche;
}

} // namespace orv

#pragma once
// TFicheAdministrationUtilisateurs: the modal window that gathers the screens administering the
// users file, one tab of four displays (the users list, the user profiles, the assignments, the
// users of the open base). It is opened by AfficherAdministrationUtilisateurs, only by the
// instance that holds the users file for writing and after the administrator confirmed his
// password; it knows who administers and tells the embedded screens (IUtilisateurConnecte).
//
//   if (AfficherAdministrationUtilisateurs(baseOuverteEtChargee, contexte)) ...   // the main menu's command
//
// Threads: the user-interface thread only.

#include "app/administration/ContexteAdministrationUtilisateurs.h"
#include "app/administration/UtilisateurConnecte.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>

namespace orv {

class TAffichageOV;
class TGroupeDeTravailOV;
class TObjetAffichage;
class TOngletUtilisateurs;
class TSXControleOngletsEtAffichages;
class TSXSkinPanel;
class TSXSkinPanelArrondi;
class TSXbsSkinButton;

class TFicheAdministrationUtilisateurs : public TSXSkinFormArrondie, public IUtilisateurConnecte
{
public:
    TFicheAdministrationUtilisateurs(TContexteAdministrationUtilisateurs AContexte, bool AAvecGestionConflitsBase,
                                     QWidget* AParent = nullptr);
    ~TFicheAdministrationUtilisateurs() override;

    uint32_t GetNumeroUtilisateur() override;
    void SetNumeroUtilisateur(uint32_t ANumero) override;
    void GetLoginUtilisateur(TypeLoginCrypte& ALogin) override;

    // Refreshes the current display's screen.
    void Actualiser();

    // What the embedded screens reach outside themselves.
    const TContexteAdministrationUtilisateurs& Contexte() const { return FContexte; }
    TGroupeDeTravailOV& GroupeDeTravail() const { return *FGroupeDeTravail; }
    TOngletUtilisateurs* Onglet() const { return FOnglet; }
    // The screen of the current display, none before the window is shown.
    QWidget* Frame() const { return FFrame; }

    TSXbsSkinButton* BtnFermer = nullptr;
    TSXSkinPanel* PanelContainer = nullptr;
    TSXSkinPanelArrondi* SkinPanelArrondi = nullptr;
    TSXControleOngletsEtAffichages* ControleOnglets = nullptr;

    static constexpr int RayonPanelArrondi = 7;

protected:
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void ControleOngletsAffichageActivate(TObjetAffichage* AAffichage);
    // Refuses the activation while an in-place input runs, ending that input as cancelled.
    static void SurDemandeActivation(TObjetAffichage& AObjet, bool AFromUserInterface, bool& AActivate);
    void PanelContainerPreResize();
    QWidget* CreerFrame(const QString& AClasse);

    TContexteAdministrationUtilisateurs FContexte;
    uint32_t FIdentUtilisateurConnecte = 0;
    bool FAvecGestionConflitsBase = false;
    Possede<TGroupeDeTravailOV> FGroupeDeTravail;
    TOngletUtilisateurs* FOnglet = nullptr;
    QWidget* FFrame = nullptr;
};

// Opens the window modally when this instance holds the users file for writing and the
// connected user confirms his password; ABaseOuverte: a timetable base is open and loaded (the
// display of the base's users is then available). True when the window was shown.
bool AfficherAdministrationUtilisateurs(bool ABaseOuverte, const TContexteAdministrationUtilisateurs& AContexte);

} // namespace orv

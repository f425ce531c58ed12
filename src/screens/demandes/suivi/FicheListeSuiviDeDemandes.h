#pragma once
// TFicheListeSuiviDeDemandes: the follow-up of one's own booking requests, primary list of the
// "HISTORIQUE" display of the "DEMANDE" tab. One row per request the connected user made that is
// in his own extraction, sorted on any column; nothing is processed, edited or deleted from it.
// Its selection is the GL_SuiviDeDemandes entry of InfosListes and loads the linked courses into
// the floating course sheet; the counter shows the rows and all the user's requests.
//
//   TFicheListeSuiviDeDemandes::Enregistrer(registre, [&]() -> IMondeSuiviDemandes* { return monde.get(); });
//
// Threads: the user-interface thread only.
//
// The requester's booking requests: extraction, follow-up, criteria:
// - **The follow-up** (`screens/demandes/suivi`, rows in `screens/demandes/lignes`):
//   `TAffichageListeSuiviDeDemandes` lists the connected user's own requests that are in his
//   `MesDemandesExtraites` and counts them all; texts come from the same `ITextesListeDemandes` as
//   the request list's. Type-ahead on the period and slot columns (whose keys are numbers the typed
//   text does not give) looks for the first row whose shown text starts with the typed text (-1 when
//   none), never reading a place list; the other columns halve the sorted rows. The program
//   registers `TFicheListeSuiviDeDemandes` for "HISTORIQUE" over `TMondeSuiviDemandesProgramme`,
//   which borrows the request list's world for the texts, access, course sheet and boxes.

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"
#include "screens/demandes/lignes/ColonnesSuiviDemandes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace orv {

class TAffichageListeSuiviDeDemandes;
class TInfoColonneOVSuiviDeDemandes;
class TRegistreClassesCadres;
class TSXSkinListe;
class TSXSkinPanelTitre;
struct IMondeSuiviDemandes;

class TFicheListeSuiviDeDemandes : public TImplFrameAffichageListe
{
public:
    static constexpr const char* NomClasse = "TFicheListeSuiviDeDemandes";
    using TFournisseurMonde = std::function<IMondeSuiviDemandes*()>;

    TFicheListeSuiviDeDemandes(QWidget* AProprietaire, IMondeSuiviDemandes& AMonde);
    ~TFicheListeSuiviDeDemandes() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListe; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override { MettreAJourColonnesListe(); }
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_SuiviDeDemandes; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    // Nothing is deleted from the follow-up.
    void SupprimerSelection() override {}
    void ActualiserListe() override { ActualiserListeSuivi(true); }
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override { return {}; }
    void ToutSelectionner() override;

    void ActualiserListeSuivi(bool AGererSelection);
    void MettreAJourColonnesListe();

    // ---- what the list's events run (public so that tests reach them)
    void SurSelection();
    bool SurRequeteSelection(int32_t ARow);
    void SurTrierColonnes();
    void SurMouseUp();
    void SurAfficherInfos();
    void BoutonColonnesClick();

    TAffichageListeSuiviDeDemandes* TableAffichage() const { return FTableAffichage.get(); }
    TSXSkinPanelTitre* PanelTitre() const { return FPanelTitre; }
    TInfoColonneOVSuiviDeDemandes* Colonne(TypeColonneSuiviDeDemandes AGenre) const;

private:
    void InitialiserColonnes();
    void MettreAJourSelection(bool AGererSelection);
    void PublierSelection(bool ARafraichir);
    std::vector<uint32_t> CoursDesDemandes(const std::vector<uint32_t>& ADemandes) const;
    int32_t RangDeLigne(int32_t ARow) const;
    IPtr<IAffichageListeOV> GardeVie();

    IMondeSuiviDemandes& FMonde;
    TSXSkinPanelTitre* FPanelTitre = nullptr;
    TSXSkinListe* FListe = nullptr;
    bool FSurRafraichissement = false;
    Possede<TAffichageListeSuiviDeDemandes> FTableAffichage;
};

} // namespace orv

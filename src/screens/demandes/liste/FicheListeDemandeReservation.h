#pragma once
// TFicheListeDemandeReservation: the list of room booking requests, primary list of the
// "LISTE", "RESERVATIONSALLE" and "GRILLEOZMNG" displays of the "DEMANDE" tab. One row per
// request the user filters in (four state boxes in the title, the recipient filter of the
// configuration dialog), sorted on any column; a recipient validates or refuses a request from
// its state cell and transfers it from its recipient cell; the profile's administrator deletes
// processed requests. Its selection is the GL_DemandeReservation entry of InfosListes (the
// other frames of the display and the menus read it) and loads the linked courses into the
// floating course sheet.
//
//   TFicheListeDemandeReservation::Enregistrer(registre, [&]() -> IMondeListeDemandes* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "domain/cours/Administre.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "platform/rtl/Possede.h"
#include "screens/demandes/commun/CasesEtatsDemande.h"
#include "screens/demandes/lignes/ColonnesDemandes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace orv {

class TAffichageListeDemandeReservation;
class TInfoColonneOVDemandeReservation;
class TRegistreClassesCadres;
class TSXSkinCheckBox;
class TSXSkinListe;
class TSXSkinPanelTitre;
struct IMondeListeDemandes;

class TFicheListeDemandeReservation : public TImplFrameAffichageListe
{
public:
    static constexpr const char* NomClasse = "TFicheListeDemandeReservation";
    using TFournisseurMonde = std::function<IMondeListeDemandes*()>;

    TFicheListeDemandeReservation(QWidget* AProprietaire, IMondeListeDemandes& AMonde);
    ~TFicheListeDemandeReservation() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListe; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override { MettreAJourColonnesListe(false); }
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_DemandeReservation; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { SupprimerDemandesSelectionnees(); }
    void ActualiserListe() override { ActualiserListeDemandes(true); }
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override { return {}; }
    void ToutSelectionner() override;

    void ActualiserListeDemandes(bool AGererSelection);
    void MettreAJourColonnesListe(bool AUniquementLeTri);
    // The rows of these requests brought up to date, then the selection shown and, with
    // AActualiserSelection, published with a refresh of the other frames.
    void MettreAJourLignesDe(const std::vector<uint32_t>& ADemandes, bool AActualiserSelection);
    // The deletion of the selected requests (the list's delete key, the menus).
    void SupprimerDemandesSelectionnees();

    // ---- what the list's events run (public so that tests reach them)
    void SurSelection();
    bool SurRequeteSelection(int32_t ARow);
    void SurTrierColonnes();
    void SurMouseUp();
    void SurAfficherInfos();
    void CaseEtatClick(TypeEtatDemandeReservation AEtat, bool ACoche);
    void BoutonConfigurationClick();
    void BoutonColonnesClick();

    TAffichageListeDemandeReservation* TableAffichage() const { return FTableAffichage.get(); }
    TSXSkinPanelTitre* PanelTitre() const { return FPanelTitre; }
    TSXSkinCheckBox* CaseEtat(TypeEtatDemandeReservation AEtat) const;
    TInfoColonneOVDemandeReservation* Colonne(TypeColonneDemandeReservation AGenre) const;

private:
    void InitialiserColonnes();
    void AjouterColonne(TypeColonneDemandeReservation AGenre, bool AEditable, int32_t AGroupe, const QString& AHint);
    void PlacerCases();
    void CocherCases();
    // The list shows the table's selection; with AGererSelection it is published.
    void MettreAJourSelection(bool AGererSelection);
    void PublierSelection(bool ARafraichir);
    std::vector<uint32_t> CoursDesDemandes(const std::vector<uint32_t>& ADemandes) const;
    TypeAdministre Destinataire() const;
    int32_t RangDeLigne(int32_t ARow) const;
    IPtr<IAffichageListeOV> GardeVie();

    IMondeListeDemandes& FMonde;
    TSXSkinPanelTitre* FPanelTitre = nullptr;
    TCasesEtatsDemande FCases;
    TSXSkinListe* FListe = nullptr;
    bool FSurRafraichissement = false;
    Possede<TAffichageListeDemandeReservation> FTableAffichage;
};

} // namespace orv

#pragma once
// TFicheListeLettresEnvoyees: the archive of the letters sent to teachers, students or parents
// (the kind follows the tab it is shown in), primary list of the archive display: the letters of
// the active period between two days of its first and last weeks, or all of them; for students in
// period mode, grouped by class then student at the level the user picks. The user deletes the
// selected letters after confirmation and prints them again, one job a letter, through a hidden
// letter editor frame. A password letter is reprinted only for an administrator of the current
// profile, as only he may see it; the letters skipped are counted to the user. Its selection is
// published as the display engine's GL_ArchiveCourrier selection, which the letter view beside
// it reads, and GenreListeCourante is GL_ArchiveCourrier while it exists.
//
//   TFicheListeLettresEnvoyees::Enregistrer(registre, [&]() -> IMondeArchivesCourriers* { return monde.get(); });
//
// Period mode, dates, level and sort columns are the user's settings of the archive kind.
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Possede.h"
#include "screens/messagerie/archives/ColonnesArchiveCourrier.h"

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

class QLabel;
class QRadioButton;
class QWidget;

namespace orv {

class TAffichageListeLettresEnvoyees;
class TRegistreClassesCadres;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXSkinListe;
struct IMondeArchivesCourriers;
struct TypeDomaine;

class TFicheListeLettresEnvoyees : public TImplFrameAffichageListe
{
public:
    static constexpr const char* NomClasse = "TFicheListeLettresEnvoyees";
    using TFournisseurMonde = std::function<IMondeArchivesCourriers*()>;

    TFicheListeLettresEnvoyees(QWidget* AProprietaire, IMondeArchivesCourriers& AMonde);
    ~TFicheListeLettresEnvoyees() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListeLettresEnvoyees; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override;
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_ArchiveCourrier; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { SupprimerLettresEnvoyees(); }
    void ActualiserListe() override;
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override;
    void ToutSelectionner() override {}

    // ---- what the list's events, radio buttons, combos and buttons run (public for tests)
    void ListeSurSelection();
    bool ListeSurRequeteSelection(int32_t ARow);
    void RBPeriodeActiveClick();
    void RBTousClick();
    // The level of the list's current level button applied.
    void BoutonNiveauClick();
    // A date combo's change applies (not while the list fills its combos, with a table and active
    // weeks, given in ASemaines).
    bool PeriodeModifiable(TypeDomaine& ASemaines);
    void ComboDateDebutChange();
    void ComboDateFinChange();
    // The sort cursors' columns applied and saved (ATris: bit 1 << n for cursor n).
    void TrierColonnes(uint8_t ATris);
    // The deletion of the selected letters after confirmation.
    void SupprimerLettresEnvoyees();
    // The selected letters printed again after confirmation; the number printed.
    int32_t ReimprimerSelection();
    // Enables the reprint and delete buttons; the letter view disables reprint when the single
    // selected letter's archive cannot be read.
    void EvaluerBoutons(bool AReimpressionInterdite = false);

    TAffichageListeLettresEnvoyees* TableAffichage() const { return FTableAffichage.get(); }
    TypeGenreIndividuMessage GenreDestinataire() const { return FGenre; }
    int32_t NiveauAffichageListe() const { return FNiveauAffichageListe; }
    QRadioButton* BoutonPeriodeActive() const { return FRBPeriodeActive; }
    QRadioButton* BoutonTous() const { return FRBTous; }
    TSXbsSkinComboBox* ComboDateDebut() const { return FComboDateDebut; }
    TSXbsSkinComboBox* ComboDateFin() const { return FComboDateFin; }
    QWidget* PanelDates() const { return FPanelDates; }
    TSXbsSkinButton* BoutonSupprimer() const { return FBtnSupprimer; }
    TSXbsSkinButton* BoutonReimprimer() const { return FBtnReimprimer; }
    uint32_t MonoSelection() const { return FMonoSelection; }

private:
    bool SurPeriode();
    void Construire();
    void ConstruireLignes(const std::vector<uint32_t>& ASelection);
    void InitialiserColonnes();
    void RemplirCombosDates();
    void MettreAJourSelectionListe();
    void Publier();
    void AfficherInfos();
    void ChangerPeriode(bool ASurPeriode);
    int32_t RangDeLigne(int32_t ARow) const;
    std::vector<uint32_t> LettresSelectionnees() const;
    IPtr<IAffichageListeOV> GardeVie();

    IMondeArchivesCourriers& FMonde;
    TypeGenreIndividuMessage FGenre = TypeGenreIndividuMessage::GIM_Enseignant;
    bool FOngletConnu = false;
    int32_t FNiveauAffichageListe = 0;
    bool FAvecReconstruction = true;
    bool FSurRafraichissement = false;
    std::set<uint32_t> FFichiersAbsents;
    uint32_t FMonoSelection = 0;

    QWidget* FPanelTitre = nullptr;
    QRadioButton* FRBPeriodeActive = nullptr;
    QRadioButton* FRBTous = nullptr;
    QWidget* FPanelDates = nullptr;
    QLabel* FLabelDu = nullptr;
    QLabel* FLabelAu = nullptr;
    TSXbsSkinComboBox* FComboDateDebut = nullptr;
    TSXbsSkinComboBox* FComboDateFin = nullptr;
    TSXSkinListe* FListeLettresEnvoyees = nullptr;
    QWidget* FPanelBoutons = nullptr;
    TSXbsSkinButton* FBtnSupprimer = nullptr;
    TSXbsSkinButton* FBtnReimprimer = nullptr;
    Possede<TAffichageListeLettresEnvoyees> FTableAffichage;
};

} // namespace orv

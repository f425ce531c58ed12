#pragma once
// TFicheAffichageServices: the "SERVICE" display of the teachers, classes, rooms and subjects
// tabs. It shows the teaching services of the tab's genre as a collapsible list (rubric,
// resource, grouping, course) with, for teachers, a totals line under it; two day boxes bound the
// period, the level button chooses the depth shown, a click on a row of level < 3 shows or hides
// its children, the configuration button opens the settings dialog, and the key columns of the
// third and fourth ranks can be swapped.
//
//   TFicheAffichageServices::Enregistrer(registre, [&]() -> TMondeServices* { return monde.get(); });
//
// The screen reaches the base, the user's settings, the services model and the key-column order
// through its world (TMondeServices); the program answers the menus' questions through its
// instance (Instance, LignesSelectionnees, CoursDesLignesSelectionnees).
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageClientGraphique.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/TextesServices.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace orv {

class TOrdreColonnesServices;
class TParametresTemps;
class TParametresUtilisateur;
class TRegistreClassesCadres;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXSkinListe;

// What the services screen is handed.
struct TMondeServices
{
    TBaseXiOV& Base;
    TParametresUtilisateur& Parametres;
    TModeleServices& Modele;
    TOrdreColonnesServices& Ordre;
    // The identifier of the current tab ("PROFESSEURS", "CLASSES", "MATIERES", "SALLES"); empty:
    // the display engine's.
    std::function<QString()> OngletCourant;
    // The hooks of the computation and of the texts (names by the user's labels…).
    std::function<bool()> PeutConsulterProfesseurs;
    std::function<QString(uint32_t ARessource)> NomRessource;
    // The services display is shown, or rows are selected: the menus' state follows.
    std::function<void(bool AAffichageActif, bool ALignesSelectionnees)> EtatMenus;

    TContexteServices ContexteCalcul();
    TContexteTextesServices ContexteTextes();
};

class TFicheAffichageServices : public TImplFrameAffichageClientGraphique
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageServices";
    using TFournisseurMonde = std::function<TMondeServices*()>;

    TFicheAffichageServices(QWidget* AProprietaire, TMondeServices& AMonde);
    ~TFicheAffichageServices() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);
    // The one services screen, or nullptr.
    static TFicheAffichageServices* Instance();

    // The genre of a tab's key; subjects for any other key.
    static TypeGenreService GenreDeOnglet(const QString& AOnglet);

    // ---- what the menus and the program ask
    bool AffichageMontre() const { return FMontre; }
    bool LignesSelectionnees() const;
    // The courses of the selected rows (of every row under a selected mother row), each once.
    std::vector<uint32_t> CoursDesLignesSelectionnees() const;
    // The Extract menu's "Services": every course again.
    void ExtraireTousLesServices();

    // ---- what the controls run (public so that the tests reach them)
    // Recomputes; false when the computation was refused or interrupted (the list stays).
    bool Recalculer();
    void ClicNiveau(int ANiveau);
    // Shows or hides the children of the row at that list rank (from 1).
    void DeplierOuReplier(int32_t ARang);
    // Swaps the two swappable key columns and recomputes.
    void PermuterColonnes();
    // 1: the weighting's extra, 2: the weighting's label; the current mode changes nothing.
    void ChoisirModePonderation(int ATag);
    void OuvrirParametres();
    void ChangerDateDebut();
    void ChangerDateFin();

    TSXSkinListe* ListeServices() const { return FListeServices; }
    TSXSkinListe* ListeTotaux() const { return FListeTotaux; }
    TSXbsSkinComboBox* ComboDateDebut() const { return FComboDateDebut; }
    TSXbsSkinComboBox* ComboDateFin() const { return FComboDateFin; }
    // The service row shown at that list rank (from 1), 0 when none.
    uint32_t LigneDeRang(int32_t ARang) const;
    // Positions the model's table on the row of that list rank; false when none.
    bool Positionner(int32_t ARang) const;
    const TTextesServices& Textes() const { return *FTextes; }
    TMondeServices& Monde() const { return FMonde; }
    int NombreActualisations() const { return FNombreActualisations; }

protected:
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override;
    void Sortir() override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void ConstruireColonnes();
    void RemplirDates(bool AEnregistrer);
    void RafraichirListe();
    void MettreAJourHintsNiveaux();
    void SignalerEtat();
    void Disposer();
    TypeGenreService Genre() const;

    TMondeServices& FMonde;
    TContexteTextesServices FContexteTextes;
    std::unique_ptr<TTextesServices> FTextes;
    QWidget* FPanelServices = nullptr;
    QWidget* FPanelTitre = nullptr;
    QLabel* FLabelTitre = nullptr;
    TSXbsSkinComboBox* FComboDateDebut = nullptr;
    QLabel* FLabelAu = nullptr;
    TSXbsSkinComboBox* FComboDateFin = nullptr;
    QLabel* FLabelDetail = nullptr;
    TSXbsSkinButton* FBtnParametres = nullptr;
    TSXbsSkinButton* FBtnInverser = nullptr;
    TSXbsSkinButton* FBtnPonderation = nullptr;
    TSXSkinListe* FListeServices = nullptr;
    TSXSkinListe* FListeTotaux = nullptr;
    QLabel* FLabelTotaux = nullptr;
    bool FMontre = false;
    bool FColonnesFaites = false;
    int FNombreActualisations = 0;
};

} // namespace orv

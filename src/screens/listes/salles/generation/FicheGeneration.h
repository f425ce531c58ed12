#pragma once
// TFicheGeneration: the room-group screen of the rooms tab (display "GROUPESALLE", beside the
// room list). On the one room group selected in the list it shows three lists: the rooms of the
// group (a red line for every room still missing), the rooms totally free for it and those
// partially free for it. Rooms move between the lists by the buttons, by double-click (or Enter)
// or by dragging them from one list onto another, a ghost with the room's name following the
// mouse; every move is written to the base at once. "Répartir les cours" spreads the group's
// courses of the processing period over its rooms. Everything outside the screen goes through
// IMondeGenerationGroupeSalles.
//
//   TFicheGeneration::Enregistrer(registre, [&]() -> IMondeGenerationGroupeSalles* { return monde; });
//
// Threads: the user-interface thread only.
//
// The room-group screen:
// `TFicheGeneration` is the frame of the rooms tab's display "GROUPESALLE", registered as
// "TFicheGeneration" by its family (`CreerEcransGenerationSalles`) while a base is open. On the one
// room group selected in the room list it shows the group's rooms (a red line for each room still
// missing), the rooms totally free for it and those partially free for it, and moves rooms between
// them. Decisions:
//
// - **The editing is rules/extraction's.** The slots, the missing rooms, the free rooms and the
//   writing of the composition are `TCompositionGroupeSalles`'; the screen asks them through
//   `IMondeGenerationGroupeSalles`, which the program answers over the open base
//   (`TMondeGenerationSallesProgramme`, with names and occupation texts through the room list's
//   world) and tests script.
//
// - **Every move is written at once**, then the display is refreshed, which restarts the editing
//   from the base: there is no validation step. Once written, the rooms that joined the group count
//   as its rooms, so that taking one out makes it leave the group again; a room taken out and put
//   back during one editing is one of the group's rooms again. A write a service refused is told.
//
// - **Drag and drop is the skinned list's** (Qt's drag started past the system's threshold); the
//   ghost (`TObjetFantome`) follows the pointer inside the frame, navy, green over a list that takes
//   the room. A click on a missing room's line or a double-click that moved a room starts no drag (a
//   flag of the screen, not of the process).
//
// - **The user's course extraction comes back** when the screen is left, and before any course
//   extraction command of the menus runs while a group is edited (start-up hands the menus'
//   extraction commands `TMondeGenerationSallesProgramme::RestaurerExtractionGeneration`).
//
// - **Not built yet**: the rooms are not re-sorted after "Répartir les cours" beyond the display's
//   own refresh.

#include "display/cadres/ImplFrameAffichageClientGraphique.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TObjetFantome;
class TRegistreClassesCadres;
class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinListe;
class TSXSkinPanelTitre;
struct IMondeGenerationGroupeSalles;

class TFicheGeneration : public TImplFrameAffichageClientGraphique
{
public:
    static constexpr const char* NomClasse = "TFicheGeneration";
    using TFournisseurMonde = std::function<IMondeGenerationGroupeSalles*()>;

    // AMonde outlives the frame.
    TFicheGeneration(QWidget* AProprietaire, IMondeGenerationGroupeSalles& AMonde);
    ~TFicheGeneration() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // Set when a click must not start a drag (a click on a missing room's line, a double-click
    // that moved a room); cleared by the next selection or the next drag over a list.
    bool IgnorerProchainGlisser = false;

    // ---- what the controls' events run (public so that tests reach them)
    void MettreAJourBoutons();
    void BtnGenererClick();
    void BtnAjouterClick(TSXSkinListe* ASource);
    void BtnSupprimerSalleTotaleClick();
    void CheckBoxSallesExtraitesClick();
    void AFaireSurSelection(TSXSkinListe* AListe);
    // Double-click or Enter on a data row (from 1) of a list.
    void ValiderLigne(TSXSkinListe* AListe, int32_t ALigne);
    // A drag from ASource over or dropped on a list, at a point of APanelGenererSalle.
    bool SurvolerListe(TSXSkinListe* ACible, QObject* ASource, const QPoint& APoint);
    void DeposerSurListe(TSXSkinListe* ACible, QObject* ASource);
    // A drag from one of the lists over a panel or a label between them, at a point of
    // PanelGenererSalle: the ghost follows in navy; no drop is taken there.
    void InterdireDragDrop(const QPoint& APoint);

    // The room of a free-room list's data row (from 1), 0 outside; the rows of the group's list.
    uint32_t SalleDeLigne(const TSXSkinListe* AListe, int32_t ALigne) const;
    // The texts of a data row's cells ("1" name, "2" capacity, "3" occupation, "4" owner).
    QString TexteCellule(const TSXSkinListe* AListe, const QString& AColonne, int32_t ALigne) const;
    // A data row shows a missing room (the group's list).
    bool LigneManquante(int32_t ALigne) const;

    TSXSkinPanelTitre* PanelNomGroupe = nullptr;
    QLabel* ImageProtection = nullptr;
    QLabel* PanelProtection = nullptr;
    QLabel* LabelMessageAucuneSelection = nullptr;
    QWidget* PanelGenererSalle = nullptr;
    QWidget* PanelSallesDuGroupe = nullptr;
    TSXSkinPanelTitre* PanelTitreListeSallesDuGroupe = nullptr;
    TSXSkinListe* ListeSallesDuGroupe = nullptr;
    TSXSkinPanelTitre* PanelTitreDispo = nullptr;
    TSXSkinCheckBox* CheckBoxSallesExtraites = nullptr;
    QWidget* PanelSallesTotales = nullptr;
    QLabel* LabelLibreTotal = nullptr;
    TSXSkinListe* ListeSallesTotales = nullptr;
    QWidget* PanelSallesPartielles = nullptr;
    QLabel* LabelLibrePartiel = nullptr;
    TSXSkinListe* ListeSallesPartielles = nullptr;
    TSXbsSkinButton* BtnGenerer = nullptr;
    TSXbsSkinButton* BtnSupprimerSalleTotale = nullptr;
    TSXbsSkinButton* BtnAjouterSalleTotale = nullptr;
    TSXbsSkinButton* BtnAjouterSallePartielle = nullptr;
    TObjetFantome* LabelFantome = nullptr;

protected:
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override;
    void Sortir() override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    // The drags over the panels and labels between the lists (InterdireDragDrop).
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void CreerListe(TSXSkinListe* AListe, bool AGroupe);
    void ActualiserAffichageGroupesSalles();
    // A group selected alone in the room list (0: none).
    uint32_t GroupeSelectionne();
    void ActualiserListesSalles(uint32_t ASalle, bool ADansLeGroupe);
    void AfficherInfos();
    void AjouterSalleAuGroupe(TSXSkinListe* ASource);
    void RetirerSalleDuGroupe();
    void EnregistrerEtActualiser();
    bool GroupeProtege();
    bool PeutDeplacer();
    void Disposer();
    void AppliquerCompositionListes();
    void DessinerCellule(TSXSkinListe* AListe, const QString& AColonne, int32_t ARow, QRect& ARect, bool ASelectionnee);
    const std::vector<uint32_t>* RangsDe(const TSXSkinListe* AListe) const;
    int32_t LigneSelectionnee(const TSXSkinListe* AListe) const;
    void SelectionnerLigne(TSXSkinListe* AListe, int32_t ALigne);

    IMondeGenerationGroupeSalles& FMonde;
    uint32_t FNoGroupeDeSalles = 0;
    bool FEnEdition = false;
    int32_t FLargeur = 400;
    std::vector<uint32_t> FTableauRangsSallesCouvrantTotalement;
    std::vector<uint32_t> FTableauRangsSallesCouvrantPartiellement;
    std::vector<uint32_t> FEmplacements;
};

} // namespace orv

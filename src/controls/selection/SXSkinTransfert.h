#pragma once
// Choosing and ordering a subset of elements: the origin list on the left holds the elements
// not chosen (always in ascending order), the destination list on the right the chosen ones in
// the user's order; four buttons between them move the selected elements across (">>", "<<")
// or all of them ("Tous >", "< Aucun"), and two arrows on the destination list move its single
// selected element up or down. Elements are numbers of the caller's (column numbers, say); the
// caller's columns draw a row by reading its element from EnsembleOrigine or
// ListeDeDestination (row r shows the element at position r - 1). Every move may be vetoed
// element by element and as a whole.
//
//   transfert.EnsembleOrigine.Vider(); transfert.ListeDeDestination.Vider();
//   for (uint32_t e : elements) transfert.AjouterElement(e, TypeListeSelection::Origine, false);
//   transfert.Actualiser();

#include "controls/listes/TypesListe.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "values/conteneurs/EnsembleCardinal.h"
#include "values/conteneurs/ListeCardinal.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TSXbsSkinButton;
class TSXFlatBoutonImage;
class TSXSkinListe;

enum class TypeListeSelection : uint8_t { Origine, Destination };

// The fixed sizes of the transfer control.
struct TDimensionsTransfert
{
    int LargeurOrigineDefaut = 113;
    int LargeurAction = 60;
    int BandeListe = 10;
    int LargeurBouton = 58;
    int HauteurBouton = 25;
    int PasBoutons = 27;
    // Room the origin list must leave beside the action panel.
    int ResteMin = 15;
};

class TSXSkinTransfert : public TSXSkinPanel
{
public:
    using TNotification = std::function<void(TSXSkinTransfert*)>;
    using TElements = std::vector<uint32_t>;

    explicit TSXSkinTransfert(QWidget* AParent = nullptr);
    ~TSXSkinTransfert() override;

    static const TDimensionsTransfert& Dimensions();

    // The elements of the two lists; an element is in at most one of them.
    EnsembleCardinal EnsembleOrigine;
    ListeCardinal ListeDeDestination;

    // False when the element is already in that container.
    bool AjouterElement(uint32_t AElement, TypeListeSelection AListe, bool AActualiserSurModif);
    // The buttons' states and the lists' rows computed again.
    void Actualiser();
    // Both lists emptied of selection, rows and columns; both containers emptied.
    void InitialiserObjet();

    // The moves, as the buttons and double-clicks do them.
    void PasserSelectionVersDestination();
    void PasserSelectionVersOrigine();
    void PasserToutVersDestination();
    void PasserToutVersOrigine();
    void MonterElement();
    void DescendreElement();

    TSXSkinListe* FenetreOrigine() const { return FFenetreOrigine; }
    TSXSkinListe* FenetreDestination() const { return FFenetreDestination; }
    TSXbsSkinButton* BtnTous() const { return FBtnTous; }
    TSXbsSkinButton* BtnAucun() const { return FBtnAucun; }
    TSXbsSkinButton* BtnAjouter() const { return FBtnAjouter; }
    TSXbsSkinButton* BtnEnlever() const { return FBtnEnlever; }
    // On the destination list's bar; null while the up/down panel is hidden.
    TSXFlatBoutonImage* BtnUp() const { return FBtnUp; }
    TSXFlatBoutonImage* BtnDown() const { return FBtnDown; }
    QWidget* PanelOrigine() const { return FPanelOrigine; }
    QWidget* PanelAction() const { return FPanelAction; }
    QWidget* PanelDestination() const { return FPanelDestination; }

    bool PanelUpDownVisible() const { return FPanelUpDownVisible; }
    void SetPanelUpDownVisible(bool AValeur);
    bool AvecRetaillage() const { return FRetaillage; }
    void SetAvecRetaillage(bool AValeur) { FRetaillage = AValeur; }
    int FenetreOrigineWidth() const { return FFenetreOrigineWidth; }
    // Ignored when it leaves less than 15 pixels beside the action panel.
    void SetFenetreOrigineWidth(int AValeur);
    bool BtnEnleverAutorise() const { return FEnleverAutorise; }
    void SetBtnEnleverAutorise(bool AValeur) { FEnleverAutorise = AValeur; }
    bool ValiderPassageSurDblClick() const { return FValiderPassageSurDblClick; }
    void SetValiderPassageSurDblClick(bool AValeur) { FValiderPassageSurDblClick = AValeur; }

    // The content or order of the lists changed.
    TNotification OnListeChange;
    // May this element move (either way)? Also decides which buttons are enabled.
    std::function<bool(TSXSkinTransfert*, uint32_t AElement)> SurRequetePassage;
    // ADemandes elements were asked for, AAccordes of them may pass: true lets them.
    std::function<bool(TSXSkinTransfert*, uint32_t ADemandes, uint32_t AAccordes)> SurRequeteTransfert;
    // The elements that have just moved, in ascending order.
    std::function<void(TSXSkinTransfert*, const TElements&)> SurPassageVersDestination, SurPassageVersOrigine;
    // After an exchange: the element now higher in the list, then the one just below it.
    std::function<void(TSXSkinTransfert*, uint32_t AElementInf, uint32_t AElementSup)> OnClicUp, OnClicDown;
    std::function<bool(TSXSkinTransfert*)> SurAutoriserBoutonHaut, SurAutoriserBoutonBas;
    TNotification SurSelectionOrigine, SurSelectionDestination;
    // The inner lists' walks, pointer saves and deletions, told with the control as sender.
    std::function<void(TSXSkinTransfert*, const TListCoord&)> SurAccederAuPremierOrigine, SurAvancerOrigine,
        SurAccederAuPremierDestination, SurAvancerDestination;
    TNotification SurSauverOrigine, SurRestaurerOrigine, SurSauverDestination, SurRestaurerDestination,
        SurSuppressionOrigine, SurSuppressionDestination;
    // The text of a cell's pop-up; empty when unanswered.
    std::function<QString(TSXSkinTransfert*, int32_t ACol, int32_t ARow)> SurAccederInfoFantomeOrigine,
        SurAccederInfoFantomeDestination;

protected:
    void ApresRedimensionnement() override;
    void InitialiserSkin(TSXbsSkinData* ASkinData) override;

private:
    bool Passe(uint32_t AElement) const;
    bool TransfertAccorde(uint32_t ADemandes, uint32_t AAccordes) const;
    void DeplacerVersDestination(const TElements& ACandidats, uint32_t ADemandes, bool AViderSelectionDestination);
    void MettreAJourLignes();
    void SelectionChangee(TSXSkinListe* AListe);
    void DoubleClic(TSXSkinListe* AListe);
    void Disposer();
    TElements Selectionnes(TSXSkinListe* AListe, bool AOrigine) const;
    void Reselectionner(TSXSkinListe* AListe, const TElements& AElements, bool AOrigine);
    void Changer();
    void RelierListe(TSXSkinListe* AListe, bool AOrigine);

    bool FPret = false;
    QWidget* FPanelOrigine;
    QWidget* FPanelAction;
    QWidget* FPanelDestination;
    TSXSkinListe* FFenetreOrigine;
    TSXSkinListe* FFenetreDestination;
    TSXbsSkinButton* FBtnAjouter;
    TSXbsSkinButton* FBtnEnlever;
    TSXbsSkinButton* FBtnTous;
    TSXbsSkinButton* FBtnAucun;
    TSXFlatBoutonImage* FBtnUp = nullptr;
    TSXFlatBoutonImage* FBtnDown = nullptr;
    QImage FGraphicButtonUp, FGraphicButtonDown;
    bool FPanelUpDownVisible = false;
    bool FRetaillage = true;
    bool FEnleverAutorise = true;
    bool FValiderPassageSurDblClick = true;
    bool FFenetreOrigineWidthInitialise = false;
    int FFenetreOrigineWidth;
};

} // namespace orv

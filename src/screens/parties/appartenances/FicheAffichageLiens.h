#pragma once
// TFicheAffichageLiens: the links between parts for the promotion or part selected in the
// promotions list (display "LIENS" of the promotions tab), under the band "Liens interdisant des
// cours simultanés": the other parts of its promotion (or the parts of the promotion) and, when
// the base manages students, the promotions and parts of other promotions that share students
// with it, each with its link state. A click on a row toggles its link (a mandatory link stays);
// the menus add or remove links for the selected rows; the pencils open the link entry
// (TFicheSaisieLien) and the settings button the choice of links following the students
// (TFicheParamLiens). A refused change is told with the service's reason and the screen shows
// the base again.
//
//   TFicheAffichageLiens::Enregistrer(registre, [&]() -> IMondeLiens* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "platform/rtl/Possede.h"
#include "screens/parties/appartenances/LignesLiens.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QShowEvent;
class QWidget;

namespace orv {

class TOzMStringList;
class TStatut;
class TSXFlatBoutonImage;
class TSXbsSkinButton;
class TSXSkinListe;
class TSXSkinPanelTitre;
struct IMondeLiens;
enum class TypeToucheDeValidation : uint8_t;

class TFicheAffichageLiens : public TCadreLargeurParClasse, public TEcranSurMonde<TFicheAffichageLiens, IMondeLiens>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageLiens";

    // AMonde outlives the frame.
    TFicheAffichageLiens(QWidget* AProprietaire, IMondeLiens& AMonde);
    ~TFicheAffichageLiens() override;

    void Actualiser() override;
    // The click on a row of a list (AAutres: the other promotions' list): its link toggled.
    void CliquerLigne(bool AAutres, int32_t ARow);
    // The link S–C made or removed, with the rights and the rules told.
    void BasculerLien(uint32_t S, uint32_t C);
    // Links between S and each resource, the refusals told in one alert.
    void AjouterLiensAvecMessages(uint32_t S, const std::vector<uint32_t>& ARessources);
    // The menu's commands over the selected rows of a list.
    void AjouterLiensSelection(bool AAutres);
    void EnleverLiensSelection(bool AAutres);
    // The link entry over a list: add (AMettre) or remove, for every row (ATous) or the selected.
    void AppliquerSaisieLien(bool AAutres, bool AMettre, bool ATous);
    // The pencils and the settings button.
    void OuvrirSaisieLien(bool AAutres);
    void OuvrirParametres();
    void PreparerMenu(bool AAutres);

    // The selected resource (0 in the no-selection state) and whether it is a promotion.
    uint32_t Selection() const { return FSelection; }
    bool DiplomeSelectionne() const { return FDiplomeSelectionne; }
    bool GestionParEleves() const { return FGestionParEleves; }
    const TypeTablesLiens& Tables() const { return FTables; }
    // A row that can change nothing: no link possible and none, or a mandatory link.
    bool LigneFixe(bool AAutres, size_t ALigne) const;
    // The hint of a row's link cell.
    QString HintLien(bool AAutres, size_t ALigne) const;
    // The other resources of the selected rows of a list (every row with ATous).
    std::vector<uint32_t> RessourcesDesLignes(bool AAutres, bool ATous) const;

    TSXSkinPanelTitre* TitreListeLiens = nullptr;
    QLabel* LabelMessageAucuneSelection = nullptr;
    QWidget* PanelFenetreLiens = nullptr;
    QLabel* TitreListeClasses = nullptr;
    TSXSkinListe* ListeLiens = nullptr;
    QLabel* TitreListeAutresClasses = nullptr;
    TSXSkinListe* ListePartiesAutresClasses = nullptr;
    TSXFlatBoutonImage* BtnCrayonClasse = nullptr;
    TSXFlatBoutonImage* BtnCrayonAutre = nullptr;
    TSXbsSkinButton* BtnParametres = nullptr;
    // The pictures after the two titles: how links follow the students (the promotion's setting,
    // the base's for the other promotions); a click opens the settings like BtnParametres.
    TSXFlatBoutonImage* Image2 = nullptr;
    TSXFlatBoutonImage* Image3 = nullptr;
    struct TypeMenuLiens
    {
        QAction* ToutSelectionner = nullptr;
        QAction* Modifier = nullptr;
        QAction* Ajouter = nullptr;
        QAction* Enlever = nullptr;
    };
    TypeMenuLiens MenuLiens, MenuAutres;

protected:
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    // The pencils placed again once the lists are laid out: a layout made while hidden finds
    // their cells empty and leaves the pencils without room.
    void showEvent(QShowEvent* AEvent) override;

private:
    bool Consultation() const;
    void DefinirColonnes(TSXSkinListe& AListe, bool AAutres);
    void CreerMenu(TSXSkinListe& AListe, bool AAutres, TypeMenuLiens& AMenu);
    void DessinerEtat(TOzMStringList* L, bool AAutres, int32_t ARow, QRect& ARect, bool ASelectionnee);
    uint32_t AutreRessource(bool AAutres, size_t ALigne) const;
    bool LienDeLigne(bool AAutres, size_t ALigne, bool& AObligatoire) const;
    bool ElevesEnCommunLigne(bool AAutres, size_t ALigne) const;
    size_t NombreLignes(bool AAutres) const;
    TSXSkinListe& Liste(bool AAutres) const { return AAutres ? *ListePartiesAutresClasses : *ListeLiens; }
    void EtatSansSelection();
    void Disposer() override;
    void PlacerCrayon(TSXFlatBoutonImage& ACrayon, TSXSkinListe& AListe);
    void Signaler(const TStatut& AStatut);

    IMondeLiens& FMonde;
    uint32_t FSelection = 0;
    uint32_t FPromotion = 0;
    bool FDiplomeSelectionne = false;
    bool FGestionParEleves = false;
    TypeTablesLiens FTables;
    // Whether a link is possible with each row's resource (-1: not asked yet), per list.
    mutable std::vector<int8_t> FLiensPossibles, FLiensPossiblesAutres;
    QImage FImageLien, FImageLienAvecEleveEnCommun, FImageEleveEnCommunSansLien, FImageEleveEnCommunSansLienBlanc;
    Possede<QMenu> FSousMenuLiens, FSousMenuAutres;
};

} // namespace orv

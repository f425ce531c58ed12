#pragma once
// TSXSkinTreeControl: the program's tree of choices. Nodes are check boxes, linked check boxes
// (one of a parent's stays ticked), radio buttons (one ticked per parent) or labels, each with
// the caller's identifier; the caller reads the ticks back by identifier. A node is greyed
// when its parent is neither ticked nor a label, so unticking a head greys its branch, and a
// greyed node ignores clicks. Siblings sharing a TOrdresNodeTreeControl are shown in its order
// and, with AvecGlisserDeplacer, moved by the two arrow buttons or by dragging (never onto a
// descendant, another order or an unordered node). The skinned scroll bars replace the native
// ones; with drag mode the vertical one always shows, disabled when everything fits.
//
// The control wears its skin: its colour and the border of its rounded outline take the skin's
// CouleurMoyen1, the arrows and the expand pictures are recoloured to the skin's colours, and
// the insertion line of a drag takes the skin's dark colour (TraitInsertionSkin). With
// AvecChoixReduction each node shows its expand picture, swollen under the mouse; a node with a
// hint of its own shows it while the mouse is over its text.
//
//   auto* arbre = test::CreerEnfant<TSXSkinTreeControl>(dialogue);
//   TNoeudArbre* famille = arbre->AjouterLibelle(nullptr, "Classes");
//   arbre->AjouterElement(famille, TypeControlNoeud::cCaseCocher, true, "6e A", 12);
//   const bool garder = arbre->GetCheckParIdent(12);

#include "controls/composants/SXSkinDataNoeud.h"
#include "controls/formes/SXArrondi.h"
#include "controls/skin/Skinnable.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <limits>

namespace orv {

class TOrdresNodeTreeControl;
class TSXFlatBoutonImage;
class TSXSkinTreeControlFixe;
class TSXbsSkinData;
class TSXbsSkinScrollBar;

class TSXSkinTreeControl : public QWidget, public IArrondissable, public TSkinnableParLien
{
public:
    static constexpr int32_t KSansOrdre = std::numeric_limits<int32_t>::min();

    // The expand pictures by state number: 0 none, then the node without children, closed,
    // open, open under the mouse, closed under the mouse.
    enum class TEtatDeploiement
    {
        Aucun = 0,
        Vide = 1,
        Ferme = 2,
        Ouvert = 3,
        OuvertGonfle = 4,
        FermeGonfle = 5,
    };

    // Where a point of a node's row falls.
    enum class TZoneNoeud
    {
        Marge,       // no node, or left of it
        Glisser,     // right of the box in drag mode: drags the node
        Clic,        // toggles the node
    };

    explicit TSXSkinTreeControl(QWidget* AParent = nullptr);
    ~TSXSkinTreeControl() override;

    TSXCustomArrondi& Arrondi() override { return FArrondi; }
    const TSXCustomArrondi& Arrondi() const override { return FArrondi; }
    TLienSkin& SXSkinInformations() override { return FSXSkinnable; }
    const TLienSkin& SXSkinInformations() const override { return FSXSkinnable; }

    TNoeudArbre* AjouterElement(TNoeudArbre* APere, TypeControlNoeud ATypeControl, bool ACheck, const QString& ALabel,
                                int32_t AIdent, TOrdresNodeTreeControl* AOrdresNode = nullptr,
                                int32_t AElementOrdonne = -1, bool AReductionPossible = true);
    TNoeudArbre* AjouterLibelle(TNoeudArbre* APere, const QString& ALabel, TOrdresNodeTreeControl* AOrdresNode = nullptr,
                                int32_t AElementOrdonne = -1);

    // By identifier: the first node in depth-first order; false, false, KSansOrdre and
    // nullptr when no node has it.
    bool GetCheckParIdent(int32_t AIdent) const;
    void SetCheckParIdent(int32_t AIdent, bool AEtat);
    bool GetValideParIdent(int32_t AIdent) const;
    void SetValideParIdent(int32_t AIdent, bool AEtat);
    int32_t GetOrdreParIdent(int32_t AIdent) const;
    TSXSkinDataNoeud* GetDataParIdent(int32_t AIdent) const;
    TNoeudArbre* GetNoeudParIdent(int32_t AIdent) const;
    int NombreNoeuds() const;
    // The identifiers of the nodes that are not labels, depth first.
    QList<int32_t> IdentsNoeudsCliquables() const;
    void EffaceTout();

    TNoeudArbre* Selected() const;
    void SetSelected(TNoeudArbre* ANoeud);
    // The node at that point of the inner tree's viewport, or nullptr.
    TNoeudArbre* GetNodeAt(int AX, int AY) const;
    // Selects the node (the tree holds one selected node whatever the keys) and updates the
    // arrow buttons.
    void Select(TNoeudArbre* ANoeud, Qt::KeyboardModifiers AShift = {});
    void FullCollapse();
    void FullExpand();

    int Indent() const;
    void SetIndent(int AValeur);
    int EcartGauche() const { return FEcartGauche; }
    void SetEcartGauche(int AValeur);
    int EcartHaut() const { return FEcartHaut; }
    void SetEcartHaut(int AValeur);
    bool AvecChoixReduction() const { return FAvecChoixReduction; }
    void SetAvecChoixReduction(bool AValeur);
    bool AvecGlisserDeplacer() const { return FAvecGlisserDeplacer; }
    void SetAvecGlisserDeplacer(bool AValeur);
    bool AvecScrollBarHorizontal() const { return FAvecScrollBarHorizontal; }
    void SetAvecScrollBarHorizontal(bool AValeur);
    bool ToutDeploye() const { return FToutDeploye; }
    void SetToutDeploye(bool AValeur) { FToutDeploye = AValeur; }
    bool TraitInsertionSkin() const { return FTraitInsertionSkin; }
    void SetTraitInsertionSkin(bool AValeur) { FTraitInsertionSkin = AValeur; }
    QColor CouleurTraitInsertion() const;
    void SetCouleurTraitInsertion(const QColor& ACouleur);

    // Toggles a valid node by its kind's rule.
    void BasculerNoeud(TNoeudArbre* ANoeud);
    // Moves a node before or after a sibling of its order; false when nothing moved.
    bool DeplacerNoeud(TNoeudArbre* ANoeud, TNoeudArbre* ACible, bool AAvant);
    // The node a drag of ADrague over ASousLaSouris drops onto (ASousLaSouris or its first
    // ancestor that is a sibling of ADrague); nullptr when the drop is refused.
    TNoeudArbre* CibleDepot(TNoeudArbre* ADrague, TNoeudArbre* ASousLaSouris) const;
    void Monter();
    void Descendre();
    void MettreAJourBoutons();
    void CheckScrollBars();
    TZoneNoeud Zone(QPoint APoint, TNoeudArbre** ANoeud = nullptr) const;

    TSXSkinTreeControlFixe* TreeControl() const { return FTreeControl; }
    TSXbsSkinScrollBar* VScrollBar() const { return FVScrollBar; }
    TSXbsSkinScrollBar* HScrollBar() const { return FHScrollBar; }
    TSXFlatBoutonImage* BoutonHaut() const { return FBoutonHaut; }
    TSXFlatBoutonImage* BoutonBas() const { return FBoutonBas; }

    // Fired on a mouse-up on the tree that was not on the margin.
    std::function<void()> OnMouseUp;

    // What a node shows, read when the view paints it: its box in its state (pressed while the
    // mouse or the keyboard holds it) and its text's colour, greyed when not valid.
    QIcon ImageDe(const TNoeudArbre* ANoeud);
    QColor CouleurTexteDe(const TNoeudArbre* ANoeud) const;
    // The expand picture a node shows (Aucun without AvecChoixReduction), and its picture.
    TEtatDeploiement EtatDeploiementDe(const TNoeudArbre* ANoeud) const;
    const QImage& ImageDeploiement(TEtatDeploiement AEtat) const { return FImagesDeploiement[int(AEtat)]; }
    // The node whose expand picture is under the mouse, and the node whose hint shows.
    TNoeudArbre* HotNode() const { return FHotNode; }
    TNoeudArbre* NodeHintCourant() const { return FNodeHintCourant; }
    // The node whose expand picture holds the point, or nullptr.
    TNoeudArbre* BoutonDeploiementEn(QPoint APoint) const;
    // Set while the control is destroyed: the inner tree then tells it nothing.
    bool EnDestruction() const { return FEnDestruction; }
    // The inner tree's events.
    void SourisEnfoncee(QPoint APoint);
    bool SourisRelachee(QPoint APoint);
    void SourisDeplacee(QPoint APoint);
    // The mouse moved over the tree, a button pressed or not: the hot node and the hints.
    void SurvolDeplace(QPoint APoint, QPoint APointGlobal);
    void SurvolTermine();
    void FocusPerdu();

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    void InitialiserSkin(TSXbsSkinData* ASkinData);
    // The expand pictures and arrows in the colours of the skin (the reference colours without).
    void ChargerImages(const TSXbsSkinData* ASkinData);
    void PropagerValidite(TNoeudArbre* ANoeud);
    void CalculerValidite(TNoeudArbre* ANoeud);
    void CocherLie(TNoeudArbre* ANoeud, bool AEtat);
    void CocherRadio(TNoeudArbre* ANoeud);
    void TrierFils(TNoeudArbre* APere);
    void TrierRecursif(TNoeudArbre* APere);
    void AppliquerDeploiement();
    QList<TNoeudArbre*> Fratrie(TNoeudArbre* ANoeud) const;
    void PositionnerControles();
    void FinGlisser();

    TSXCustomSkinnable FSXSkinnable;
    TSXCustomArrondi FArrondi;
    QWidget* FPanelTreeControl;
    TSXSkinTreeControlFixe* FTreeControl;
    TSXbsSkinScrollBar* FVScrollBar;
    TSXbsSkinScrollBar* FHScrollBar;
    TSXFlatBoutonImage* FBoutonHaut;
    TSXFlatBoutonImage* FBoutonBas;
    int FEcartGauche = 1;
    int FEcartHaut = 0;
    bool FAvecChoixReduction = false;
    bool FAvecGlisserDeplacer = false;
    bool FAvecScrollBarHorizontal = false;
    bool FToutDeploye = true;
    bool FTraitInsertionSkin = true;
    bool FEtatClique = false;
    bool FInCheckScrollBars = false;
    bool FEnDestruction = false;
    TNoeudArbre* FDragNDropNode = nullptr;
    TNoeudArbre* FNodeClicke = nullptr;
    TNoeudArbre* FCibleDepot = nullptr;
    TNoeudArbre* FHotNode = nullptr;
    TNoeudArbre* FNodeHintCourant = nullptr;
    QImage FImagesDeploiement[6];
    bool FDepotAvant = false;
    // The node pictures drawn so far, by kind and state.
    // The nodes' pictures by name, recoloured to the skin.
    QHash<QString, QIcon> FImages;
};

} // namespace orv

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
//   auto* arbre = test::CreerEnfant<TSXSkinTreeControl>(dialogue);
//   TNoeudArbre* famille = arbre->AjouterLibelle(nullptr, "Classes");
//   arbre->AjouterElement(famille, TypeControlNoeud::cCaseCocher, true, "6e A", 12);
//   const bool garder = arbre->GetCheckParIdent(12);

#include "controls/composants/SXSkinDataNoeud.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <limits>

namespace orv {

class TOrdresNodeTreeControl;
class TSXFlatBoutonImage;
class TSXSkinTreeControlFixe;
class TSXbsSkinScrollBar;

class TSXSkinTreeControl : public QWidget
{
public:
    static constexpr int32_t KSansOrdre = std::numeric_limits<int32_t>::min();

    // Where a point of a node's row falls.
    enum class TZoneNoeud
    {
        Marge,       // no node, or left of it
        Glisser,     // right of the box in drag mode: drags the node
        Clic,        // toggles the node
    };

    explicit TSXSkinTreeControl(QWidget* AParent = nullptr);
    ~TSXSkinTreeControl() override;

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
    // Set while the control is destroyed: the inner tree then tells it nothing.
    bool EnDestruction() const { return FEnDestruction; }
    // The inner tree's events.
    void SourisEnfoncee(QPoint APoint);
    bool SourisRelachee(QPoint APoint);
    void SourisDeplacee(QPoint APoint);
    void FocusPerdu();

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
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
    bool FEtatClique = false;
    bool FInCheckScrollBars = false;
    bool FEnDestruction = false;
    TNoeudArbre* FDragNDropNode = nullptr;
    TNoeudArbre* FNodeClicke = nullptr;
    TNoeudArbre* FCibleDepot = nullptr;
    bool FDepotAvant = false;
    // The node pictures drawn so far, by kind and state.
    QHash<int, QIcon> FImages;
};

} // namespace orv

/*
 * Shows a skinned tree of check boxes, radio buttons and labels, and keeps ticks, greying and
 * order consistent. AjouterElement links each node to its parent and sorts it among its siblings.
 * SourisEnfoncee remembers the node pressed or dragged, SourisDeplacee picks a drop target, and
 * SourisRelachee ticks or moves. A tick changes the node data and PropagerValidite carries its
 * effect down; a move changes the shared TOrdresNodeTreeControl first, then TrierFils rearranges
 * the view to match. CheckScrollBars copies the inner view's ranges to the outer bars, and
 * PositionnerControles lays out the parts.
 */
#include "controls/composants/SXSkinTreeControl.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/ImageSkin.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/composants/ImagesNoeud.h"
#include "controls/composants/Messages.h"
#include "controls/composants/OrdresNodeTreeControl.h"
#include "controls/composants/SXSkinTreeControlFixe.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <memory>

namespace orv {

namespace {

using namespace composants;

TNoeudArbre* Noeud(QTreeWidgetItem* AItem)
{
    // The cast relies on AjouterElement, which puts TNoeudArbre items in the tree. A null pointer
    // stays null, which CibleDepot needs when it climbs past a root.
    return static_cast<TNoeudArbre*>(AItem);
}

// Every node, depth first from the first root; AVisiteur answers false to stop.
void Parcourir(const QTreeWidget& AArbre, const std::function<bool(TNoeudArbre*)>& AVisiteur)
{
    // The lambda calls itself through the std::function it captures by reference. A false answer
    // is passed up through each level, so the root loop ends too.
    std::function<bool(QTreeWidgetItem*)> visiter = [&](QTreeWidgetItem* AItem) {
        if (!AVisiteur(Noeud(AItem)))
            return false;
        for (int i = 0; i < AItem->childCount(); ++i)
            if (!visiter(AItem->child(i)))
                return false;
        return true;
    };
    for (int i = 0; i < AArbre.topLevelItemCount(); ++i)
        if (!visiter(AArbre.topLevelItem(i)))
            return;
}

// The expand pictures' resources, by state number from 1.
constexpr const char* KImagesDeploiement[] = {"DeploiementArbreVide", "DeploiementArbreFerme", "DeploiementArbreOuvert",
                                              "DeploiementArbreOuvertGonfle", "DeploiementArbreFermeGonfle"};

QImage ImageRecoloree(const QString& ANom, const TSXbsSkinData* ASkinData)
{
    QImage image = ChargerGraphiqueRessource(TypeClasseGraphique::Png, ANom);
    // Without a skin the picture keeps its own colours; one that failed to load is returned null
    // and is not recoloured.
    if (ASkinData && !image.isNull())
        ASkinData->ChangeCouleurBitmap(image, JeuxCouleursReference(), nullptr, false);
    return image;
}

bool EstAncetre(const QTreeWidgetItem* AAncetre, const QTreeWidgetItem* ANoeud)
{
    // Starts at the parent, so a node does not count as its own ancestor.
    for (const QTreeWidgetItem* p = ANoeud->parent(); p; p = p->parent())
        if (p == AAncetre)
            return true;
    return false;
}

} // namespace

TSXSkinTreeControl::TSXSkinTreeControl(QWidget* AParent)
    : QWidget(AParent), FSXSkinnable(this), FArrondi(this), FPanelTreeControl(FairePossede<QWidget>(this).release()),
      FTreeControl(FairePossede<TSXSkinTreeControlFixe>(*this, FPanelTreeControl).release()),
      FVScrollBar(FairePossede<TSXbsSkinScrollBar>(Qt::Vertical, this).release()),
      FHScrollBar(FairePossede<TSXbsSkinScrollBar>(Qt::Horizontal, this).release()),
      FBoutonHaut(FairePossede<TSXFlatBoutonImage>(this).release()),
      FBoutonBas(FairePossede<TSXFlatBoutonImage>(this).release())
{
    setObjectName(QStringLiteral("panel"));
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { InitialiserSkin(ASkinData); });
    // A thin grey border; the corners round where the bars stand (PositionnerControles).
    FArrondi.SetParentRayonCourbure(false);
    FArrondi.SetParentCoinsArrondis(false);
    FArrondi.SetRayonCourbure(2);
    FArrondi.SetCoinsArrondis({});
    FArrondi.SetBordure(true);
    FArrondi.SetLargeurBordure(1);
    FArrondi.CouleurBordure().SetCouleurActive(JeuxCouleursGris().CouleurMoyen1);
    FArrondi.CouleurBordure().SetCouleurInactive(JeuxCouleursGris().CouleurMoyen1);
    FArrondi.SetMAJRegion(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, palette().color(QPalette::Button));
    setPalette(fond);
    FPanelTreeControl->setObjectName(QStringLiteral("PanelTreeControl"));
    FPanelTreeControl->setAutoFillBackground(true);
    QPalette blanc = FPanelTreeControl->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    FPanelTreeControl->setPalette(blanc);
    FVScrollBar->setObjectName(QStringLiteral("FVScroll"));
    FHScrollBar->setObjectName(QStringLiteral("FHScroll"));
    for (TSXbsSkinScrollBar* barre : {FVScrollBar, FHScrollBar}) {
        barre->setFocusPolicy(Qt::NoFocus);
        barre->hide();
    }
    // The skinned bars and the view's own (hidden) bars move together.
    QScrollBar* v = FTreeControl->verticalScrollBar();
    // The two-way links do not loop, because a scroll bar emits valueChanged only when its value
    // really changes.
    QObject::connect(v, &QScrollBar::valueChanged, FVScrollBar, &QScrollBar::setValue);
    QObject::connect(FVScrollBar, &QScrollBar::valueChanged, v, &QScrollBar::setValue);
    // The range changes when rows are added, opened or resized, and that is when the outer bars
    // may have to appear or go.
    QObject::connect(v, &QScrollBar::rangeChanged, this, [this] { CheckScrollBars(); });
    QScrollBar* h = FTreeControl->horizontalScrollBar();
    QObject::connect(h, &QScrollBar::valueChanged, FHScrollBar, &QScrollBar::setValue);
    QObject::connect(FHScrollBar, &QScrollBar::valueChanged, h, &QScrollBar::setValue);
    QObject::connect(h, &QScrollBar::rangeChanged, this, [this] { CheckScrollBars(); });
    QObject::connect(FTreeControl, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* AItem) {
        // A node that may not be reduced opens again.
        if (!Noeud(AItem)->Data().ReductionPossible)
            FTreeControl->expandItem(AItem);
        CheckScrollBars();
    });
    QObject::connect(FTreeControl, &QTreeWidget::itemExpanded, this, [this] { CheckScrollBars(); });

    // No skin is known yet; the plain pictures let the tree paint before one is given.
    ChargerImages(nullptr);
    FBoutonHaut->setToolTip(MsgMonterSelection());
    FBoutonBas->setToolTip(MsgDescendreSelection());
    FBoutonHaut->OnClick = [this] { Monter(); };
    FBoutonBas->OnClick = [this] { Descendre(); };
    FBoutonHaut->hide();
    FBoutonBas->hide();
    MettreAJourBoutons();
    resize(200, 150);
}

TSXSkinTreeControl::~TSXSkinTreeControl()
{
    // The inner tree goes while this control is whole, told to leave it alone.
    FEnDestruction = true;
    FDragNDropNode = FNodeClicke = FCibleDepot = FHotNode = FNodeHintCourant = nullptr;
    Possede<QWidget> panneau(FPanelTreeControl);
    // The panel and the tree inside it are deleted when panneau leaves scope, after this pointer
    // is cleared. A deleted child leaves its Qt parent's list, so the base destructor does not
    // delete it again.
    FTreeControl = nullptr;
}

void TSXSkinTreeControl::ChargerImages(const TSXbsSkinData* ASkinData)
{
    FBoutonHaut->SetGraphic(ImageRecoloree(QStringLiteral("FlecheVersLeHautPourListe"), ASkinData));
    FBoutonBas->SetGraphic(ImageRecoloree(QStringLiteral("FlecheVersLeBasPourListe"), ASkinData));
    // Place 0 stays an empty picture and resource i goes to place i + 1, so "DeploiementArbreVide"
    // is number 1.
    FImagesDeploiement[0] = QImage();
    for (int i = 0; i < 5; ++i)
        FImagesDeploiement[i + 1] = AvecMagentaTransparent(ImageRecoloree(QLatin1String(KImagesDeploiement[i]), ASkinData));
    FImages.clear();
    int nombre = 0;
    const QString* noms = NomsImagesNoeuds(nombre);
    for (int i = 0; i < nombre; ++i)
        FImages.insert(noms[i], QIcon(QPixmap::fromImage(AvecMagentaTransparent(ImageRecoloree(noms[i], ASkinData)))));
    if (FTreeControl)
        FTreeControl->viewport()->update();
}

void TSXSkinTreeControl::InitialiserSkin(TSXbsSkinData* ASkinData)
{
    if (!ASkinData)
        return;
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColorDeCouleur(jeu.CouleurMoyen1));
    setPalette(fond);
    FArrondi.CouleurBordure().SetCouleurActive(jeu.CouleurMoyen1);
    FArrondi.CouleurBordure().SetCouleurInactive(jeu.CouleurMoyen1);
    ChargerImages(ASkinData);
    // While this flag is set, a new skin replaces the insertion line's colour, including one given
    // through SetCouleurTraitInsertion.
    if (FTraitInsertionSkin)
        FTreeControl->CouleurTraitInsertion = QColorDeCouleur(jeu.CouleurSombre);
    FTreeControl->viewport()->update();
    update();
}

QColor TSXSkinTreeControl::CouleurTraitInsertion() const
{
    return FTreeControl->CouleurTraitInsertion;
}

void TSXSkinTreeControl::SetCouleurTraitInsertion(const QColor& ACouleur)
{
    FTreeControl->CouleurTraitInsertion = ACouleur;
}

TNoeudArbre* TSXSkinTreeControl::GetNodeAt(int AX, int AY) const
{
    return static_cast<TNoeudArbre*>(FTreeControl->itemAt(AX, AY));
}

// The key modifiers are ignored: the node replaces the selection, whatever keys are held.
void TSXSkinTreeControl::Select(TNoeudArbre* ANoeud, Qt::KeyboardModifiers)
{
    SetSelected(ANoeud);
}

TSXSkinTreeControl::TEtatDeploiement TSXSkinTreeControl::EtatDeploiementDe(const TNoeudArbre* ANoeud) const
{
    if (!FAvecChoixReduction || !ANoeud)
        return TEtatDeploiement::Aucun;
    // Tested before isExpanded, so a node without children is shown as empty even if the view has
    // it marked as open.
    if (ANoeud->childCount() == 0)
        return TEtatDeploiement::Vide;
    const bool chaud = ANoeud == FHotNode;
    if (ANoeud->isExpanded())
        return chaud ? TEtatDeploiement::OuvertGonfle : TEtatDeploiement::Ouvert;
    return chaud ? TEtatDeploiement::FermeGonfle : TEtatDeploiement::Ferme;
}

TNoeudArbre* TSXSkinTreeControl::BoutonDeploiementEn(QPoint APoint) const
{
    if (!FAvecChoixReduction)
        return nullptr;
    TNoeudArbre* noeud = GetNodeAt(APoint.x(), APoint.y());
    if (!noeud || noeud->childCount() == 0)
        return nullptr;
    // The picture stands in the node's own branch column, just left of its box.
    const int gauche = FTreeControl->visualItemRect(noeud).left();
    // With the box at x = 40 and an indent of 20, points 20 to 39 hit the picture and 40 already
    // belongs to the box.
    return APoint.x() < gauche && APoint.x() >= gauche - Indent() ? noeud : nullptr;
}

void TSXSkinTreeControl::SurvolDeplace(QPoint APoint, QPoint APointGlobal)
{
    if (!FAvecChoixReduction)
        return;
    TNoeudArbre* noeud = GetNodeAt(APoint.x(), APoint.y());
    if (noeud && noeud->Data().AvecHint && FTreeControl->visualItemRect(noeud).contains(APoint)) {
        // The tooltip is asked for once on entering a node, not at each mouse move over it.
        if (noeud != FNodeHintCourant) {
            FNodeHintCourant = noeud;
            QToolTip::showText(APointGlobal, noeud->Data().TexteHint, FTreeControl->viewport());
        }
    } else if (FNodeHintCourant) {
        FNodeHintCourant = nullptr;
        QToolTip::hideText();
    }
    TNoeudArbre* chaud = BoutonDeploiementEn(APoint);
    // The view is repainted only when the pointer enters or leaves an expand picture, as its
    // hovered form is the only thing that changes.
    if (chaud != FHotNode) {
        FHotNode = chaud;
        FTreeControl->viewport()->update();
    }
}

void TSXSkinTreeControl::SurvolTermine()
{
    if (FNodeHintCourant) {
        FNodeHintCourant = nullptr;
        QToolTip::hideText();
    }
    if (FHotNode) {
        FHotNode = nullptr;
        FTreeControl->viewport()->update();
    }
}

// Makes a node, adds it under APere or as a root, and leaves it sorted, with its validity set and
// its ancestors open or closed as the settings say. AOrdresNode is kept as a plain pointer and is
// read at each later sort, so it must outlive the node.
TNoeudArbre* TSXSkinTreeControl::AjouterElement(TNoeudArbre* APere, TypeControlNoeud ATypeControl, bool ACheck,
                                                const QString& ALabel, int32_t AIdent,
                                                TOrdresNodeTreeControl* AOrdresNode, int32_t AElementOrdonne,
                                                bool AReductionPossible)
{
    auto data = FairePossede<TSXSkinDataNoeud>(APere, ATypeControl, AIdent, AOrdresNode, AElementOrdonne);
    data->Check = ACheck;
    // Fixed at this moment: a later SetAvecChoixReduction does not change nodes that exist. A node
    // added while the choice is off is reopened whenever it is collapsed.
    data->ReductionPossible = AReductionPossible && FAvecChoixReduction;
    data->FontName = font().family();
    auto* noeud = FairePossede<TNoeudArbre>(std::move(data)).release();
    noeud->setText(0, ALabel);
    if (APere) {
        // Both lists are needed: the view walks its own items, while validity and ticks follow the
        // children listed in the data.
        APere->addChild(noeud);
        APere->Data().AjouterFils(noeud);
    } else
        FTreeControl->addTopLevelItem(noeud);
    CalculerValidite(noeud);
    noeud->setFont(0, QFont(noeud->Data().FontName));
    // Only the new node's siblings can have changed order.
    TrierFils(APere);
    // Each addition makes the first root current again, so a caller that wants another selection
    // sets it after the last one.
    if (FTreeControl->topLevelItemCount() > 0)
        FTreeControl->setCurrentItem(FTreeControl->topLevelItem(0));
    // Everything open (or, with AvecChoixReduction and not ToutDeploye, closed); only the new
    // node's ancestors can be out of step.
    const bool ouvrir = FToutDeploye || !FAvecChoixReduction;
    // The new node has no children yet, so its own state does not matter. The test avoids needless
    // expand and collapse signals, each of which would run CheckScrollBars.
    for (QTreeWidgetItem* p = APere; p; p = p->parent())
        if (p->isExpanded() != ouvrir)
            p->setExpanded(ouvrir);
    CheckScrollBars();
    return noeud;
}

TNoeudArbre* TSXSkinTreeControl::AjouterLibelle(TNoeudArbre* APere, const QString& ALabel,
                                                TOrdresNodeTreeControl* AOrdresNode, int32_t AElementOrdonne)
{
    // The identifier is -1 and the node is unticked; its children can still be valid, since
    // CalculerValidite does not ask a label for a tick.
    return AjouterElement(APere, TypeControlNoeud::cLibelle, false, ALabel, -1, AOrdresNode, AElementOrdonne, true);
}

void TSXSkinTreeControl::AppliquerDeploiement()
{
    if (FToutDeploye || !FAvecChoixReduction)
        FTreeControl->expandAll();
    else
        FTreeControl->collapseAll();
}

TNoeudArbre* TSXSkinTreeControl::GetNoeudParIdent(int32_t AIdent) const
{
    TNoeudArbre* trouve = nullptr;
    // The walk follows the order shown, and the first match ends it, so with duplicate identifiers
    // the uppermost node wins. Looking for -1 finds the first node added through AjouterLibelle,
    // if there is one.
    Parcourir(*FTreeControl, [&](TNoeudArbre* ANoeud) {
        if (ANoeud->Data().Ident() != AIdent)
            return true;
        trouve = ANoeud;
        return false;
    });
    return trouve;
}

TSXSkinDataNoeud* TSXSkinTreeControl::GetDataParIdent(int32_t AIdent) const
{
    TNoeudArbre* noeud = GetNoeudParIdent(AIdent);
    return noeud ? &noeud->Data() : nullptr;
}

bool TSXSkinTreeControl::GetCheckParIdent(int32_t AIdent) const
{
    const TSXSkinDataNoeud* data = GetDataParIdent(AIdent);
    // An unknown identifier reads as unticked, the same answer as for a box that exists and is not
    // ticked.
    return data && data->Check;
}

bool TSXSkinTreeControl::GetValideParIdent(int32_t AIdent) const
{
    const TSXSkinDataNoeud* data = GetDataParIdent(AIdent);
    return data && data->Valide;
}

int32_t TSXSkinTreeControl::GetOrdreParIdent(int32_t AIdent) const
{
    const TSXSkinDataNoeud* data = GetDataParIdent(AIdent);
    // KSansOrdre stands for an unknown identifier; a node that exists but has no place in an order
    // answers with the -1 of GetOrdre.
    return data ? data->GetOrdre() : KSansOrdre;
}

// Sets the tick from the program. Unlike BasculerNoeud it does not look at validity, so a greyed
// box can be prepared before its parent is ticked.
void TSXSkinTreeControl::SetCheckParIdent(int32_t AIdent, bool AEtat)
{
    TNoeudArbre* noeud = GetNoeudParIdent(AIdent);
    if (!noeud)
        return;
    TSXSkinDataNoeud& data = noeud->Data();
    switch (data.NodeTypeControl()) {
    case TypeControlNoeud::cCaseCocherLier:
        // The result may differ from AEtat: a linked box with no sibling under its parent stays
        // ticked.
        CocherLie(noeud, AEtat);
        break;
    case TypeControlNoeud::cCaseCocher:
        data.Check = AEtat;
        break;
    case TypeControlNoeud::cRadioBouton:
        // Asking to untick a radio button does nothing; it loses its tick when another of its
        // group gets one.
        if (AEtat)
            CocherRadio(noeud);
        break;
    case TypeControlNoeud::cLibelle:
        break;
    }
    // The tick of this node decides whether its children are greyed, so the change is carried down
    // after each case.
    PropagerValidite(noeud);
    FTreeControl->viewport()->update();
}

void TSXSkinTreeControl::SetValideParIdent(int32_t AIdent, bool AEtat)
{
    TNoeudArbre* noeud = GetNoeudParIdent(AIdent);
    if (!noeud)
        return;
    TSXSkinDataNoeud& data = noeud->Data();
    if (data.NodeTypeControl() == TypeControlNoeud::cCaseCocher)
        data.Valide = AEtat;
    else if (data.NodeTypeControl() == TypeControlNoeud::cCaseCocherLier && data.Pere() &&
             data.Pere()->Data().Valide && data.Pere()->Data().Check)
        data.Valide = AEtat;
    PropagerValidite(noeud);
    FTreeControl->viewport()->update();
}

int TSXSkinTreeControl::NombreNoeuds() const
{
    int nombre = 0;
    Parcourir(*FTreeControl, [&](TNoeudArbre*) {
        ++nombre;
        return true;
    });
    return nombre;
}

QList<int32_t> TSXSkinTreeControl::IdentsNoeudsCliquables() const
{
    QList<int32_t> idents;
    Parcourir(*FTreeControl, [&](TNoeudArbre* ANoeud) {
        // Labels are left out, and greyed boxes are kept; the list follows the order shown.
        if (ANoeud->Data().NodeTypeControl() != TypeControlNoeud::cLibelle)
            idents.append(ANoeud->Data().Ident());
        return true;
    });
    return idents;
}

void TSXSkinTreeControl::EffaceTout()
{
    // These pointers refer to nodes that clear() deletes, so they are dropped first, before
    // anything can use them during the removal.
    FDragNDropNode = FNodeClicke = FCibleDepot = FHotNode = FNodeHintCourant = nullptr;
    FTreeControl->clear();
    MettreAJourBoutons();
    CheckScrollBars();
}

TNoeudArbre* TSXSkinTreeControl::Selected() const
{
    const QList<QTreeWidgetItem*> choisis = FTreeControl->selectedItems();
    return choisis.isEmpty() ? nullptr : Noeud(choisis.constFirst());
}

void TSXSkinTreeControl::SetSelected(TNoeudArbre* ANoeud)
{
    // Cleared first, so that a null node simply leaves nothing selected.
    FTreeControl->clearSelection();
    if (ANoeud) {
        FTreeControl->setCurrentItem(ANoeud);
        ANoeud->setSelected(true);
    }
    MettreAJourBoutons();
}

void TSXSkinTreeControl::FullCollapse()
{
    FTreeControl->collapseAll();
}

void TSXSkinTreeControl::FullExpand()
{
    FTreeControl->expandAll();
}

int TSXSkinTreeControl::Indent() const
{
    return FTreeControl->indentation();
}

void TSXSkinTreeControl::SetIndent(int AValeur)
{
    FTreeControl->setIndentation(AValeur);
}

void TSXSkinTreeControl::SetEcartGauche(int AValeur)
{
    FEcartGauche = AValeur;
    PositionnerControles();
}

void TSXSkinTreeControl::SetEcartHaut(int AValeur)
{
    FEcartHaut = AValeur;
    PositionnerControles();
}

void TSXSkinTreeControl::SetAvecChoixReduction(bool AValeur)
{
    FAvecChoixReduction = AValeur;
    FTreeControl->setRootIsDecorated(AValeur);
    // SurvolDeplace returns at once when the choice is off, so a hover or tooltip still present
    // would never be removed by it.
    if (!AValeur)
        SurvolTermine();
    FTreeControl->viewport()->update();
}

void TSXSkinTreeControl::SetAvecGlisserDeplacer(bool AValeur)
{
    FAvecGlisserDeplacer = AValeur;
    FBoutonHaut->setVisible(AValeur);
    FBoutonBas->setVisible(AValeur);
    MettreAJourBoutons();
    CheckScrollBars();
    // CheckScrollBars lays out again only when a bar appears or goes, but the two buttons take or
    // free room above the bar in either case.
    PositionnerControles();
}

void TSXSkinTreeControl::SetAvecScrollBarHorizontal(bool AValeur)
{
    FAvecScrollBarHorizontal = AValeur;
    CheckScrollBars();
}

void TSXSkinTreeControl::CalculerValidite(TNoeudArbre* ANoeud)
{
    TSXSkinDataNoeud& data = ANoeud->Data();
    if (TNoeudArbre* pere = data.Pere()) {
        const TSXSkinDataNoeud& p = pere->Data();
        // Under a check box both its tick and its validity count: a ticked parent that is itself
        // greyed still greys its children. A label passes on its own validity. A root has no
        // parent and keeps the value it has.
        data.Valide = p.Valide && (p.Check || p.NodeTypeControl() == TypeControlNoeud::cLibelle);
    }
}

void TSXSkinTreeControl::PropagerValidite(TNoeudArbre* ANoeud)
{
    // The pictures and colours are read from the data when the view paints: the walk touches
    // no item of the view, so it stays linear, and the view is repainted once.
    CalculerValidite(ANoeud);
    for (int i = 0; i < ANoeud->Data().NombreFils(); ++i)
        PropagerValidite(ANoeud->Data().Fils(i));
    // Asked for at each level of the recursion, but Qt merges the requests into one later paint.
    FTreeControl->viewport()->update();
}

QIcon TSXSkinTreeControl::ImageDe(const TNoeudArbre* ANoeud)
{
    const TSXSkinDataNoeud& data = ANoeud->Data();
    const bool enfonce = FEtatClique && data.Valide;
    // A name that was not loaded gives an empty icon.
    return FImages.value(NomImageNoeud(data.NodeTypeControl(), data.Check, data.Valide, enfonce));
}

QColor TSXSkinTreeControl::CouleurTexteDe(const TNoeudArbre* ANoeud) const
{
    const TSXSkinDataNoeud& data = ANoeud->Data();
    return data.Valide ? data.FontColorValide : data.FontColorNonValide;
}

QList<TNoeudArbre*> TSXSkinTreeControl::Fratrie(TNoeudArbre* ANoeud) const
{
    QList<TNoeudArbre*> fratrie;
    // The children of a parent come from its data, in the order they were added, since TrierFils
    // moves only the view's items. Roots come from the view, in the order shown.
    if (TNoeudArbre* pere = ANoeud->Data().Pere()) {
        for (int i = 0; i < pere->Data().NombreFils(); ++i)
            fratrie.append(pere->Data().Fils(i));
    } else
        for (int i = 0; i < FTreeControl->topLevelItemCount(); ++i)
            fratrie.append(Noeud(FTreeControl->topLevelItem(i)));
    return fratrie;
}

void TSXSkinTreeControl::CocherRadio(TNoeudArbre* ANoeud)
{
    // A click on a ticked radio button changes nothing, so a group that has a tick does not lose
    // it that way.
    if (ANoeud->Data().Check)
        return;
    for (TNoeudArbre* frere : Fratrie(ANoeud))
        if (frere != ANoeud && frere->Data().NodeTypeControl() == TypeControlNoeud::cRadioBouton && frere->Data().Check) {
            frere->Data().Check = false;
            // The children of the button that loses its tick become greyed. The newly ticked node
            // is left to the callers, which both propagate it afterwards.
            PropagerValidite(frere);
        }
    ANoeud->Data().Check = true;
}

void TSXSkinTreeControl::CocherLie(TNoeudArbre* ANoeud, bool AEtat)
{
    TSXSkinDataNoeud& data = ANoeud->Data();
    TNoeudArbre* pere = data.Pere();
    // Ticking always succeeds; a box alone under its parent stays ticked.
    if (AEtat || !pere || pere->Data().NombreFils() < 2) {
        data.Check = true;
        return;
    }
    bool autreCoche = false;
    for (int i = 0; i < pere->Data().NombreFils(); ++i) {
        TNoeudArbre* frere = pere->Data().Fils(i);
        if (frere != ANoeud && frere->Data().Check)
            autreCoche = true;
    }
    // With A ticked and B not, unticking A finds no other tick, so B receives it. With both
    // ticked, A is simply unticked and B stays as it is.
    data.Check = false;
    if (autreCoche)
        return;
    // The only ticked box of its group: the first other one takes the tick.
    for (int i = 0; i < pere->Data().NombreFils(); ++i) {
        TNoeudArbre* frere = pere->Data().Fils(i);
        if (frere != ANoeud) {
            frere->Data().Check = true;
            // The sibling's own branch becomes usable with its tick; the callers see only ANoeud
            // and would not update it.
            PropagerValidite(frere);
            break;
        }
    }
}

void TSXSkinTreeControl::BasculerNoeud(TNoeudArbre* ANoeud)
{
    // A click on a greyed node has no effect, whatever its kind.
    if (!ANoeud || !ANoeud->Data().Valide)
        return;
    TSXSkinDataNoeud& data = ANoeud->Data();
    switch (data.NodeTypeControl()) {
    case TypeControlNoeud::cCaseCocher:
        data.Check = !data.Check;
        break;
    case TypeControlNoeud::cRadioBouton:
        CocherRadio(ANoeud);
        break;
    case TypeControlNoeud::cCaseCocherLier:
        CocherLie(ANoeud, !data.Check);
        break;
    case TypeControlNoeud::cLibelle:
        break;
    }
    PropagerValidite(ANoeud);
    FTreeControl->viewport()->update();
}

// Puts the children of APere, or the roots when it is null, in the sequence of their shared
// orders. With X, L, Y, where L has no order and the list says Y then X, the places held are 0 and
// 2, and the result is Y, L, X.
void TSXSkinTreeControl::TrierFils(TNoeudArbre* APere)
{
    // The nodes of one order take, among the places they hold, that order's sequence; the
    // others keep their places.
    QList<TNoeudArbre*> enfants;
    const int nombre = APere ? APere->childCount() : FTreeControl->topLevelItemCount();
    for (int i = 0; i < nombre; ++i)
        enfants.append(Noeud(APere ? APere->child(i) : FTreeControl->topLevelItem(i)));
    QList<TNoeudArbre*> resultat = enfants;
    QList<const TOrdresNodeTreeControl*> faits;
    for (TNoeudArbre* premier : enfants) {
        const TOrdresNodeTreeControl* ordres = premier->Data().OrdresNoeud();
        // Each order is handled once, at its first member; the nodes of another order under the
        // same parent get a pass of their own. A node whose element is not in the list is treated
        // like one without an order.
        if (!ordres || premier->Data().GetOrdre() == -1 || faits.contains(ordres))
            continue;
        faits.append(ordres);
        QList<int> places;
        QList<TNoeudArbre*> membres;
        for (int i = 0; i < enfants.size(); ++i)
            if (enfants[i]->Data().OrdresNoeud() == ordres && enfants[i]->Data().GetOrdre() != -1) {
                places.append(i);
                membres.append(enfants[i]);
            }
        // Stable, so two nodes with the same element number keep their relative places.
        std::stable_sort(membres.begin(), membres.end(),
                         [](TNoeudArbre* a, TNoeudArbre* b) { return a->Data().GetOrdre() < b->Data().GetOrdre(); });
        for (int i = 0; i < places.size(); ++i)
            resultat[places[i]] = membres[i];
    }
    // Most important when nothing moved: taking items out of the view costs their selection and
    // open state, so an unchanged order leaves it alone.
    if (resultat == enfants)
        return;
    // Read before the items are taken out, because the view keeps the open state and forgets it
    // when an item leaves.
    QList<bool> ouverts;
    for (TNoeudArbre* n : resultat)
        ouverts.append(n->isExpanded());
    QList<QTreeWidgetItem*> items;
    for (TNoeudArbre* n : resultat)
        items.append(n);
    if (APere) {
        // Taking the children does not delete them; the items list holds them until they are added
        // back.
        APere->takeChildren();
        APere->addChildren(items);
    } else {
        while (FTreeControl->topLevelItemCount() > 0)
            FTreeControl->takeTopLevelItem(0);
        FTreeControl->addTopLevelItems(items);
    }
    for (int i = 0; i < resultat.size(); ++i)
        resultat[i]->setExpanded(ouverts[i]);
}

void TSXSkinTreeControl::TrierRecursif(TNoeudArbre* APere)
{
    // The children are read again after this sort, so the recursion follows the new sequence.
    TrierFils(APere);
    const int nombre = APere ? APere->childCount() : FTreeControl->topLevelItemCount();
    for (int i = 0; i < nombre; ++i)
        TrierRecursif(Noeud(APere ? APere->child(i) : FTreeControl->topLevelItem(i)));
}

TNoeudArbre* TSXSkinTreeControl::CibleDepot(TNoeudArbre* ADrague, TNoeudArbre* ASousLaSouris) const
{
    if (!ADrague || !ASousLaSouris)
        return nullptr;
    TNoeudArbre* cible = ASousLaSouris;
    // Climbs from the node under the mouse to the one that stands beside the dragged node: over a
    // grandchild of B, a dragged sibling of B gets B as its target. With no such ancestor it ends
    // at null.
    while (cible && cible->parent() != ADrague->parent())
        cible = Noeud(cible->parent());
    if (!cible || cible == ADrague || EstAncetre(ADrague, ASousLaSouris) || EstAncetre(cible, ADrague))
        return nullptr;
    const TSXSkinDataNoeud& d = ADrague->Data();
    const TSXSkinDataNoeud& c = cible->Data();
    // A drop makes sense only when both nodes have a place in the same order object and different
    // element numbers; otherwise Inserer could not move one beside the other.
    if (!d.OrdresNoeud() || d.OrdresNoeud() != c.OrdresNoeud() || d.GetOrdre() < 0 || c.GetOrdre() < 0 ||
        d.ElementOrdonne() == c.ElementOrdonne())
        return nullptr;
    return cible;
}

// The one path by which a drag or a button moves a node. It returns false, with the order and the
// view untouched, when the two nodes do not share an order or when the node is already at the
// place asked for.
bool TSXSkinTreeControl::DeplacerNoeud(TNoeudArbre* ANoeud, TNoeudArbre* ACible, bool AAvant)
{
    if (!ANoeud || !ACible || !ANoeud->Data().OrdresNoeud() || ACible->Data().OrdresNoeud() != ANoeud->Data().OrdresNoeud())
        return false;
    if (!ANoeud->Data().OrdresNoeud()->Inserer(ANoeud->Data().ElementOrdonne(), ACible->Data().ElementOrdonne(), AAvant))
        return false;
    TNoeudArbre* pere = ANoeud->Data().Pere();
    // The order has changed by now, so the view is rebuilt from it, starting at the children of
    // the common parent.
    TrierRecursif(pere);
    // Must follow the sort, as items taken out of the view and put back have lost their selection.
    SetSelected(ANoeud);
    return true;
}

void TSXSkinTreeControl::Monter()
{
    TNoeudArbre* choisi = Selected();
    if (!choisi)
        return;
    const QList<TNoeudArbre*> fratrie = Fratrie(choisi);
    QTreeWidgetItem* pere = choisi->parent();
    int i = pere ? pere->indexOfChild(choisi) : FTreeControl->indexOfTopLevelItem(choisi);
    for (--i; i >= 0; --i) {
        TNoeudArbre* frere = Noeud(pere ? pere->child(i) : FTreeControl->topLevelItem(i));
        // Passes over siblings without a place in an order, such as plain labels. The nearest one
        // that has a place is the only target tried: if it belongs to another order, DeplacerNoeud
        // refuses and nothing moves.
        if (frere->Data().GetOrdre() != -1) {
            DeplacerNoeud(choisi, frere, true);
            return;
        }
    }
}

void TSXSkinTreeControl::Descendre()
{
    TNoeudArbre* choisi = Selected();
    if (!choisi)
        return;
    QTreeWidgetItem* pere = choisi->parent();
    const int nombre = pere ? pere->childCount() : FTreeControl->topLevelItemCount();
    int i = pere ? pere->indexOfChild(choisi) : FTreeControl->indexOfTopLevelItem(choisi);
    for (++i; i < nombre; ++i) {
        TNoeudArbre* frere = Noeud(pere ? pere->child(i) : FTreeControl->topLevelItem(i));
        if (frere->Data().ElementOrdonne() != -1) {
            // With false, the chosen node goes just after this sibling; DeplacerNoeud then selects
            // it again, so repeated clicks keep moving the same node.
            DeplacerNoeud(choisi, frere, false);
            return;
        }
    }
}

void TSXSkinTreeControl::MettreAJourBoutons()
{
    // Both start disabled, so each early return below leaves them so: no selection, moving not
    // allowed, or a node without a place in an order.
    FBoutonHaut->setEnabled(false);
    FBoutonBas->setEnabled(false);
    TNoeudArbre* choisi = Selected();
    if (!choisi || !FAvecGlisserDeplacer || choisi->Data().GetOrdre() < 0)
        return;
    QTreeWidgetItem* pere = choisi->parent();
    const int nombre = pere ? pere->childCount() : FTreeControl->topLevelItemCount();
    const int i = pere ? pere->indexOfChild(choisi) : FTreeControl->indexOfTopLevelItem(choisi);
    auto frere = [&](int AIndice) -> TNoeudArbre* {
        if (AIndice < 0 || AIndice >= nombre)
            return nullptr;
        return Noeud(pere ? pere->child(AIndice) : FTreeControl->topLevelItem(AIndice));
    };
    // A first child has no neighbour above, so the button stays disabled; otherwise the neighbour
    // must share the same order object, not just have one.
    if (TNoeudArbre* avant = frere(i - 1))
        FBoutonHaut->setEnabled(avant->Data().OrdresNoeud() == choisi->Data().OrdresNoeud());
    if (TNoeudArbre* apres = frere(i + 1))
        FBoutonBas->setEnabled(apres->Data().OrdresNoeud() == choisi->Data().OrdresNoeud());
}

// Tells what a point of the view means: the margin left of the box, the part that ticks, or the
// part that drags. The node of the row is handed back even for the margin, and null below the last
// row.
TSXSkinTreeControl::TZoneNoeud TSXSkinTreeControl::Zone(QPoint APoint, TNoeudArbre** ANoeud) const
{
    auto* noeud = static_cast<TNoeudArbre*>(FTreeControl->itemAt(APoint));
    if (ANoeud)
        *ANoeud = noeud;
    if (!noeud)
        return TZoneNoeud::Marge;
    const int gauche = FTreeControl->visualItemRect(noeud).left();
    if (APoint.x() < gauche)
        return TZoneNoeud::Marge;
    // With the box starting at x = 20, points 20 to 40 tick and 41 onwards drag. When dragging is
    // off, everything from 20 on ticks.
    if (FAvecGlisserDeplacer && APoint.x() > gauche + 20)
        return TZoneNoeud::Glisser;
    return TZoneNoeud::Clic;
}

void TSXSkinTreeControl::SourisEnfoncee(QPoint APoint)
{
    // Both are cleared so that at most one is set after a press: a gesture is either a click or a
    // drag.
    FDragNDropNode = FNodeClicke = nullptr;
    TNoeudArbre* noeud = nullptr;
    const TZoneNoeud zone = Zone(APoint, &noeud);
    if (zone == TZoneNoeud::Clic) {
        FNodeClicke = noeud;
        FEtatClique = true;
        FTreeControl->viewport()->update();
    } else if (zone == TZoneNoeud::Glisser)
        FDragNDropNode = noeud;
    // In drag mode a press keeps the selection only when it is on the node about to be dragged; a
    // click selects its node on release.
    if (FAvecGlisserDeplacer && Selected() != FDragNDropNode)
        SetSelected(nullptr);
    MettreAJourBoutons();
}

void TSXSkinTreeControl::SourisDeplacee(QPoint APoint)
{
    if (!FDragNDropNode)
        return;
    FCibleDepot = CibleDepot(FDragNDropNode, static_cast<TNoeudArbre*>(FTreeControl->itemAt(APoint)));
    if (!FCibleDepot) {
        // An empty rectangle removes the line, so no drop place is shown where a release would
        // move nothing.
        FTreeControl->SetLigneInsertion(QRect());
        return;
    }
    const QRect rangee = FTreeControl->visualItemRect(FCibleDepot);
    // The upper half of the row means before and the lower half after: for a row at 40 with height
    // 20, y = 49 is before and y = 50 is after.
    FDepotAvant = APoint.y() < rangee.top() + rangee.height() / 2;
    int y = rangee.top();
    if (!FDepotAvant) {
        // Under the target's last visible descendant.
        QTreeWidgetItem* dernier = FCibleDepot;
        // The open branch of the target lies between it and its next sibling, so a line right
        // under the target's own row would suggest a drop inside the branch.
        while (dernier->isExpanded() && dernier->childCount() > 0)
            dernier = dernier->child(dernier->childCount() - 1);
        y = FTreeControl->visualItemRect(dernier).bottom() + 1;
    }
    const int gauche = FTreeControl->rootIsDecorated() ? Indent() / 2 : 0;
    // The line is 3 pixels high and centred on the boundary between the rows: for y = 60 it covers
    // 59 to 61.
    FTreeControl->SetLigneInsertion(QRect(gauche, y - 1, FTreeControl->viewport()->width() - 3 - gauche, 3));
    // Near an edge, the tree scrolls by a line.
    QScrollBar* v = FTreeControl->verticalScrollBar();
    // One step for each mouse move within 10 pixels of an edge, so the scrolling stops when the
    // pointer does.
    if (APoint.y() > FTreeControl->viewport()->height() - 10)
        v->setValue(v->value() + 1);
    else if (APoint.y() < 10 && v->value() > 0)
        v->setValue(v->value() - 1);
}

void TSXSkinTreeControl::FinGlisser()
{
    FDragNDropNode = nullptr;
    FCibleDepot = nullptr;
    FTreeControl->SetLigneInsertion(QRect());
}

bool TSXSkinTreeControl::SourisRelachee(QPoint APoint)
{
    FEtatClique = false;
    if (FDragNDropNode) {
        // The target and side are copied first because FinGlisser clears the drag state, and it
        // runs before the move so that no drag is pending while nodes are taken out of the view.
        TNoeudArbre* drague = FDragNDropNode;
        TNoeudArbre* cible = FCibleDepot;
        const bool avant = FDepotAvant;
        FinGlisser();
        if (cible)
            DeplacerNoeud(drague, cible, avant);
        FTreeControl->viewport()->update();
        // A press in the drag part counts as handled even when no target was found and nothing
        // moved.
        return true;
    }
    TNoeudArbre* sousLaSouris = nullptr;
    const TZoneNoeud zone = Zone(APoint, &sousLaSouris);
    // The node pressed takes precedence over the one under the pointer at release, so sliding off
    // a box does not select the row where the button was let go.
    TNoeudArbre* noeud = FNodeClicke ? FNodeClicke : sousLaSouris;
    FNodeClicke = nullptr;
    FTreeControl->viewport()->update();
    if (zone == TZoneNoeud::Marge || !noeud)
        return false;
    if (noeud->Data().Valide)
        SetSelected(noeud);
    else
        SetSelected(nullptr);
    // Pressing one box and releasing over another ticks neither; the release must be on the same
    // node and in its ticking part.
    if (zone == TZoneNoeud::Clic && sousLaSouris == noeud)
        BasculerNoeud(noeud);
    MettreAJourBoutons();
    return true;
}

void TSXSkinTreeControl::FocusPerdu()
{
    FTreeControl->clearSelection();
    FEtatClique = false;
    FTreeControl->viewport()->update();
    MettreAJourBoutons();
}

void TSXSkinTreeControl::CheckScrollBars()
{
    // Showing a bar or laying out again changes the inner view's size and so its range, which
    // calls back here; the flag stops that recursion. During destruction FTreeControl may already
    // be null.
    if (FInCheckScrollBars || FEnDestruction)
        return;
    FInCheckScrollBars = true;
    const QScrollBar* v = FTreeControl->verticalScrollBar();
    const bool besoinV = v->maximum() > 0;
    const bool ancienV = FVScrollBar->isVisibleTo(this);
    const bool ancienH = FHScrollBar->isVisibleTo(this);
    if (FAvecGlisserDeplacer) {
        // In drag mode the bar is always there, under the two buttons, and is only disabled when
        // there is nothing to scroll.
        FVScrollBar->setVisible(true);
        FVScrollBar->setEnabled(besoinV);
    } else {
        FVScrollBar->setVisible(besoinV && FTreeControl->isVisibleTo(this));
        FVScrollBar->setEnabled(true);
    }
    // The range comes before the value, since a scroll bar clamps its value to the range it has at
    // that moment.
    FVScrollBar->setRange(v->minimum(), v->maximum());
    FVScrollBar->setPageStep(v->pageStep());
    FVScrollBar->setValue(v->value());
    const QScrollBar* h = FTreeControl->horizontalScrollBar();
    const bool besoinH = FAvecScrollBarHorizontal && h->maximum() > 0 && FTreeControl->isVisibleTo(this);
    FHScrollBar->setVisible(besoinH);
    if (besoinH) {
        FHScrollBar->setRange(h->minimum(), h->maximum());
        FHScrollBar->setPageStep(h->pageStep());
        FHScrollBar->setValue(h->value());
    } else
        FTreeControl->horizontalScrollBar()->setValue(0);
    // The layout depends on which bars are present, not on their ranges, so it is redone only when
    // one appeared or went.
    if (ancienV != FVScrollBar->isVisibleTo(this) || ancienH != FHScrollBar->isVisibleTo(this))
        PositionnerControles();
    FInCheckScrollBars = false;
}

void TSXSkinTreeControl::PositionnerControles()
{
    const bool v = FVScrollBar->isVisibleTo(this);
    const bool h = FHScrollBar->isVisibleTo(this);
    // Never narrower than 16 pixels, even if the skin's bar asks for less.
    const int largeurV = std::max(16, FVScrollBar->sizeHint().width());
    const int hauteurH = std::max(16, FHScrollBar->sizeHint().height());
    // Leaves the 1-pixel border free and lets a bar cover its own side of it. At width 200 with a
    // 16-pixel bar, the panel is 200 - 2 - 15 = 183 wide and covers x 1 to 183, and the bar covers
    // 184 to 199.
    FPanelTreeControl->setGeometry(1, 1, width() - 2 - (v ? largeurV - 1 : 0), height() - 2 - (h ? hauteurH - 1 : 0));
    FTreeControl->setGeometry(FEcartGauche, FEcartHaut, FPanelTreeControl->width() - FEcartGauche,
                              FPanelTreeControl->height() - FEcartHaut);
    // Starts at 0 and is 2 wider than the panel, so it covers the border on the left and reaches
    // the column of the vertical bar.
    FHScrollBar->setGeometry(0, FPanelTreeControl->geometry().bottom() + 1, FPanelTreeControl->width() + 2, hauteurH);
    const int droite = FPanelTreeControl->geometry().right() + 1;
    const QSize bouton = FBoutonHaut->size();
    FBoutonHaut->move(droite + (largeurV - bouton.width()) / 2, 1);
    FBoutonBas->move(droite + (largeurV - bouton.width()) / 2, 1 + bouton.height() + 1);
    // Room for both buttons with a pixel before each: with 16-pixel buttons they take rows 1 to 16
    // and 18 to 33, and the bar starts at 34.
    const int haut = FAvecGlisserDeplacer ? FBoutonHaut->height() + FBoutonBas->height() + 2 : 0;
    FVScrollBar->setGeometry(droite, haut, largeurV, FPanelTreeControl->height() - haut + 2);
    // The corners round where the bars stand: top right beside a bar with no buttons above it.
    TCoinsArrondis coins;
    if (v && !FAvecGlisserDeplacer)
        coins |= TCoinsArrondisKind::akHautDroit;
    if (h)
        coins |= TCoinsArrondisKind::akBasGauche;
    if (v || h)
        coins |= TCoinsArrondisKind::akBasDroit;
    FArrondi.SetCoinsArrondis(coins);
}

void TSXSkinTreeControl::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    // Comes before the rounding below, because it decides which corners are rounded from the bars
    // present.
    PositionnerControles();
    FArrondi.SetMAJRegion(true);
    FArrondi.AppliquerArrondis(true, nullptr);
}

void TSXSkinTreeControl::paintEvent(QPaintEvent*)
{
    // Comes before the drawing, since setting up the skin replaces the Window colour and the
    // border colours used just below.
    FSXSkinnable.InitSiNecessaire();
    QPainter peintre(this);
    peintre.fillRect(rect(), palette().color(QPalette::Window));
    FArrondi.AppliquerArrondis(true, &peintre);
}

} // namespace orv

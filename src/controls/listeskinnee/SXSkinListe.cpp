// The skinned list: construction, forwarded operations, layout and sizes, colours, the
// context-menu rule and the cell hints.

#include "controls/listeskinnee/SXSkinListe.h"

#include "controls/listeskinnee/DureeHintListe.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurHListe.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/CurseurTri.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/MenuContextuelGeneral.h"
#include "controls/menus/ListeMenuContextuelItem.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

constexpr int32_t KBlanc = 0x00FFFFFF;
constexpr int32_t KGris = 0x00808080;

// A negative ATexte leaves the text colour alone; white and black are both non-negative and count
// as real colours.
void Colorer(QWidget* AControle, int32_t AFond, int32_t ATexte = -1)
{
    QPalette p = AControle->palette();
    p.setColor(QPalette::Window, QColorDeCouleur(AFond));
    if (ATexte >= 0)
        p.setColor(QPalette::WindowText, QColorDeCouleur(ATexte));
    AControle->setPalette(p);
    // Without this a child widget would not paint its Window colour.
    AControle->setAutoFillBackground(true);
}

} // namespace

const TDimensionsSkinListe& TSXSkinListe::Dimensions()
{
    static const TDimensionsSkinListe dimensions;
    return dimensions;
}

// The order matters: the filter, the labels, the relays and the colours use the inner list or the
// panels, so these are created first. Each release() hands a widget to its Qt parent, which
// deletes it.
TSXSkinListe::TSXSkinListe(QWidget* AParent)
    : TSXCustomPanelArrondi(AParent),
      FSXSkinnable(this),
      FPanelTri(FairePossede<QWidget>(this).release())
{
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData*) { AppliquerCouleurs(); });
    Arrondi().SetRayonCourbure(Dimensions().RayonCoin);
    Arrondi().SetCoinsArrondis(TCoinsArrondis(TCoinsArrondisKind::akBasDroit));
    FPanelTri->hide();
    FPanelTri->installEventFilter(this);

    FListe = CreerListe();
    // GetSXSkinListeFromOzmStringList looks at this mark before it searches for the skinned list.
    FListe->EstSXSkinListe = true;
    // The visible bars belong to the side panels, so the inner list must not show its own.
    FListe->SetScrollBars(TScrollStyle::ssNone);
    FListe->SetBorderStyle(TBorderStyle::bsNone);
    FListe->CreateBitmap = TCreateBitmap::cbNone;
    FListe->setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(FListe);

    FPanelDroite = FairePossede<TSXAscenseurVListe>(this).release();
    FPanelBas = FairePossede<TSXAscenseurHListe>(this).release();
    FLibelleExtraction = FairePossede<TInfosLibelle>(this, FPanelBas->LabelExtraction());
    FLibelleSelection = FairePossede<TInfosLibelle>(this, FPanelBas->LabelSelection());

    resize(FListe->ColCount() * FListe->DefaultColWidth(), FListe->RowCount() * FListe->DefaultRowHeight());
    Relier();
    AppliquerJeu(JeuxCouleursGris());
    // Kept for the end because it also decides which panels show and lays everything out, which
    // needs every part in place.
    SetScrollBars(TScrollStyle::ssBoth);
}

TSXSkinListe::~TSXSkinListe()
{
    // The model first: it refers to the menu, which the list owns as a child.
    FMenuContextuel.reset();
}

TOzMStringList* TSXSkinListe::CreerListe()
{
    return FairePossede<TOzMStringList>(this).release();
}

int32_t TSXSkinListe::InitCreateFontColor() const
{
    return FListe->CouleurFontCreation();
}

// ---- Relay of the inner list's events ----

void TSXSkinListe::Relier()
{
    TOzMStringList* L = FListe;
    // The handler is looked up through its member pointer at each event, not copied here, so a
    // screen can set or replace it at any time after construction.
    auto notifier = [this](TNotification TSXSkinListe::*AHandler) {
        return [this, AHandler](TOzMCustomAbstractList*) {
            if (this->*AHandler)
                (this->*AHandler)(this);
        };
    };
    // A request without a handler is granted.
    auto requete = [this](TRequete TSXSkinListe::*AHandler) {
        return [this, AHandler](TOzMCustomAbstractList*, const TListCoord& ACellule) {
            return !(this->*AHandler) || (this->*AHandler)(this, ACellule);
        };
    };
    L->OnClick = notifier(&TSXSkinListe::OnClick);
    L->OnDblClick = notifier(&TSXSkinListe::OnDblClick);
    L->SurSelection = notifier(&TSXSkinListe::SurSelection);
    L->SurModification = notifier(&TSXSkinListe::SurModification);
    L->SurSuppression = notifier(&TSXSkinListe::SurSuppression);
    L->SurSauverPointeurs = notifier(&TSXSkinListe::SurSauverPointeurs);
    L->SurRestaurerPointeurs = notifier(&TSXSkinListe::SurRestaurerPointeurs);
    L->SurRequeteSelection = requete(&TSXSkinListe::SurRequeteSelection);
    L->SurRequeteSuppression = requete(&TSXSkinListe::SurRequeteSuppression);
    L->SurRequeteDeplacement = requete(&TSXSkinListe::SurRequeteDeplacement);
    L->SurRequeteModification = requete(&TSXSkinListe::SurRequeteModification);
    L->SurRequeteCreation = requete(&TSXSkinListe::SurRequeteCreation);
    L->SurAccederAuPremier = [this](TOzMCustomAbstractList*, const TListCoord& C) {
        if (SurAccederAuPremier)
            SurAccederAuPremier(this, C);
    };
    L->SurAvancer = [this](TOzMCustomAbstractList*, const TListCoord& C) {
        if (SurAvancer)
            SurAvancer(this, C);
    };
    // Unlike the requests above, creation without a handler answers false, and parsing without one
    // answers -1.
    L->SurCreation = [this](TOzMCustomAbstractList*) { return SurCreation && SurCreation(this); };
    L->SurParseur = [this](TOzMCustomAbstractList*, const QString& AChaine) { return SurParseur ? SurParseur(this, AChaine) : -1; };
    // The count labels are written before the screen hears of the paint.
    L->SurAfficherInfos = [this](TOzMCustomAbstractList*) {
        // The title rows are not counted: 13 rows with one fixed give "12". A hidden label, or one
        // whose text the screen sets itself, is left alone.
        if (FLibelleExtraction->Automatique && FLibelleExtraction->Visible())
            FLibelleExtraction->SetCaption(QString::number(FListe->RowCount() - FListe->FixedRows()));
        if (FLibelleSelection->Automatique && FLibelleSelection->Visible())
            FLibelleSelection->SetCaption(QString::number(FListe->NombreLignesSelectionnees()));
        if (SurAfficherInfos)
            SurAfficherInfos(this);
    };
    // The bars are brought in line before the screen's handler runs, so the handler sees positions
    // that match the list.
    L->OnTopLeftChanged = [this](TOzMCustomAbstractList*) {
        FListe->viewport()->update();
        FPanelDroite->SynchroniserAscenseur();
        FPanelBas->SynchroniserAscenseur();
        if (OnTopLeftChanged)
            OnTopLeftChanged(this);
    };
    // The layout comes first and the bar is measured on it; Disposer also revalidates the sort
    // cursors, which new column widths may concern.
    L->OnColWidthsChanged = [this](TOzMCustomAbstractList*) {
        Disposer();
        FPanelBas->MettreAJourAscenseur();
        if (OnColWidthsChanged)
            OnColWidthsChanged(this);
    };
    L->OnRowHeightsChanged = [this](TOzMCustomAbstractList*) {
        Disposer();
        FPanelDroite->MettreAJourAscenseur();
        if (OnRowHeightsChanged)
            OnRowHeightsChanged(this);
    };
    // The number of rows does not change the layout, so refreshing the vertical bar is enough.
    L->OnRowCountChanged = [this](TOzMCustomAbstractList*) {
        FPanelDroite->MettreAJourAscenseur();
        if (OnRowCountChanged)
            OnRowCountChanged(this);
    };
    L->OnColumnMoved = [this](TOzMDrawAbstractList*, int32_t ADe, int32_t AVers) {
        Disposer();
        if (OnColumnMoved)
            OnColumnMoved(this, ADe, AVers);
    };
    L->SurTailleColonneChangee = [this](TOzMCustomAbstractList*, int32_t ANumero) {
        Disposer();
        FPanelBas->MettreAJourAscenseur();
        if (SurTailleColonneChangee)
            SurTailleColonneChangee(this, ANumero);
    };
    L->OnColOffSetChange = [this](TOzMCustomAbstractList*, int32_t ADecalage) { FPanelBas->SuivreDecalage(ADecalage); };
    RelierEvenements();
    // Both are watched because they receive different events: the mouse goes to the viewport, the
    // keyboard to the list itself.
    L->viewport()->installEventFilter(this);
    L->installEventFilter(this);
    // From here on every child, present or added later, hands its drags to the list.
    setAcceptDrops(true);
    // eventFilter ignores drags until this flag is set. The loop then covers the children that
    // exist already.
    FRelaisGlisser = true;
    for (QObject* o : children())
        if (o->isWidgetType())
            RelayerGlisserDeposer(static_cast<QWidget*>(o));
}

// ---- Forwarded geometry ----

int32_t TSXSkinListe::ColCount() const { return FListe->ColCount(); }
// The horizontal bar depends on the columns and the vertical one on the rows, so the setters here
// refresh the bar concerned, or both when either may change.
void TSXSkinListe::SetColCount(int32_t AValeur)
{
    FListe->SetColCount(AValeur);
    FPanelBas->MettreAJourAscenseur();
}
int32_t TSXSkinListe::RowCount() const { return FListe->RowCount(); }
void TSXSkinListe::SetRowCount(int32_t AValeur)
{
    FListe->SetRowCount(AValeur);
    FPanelDroite->MettreAJourAscenseur();
}
int32_t TSXSkinListe::FixedRows() const { return FListe->FixedRows(); }
void TSXSkinListe::SetFixedRows(int32_t AValeur)
{
    FListe->SetFixedRows(AValeur);
    MettreAJourAscenseurs();
}
int32_t TSXSkinListe::FixedCols() const { return FListe->FixedCols(); }
void TSXSkinListe::SetFixedCols(int32_t AValeur)
{
    FListe->SetFixedCols(AValeur);
    MettreAJourAscenseurs();
}
int32_t TSXSkinListe::ColWidths(int32_t AIndex) const { return FListe->ColWidths(AIndex); }
void TSXSkinListe::SetColWidths(int32_t AIndex, int32_t AValeur) { FListe->SetColWidths(AIndex, AValeur); }
int32_t TSXSkinListe::RowHeights(int32_t AIndex) const { return FListe->RowHeights(AIndex); }
void TSXSkinListe::SetRowHeights(int32_t AIndex, int32_t AValeur) { FListe->SetRowHeights(AIndex, AValeur); }
void TSXSkinListe::SetDefaultRowHeight(int32_t AValeur)
{
    FListe->SetDefaultRowHeight(AValeur);
    MettreAJourAscenseurs();
}
void TSXSkinListe::SetDefaultColWidth(int32_t AValeur)
{
    FListe->SetDefaultColWidth(AValeur);
    MettreAJourAscenseurs();
}
bool TSXSkinListe::Enabled() const { return FListe->isEnabled(); }
// Acts on the inner list alone; the outer widget and its panels keep their own enabled state.
void TSXSkinListe::SetEnabled(bool AValeur) { FListe->setEnabled(AValeur); }

// ---- Rows and selection ----

void TSXSkinListe::InitialiserNombreLignes(int32_t ANombreLignes, int32_t AModeAffichage, int32_t APremiereLigne)
{
    FListe->InitialiserNombreLignes(ANombreLignes, AModeAffichage, APremiereLigne);
    FPanelDroite->MettreAJourAscenseur();
}
bool TSXSkinListe::AjouterSelection(uint32_t ALigne) { return FListe->AjouterSelection(ALigne); }
bool TSXSkinListe::EnleverSelection(uint32_t ALigne) { return FListe->EnleverSelection(ALigne); }
int32_t TSXSkinListe::NombreLignesSelectionnees() const { return FListe->NombreLignesSelectionnees(); }
uint32_t TSXSkinListe::LigneSelectionnee(int32_t AI) const { return FListe->LigneSelectionnee(AI); }
void TSXSkinListe::DeselectionnerLignes() { FListe->DeselectionnerLignes(); }

// ---- Columns ----

uint32_t TSXSkinListe::AjouterColonne(Possede<TInfoColonne> AColonne)
{
    const uint32_t numero = FListe->AjouterColonne(std::move(AColonne));
    FPanelBas->MettreAJourAscenseur();
    return numero;
}

// The caller must keep the returned guard until the new columns are in: dropping it shows the list
// at once. The guard is null when no hiding was asked for or the list was not visible, so a list
// that was hidden before the rebuild stays hidden after it.
IPtr<IRestaurationVisibilite> TSXSkinListe::SupprimerColonnes(bool AMasquer)
{
    IPtr<IRestaurationVisibilite> garde;
    if (AMasquer && isVisible()) {
        garde = CreerPartage<TRestaurationVisibilite>(this, true);
        hide();
    }
    FListe->SupprimerColonnes();
    return garde;
}

int32_t TSXSkinListe::NumeroColonneParNom(const QString& ANom) const { return FListe->NumeroColonneParNom(ANom); }
int32_t TSXSkinListe::LargeurColonne(int32_t ANumero) const { return FListe->LargeurColonne(ANumero); }
void TSXSkinListe::ModifierLargeurColonne(int32_t ANumero, int32_t ALargeur)
{
    FListe->ModifierLargeurColonne(ANumero, ALargeur);
    FPanelBas->MettreAJourAscenseur();
}

int32_t TSXSkinListe::LargeurColonnePourRemplir(int32_t ANumero) const
{
    // Takes the other parts' share off the width. In a list of 300 whose total is 280, a column of
    // 60 may grow to 80. The result is negative when the rest alone is wider than the list.
    return width() + LargeurColonne(ANumero) - LargeurTotale();
}

int32_t TSXSkinListe::LargeurColonnePourRemplirParNom(const QString& ANom) const
{
    const int32_t numero = NumeroColonneParNom(ANom);
    // Column numbers start at 1, so a smaller one means the name was not found.
    return numero < 1 ? 0 : LargeurColonnePourRemplir(numero);
}

void TSXSkinListe::AfficherColonneParNom(const QString& ANom, bool AAfficher)
{
    FListe->AfficherColonneParNom(ANom, AAfficher);
    Disposer();
    FPanelBas->MettreAJourAscenseur();
}

// ---- Sizes ----

void TSXSkinListe::ChangerEchelle(int AMultiplicateur, int ADiviseur)
{
    if (ADiviseur == 0)
        return;
    // The product is computed as a double and rounded: 61 x 3 / 4 = 45.75 gives 46, where integer
    // division would give 45. Each size is rounded on its own, so the columns may add up to a few
    // pixels more or less than the scaled total.
    auto echelle = [&](int AValeur) { return int(std::lround(double(AValeur) * AMultiplicateur / ADiviseur)); };
    // The position is scaled along with the size, so the list keeps its place in a parent scaled
    // by the same ratio.
    setGeometry(echelle(x()), echelle(y()), echelle(width()), echelle(height()));
    for (int32_t c = 0; c < FListe->ColCount(); ++c)
        FListe->SetColWidths(c, echelle(FListe->ColWidths(c)));
    for (int32_t r = 0; r < FListe->RowCount(); ++r)
        FListe->SetRowHeights(r, echelle(FListe->RowHeights(r)));
}

// Adds up the border, the rows with one line between two of them, the sort panel and the bottom
// panel. Three rows of 24 with lines of 1 and no panels give 1 + 72 + 2 + 1 = 76. Without the
// bottom panel a single pixel closes the frame.
int32_t TSXSkinListe::HauteurTotale() const
{
    int32_t h = 1;
    for (int32_t r = 0; r < FListe->RowCount(); ++r)
        h += FListe->RowHeights(r) + (r > 0 ? FListe->ListLineWidth() : 0);
    // isHidden() tells whether the panel itself was hidden. isVisible() would also be false while
    // the window is not shown yet, and the height would come out too small.
    if (!FPanelTri->isHidden())
        h += FPanelTri->height() + 1;
    h += !FPanelBas->isHidden() ? FPanelBas->height() : 1;
    if (FListe->BorderStyle() == TBorderStyle::bsSingle)
        h += 4;
    return h;
}

// The same sum as HauteurTotale with every row at the default height, so the two must change
// together. ANombreLignes has to include the title rows, as nothing is added for them.
int32_t TSXSkinListe::HauteurTotaleTheorique(int32_t ANombreLignes) const
{
    // With 0 rows the lines between them would be -1; the maximum keeps that part at 0.
    int32_t h = 1 + ANombreLignes * FListe->DefaultRowHeight() + std::max(0, ANombreLignes - 1) * FListe->ListLineWidth();
    if (!FPanelTri->isHidden())
        h += FPanelTri->height() + 1;
    h += !FPanelBas->isHidden() ? FPanelBas->height() : 1;
    if (FListe->BorderStyle() == TBorderStyle::bsSingle)
        h += 4;
    return h;
}

// Everything in the width except the columns themselves. Three columns with lines of 1 and no
// right panel need 1 + 2 + 1 = 4 pixels.
int32_t TSXSkinListe::LargeurHabillage() const
{
    int32_t l = 1 + std::max(0, FListe->ColCount() - 1) * FListe->ListLineWidth();
    l += !FPanelDroite->isHidden() ? FPanelDroite->width() : 1;
    if (FListe->BorderStyle() == TBorderStyle::bsSingle)
        l += 4;
    return l;
}

int32_t TSXSkinListe::LargeurTotale() const
{
    int32_t l = LargeurHabillage();
    for (int32_t c = 0; c < FListe->ColCount(); ++c)
        l += FListe->ColWidths(c);
    return l;
}

// The area under the last row, starting after that row's line: two rows of 24 with lines of 1 put
// its top at 50. When the rows are taller than the viewport, the top passes the bottom and the
// rectangle is invalid, which a caller has to expect.
QRect TSXSkinListe::ZoneLibreBas() const
{
    int32_t bas = 0;
    for (int32_t r = 0; r < FListe->RowCount(); ++r)
        bas += FListe->RowHeights(r) + FListe->ListLineWidth();
    const QSize client = FListe->viewport()->size();
    // The second point is the bottom right corner, not a size.
    return QRect(QPoint(FListe->ListLineWidth(), bas), QPoint(client.width(), client.height()));
}

// ---- Panels and layout ----

TScrollStyle TSXSkinListe::ScrollBars() const
{
    const bool v = !FPanelDroite->ScrollBar()->isHidden();
    const bool h = !FPanelBas->ScrollBar()->isHidden();
    return v && h ? TScrollStyle::ssBoth : v ? TScrollStyle::ssVertical : h ? TScrollStyle::ssHorizontal : TScrollStyle::ssNone;
}

void TSXSkinListe::SetScrollBars(TScrollStyle AValeur)
{
    FPanelDroite->ScrollBar()->setVisible(AValeur == TScrollStyle::ssVertical || AValeur == TScrollStyle::ssBoth);
    FPanelBas->ScrollBar()->setVisible(AValeur == TScrollStyle::ssHorizontal || AValeur == TScrollStyle::ssBoth);
    // A panel may have been kept by its bar alone, or need to appear for it, so the panels are
    // judged again.
    EvaluerPanneaux();
}

bool TSXSkinListe::PanelDroiteEstVisible() const
{
    return !FPanelDroite->isHidden();
}

// Visibility comes first, because Disposer reads it to share out the space; the buttons come last,
// because they are placed in the panels' new sizes.
void TSXSkinListe::EvaluerPanneaux()
{
    // With cumulation levels the right panel stays even if it has no other visible content.
    FPanelDroite->setVisible(FPanelDroite->ContenuVisible() || FNombreNiveaux > 0);
    FPanelBas->setVisible(FPanelBas->ContenuVisible());
    // The rounded corner sits between the two panels: without both, no corner is rounded.
    const bool coin = !FPanelDroite->isHidden() && !FPanelBas->isHidden();
    Arrondi().SetCoinsArrondis(coin ? TCoinsArrondis(TCoinsArrondisKind::akBasDroit) : TCoinsArrondis());
    Disposer();
    FPanelDroite->DisposerBoutons();
    FPanelBas->DisposerBoutons();
}

// Places the four parts by hand. At 300 x 200 with both panels and no sort panel, the list is 282
// x 182 at (1, 1). With the sort panel s is 13 and t is 1: the list starts at y = 15 with a height
// of 168, so its lower edge stays at 183.
void TSXSkinListe::Disposer()
{
    const int W = width();
    const int H = height();
    const bool tri = !FPanelTri->isHidden();
    const int s = tri ? 13 : 0;
    const int t = tri ? 1 : 0;
    const int r = !FPanelDroite->isHidden() ? Dimensions().LargeurPanelDroite : 0;
    const int b = !FPanelBas->isHidden() ? Dimensions().HauteurPanelBas : 0;
    FPanelTri->setGeometry(1, 1, W - 2, s);
    FPanelDroite->setGeometry(W - r, s + t, r, H - b - t * (s + 1));
    FPanelBas->setGeometry(0, H - b, W - r, b);
    // The 18 and 17 pixels kept free for the panels are written out here and not taken from
    // Dimensions(), so a change to the panel sizes there must be carried over to this line.
    FListe->setGeometry(1, s + t + 1, r ? W - 18 : W - 2, H - t - s - 1 - (b ? 17 : 1));
    ValiderCurseursTri();
}

void TSXSkinListe::MettreAJourAscenseurs()
{
    FPanelDroite->MettreAJourAscenseur();
    FPanelBas->MettreAJourAscenseur();
}

// Moves the view back after rows or columns went away or the area grew, so that no space stays
// empty past the last one. It does not scroll forward.
void TSXSkinListe::GarderFinVisible()
{
    const int32_t trait = FListe->ListLineWidth();
    // Walks back from the last item while the items still fit beside the fixed ones. Three rows of
    // 24, one of them fixed, with lines of 1 in a height of 100: 75 remain, the last two rows need
    // 49, so the first visible row is 1.
    auto premierVisible = [&](int32_t ANombre, int32_t AFixes, int32_t AClient, auto ATaille) {
        int32_t disponible = AClient;
        for (int32_t i = 0; i < AFixes; ++i)
            disponible -= ATaille(i) + trait;
        int32_t premier = ANombre - 1;
        // With no items the size function must not be called with -1. The result is then -1, which
        // the callers' lower bounds reject.
        int32_t occupe = ANombre > 0 ? ATaille(ANombre - 1) : 0;
        while (premier - 1 >= AFixes && occupe + trait + ATaille(premier - 1) <= disponible) {
            occupe += trait + ATaille(premier - 1);
            --premier;
        }
        return premier;
    };
    const QSize client = FListe->viewport()->size();
    // The columns fixed on the right do not scroll, so the walk starts before them.
    const int32_t col = premierVisible(FListe->ColCount() - FListe->RightFixedCols(), FListe->FixedCols(), client.width(),
                                       [this](int32_t i) { return FListe->ColWidths(i); });
    if (col >= FListe->FixedCols() && col < FListe->LeftCol())
        FListe->SetLeftCol(col);
    const int32_t ligne = premierVisible(FListe->RowCount(), FListe->FixedRows(), client.height(),
                                         [this](int32_t i) { return FListe->RowHeights(i); });
    if (ligne >= FListe->FixedRows() && ligne < FListe->TopRow())
        FListe->SetTopRow(ligne);
}

// The bars measure the visible area, so the parts must have their new geometry first.
void TSXSkinListe::resizeEvent(QResizeEvent* AEvent)
{
    TSXCustomPanelArrondi::resizeEvent(AEvent);
    Disposer();
    MettreAJourAscenseurs();
}

// ---- Colours ----

const TJeuxCouleurs& TSXSkinListe::JeuxCouleurs() const
{
    const TSXbsSkinData* skin = FSXSkinnable.GetSXSkinData();
    return skin ? skin->SkinJeuxCouleurs() : JeuxCouleursGris();
}

int32_t TSXSkinListe::CouleurNonEditable() const
{
    return FSXSkinnable.GetSXSkinData() ? JeuxCouleurs().CouleurLegere : KGris;
}

// Colours every part from one set. Selection and background do not come from it: the selection
// follows the widget's palette, whose highlight Colorer leaves unchanged, and the cells stay
// white.
void TSXSkinListe::AppliquerJeu(const TJeuxCouleurs& AJeu)
{
    Colorer(this, AJeu.CouleurMoyen1);
    FListe->FixedColor = AJeu.CouleurLight;
    FListe->SetCouleurFontFixe(AJeu.CouleurFoncee);
    FListe->Color = KBlanc;
    FListe->SetCouleurSelection(CouleurDeQColor(palette().highlight().color()));
    FListe->SetCouleurHorsListe(AJeu.CouleurLight);
    FListe->SetCouleurTrait(AJeu.CouleurMoyen1);
    FListe->SetCouleurTraitFixe(AJeu.CouleurMoyen1);
    // AppliquerCouleurs replaces this afterwards; the white remains only where this method is
    // called on its own, as in the constructor.
    FListe->CreateColor = KBlanc;
    Colorer(FPanelDroite, AJeu.CouleurMoyen1);
    Colorer(FPanelBas, AJeu.CouleurMoyen1);
    Colorer(FPanelBas->LabelExtraction(), AJeu.CouleurFoncee, KBlanc);
    Colorer(FPanelBas->LabelSelection(), KGris, KBlanc);
    Colorer(FPanelTri, AJeu.CouleurLight);
}

void TSXSkinListe::AppliquerCouleurs()
{
    AppliquerJeu(JeuxCouleurs());
    // Must follow AppliquerJeu, which would reset the creation colour to white.
    FListe->CreateColor = InitCreateColor();
    FListe->SetCouleurFontCreation(InitCreateFontColor());
    FPanelDroite->RecolorerBoutons();
    FListe->viewport()->update();
}

TSXSkinListe* TSXSkinListe::GetSXSkinListeFromOzmStringList(const TOzMCustomAbstractList* AListe)
{
    if (!AListe || !AListe->EstSXSkinListe)
        return nullptr;
    // This relies on the inner list staying a direct child of its skinned list; placed in another
    // container, it would be treated as a plain list.
    return dynamic_cast<TSXSkinListe*>(AListe->parentWidget());
}

// The search includes the control itself, so a skinned list finds itself, and with nested lists
// the nearest one wins.
TSXSkinListe* TSXSkinListe::GetSXSkinListeMere(QWidget* AControle)
{
    for (QWidget* w = AControle; w; w = w->parentWidget())
        if (auto* liste = dynamic_cast<TSXSkinListe*>(w))
            return liste;
    return nullptr;
}

int32_t TSXSkinListe::GetCouleurSelonNiveau(const TOzMCustomAbstractList* AListe, int ANiveau, int ANombreNiveaux)
{
    const TSXSkinListe* liste = GetSXSkinListeFromOzmStringList(AListe);
    if (!liste)
        return KBlanc;
    // -1 asks for the list's own number of levels.
    const int nombre = ANombreNiveaux == -1 ? liste->NombreNiveaux() : ANombreNiveaux;
    const TJeuxCouleurs& jeu = liste->JeuxCouleurs();
    // The colour depends on the distance from the highest level. With three levels, level 3 gets
    // CouleurLight, level 2 CouleurClaire, level 1 CouleurMoyen2 and level 0 CouleurFoncee. One
    // level above the highest also gets CouleurLight; a distance outside -1 to 4 gives white.
    switch (nombre - ANiveau) {
    case -1:
    case 0: return jeu.CouleurLight;
    case 1: return jeu.CouleurClaire;
    case 2: return jeu.CouleurMoyen2;
    case 3: return jeu.CouleurFoncee;
    case 4: return jeu.CouleurSombre;
    default: return KBlanc;
    }
}

int32_t TSXSkinListe::GetCouleurNonEditable(const TOzMCustomAbstractList* AListe)
{
    const TSXSkinListe* liste = GetSXSkinListeFromOzmStringList(AListe);
    return liste ? liste->CouleurNonEditable() : KBlanc;
}

TJeuxCouleurs TSXSkinListe::GetJeuxCouleurs(const TOzMCustomAbstractList* AListe)
{
    const TSXSkinListe* liste = GetSXSkinListeFromOzmStringList(AListe);
    // Returned by value, so the caller's set does not change when the list takes another skin.
    return liste && liste->SXSkinInformations().GetSXSkinData() ? liste->JeuxCouleurs() : JeuxCouleursGris();
}

// ---- Context menu ----

TSXSkinPopupMenu* TSXSkinListe::PopupContextuel()
{
    // Made at the first request and then kept. The inner list receives the menu here, so a list
    // whose menu was never asked for shows none.
    if (!FPopupContextuel) {
        FPopupContextuel = FairePossede<TSXSkinPopupMenu>(this).release();
        FListe->PopupMenu = FPopupContextuel;
    }
    return FPopupContextuel;
}

TMenuContextuel* TSXSkinListe::MenuContextuel()
{
    // The model works on the popup, so asking for the model creates the popup as well.
    if (!FMenuContextuel)
        FMenuContextuel = FairePossede<TMenuContextuel>(PopupContextuel());
    return FMenuContextuel.get();
}

void TSXSkinListe::AjouterMenuGeneral(const QList<uint32_t>& AGroupes)
{
    TSingletonMenuContextuelOV* general = MenuContextuelGeneral();
    // Without the singleton or its items nothing is added, and the list's own menu is not created
    // just for this.
    if (const TListeMenuContextuelItem* items = general ? general->GetListeItemsMenuGeneral() : nullptr)
        MenuContextuel()->AjouterMenuGeneral(AGroupes, *items);
}

void TSXSkinListe::contextMenuEvent(QContextMenuEvent* AEvent)
{
    // From the keyboard the menu shows at the list's top-left corner; a click goes through the
    // inner list, which shows it over a selected row only.
    AEvent->accept();
    if (FPopupContextuel && AEvent->reason() == QContextMenuEvent::Keyboard) {
        FPopupContextuel->SetControle(this);
        FPopupContextuel->Popup(mapToGlobal(QPoint(0, 0)));
    }
}

bool TSXSkinListe::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    // The inner list has the keyboard focus and would receive this event first. It is sent to the
    // outer list's handler instead, and returning true keeps the inner list from handling it a
    // second time.
    if (AObjet == FListe && AEvenement->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(AEvenement)->reason() == QContextMenuEvent::Keyboard) {
        contextMenuEvent(static_cast<QContextMenuEvent*>(AEvenement));
        return true;
    }
    // Neither branch returns: the sort panel's events still go on to the drag relay and the base
    // class.
    if (AObjet == FPanelTri) {
        if (AEvenement->type() == QEvent::Resize) {
            // A sort place may be empty. The cursors stay 2 pixels lower than the panel: 11 for a
            // panel of 13, and at least 1 when the panel has no height.
            for (TCurseurTri* curseur : FTri)
                if (curseur)
                    curseur->resize(curseur->width(), std::max(1, FPanelTri->height() - 2));
        } else if (AEvenement->type() == QEvent::MouseButtonRelease) {
            auto* souris = static_cast<QMouseEvent*>(AEvenement);
            if (souris->button() == Qt::LeftButton)
                CliquerPanelTri(int(souris->position().x()), souris->globalPosition().toPoint());
        }
    }
    // The sort panel is filtered before the constructor creates the inner list, so FListe has to
    // be tested before its viewport is used. From the list itself only key presses are passed on;
    // from the viewport every event is.
    if (FListe && ((AObjet == FListe && AEvenement->type() == QEvent::KeyPress) || AObjet == FListe->viewport()) &&
        FiltrerListe(AEvenement))
        return true;
    // The widget test must come before the cast, since the filter can be installed on any QObject.
    if (FRelaisGlisser && AObjet->isWidgetType() && FiltrerGlisser(static_cast<QWidget*>(AObjet), AEvenement))
        return true;
    return TSXCustomPanelArrondi::eventFilter(AObjet, AEvenement);
}

// ---- Cell hints ----

void TSXSkinListe::AnnulerHint()
{
    FHintCourant.clear();
    FListe->viewport()->setToolTip(QString());
    QToolTip::hideText();
    // Columns count from 1 here, so 0 matches no cell and the next mouse move is examined afresh,
    // even over the same cell.
    FDerniereColonneHint = 0;
    FDerniereLigneHint = 0;
}

// The inverse of the numbering in GererHint: with two fixed rows, data row 1 is grid row 2.
int32_t TSXSkinListe::LigneGrilleDuHint(int32_t ALigne) const
{
    return ALigne + FListe->FixedRows() - 1;
}

// Turns a mouse position into a column and a data row, asks the screen for a text and shows it
// when it is authorised or would be cut in the cell. Every other outcome goes through AnnulerHint,
// so no old text stays behind.
void TSXSkinListe::GererHint(int32_t AX, int32_t AY)
{
    const TListCoord cellule = FListe->MouseCoord(AX, AY);
    // Data rows start at 1: with one fixed row, grid row 3 is data row 3 and the title is 0. Title
    // rows thus give 0 or less and are refused unless AfficherHintSurLigneFixes is set.
    const int32_t ligne = cellule.Y - FListe->FixedRows() + 1;
    if (cellule.X < 0 || cellule.Y < 0 || (ligne <= 0 && !AfficherHintSurLigneFixes)) {
        AnnulerHint();
        return;
    }
    const int32_t colonne = cellule.X + 1;
    // While the mouse stays in a cell whose hint is shown, the screen is not asked again.
    // ForcerMAJOzMHint overrides this once and is then cleared.
    if (colonne == FDerniereColonneHint && ligne == FDerniereLigneHint && !ForcerMAJOzMHint)
        return;
    ForcerMAJOzMHint = false;
    FPositionHint = QPoint(AX, AY);
    QString nom = FListe->NomColonneAffichee(colonne);
    int32_t largeurSup = 0;
    const QString texte = SurAccederHint ? SurAccederHint(this, colonne, ligne, nom, largeurSup) : QString();
    const bool autorise = SurAutoriserHint && SurAutoriserHint(this, ligne, nom);
    const int32_t largeurColonne = FListe->ColWidths(cellule.X);
    // An empty text is never shown, even when authorised. Otherwise the text must exceed the
    // column less 4 pixels: in a column of 60, a text of 50 fits in 56 and shows nothing, but with
    // a largeurSup of 10 it needs 60 and is shown.
    if (texte.isEmpty() ||
        (!autorise && FListe->fontMetrics().horizontalAdvance(texte) + largeurSup <= largeurColonne - 4)) {
        AnnulerHint();
        return;
    }
    FHintCourant = texte;
    // Setting the tooltip as well lets Qt bring up the same text by itself after the one shown
    // below has gone.
    FListe->viewport()->setToolTip(texte);
    QToolTip::showText(FListe->viewport()->mapToGlobal(QPoint(AX, AY)), texte, FListe->viewport(), QRect(),
                       DureeHintListe(*this));
    // The cell is remembered only once its hint is shown; a cell without one is examined again at
    // the next move.
    FDerniereColonneHint = colonne;
    FDerniereLigneHint = ligne;
}

} // namespace orv

/*
 * Stacks several lists in one panel and makes them act as a single list with shared columns and
 * one selection. FListes keeps the lists from top to bottom, and FPriorite holds the same pointers
 * in the order in which they are offered rows. Column and option setters are applied to each list,
 * while reads of them come from the first one. A change of row count, list count, row height or
 * panel height ends in DisposerListes, which shares the visible rows out and then places the
 * lists.
 */
#include "controls/selection/SXMultiListes.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/selection/SXMListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <algorithm>
#include <memory>

namespace orv {

TSXMultiListes::TSXMultiListes(QWidget* AParent) : TSXSkinPanel(AParent)
{
    SetBevelInner(TBevelCut::bvNone);
    SetBevelOuter(TBevelCut::bvNone);
    SetListCount(1);
}

TSXMultiListes::~TSXMultiListes()
{
    // FPriorite holds the same pointers without owning them, so it is emptied before the lists are
    // freed.
    FPriorite.clear();
    Liberer();
}

void TSXMultiListes::Liberer()
{
    // The lists are the panel's children: freed here, they leave it at once.
    for (TSXMListe* liste : FListes)
        Possede<TSXMListe> libre(liste);
    FListes.clear();
}

// ---- Lists ----

TSXMListe* TSXMultiListes::Liste(int32_t AN) const
{
    // Lists are numbered from 1: Liste(1) is the top one, and 0 or a number past the end gives
    // null.
    return AN >= 1 && AN <= int32_t(FListes.size()) ? FListes[size_t(AN - 1)] : nullptr;
}

int32_t TSXMultiListes::NombreLignes(int32_t AN) const
{
    const TSXMListe* l = Liste(AN);
    return l ? l->RowCount() : 0;
}

void TSXMultiListes::DefinirNombreLignes(int32_t AN, int32_t AValeur)
{
    TSXMListe* l = Liste(AN);
    if (!l)
        return;
    l->SetRowCount(AValeur);
    l->Liste()->SetTopRow(l->FixedRows());
    // The callback runs before the sort and the layout, so row counts it changes are taken into
    // account by both.
    if (SurNombreLignesChange)
        SurNombreLignesChange(this, AN, AValeur);
    TrierPriorites();
    DisposerListes();
}

int32_t TSXMultiListes::IndexOf(const QObject* AItem) const
{
    // A caller may hold the inner list widget instead of the skinned list around it; it is first
    // mapped to that outer list. The answer counts from 1, and 0 means that the item is not in
    // this panel.
    if (const auto* inner = dynamic_cast<const TOzMCustomAbstractList*>(AItem))
        AItem = TSXSkinListe::GetSXSkinListeFromOzmStringList(inner);
    for (size_t i = 0; i < FListes.size(); ++i)
        if (FListes[i] == AItem)
            return int32_t(i + 1);
    return 0;
}

// Any real change of count frees all the lists and makes new ones, so rows are lost and pointers
// obtained from Liste() become invalid. A negative count is taken as 0, and an unchanged count
// leaves the lists alone.
void TSXMultiListes::SetListCount(int32_t AValeur)
{
    AValeur = std::max(AValeur, 0);
    if (AValeur == ListCount())
        return;
    // Read before Liberer, since both getters ask the first list.
    const TListOptions options = Options();
    const TOzMOptions ozm = OzMOptions();
    const bool avaitListes = !FListes.empty();
    FPriorite.clear();
    Liberer();
    for (int32_t i = 0; i < AValeur; ++i) {
        auto* liste = FairePossede<TSXMListe>(this).release(); // a child of the panel
        Relier(liste);
        FListes.push_back(liste);
        FPriorite.push_back(liste);
    }
    // With no earlier list the getters answered 0, and applying that would wipe the options the
    // new lists set in their constructor.
    if (avaitListes) {
        SetOptions(options);
        SetOzMOptions(ozm);
    }
    TrierPriorites();
    DisposerListes();
}

void TSXMultiListes::Relier(TSXMListe* AListe)
{
    AListe->setToolTipDuration(FShowHint ? -1 : 0);
    AListe->SurAccederHint = [this](TSXSkinListe* L, int32_t ACol, int32_t ARow, QString& ANomCol, int32_t& ASup) {
        // The two hint callbacks take a list index from 0, while IndexOf counts from 1. A list
        // that is not found gives -1 and is refused.
        const int32_t i = IndexOf(L) - 1;
        return SurListeAccederHint && i >= 0 ? SurListeAccederHint(this, i, uint32_t(ACol), uint32_t(ARow), ANomCol, ASup)
                                             : QString();
    };
    AListe->SurAutoriserHint = [this](TSXSkinListe* L, int32_t ARow, const QString& ANomCol) {
        const int32_t i = IndexOf(L) - 1;
        return SurListeAutoriserHint && i >= 0 && SurListeAutoriserHint(this, i, uint32_t(ARow), ANomCol);
    };
    AListe->SurSelection = [this](TSXSkinListe* L) { SelectionDansListe(L); };
    AListe->SurSuppression = [this](TSXSkinListe* L) {
        if (SurSuppression)
            SurSuppression(L);
    };
    AListe->SurRequeteSuppression = [this](TSXSkinListe* L, const TListCoord& C) {
        // Without a handler deletion is allowed, unlike the hint permission above, which is
        // refused without one.
        return !SurRequeteSuppression || SurRequeteSuppression(L, C);
    };
    AListe->SurSauverPointeurs = [this](TSXSkinListe* L) {
        if (SurSauverPointeurs)
            SurSauverPointeurs(L);
    };
    AListe->SurRestaurerPointeurs = [this](TSXSkinListe* L) {
        if (SurRestaurerPointeurs)
            SurRestaurerPointeurs(L);
    };
    // The inner list passes itself, so the skinned list is captured to give the panel's callback
    // the outer one.
    AListe->Liste()->SurAccederInfoFantome = [this, AListe](TOzMCustomAbstractList*, int32_t ACol, int32_t ARow) {
        return SurAccederInfoFantome ? SurAccederInfoFantome(AListe, ACol, ARow) : QStringLiteral("Sélection");
    };
    if (SurAccederCouleursFantome)
        AListe->Liste()->SurAccederCouleursFantome = [this, AListe](TOzMCustomAbstractList*, int32_t& F, int32_t& C) {
            if (SurAccederCouleursFantome)
                SurAccederCouleursFantome(AListe, F, C);
        };
    AListe->OnTopLeftChanged = [this](TSXSkinListe* L) {
        // The number passed here is IndexOf's own, counted from 1, and not the index from 0 of the
        // hint callbacks.
        if (SurTopLeftChange)
            SurTopLeftChange(L, IndexOf(L));
    };
}

// Keeps the selection in one list at a time: the others are cleared and repainted first, and the
// panel's callback runs last, so it sees just the new selection.
void TSXMultiListes::SelectionDansListe(TSXSkinListe* AListe)
{
    for (TSXMListe* autre : FListes)
        if (autre != AListe && autre->NombreLignesSelectionnees() > 0) {
            autre->DeselectionnerLignes();
            autre->Liste()->viewport()->update();
        }
    if (SurSelection)
        SurSelection(AListe);
}

// ---- Columns ----

uint32_t TSXMultiListes::DefinirColonne(const QString& ANom, int32_t ALargeur,
                                        TInfoColonneCallbacks::TOzMDrawCellProc ADessinTitre,
                                        TInfoColonneCallbacks::TOzMDrawCellProc ADessinCreation,
                                        TInfoColonneCallbacks::TOzMDrawCellProc ADessin,
                                        TInfoColonneCallbacks::TOzMEditCellProc AEdition)
{
    uint32_t numero = 0;
    for (TSXMListe* liste : FListes) {
        // Each list gets a column object of its own, because AjouterColonne takes it over by move;
        // the procedures are copied into each. The number returned is the last list's, or 0 when
        // there is no list.
        auto colonne = liste->Liste()->CreerColonne(ANom, ALargeur);
        colonne->ProcedureDrawCellTitre = ADessinTitre;
        colonne->ProcedureDrawCellCreation = ADessinCreation;
        colonne->ProcedureDrawCell = ADessin;
        colonne->ProcedureEdition = AEdition;
        numero = liste->AjouterColonne(std::move(colonne));
    }
    // Counted in the panel as well, because a list made later reads ColCount() in its constructor.
    ++FColCount;
    return numero;
}

void TSXMultiListes::SupprimerColonnes()
{
    for (TSXMListe* liste : FListes)
        liste->SupprimerColonnes(false);
    FColCount = 0;
}

int32_t TSXMultiListes::LargeurColonne(int32_t AN) const { return FListes.empty() ? 0 : FListes.front()->LargeurColonne(AN); }

void TSXMultiListes::ModifierLargeurColonne(int32_t AN, int32_t ALargeur)
{
    for (size_t i = 0; i < FListes.size(); ++i) {
        // Lists are resized one after another, each followed by its notification, so during the
        // first call the lists below still have their old width.
        FListes[i]->ModifierLargeurColonne(AN, ALargeur);
        if (SurRetaillerColonne)
            SurRetaillerColonne(this, int32_t(i + 1), AN);
    }
}

void TSXMultiListes::AfficherColonneParNom(const QString& ANom, bool AVisible)
{
    for (TSXMListe* liste : FListes)
        liste->AfficherColonneParNom(ANom, AVisible);
}

void TSXMultiListes::DeselectionnerLignes()
{
    for (TSXMListe* liste : FListes)
        liste->DeselectionnerLignes();
}

void TSXMultiListes::InvalidateListes()
{
    for (TSXMListe* liste : FListes)
        liste->Liste()->viewport()->update();
}

int32_t TSXMultiListes::LargeurScrollBar() const
{
    return FListes.empty() ? 0 : FListes.front()->PanelDroite()->width();
}

int32_t TSXMultiListes::GetHauteurUtileTotale() const
{
    int32_t h = 0;
    // Neighbouring lists overlap by one border, as DisposerListes places them. With a border of 2,
    // heights of 100 and 60 add up to 100 + 58 = 158.
    for (size_t i = 0; i < FListes.size(); ++i)
        h += FListes[i]->HauteurTotale() - (i > 0 ? TSXSkinListe::Dimensions().EpaisseurBordure : 0);
    return h;
}

int32_t TSXMultiListes::GetLargeurHabillageMaxi(bool AAvecPanelDroite) const
{
    int32_t maxi = 0;
    for (const TSXMListe* liste : FListes) {
        int32_t l = liste->LargeurHabillage();
        // The right-hand panel is taken off only where it is visible, as LargeurHabillage is
        // corrected list by list before the widest is kept.
        if (!AAvecPanelDroite && liste->PanelDroiteEstVisible())
            l -= liste->PanelDroite()->width();
        maxi = std::max(maxi, l);
    }
    return maxi;
}

int32_t TSXMultiListes::NombreLignesSelectionnees() const
{
    int32_t n = 0;
    for (const TSXMListe* liste : FListes)
        n += liste->NombreLignesSelectionnees();
    return n;
}

// ---- Properties ----

void TSXMultiListes::SetPourFicheT(bool AValeur)
{
    FPourFicheT = AValeur;
    // The flag only picks a background colour inside InitialiserSkin, so a skin already in place
    // is applied again; otherwise the first initialisation reads the flag.
    if (SXSkinInformations().IsInitialized())
        InitialiserSkin(SXSkinInformations().GetSXSkinData());
}

void TSXMultiListes::SetShowHint(bool AValeur)
{
    FShowHint = AValeur;
    for (TSXMListe* liste : FListes)
        liste->setToolTipDuration(AValeur ? -1 : 0);
}

void TSXMultiListes::SetColCount(int32_t AValeur)
{
    if (AValeur == FColCount)
        return;
    // The existing columns are all replaced by plain ones named "1", "2" and so on, which drops
    // their drawing and editing procedures. FColCount falls to 0 here and each DefinirColonne adds
    // one.
    SupprimerColonnes();
    for (int32_t i = 1; i <= AValeur; ++i)
        DefinirColonne(QString::number(i), FDefaultColWidth);
    DisposerListes();
}

void TSXMultiListes::SetDefaultColWidth(int32_t AValeur)
{
    FDefaultColWidth = AValeur;
    for (TSXMListe* liste : FListes)
        liste->SetDefaultColWidth(AValeur);
}

void TSXMultiListes::SetDefaultRowHeight(int32_t AValeur)
{
    FDefaultRowHeight = AValeur;
    for (TSXMListe* liste : FListes)
        liste->SetDefaultRowHeight(AValeur);
    // The row height decides how many rows fit in the panel, so the shares must be worked out
    // again.
    DisposerListes();
}

TListOptions TSXMultiListes::Options() const { return FListes.empty() ? 0 : FListes.front()->Liste()->Options(); }

void TSXMultiListes::SetOptions(TListOptions AValeur)
{
    for (TSXMListe* liste : FListes)
        liste->Liste()->SetOptions(AValeur);
}

TOzMOptions TSXMultiListes::OzMOptions() const { return FListes.empty() ? 0 : FListes.front()->Liste()->OzMOptions(); }

void TSXMultiListes::SetOzMOptions(TOzMOptions AValeur)
{
    for (TSXMListe* liste : FListes)
        liste->Liste()->SetOzMOptions(AValeur);
}

// ---- Layout ----

void TSXMultiListes::TrierPriorites()
{
    // Lists with many rows tend to come first.
    for (size_t p = 0; p < FPriorite.size(); ++p) {
        const int32_t r = FPriorite[p]->RowCount();
        // Looks from the end for a list with more rows and swaps at most once per position. The
        // result is a preference and not a full sort: row counts of 1, 3, 2 become 2, 3, 1.
        for (size_t q = FPriorite.size(); q-- > p + 1;)
            if (FPriorite[q]->RowCount() > r) {
                std::swap(FPriorite[p], FPriorite[q]);
                break;
            }
    }
}

// Shares ALignes among the lists whose index is still in FTableRepartition, adding to the MaxRows
// they already have. For 10 rows and lists of 6 and 2, the first gets 5; the second is offered 5,
// keeps 2, and the recursive call hands the other 3 back to the first, which stops at 6. FPriorite
// must not be empty, since the only exit is inside the inner loop.
void TSXMultiListes::RepartirLignes(int32_t ALignes)
{
    int32_t a = ALignes;
    int32_t n = int32_t(FTableRepartition.size());
    const int32_t nombre = int32_t(FPriorite.size());
    while (true) {
        for (int32_t i = 0; i < nombre; ++i) {
            if (a <= 0 || n <= 0 || FTableRepartition.empty())
                return;
            if (!FTableRepartition.count(i))
                continue;
            // Rounded up, so the remainder goes to the first lists in priority: 7 rows over three
            // lists give 3, 2 and 2.
            const int32_t part = a / n + (a % n > 0 ? 1 : 0);
            TSXMListe* liste = FPriorite[size_t(i)];
            const int32_t m = liste->MaxRows;
            const int32_t r = liste->RowCount();
            if (m + part > r) {
                // The list takes what it needs; the surplus goes at once to the others.
                liste->MaxRows = r;
                // Erased before the recursive call, so that the surplus is not offered to the same
                // list again.
                FTableRepartition.erase(i);
                RepartirLignes(m + part - r);
            } else {
                liste->MaxRows = m + part;
                if (liste->MaxRows == r)
                    FTableRepartition.erase(i);
            }
            // The whole part is deducted, including any surplus, because the recursive call has
            // already dealt with that.
            a -= part;
            --n;
        }
    }
}

void TSXMultiListes::DisposerListes()
{
    // The flag stops a nested call, should placing a list lead back here, from disturbing the
    // shares in progress.
    if (FListes.empty() || FEnDisposition)
        return;
    FEnDisposition = true;
    // Rows that fit, each counted with one extra pixel and title rows included: a height of 210
    // with rows of 20 gives 210 / 21 = 10.
    const int32_t capacite = height() / (FListes.front()->Liste()->DefaultRowHeight() + 1);
    for (int32_t i = 0; i < int32_t(FPriorite.size()); ++i) {
        FTableRepartition.insert(i);
        // Back to zero, because RepartirLignes adds to MaxRows instead of setting it.
        FPriorite[size_t(i)]->MaxRows = 0;
    }
    RepartirLignes(capacite);
    // Indices remain when the capacity ran out before the lists were full; they must not reach the
    // next layout.
    FTableRepartition.clear();
    const int32_t bord = TSXSkinListe::Dimensions().EpaisseurBordure;
    int32_t haut = 0;
    for (size_t i = 0; i < FListes.size(); ++i) {
        TSXMListe* liste = FListes[i];
        // Read from the list above after it was placed, less one border, so that the two borders
        // share the same pixels.
        if (i > 0)
            haut = FListes[i - 1]->y() + FListes[i - 1]->height() - bord;
        liste->setGeometry(0, haut, width(), liste->MaxHeight());
        // A list holding just its title has no row to scroll to after the fixed one.
        if (liste->RowCount() > 1)
            liste->Liste()->SetTopRow(liste->FixedRows());
        liste->show();
    }
    FEnDisposition = false;
}

void TSXMultiListes::AvantRedimensionnement()
{
    // The lists follow the panel's new height before its own resize handling tells anyone.
    DisposerListes();
    TSXSkinPanel::AvantRedimensionnement();
}

void TSXMultiListes::InitialiserSkin(TSXbsSkinData* ASkinData)
{
    TSXSkinPanel::InitialiserSkin(ASkinData);
    // Without skin data there are no colours to read, and the current palette stays.
    if (!ASkinData)
        return;
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    QPalette p = palette();
    p.setColor(QPalette::Window, QColorDeCouleur(FPourFicheT ? jeu.CouleurLegere : jeu.CouleurLight));
    setPalette(p);
    setAutoFillBackground(true);
}

} // namespace orv

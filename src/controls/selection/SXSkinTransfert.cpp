/*
 * Moves element numbers between a set shown in one list and an ordered list shown in another,
 * keeping rows, selections and buttons in step with both containers. The containers are the
 * reference: a move turns selected rows into element numbers, asks Passe about each and
 * TransfertAccorde about the whole, changes the containers, sets the row counts, then turns the
 * numbers back into selected rows. That order matters because rows shift as soon as an element
 * leaves. Actualiser then works out the buttons from the containers and the selections.
 * RelierListe passes the inner lists' events on to the control's own callbacks.
 */
#include "controls/selection/SXSkinTransfert.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "platform/rtl/Possede.h"

#include <algorithm>

namespace orv {

namespace {

// Both lists are built alike, with one heading row and no fixed column, so data rows count from 1.
// The holder releases the pointer because the parent panel, as a Qt parent, deletes the list.
TSXSkinListe* CreerListe(QWidget* AParent)
{
    auto* liste = FairePossede<TSXSkinListe>(AParent).release();
    liste->SetDefaultRowHeight(16);
    liste->SetFixedCols(0);
    liste->SetFixedRows(1);
    liste->SetColCount(1);
    liste->Liste()->SetOzMOptions(AvecMultiSelec);
    liste->LibelleExtraction().SetVisible(false);
    liste->LibelleSelection().SetVisible(false);
    liste->SetScrollBars(TScrollStyle::ssVertical);
    liste->SupprimerColonnes(false);
    return liste;
}

} // namespace

const TDimensionsTransfert& TSXSkinTransfert::Dimensions()
{
    // Built at the first call, so the constructor can already read it in its initialiser list.
    static const TDimensionsTransfert d;
    return d;
}

// Members are initialised in the order the class declares them: the panels must stay declared
// before the lists and buttons, which take them as parents.
TSXSkinTransfert::TSXSkinTransfert(QWidget* AParent)
    : TSXSkinPanel(AParent), FPanelOrigine(FairePossede<QWidget>(this).release()),
      FPanelAction(FairePossede<QWidget>(this).release()),
      FPanelDestination(FairePossede<QWidget>(this).release()), FFenetreOrigine(CreerListe(FPanelOrigine)),
      FFenetreDestination(CreerListe(FPanelDestination)),
      FBtnAjouter(FairePossede<TSXbsSkinButton>(FPanelAction).release()),
      FBtnEnlever(FairePossede<TSXbsSkinButton>(FPanelAction).release()),
      FBtnTous(FairePossede<TSXbsSkinButton>(FPanelAction).release()),
      FBtnAucun(FairePossede<TSXbsSkinButton>(FPanelAction).release()),
      FGraphicButtonUp(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("FlecheVersLeHautPourListe"))),
      FGraphicButtonDown(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("FlecheVersLeBasPourListe"))),
      FFenetreOrigineWidth(Dimensions().LargeurOrigineDefaut)
{
    const TDimensionsTransfert& d = Dimensions();
    SetBevelInner(TBevelCut::bvNone);
    SetBevelOuter(TBevelCut::bvNone);
    // FPret is still false here, so a resize notification arriving during construction lays
    // nothing out.
    resize(314, 174);
    FPanelOrigine->resize(d.LargeurOrigineDefaut, height());
    // The buttons, in the order of their places.
    int haut = 0;
    // These places are provisional: Disposer, called at the end of the constructor, sets the
    // geometry of all four buttons again.
    const std::pair<TSXbsSkinButton*, QString> boutons[] = {
        {FBtnAjouter, QStringLiteral(">>")},
        {FBtnEnlever, QStringLiteral("<<")},
        {FBtnTous, QStringLiteral("Tous >")},
        {FBtnAucun, QStringLiteral("< Aucun")},
    };
    for (const auto& [bouton, texte] : boutons) {
        bouton->SetCaption(texte);
        bouton->setGeometry(1, haut, d.LargeurBouton, d.HauteurBouton);
        haut += 30;
    }
    FBtnAjouter->OnClick = [this] { PasserSelectionVersDestination(); };
    FBtnEnlever->OnClick = [this] { PasserSelectionVersOrigine(); };
    FBtnTous->OnClick = [this] { PasserToutVersDestination(); };
    FBtnAucun->OnClick = [this] { PasserToutVersOrigine(); };
    RelierListe(FFenetreOrigine, true);
    RelierListe(FFenetreDestination, false);
    // Called before FPret is set, so it creates the arrow buttons without running Actualiser on a
    // control still being built.
    SetPanelUpDownVisible(true);
    FPret = true;
    Disposer();
    Actualiser();
}

TSXSkinTransfert::~TSXSkinTransfert()
{
    EnsembleOrigine.Vider();
    ListeDeDestination.Vider();
}

void TSXSkinTransfert::RelierListe(TSXSkinListe* AListe, bool AOrigine)
{
    // Both lists share these two handlers, which tell the sides apart by comparing the sender with
    // FFenetreOrigine.
    AListe->SurSelection = [this](TSXSkinListe* L) { SelectionChangee(L); };
    AListe->OnDblClick = [this](TSXSkinListe* L) { DoubleClic(L); };
    // Takes a pointer to the member, not the callback stored in it. The callback is looked up when
    // the event fires, so the user of the control may assign or replace it long after
    // construction.
    auto cellule = [this](std::function<void(TSXSkinTransfert*, const TListCoord&)> TSXSkinTransfert::*AEvenement) {
        return [this, AEvenement](TSXSkinListe*, const TListCoord& C) {
            if (this->*AEvenement)
                (this->*AEvenement)(this, C);
        };
    };
    auto notification = [this](TNotification TSXSkinTransfert::*AEvenement) {
        return [this, AEvenement](TSXSkinListe*) {
            if (this->*AEvenement)
                (this->*AEvenement)(this);
        };
    };
    using T = TSXSkinTransfert;
    AListe->SurAccederAuPremier = cellule(AOrigine ? &T::SurAccederAuPremierOrigine : &T::SurAccederAuPremierDestination);
    AListe->SurAvancer = cellule(AOrigine ? &T::SurAvancerOrigine : &T::SurAvancerDestination);
    AListe->SurSauverPointeurs = notification(AOrigine ? &T::SurSauverOrigine : &T::SurSauverDestination);
    AListe->SurRestaurerPointeurs = notification(AOrigine ? &T::SurRestaurerOrigine : &T::SurRestaurerDestination);
    AListe->SurSuppression = notification(AOrigine ? &T::SurSuppressionOrigine : &T::SurSuppressionDestination);
    auto T::*fantome = AOrigine ? &T::SurAccederInfoFantomeOrigine : &T::SurAccederInfoFantomeDestination;
    // The pop-up text needs an answer even when no callback is assigned, hence the empty string.
    AListe->Liste()->SurAccederInfoFantome = [this, fantome](TOzMCustomAbstractList*, int32_t ACol, int32_t ARow) {
        return this->*fantome ? (this->*fantome)(this, ACol, ARow) : QString();
    };
}

// ---- Filling ----

bool TSXSkinTransfert::AjouterElement(uint32_t AElement, TypeListeSelection AListe, bool AActualiserSurModif)
{
    // Only the container being added to is checked for a duplicate. Keeping an element out of both
    // containers at once is up to the caller.
    bool ajoute;
    if (AListe == TypeListeSelection::Origine) {
        ajoute = EnsembleOrigine.Ajouter(AElement);
    } else {
        ajoute = !ListeDeDestination.Contient(AElement);
        if (ajoute)
            ListeDeDestination.Ajouter(AElement);
    }
    // With AActualiserSurModif false, a long fill costs no refresh per element, but the caller
    // must then call Actualiser once at the end.
    if (ajoute && AActualiserSurModif)
        Actualiser();
    return ajoute;
}

// Neither Actualiser nor OnListeChange is called from here: the buttons are worked out again at
// the next Actualiser, normally after the refill.
void TSXSkinTransfert::InitialiserObjet()
{
    for (TSXSkinListe* liste : {FFenetreOrigine, FFenetreDestination}) {
        liste->DeselectionnerLignes();
        liste->InitialiserNombreLignes(0, 0);
        liste->SupprimerColonnes(false);
    }
    EnsembleOrigine.Vider();
    ListeDeDestination.Vider();
}

// ---- Rules ----

bool TSXSkinTransfert::Passe(uint32_t AElement) const
{
    // Without a callback every element may pass. Actualiser asks this too, so the callback is
    // questioned about elements nobody has tried to move and should answer without side effects.
    return !SurRequetePassage || SurRequetePassage(const_cast<TSXSkinTransfert*>(this), AElement);
}

bool TSXSkinTransfert::TransfertAccorde(uint32_t ADemandes, uint32_t AAccordes) const
{
    // Without a callback the transfer is granted. With five rows selected and three elements
    // allowed to pass, the callback receives 5 and 3; answering false leaves all five where they
    // are.
    return !SurRequeteTransfert || SurRequeteTransfert(const_cast<TSXSkinTransfert*>(this), ADemandes, AAccordes);
}

// Turns selected rows into element numbers, row r reading position r - 1. Rows outside 1 to the
// container's count are dropped, so a selection left over from a longer list cannot index past the
// end: with three elements and rows 2 and 4 selected, only the element at position 1 is returned.
TSXSkinTransfert::TElements TSXSkinTransfert::Selectionnes(TSXSkinListe* AListe, bool AOrigine) const
{
    const int32_t nombre = AOrigine ? EnsembleOrigine.Count() : ListeDeDestination.Count();
    TElements elements;
    for (int32_t i = 1; i <= AListe->NombreLignesSelectionnees(); ++i) {
        const int32_t ligne = int32_t(AListe->LigneSelectionnee(i));
        if (ligne >= 1 && ligne <= nombre)
            elements.push_back(AOrigine ? EnsembleOrigine[ligne - 1] : ListeDeDestination[ligne - 1]);
    }
    return elements;
}

// The reverse of Selectionnes: with 3, 5 and 8 in the origin, element 5 is at position 1 and row 2
// is selected. It adds to the selection without clearing it, and elements no longer in the
// container are skipped. The row counts must already be up to date.
void TSXSkinTransfert::Reselectionner(TSXSkinListe* AListe, const TElements& AElements, bool AOrigine)
{
    for (uint32_t e : AElements) {
        const int32_t i = AOrigine ? EnsembleOrigine.IndiceDe(e) : ListeDeDestination.IndiceDe(e);
        if (i >= 0)
            AListe->AjouterSelection(uint32_t(i + 1));
    }
}

void TSXSkinTransfert::Changer()
{
    if (OnListeChange)
        OnListeChange(this);
}

// ---- Moves ----

void TSXSkinTransfert::PasserSelectionVersDestination()
{
    // The number asked for is the raw count of selected rows, while the candidates are only those
    // rows that match an element.
    DeplacerVersDestination(Selectionnes(FFenetreOrigine, true), uint32_t(FFenetreOrigine->NombreLignesSelectionnees()),
                            true);
}

// The move of both origin buttons: the candidates each allowed to pass, the whole asked for
// ADemandes elements; the moved elements end selected in the destination, the refused ones in
// the origin.
void TSXSkinTransfert::DeplacerVersDestination(const TElements& ACandidats, uint32_t ADemandes,
                                               bool AViderSelectionDestination)
{
    // Elements are sorted into two vectors before anything moves, so the removals below never
    // disturb the container being read.
    TElements passants, bloques;
    for (uint32_t e : ACandidats)
        (Passe(e) ? passants : bloques).push_back(e);
    // The destination receives the group by ascending number, whatever the order of selection: 9
    // selected before 4 still goes in after it.
    std::sort(passants.begin(), passants.end());
    TElements deplaces;
    if (TransfertAccorde(ADemandes, uint32_t(passants.size()))) {
        // The add button leaves only the moved elements selected in the destination; the button
        // that moves everything keeps the former selection and adds to it.
        if (AViderSelectionDestination)
            FFenetreDestination->DeselectionnerLignes();
        for (uint32_t e : passants) {
            // Taken out before being added, so an element is never in both containers.
            EnsembleOrigine.Enlever(e);
            ListeDeDestination.Ajouter(e);
        }
        // The callback finds both containers already changed, but the lists' row counts not yet.
        // In the moves towards the origin, the rows are updated first.
        if (SurPassageVersDestination)
            SurPassageVersDestination(this, passants);
        MettreAJourLignes();
        // The old selected rows now point at other elements, so the selection is rebuilt by
        // number. With 3, 5 and 8 in the origin, 3 moved and 8 refused, 8 goes from row 3 to row
        // 2.
        FFenetreOrigine->DeselectionnerLignes();
        Reselectionner(FFenetreOrigine, bloques, true);
        deplaces = passants;
    }
    // OnListeChange is called whether or not the transfer was granted. Its handler may alter the
    // containers, so the rows are counted again before the moved elements are looked up and
    // selected. After a refusal deplaces is empty and nothing is selected.
    Changer();
    MettreAJourLignes();
    Reselectionner(FFenetreDestination, deplaces, false);
    Actualiser();
}

void TSXSkinTransfert::PasserSelectionVersOrigine()
{
    const TElements candidats = Selectionnes(FFenetreDestination, false);
    TElements passants, bloques;
    // When removal is not allowed, the test stops before Passe: the callback is not asked and
    // every candidate counts as refused.
    for (uint32_t e : candidats)
        (FEnleverAutorise && Passe(e) ? passants : bloques).push_back(e);
    std::sort(passants.begin(), passants.end());
    if (FEnleverAutorise &&
        TransfertAccorde(uint32_t(FFenetreDestination->NombreLignesSelectionnees()), uint32_t(passants.size()))) {
        FFenetreOrigine->DeselectionnerLignes();
        for (uint32_t e : passants) {
            ListeDeDestination.Enlever(e);
            EnsembleOrigine.Ajouter(e);
        }
        // The origin has grown, so its row count must be raised before rows are selected in it.
        MettreAJourLignes();
        Reselectionner(FFenetreOrigine, passants, true);
        if (SurPassageVersOrigine)
            SurPassageVersOrigine(this, passants);
        FFenetreDestination->DeselectionnerLignes();
        Reselectionner(FFenetreDestination, bloques, false);
    }
    // Here the refresh comes before OnListeChange, the opposite of DeplacerVersDestination: the
    // handler sees finished buttons and rows, but changes it makes to the containers need another
    // Actualiser.
    Actualiser();
    Changer();
}

void TSXSkinTransfert::PasserToutVersDestination()
{
    // With nothing to move, no callback is asked or told.
    if (EnsembleOrigine.EstVide())
        return;
    // A copy: the move empties the set it walks.
    TElements tous;
    for (uint32_t e : EnsembleOrigine)
        tous.push_back(e);
    DeplacerVersDestination(tous, uint32_t(EnsembleOrigine.Count()), false);
}

void TSXSkinTransfert::PasserToutVersOrigine()
{
    TElements passants, bloques;
    for (uint32_t e : ListeDeDestination)
        (Passe(e) ? passants : bloques).push_back(e);
    std::sort(passants.begin(), passants.end());
    if (TransfertAccorde(uint32_t(ListeDeDestination.Count()), uint32_t(passants.size()))) {
        for (uint32_t e : passants) {
            ListeDeDestination.Enlever(e);
            EnsembleOrigine.Ajouter(e);
        }
        MettreAJourLignes();
        Reselectionner(FFenetreOrigine, passants, true);
        if (SurPassageVersOrigine)
            SurPassageVersOrigine(this, passants);
        FFenetreDestination->DeselectionnerLignes();
        Reselectionner(FFenetreDestination, bloques, false);
    }
    Actualiser();
    Changer();
}

// Rows count from 1 and positions from 0. With row 3 selected, position 2 moves to 1, row 2
// becomes the selected one, and OnClicUp receives the elements at positions 1 and 2: the one that
// moved, then the one it passed. The first row and a multiple selection do nothing.
void TSXSkinTransfert::MonterElement()
{
    if (FFenetreDestination->NombreLignesSelectionnees() != 1)
        return;
    const int32_t r = int32_t(FFenetreDestination->LigneSelectionnee(1));
    if (r <= 1 || r > ListeDeDestination.Count())
        return;
    ListeDeDestination.Deplacer(r - 1, r - 2);
    FFenetreDestination->DeselectionnerLignes();
    FFenetreDestination->AjouterSelection(uint32_t(r - 1));
    if (OnClicUp)
        OnClicUp(this, ListeDeDestination[r - 2], ListeDeDestination[r - 1]);
    Actualiser();
    Changer();
}

// With row 2 of 4 selected, position 1 moves to 2 and row 3 is selected. OnClicDown receives
// positions 1 and 2, so here the element that moved is the second argument, not the first. The
// last row does nothing.
void TSXSkinTransfert::DescendreElement()
{
    if (FFenetreDestination->NombreLignesSelectionnees() != 1)
        return;
    const int32_t r = int32_t(FFenetreDestination->LigneSelectionnee(1));
    if (r < 1 || r >= ListeDeDestination.Count())
        return;
    ListeDeDestination.Deplacer(r - 1, r);
    FFenetreDestination->DeselectionnerLignes();
    FFenetreDestination->AjouterSelection(uint32_t(r + 1));
    if (OnClicDown)
        OnClicDown(this, ListeDeDestination[r - 1], ListeDeDestination[r]);
    Actualiser();
    Changer();
}

// ---- State ----

void TSXSkinTransfert::MettreAJourLignes()
{
    FFenetreOrigine->InitialiserNombreLignes(EnsembleOrigine.Count(), 2);
    FFenetreDestination->InitialiserNombreLignes(ListeDeDestination.Count(), 2);
}

void TSXSkinTransfert::Actualiser()
{
    // One element allowed to pass is enough to enable a button, and the search stops there.
    // SurRequeteTransfert is not consulted, so an enabled button can still lead to a refused move.
    auto unPasse = [this](const TElements& AElements) {
        return std::any_of(AElements.begin(), AElements.end(), [this](uint32_t e) { return Passe(e); });
    };
    FBtnAjouter->setEnabled(unPasse(Selectionnes(FFenetreOrigine, true)));
    FBtnEnlever->setEnabled(FEnleverAutorise && unPasse(Selectionnes(FFenetreDestination, false)));
    FBtnTous->setEnabled(unPasse(EnsembleOrigine.CopierVersTableau()));
    FBtnAucun->setEnabled(FEnleverAutorise && unPasse(ListeDeDestination.CopierVersTableau()));
    MettreAJourLignes();
    // Both arrows are null while the up/down panel is hidden.
    if (FBtnUp && FBtnDown) {
        const bool une = FFenetreDestination->NombreLignesSelectionnees() == 1;
        const int32_t r = une ? int32_t(FFenetreDestination->LigneSelectionnee(1)) : 0;
        // Position decides first, and the callback is asked only if the move is possible, so it
        // can disable an arrow but not enable one. On row 4 of 4, up is possible and down is not.
        bool haut = une && r > 1;
        if (haut && SurAutoriserBoutonHaut)
            haut = SurAutoriserBoutonHaut(this);
        bool bas = une && r >= 1 && r < ListeDeDestination.Count();
        if (bas && SurAutoriserBoutonBas)
            bas = SurAutoriserBoutonBas(this);
        FBtnUp->setEnabled(haut);
        FBtnDown->setEnabled(bas);
    }
    // Repainted explicitly because the content can change while the row count does not, as when
    // two elements swap places.
    FFenetreOrigine->Liste()->viewport()->update();
    FFenetreDestination->Liste()->viewport()->update();
}

void TSXSkinTransfert::SelectionChangee(TSXSkinListe* AListe)
{
    const bool origine = AListe == FFenetreOrigine;
    TSXSkinListe* autre = origine ? FFenetreDestination : FFenetreOrigine;
    // Only one side keeps a selection when the user selects, so the buttons of one direction at
    // most have a selection to act on.
    autre->DeselectionnerLignes();
    autre->Liste()->viewport()->update();
    // Done before the event, so its handler finds the buttons matching the new selection.
    Actualiser();
    const TNotification& evenement = origine ? SurSelectionOrigine : SurSelectionDestination;
    if (evenement)
        evenement(this);
}

void TSXSkinTransfert::DoubleClic(TSXSkinListe* AListe)
{
    // With moving by double-click turned off, a double-click is handled as a plain change of
    // selection. Otherwise it moves the whole selection of that list, not just the row clicked.
    if (!FValiderPassageSurDblClick) {
        SelectionChangee(AListe);
        return;
    }
    if (AListe == FFenetreOrigine)
        PasserSelectionVersDestination();
    else
        PasserSelectionVersOrigine();
}

// ---- Properties ----

void TSXSkinTransfert::SetPanelUpDownVisible(bool AValeur)
{
    FPanelUpDownVisible = AValeur;
    // The arrows are created and removed, not shown and hidden. Testing FBtnUp rather than the
    // former value makes a repeated call harmless: a second true creates no second pair.
    if (AValeur && !FBtnUp) {
        FBtnUp = FFenetreDestination->AjouterUnBouton(Qt::Vertical, 0);
        FBtnDown = FFenetreDestination->AjouterUnBouton(Qt::Vertical, 1);
        FBtnUp->SetGraphic(FGraphicButtonUp);
        FBtnDown->SetGraphic(FGraphicButtonDown);
        FBtnUp->OnClick = [this] { MonterElement(); };
        FBtnDown->OnClick = [this] { DescendreElement(); };
    } else if (!AValeur && FBtnUp) {
        FFenetreDestination->EnleverUnBouton(Qt::Vertical, FBtnUp);
        FFenetreDestination->EnleverUnBouton(Qt::Vertical, FBtnDown);
        FBtnUp = FBtnDown = nullptr;
    }
    if (FPret)
        Actualiser();
}

void TSXSkinTransfert::SetFenetreOrigineWidth(int AValeur)
{
    // At a width of 314 the limit is 314 - 60 - 15 = 239: 238 is accepted, 239 and above are
    // ignored and the former width stays.
    if (AValeur == FFenetreOrigineWidth || AValeur >= width() - Dimensions().LargeurAction - Dimensions().ResteMin)
        return;
    FFenetreOrigineWidth = AValeur;
    Disposer();
}

// ---- Layout ----

void TSXSkinTransfert::Disposer()
{
    const TDimensionsTransfert& d = Dimensions();
    const int h = height();
    FPanelOrigine->setGeometry(0, 0, FFenetreOrigineWidth, h);
    FPanelAction->setGeometry(FFenetreOrigineWidth, 0, d.LargeurAction, h);
    // With the default 113 in a control 314 wide, the destination starts at 173 and gets 141. In a
    // control narrower than that start, its width is held at 0 instead of going negative.
    const int gaucheDestination = FFenetreOrigineWidth + d.LargeurAction;
    FPanelDestination->setGeometry(gaucheDestination, 0, std::max(0, width() - gaucheDestination), h);
    for (TSXSkinListe* liste : {FFenetreOrigine, FFenetreDestination}) {
        QWidget* panneau = liste->parentWidget();
        liste->setGeometry(0, d.BandeListe, panneau->width(), std::max(0, h - 2 * d.BandeListe));
        // The column count is the divisor below, and it is 0 once the columns have been removed.
        if (FRetaillage && liste->ColCount() > 0) {
            // A single border sets aside one pixel per column plus 4. A list 113 wide with two
            // columns loses 6, and 107 / 2 gives each 53; the odd pixel stays unused.
            const int32_t bord = liste->Liste()->BorderStyle() == TBorderStyle::bsSingle ? liste->ColCount() + 4 : 0;
            const int32_t largeur = (liste->width() - bord) / liste->ColCount();
            for (int32_t n = 1; n <= liste->Liste()->TotalColCount(); ++n)
                liste->ModifierLargeurColonne(n, largeur);
        }
    }
    // The buttons around the middle of the action panel.
    const int milieu = h / 2;
    // Four buttons span 3 x 27 + 25 = 106 pixels, and 53 is half of that. At a height of 174 they
    // start at 34 and end at 140, centred on 87. In a control too low for this they start at the
    // top. A change of button height or step must change 53 too.
    const int haut = milieu > 53 ? milieu - 53 : 0;
    int i = 0;
    for (TSXbsSkinButton* bouton : {FBtnAjouter, FBtnEnlever, FBtnTous, FBtnAucun})
        bouton->setGeometry(2, haut + d.PasBoutons * i++, d.LargeurBouton, d.HauteurBouton);
}

void TSXSkinTransfert::ApresRedimensionnement()
{
    TSXSkinPanel::ApresRedimensionnement();
    if (!FPret)
        return;
    // The first time, the two lists share the room left by the buttons.
    if (!FFenetreOrigineWidthInitialise && width() > 0) {
        FFenetreOrigineWidthInitialise = true;
        // A width already set by the caller is kept; only the default is replaced. At 460 wide,
        // (460 - 60) / 2 gives each list 200. This happens once: later resizes leave the origin's
        // width alone and the destination takes the difference.
        if (FFenetreOrigineWidth == Dimensions().LargeurOrigineDefaut)
            FFenetreOrigineWidth = (width() - Dimensions().LargeurAction) / 2;
    }
    Disposer();
}

void TSXSkinTransfert::InitialiserSkin(TSXbsSkinData* ASkinData)
{
    TSXSkinPanel::InitialiserSkin(ASkinData);
    if (!ASkinData)
        return;
    // The arrows are drawn in the reference colours: recoloured into the skin's.
    ASkinData->ChangeCouleurBitmap(FGraphicButtonUp, JeuxCouleursReference(), nullptr, false);
    ASkinData->ChangeCouleurBitmap(FGraphicButtonDown, JeuxCouleursReference(), nullptr, false);
    // Buttons already on screen are handed the images again. If the arrows are hidden,
    // SetPanelUpDownVisible takes the images from the same members when it creates them. The two
    // pointers are set and cleared together, so testing one is enough.
    if (FBtnUp) {
        FBtnUp->SetGraphic(FGraphicButtonUp);
        FBtnDown->SetGraphic(FGraphicButtonDown);
    }
}

} // namespace orv

/*
 * Runs a pop-up selection box: a skinned list with an optional sort line, optional check marks and
 * a row of buttons, whose data and decisions come from a content object when there is one. A run
 * stores the content and options, asks the content for the choices, shows the box and, except for
 * a self-freeing box that is not modal, waits in a local event loop until Terminer records a
 * result. The selection is kept as two sets of item numbers from 0, added and removed relative to
 * the initial marks. Grid rows are turned into items by taking off the fixed rows, so title rows
 * are negative. Any change of data goes through MettreAJour, which asks the content again and lays
 * the box out anew.
 */
#include "controls/selection/SXSelec.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/selection/ImagesCoche.h"
#include "controls/selection/Messages.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/Couleurs.h"
#include "controls/socle/DessinTexte.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

using O = TypeOptionSelec;

// Milliseconds, the same unit as the double-click interval of Qt it is compared with.
int64_t Maintenant() { return QDateTime::currentMSecsSinceEpoch(); }

} // namespace

// One constant set of measures shared by all boxes, built on the first call. The constructor's
// initialisers already use it.
const TDimensionsSelec& TSXSelec::Dimensions()
{
    static const TDimensionsSelec d;
    return d;
}

// The child widgets are released to their Qt parents, which delete them, so the members are plain
// pointers. A parent has to be initialised before its children, and that order is the declaration
// order of the members, not the order written here.
TSXSelec::TSXSelec(QWidget* AOwner, const QRect& ARectProtege, TSXbsSkinData* ASkinData, const QString& ATitre)
    : TSXSkinFormArrondie(AOwner, ATitre.isEmpty() ? selection::MsgChoix() : ATitre, nullptr),
      FPanelPrincipal(FairePossede<QWidget>(Client()).release()),
      FPanelTri(FairePossede<QWidget>(FPanelPrincipal).release()),
      FBoutonPopupTri(FairePossede<TSXFlatBoutonImage>(FPanelTri).release()),
      FLabelPar(FairePossede<QLabel>(selection::MsgCumulPar(), FPanelTri).release()),
      FLabelTri(FairePossede<QLabel>(FPanelTri).release()),
      FListeChoix(FairePossede<TSXSkinListe>(FPanelPrincipal).release()),
      FPanelBoutons(FairePossede<QWidget>(Client()).release()),
      FBoutonNouveau(FairePossede<TSXbsSkinButton>(FPanelBoutons).release()),
      FBoutonFermer(FairePossede<TSXbsSkinButton>(FPanelBoutons).release()),
      FBoutonValider(FairePossede<TSXbsSkinButton>(FPanelBoutons).release()),
      FPopupTri(FairePossede<TSXPopupMenu>(this).release()),
      FNbLignesMax(Dimensions().NbLignesMaxDefaut),
      FLargeursColonnes{Dimensions().LargeurColonneDefaut},
      FCocheGrise(ImageCocheGrise()),
      FCocheVerte(ImageCocheVerte()),
      FRectProtege(ARectProtege)
{
    const TDimensionsSelec& d = Dimensions();
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    // The title bar's close button takes the same path as "Annuler", so the run ends with a cancel
    // result.
    OnBoutonFermerTitreClick = [this] { Annuler(); };
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(11);
    setFont(police);
    setMinimumSize(d.LargeurMin, d.HauteurMin);

    // The sort line: picture button, "Cumul par : " and the current criterion.
    FPanelTri->setFixedHeight(d.HauteurPanelTri);
    FBoutonPopupTri->setGeometry(0, 0, 25, d.HauteurPanelTri);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    FLabelPar->setFont(tahoma);
    FLabelTri->setFont(tahoma);
    FLabelPar->adjustSize();
    FLabelPar->move(FBoutonPopupTri->width() + 3, 1);
    FLabelTri->move(FLabelPar->x() + FLabelPar->width() + 3, 1);
    FBoutonPopupTri->OnClick = [this] { FPopupTri->Popup(FListeChoix->mapToGlobal(QPoint(0, 0))); };

    // The list: no fixed rows or columns, lines everywhere, a vertical bar, hints.
    TOzMStringList* liste = FListeChoix->Liste();
    FListeChoix->SetFixedCols(0);
    FListeChoix->SetDefaultRowHeight(d.HauteurLigne);
    liste->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking);
    liste->FixedColor = 0x00E5FFFE;
    liste->ShowOzMHint = true;
    FListeChoix->SetScrollBars(TScrollStyle::ssVertical);
    FListeChoix->LibelleExtraction().SetVisible(false);
    FListeChoix->LibelleSelection().SetVisible(false);
    // The clicked cell is remembered before the content is asked. SelectionListeChangee and the
    // double-click handler later rely on this item and column. Without content any selection is
    // accepted.
    FListeChoix->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& ACellule) {
        FLastSelectedCol = ColonneDonnee(ACellule.X);
        FLastSelectedRow = ItemDeLigne(ACellule.Y);
        return !FContenu || FContenu->OnRequeteClic(this, FLastSelectedRow, FLastSelectedCol);
    };
    FListeChoix->SurSelection = [this](TSXSkinListe*) { SelectionListeChangee(); };
    // The list expects a rank from 1, or -1 for nothing found, while the searches here answer an
    // item from 0. The content's search comes first, and its answer -2 hands over to the default
    // one: item 0 becomes 1, and any negative answer becomes -1.
    FListeChoix->SurParseur = [this](TSXSkinListe*, const QString& AChaine) -> int32_t {
        if (FOptions.Contient(O::cSelecSansParseur) || FNbChoix <= 0 || AChaine.isEmpty())
            return -1;
        int32_t r = Parseur(AChaine);
        if (r == -2)
            r = ParseurParDefaut(AChaine);
        return r < 0 ? -1 : r + 1;
    };
    FListeChoix->SurAutoriserHint = [this](TSXSkinListe*, int32_t, const QString&) {
        return FOptions.Contient(O::cSelecAvecHint);
    };
    // The list gives the column's place (from 1) and the data row's rank (from 1): the content
    // is asked for its own column and its item from 1.
    FListeChoix->SurAccederHint = [this](TSXSkinListe*, int32_t AColonne, int32_t ALigne, QString&, int32_t&) {
        const int32_t col = ColonneDonnee(TSXSkinListe::ColonneGrilleDuHint(AColonne));
        return col < 0 || ALigne <= 0 ? QString() : GetHint(col, ItemDeLigne(FListeChoix->LigneGrilleDuHint(ALigne)) + 1);
    };
    // Asked by the list before it deletes; the content sees the absolute selection, initial marks
    // included, and may refuse. Supprimer then asks again because it can also be reached from the
    // keyboard or the bin button.
    FListeChoix->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord&) {
        return !FContenu || FContenu->OnRequeteDelete(this, GetSelectionAbsolue());
    };
    FListeChoix->SurSuppression = [this](TSXSkinListe*) { Supprimer(); };
    FListeChoix->OnBoutonCrayonClick = [this](TSXSkinListe*) { Crayon(); };
    FListeChoix->OnBoutonPoubelleClick = [this](TSXSkinListe*) { Supprimer(); };
    FListeChoix->OnDblClick = [this](TSXSkinListe*) {
        if (FOptions.Contient(O::cSelecSansColorierSelection))
            return;
        if (FGuetteurDoubleClic != 0) {
            Editer(FLastSelectedRow, FLastSelectedCol, TypeModeEdition::tMENormal);
            return;
        }
        // With Shift or Ctrl held the clicks are extending the selection, so a double-click must
        // not close the box. In check mode validation by double-click is handled in SourisSurListe
        // instead.
        const Qt::KeyboardModifiers mods = QApplication::keyboardModifiers();
        if (!FOptions.Contient(O::cSelecAvecCheck) && !FSelectionPlus.empty() && FDoubleClicSansCochePeutValider &&
            !(mods & (Qt::ShiftModifier | Qt::ControlModifier)))
            Valider();
    };
    liste->SurAccederInfoFantome = [this](TOzMCustomAbstractList*, int32_t ACol, int32_t ARow) {
        return GetInfosFantome(ColonneDonnee(ACol), ItemDeLigne(ARow));
    };
    // Mouse events of a scrolling widget go to its viewport, so the filter is installed there and
    // not on the list itself.
    liste->viewport()->installEventFilter(this);

    // The buttons, right-aligned: "Nouveau", "Annuler", "Valider".
    FBoutonNouveau->SetCaption(selection::MsgNouveau());
    FBoutonFermer->SetCaption(selection::MsgAnnuler());
    FBoutonFermer->SetCancel(true);
    FBoutonFermer->SetModalResult(SelecResultatAnnule);
    FBoutonValider->SetCaption(selection::MsgValider());
    // Nothing is selected yet; MettreAJourEtat and Dimensionner decide later when the button
    // opens.
    FBoutonValider->setEnabled(false);
    FBoutonValider->OnClick = [this] { Valider(); };
    FBoutonFermer->OnClick = [this] { Annuler(); };
    FBoutonNouveau->OnClick = [this] { Nouveau(); };
    FPanelBoutons->setFixedHeight(d.HauteurBoutons);

    // The sort menu.
    FPopupTri->OnPopupClosed = nullptr;

    // Without skin data the box keeps its default look: the sort line gets no background and its
    // button no picture.
    if (ASkinData) {
        SXSkinInformations().SetSXSkinData(ASkinData);
        FListeChoix->SXSkinInformations().SetSXSkinData(ASkinData);
        const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
        FPanelTri->setAutoFillBackground(true);
        QPalette pal = FPanelTri->palette();
        pal.setColor(QPalette::Window, QColorDeCouleur(jeu.CouleurClaire));
        FPanelTri->setPalette(pal);
        if (const QImage* image = ASkinData->GetImageSkinnee(QStringLiteral("ChoixFamille")))
            FBoutonPopupTri->SetGraphic(*image);
    }
    SetClientSize(233, 226);
    SetLargeur(minimumWidth(), false);
    // Set last on purpose. The sizing just above already sends resize events, and until this flag
    // is set eventFilter, resizeEvent and event skip the box's own handling.
    FPret = true;
}

TSXSelec::~TSXSelec()
{
    // A self-freeing box owns its content.
    if (FOptions.Contient(O::cSelecAutodetruire))
        Possede<TContenuSelec> contenu(FContenu);
}

// ---- Runs ----

int32_t TSXSelec::Executer(TContenuSelec* AContenu, TOptionsSelec AOptions)
{
    // Prepares and shows the box, then waits for a result. It returns 0 at once for a self-freeing
    // box that is not modal, which stays on screen and is deleted by Qt when closed. In the other
    // cases the caller gets the value recorded by Terminer or closeEvent.
    FContenu = AContenu;
    FOptions = AOptions;
    // Check marks replace row selection: several items can be marked, so the list's own multiple
    // selection is taken out and the rows are not coloured. The mouse then goes through
    // eventFilter and SourisSurListe.
    if (FOptions.Contient(O::cSelecAvecCheck)) {
        FOptions.Enlever(O::cSelecAvecMultiSelection);
        FOptions.Ajouter(O::cSelecSansColorierSelection);
    }
    SetResizeable(FOptions.Contient(O::cSelecResizeable));
    if (FContenu) {
        FContenu->Initialiser(this);
        TTableauEntiers plus, moins;
        // An answer of true means there is nothing to choose, and the run ends before the box
        // appears. Without content this whole block is skipped, so the item count and preselection
        // set by ExecuterSaisieSimple or ExecuterSaisieMultiple stay in force.
        if (FContenu->RecalculerChoix(this, plus, moins, FNbChoix, false)) {
            hide();
            return SelecResultatRienAChoisir;
        }
        PrendreChangements(plus, moins);
        FEtatCocheGenerale = FContenu->DeterminerEtatCocheGenerale(this);
    }
    // 0 stands for "still running". Terminer, closeEvent and the loss of focus all test or replace
    // this value, so it has to be cleared before the box is shown.
    FResultat = 0;
    if (!FOptions.Contient(O::cSelecModale) && FOptions.Contient(O::cSelecAutodetruire)) {
        setAttribute(Qt::WA_DeleteOnClose);
        show();
        return 0;
    }
    setWindowModality(FOptions.Contient(O::cSelecModale) ? Qt::ApplicationModal : Qt::NonModal);
    show();
    raise();
    activateWindow();
    QEventLoop boucle;
    FBoucle = &boucle;
    // If the application quits during the wait, the loop has to be left or this call would never
    // return.
    const auto fin = QObject::connect(qApp, &QCoreApplication::aboutToQuit, &boucle,
                                      [this] { Terminer(SelecResultatRienAChoisir); });
    // Showing or activating the box may already have ended the run. Quitting a loop that has not
    // started has no effect, so it must not be entered once a result exists.
    if (FResultat == 0)
        boucle.exec();
    QObject::disconnect(fin);
    // The loop is a local object: the pointer is cleared before it disappears, so that a later
    // Terminer closes the box instead of reaching a dead loop.
    FBoucle = nullptr;
    hide();
    return FResultat;
}

int32_t TSXSelec::ExecuterSaisie(TContenuSelec* AContenu, TOptionsSelec AOptions)
{
    // A result of 0 means the box is still on screen and will delete itself on closing. With any
    // other result and the self-freeing option the box is deleted here, so the caller must not use
    // it afterwards.
    const int32_t resultat = Executer(AContenu, AOptions);
    if (resultat != 0 && FOptions.Contient(O::cSelecAutodetruire))
        Possede<TSXSelec> fin(this); // the box owned itself until the end of its run
    return resultat;
}

int32_t TSXSelec::ExecuterSaisieSimple(int32_t ANbChoix, int32_t ADefaut, int32_t AAnnulation, TOptionsSelec AOptions)
{
    // The run is forced to be modal and self-freeing, with a single coloured selection. The box is
    // therefore gone when the call returns, and its content is null.
    AOptions.Ajouter(O::cSelecModale).Ajouter(O::cSelecAutodetruire);
    AOptions.Enlever(O::cSelecAvecMultiSelection).Enlever(O::cSelecAvecCheck).Enlever(O::cSelecSansColorierSelection);
    FNbChoix = ANbChoix;
    FSelectionPlus.clear();
    FSelectionMoins.clear();
    // A default outside 0..ANbChoix-1 simply gives no preselection: with 5 choices, 4 is accepted
    // while 5 and -1 are ignored.
    if (ADefaut >= 0 && ADefaut < ANbChoix)
        FSelectionPlus.insert(ADefaut);
    const int32_t resultat = Executer(nullptr, AOptions);
    // The answer is copied into a local before the box is deleted. Validating with nothing
    // selected gives AAnnulation, just like cancelling.
    const int32_t choix = resultat == SelecResultatOk && !FSelectionPlus.empty() ? *FSelectionPlus.begin() : AAnnulation;
    Possede<TSXSelec> fin(this); // the box owned itself until the end of its run
    return choix;
}

TTableauEntiers TSXSelec::ExecuterSaisieMultiple(int32_t ANbChoix, const TTableauEntiers& APreselection,
                                                 TOptionsSelec AOptions, int32_t* AResultat)
{
    // The caller's options decide between check marks and coloured multiple selection, and the
    // other mode's options are adjusted so that the two never mix.
    if (AOptions.Contient(O::cSelecAvecCheck))
        AOptions.Ajouter(O::cSelecSansColorierSelection);
    else
        AOptions.Ajouter(O::cSelecAvecMultiSelection).Enlever(O::cSelecSansColorierSelection);
    AOptions.Ajouter(O::cSelecModale).Ajouter(O::cSelecAutodetruire);
    FNbChoix = ANbChoix;
    FSelectionPlus.clear();
    FSelectionMoins.clear();
    for (int32_t i : APreselection)
        if (i >= 0 && i < ANbChoix)
            FSelectionPlus.insert(i);
    const int32_t resultat = Executer(nullptr, AOptions);
    TTableauEntiers choix;
    // The items come out sorted and without duplicates because they are kept in a set. An empty
    // answer can mean a cancel or an empty selection; AResultat, when given, tells the two apart.
    if (resultat == SelecResultatOk)
        choix.assign(FSelectionPlus.begin(), FSelectionPlus.end());
    if (AResultat)
        *AResultat = resultat == SelecResultatOk ? SelecResultatOk : SelecResultatAnnule;
    Possede<TSXSelec> fin(this); // the box owned itself until the end of its run
    return choix;
}

void TSXSelec::Terminer(int32_t AResultat)
{
    // The result is stored before the loop is left, as Executer returns this field. Without a
    // loop, closing the window is what ends a box that is not modal, and closeEvent then finds the
    // result already set.
    FResultat = AResultat;
    if (FBoucle)
        FBoucle->quit();
    else if (!FOptions.Contient(O::cSelecModale))
        close();
}

void TSXSelec::Valider()
{
    if (!FContenu) {
        Terminer(SelecResultatOk);
        return;
    }
    // The content has the last word. When it refuses, the box stays open and the list is rebuilt
    // with the selection kept, since the content may have changed its data while checking.
    if (FContenu->ValiderSelection(this, SelectionPlus(), SelectionMoins())) {
        Terminer(SelecResultatOk);
        return;
    }
    MettreAJour(true);
}

void TSXSelec::Annuler() { Terminer(SelecResultatAnnule); }

void TSXSelec::MettreAJour(bool AConserverSelection)
{
    // A box without content has no source to ask again, so its count and selection stay as they
    // are.
    if (!FContenu)
        return;
    // The present sets are handed over as a starting point and replaced by what comes back. If
    // nothing is left to choose, the run ends with that result and the list is not laid out again.
    TTableauEntiers plus = SelectionPlus(), moins = SelectionMoins();
    if (FContenu->RecalculerChoix(this, plus, moins, FNbChoix, AConserverSelection)) {
        Terminer(SelecResultatRienAChoisir);
        return;
    }
    PrendreChangements(plus, moins);
    MettreAJourEtat();
    Dimensionner(0);
}

void TSXSelec::MettreAJourLigne(int32_t ARow)
{
    TOzMStringList* liste = FListeChoix->Liste();
    liste->InvalidateRow(ARow + liste->FixedRows());
    // A negative value is the title row recorded by PeindreCellule when it drew the general mark.
    // That mark can change with any item, so its row is repainted too: with 2 fixed rows, -1 is
    // grid row 1.
    if (FRowCocheGenerale < 0)
        liste->InvalidateRow(FRowCocheGenerale + liste->FixedRows());
}

void TSXSelec::RedefinirSaisie(TContenuSelec* AContenu, TOptionsSelec AOptions, bool ADetruireContenu)
{
    // Passing the content already in place never destroys it, even with ADetruireContenu. A
    // different one is destroyed before the new content is initialised, so the two cannot share
    // objects owned by the old one.
    if (ADetruireContenu && AContenu != FContenu)
        Possede<TContenuSelec> ancien(FContenu);
    FContenu = AContenu;
    FOptions = AOptions;
    if (FContenu)
        FContenu->Initialiser(this);
    MettreAJour(false);
}

void TSXSelec::PrendreChangements(const TTableauEntiers& APlus, const TTableauEntiers& AMoins)
{
    FSelectionPlus = std::set<int32_t>(APlus.begin(), APlus.end());
    FSelectionMoins = std::set<int32_t>(AMoins.begin(), AMoins.end());
}

// ---- Check marks and selection ----

TypeEtatCoche TSXSelec::EtatInitial(int32_t ARow) const
{
    // Without content nothing is marked at the start, so the added set alone describes the
    // selection.
    return FContenu ? FContenu->GetCheckInitiale(const_cast<TSXSelec*>(this), ARow) : TypeEtatCoche::cEtatDecoche;
}

// The user's changes come before the initial state: an item in the added set is checked, one in
// the removed set is unchecked, and the content is asked about the others. The mixed state can
// therefore come from the content alone.
TypeEtatCoche TSXSelec::EtatCoche(int32_t ARow) const
{
    if (FSelectionPlus.count(ARow))
        return TypeEtatCoche::cEtatCoche;
    if (FSelectionMoins.count(ARow))
        return TypeEtatCoche::cEtatDecoche;
    return EtatInitial(ARow);
}

// Turns the two sets of changes into the full list of checked items. With 0, 1 and 2 marked at the
// start, 4 added and 1 removed, the answer is 0, 2, 4. An item in the mixed state counts only once
// the user has checked it. Outside check mode the added set is already the full answer.
TTableauEntiers TSXSelec::GetSelectionAbsolue() const
{
    if (!FContenu || !FOptions.Contient(O::cSelecAvecCheck))
        return SelectionPlus();
    std::set<int32_t> absolue = FSelectionPlus;
    for (int32_t r = 0; r < FNbChoix; ++r)
        if (!FSelectionMoins.count(r) && EtatInitial(r) == TypeEtatCoche::cEtatCoche)
            absolue.insert(r);
    return {absolue.begin(), absolue.end()};
}

void TSXSelec::SetSelectionAbsolue(const TTableauEntiers& ASelection)
{
    if (!FContenu) {
        FSelectionPlus = std::set<int32_t>(ASelection.begin(), ASelection.end());
        FListeChoix->Liste()->viewport()->update();
        return;
    }
    // Each toggle may uncheck incompatible items: the state is read again before every item.
    const std::set<int32_t> voulue(ASelection.begin(), ASelection.end());
    // An item is toggled just when its wanted and present states differ. From 0 and 1 checked to 1
    // and 3 wanted, item 0 is toggled off, item 1 is left alone and item 3 is toggled on. Each
    // toggle also informs the content.
    for (int32_t r = 0; r < FNbChoix; ++r)
        if ((voulue.count(r) != 0) != (EtatCoche(r) == TypeEtatCoche::cEtatCoche))
            BasculerItem(r);
}

// Moves one item to its next state while keeping it in at most one of the two sets. Starting
// unchecked, it goes into the added set and then out again. Starting checked, it goes into the
// removed set and then out again. Starting mixed, it goes to added, then removed, then added, and
// does not come back to mixed.
void TSXSelec::BasculerItem(int32_t ARow)
{
    const TypeEtatCoche initial = EtatInitial(ARow);
    TypeEtatCoche etat;
    if (FSelectionPlus.erase(ARow))
        etat = TypeEtatCoche::cEtatCoche;
    else if (FSelectionMoins.erase(ARow)) {
        etat = TypeEtatCoche::cEtatDecoche;
        DecocherIncompatibles(ARow);
    } else
        etat = initial;
    switch (etat) {
    case TypeEtatCoche::cEtatDecoche:
    case TypeEtatCoche::cEtatMixte:
        // An item checked at the start has just left the removed set, which is enough to show its
        // mark again. Adding it as well would report as a change what is only the initial state.
        if (initial != TypeEtatCoche::cEtatCoche) {
            FSelectionPlus.insert(ARow);
            DecocherIncompatibles(ARow);
        }
        break;
    case TypeEtatCoche::cEtatCoche:
        // An item unchecked at the start only had to leave the added set. One that was checked or
        // mixed needs an entry in the removed set, or its initial mark would show again.
        if (initial != TypeEtatCoche::cEtatDecoche)
            FSelectionMoins.insert(ARow);
        break;
    }
    // Button and general mark are brought up to date before the content hears about the row, so
    // OnSelectRow sees a settled box.
    MettreAJourEtat();
    MettreAJourLigne(ARow);
    if (FContenu)
        FContenu->OnSelectRow(this, ARow);
}

// Unchecks each checked item that the content declares incompatible with ARow. The state is read
// through EtatCoche for each item, so initial marks are covered as well as the user's own.
void TSXSelec::DecocherIncompatibles(int32_t ARow)
{
    if (!FContenu)
        return;
    for (int32_t s = 0; s < FNbChoix; ++s) {
        if (s == ARow || EtatCoche(s) != TypeEtatCoche::cEtatCoche || FContenu->EstCompatibleAvec(this, s, ARow))
            continue;
        // An item checked by the user goes back to its initial state, which may itself be a mark.
        FSelectionPlus.erase(s);
        if (EtatInitial(s) != TypeEtatCoche::cEtatDecoche)
            FSelectionMoins.insert(s);
        MettreAJourLigne(s);
    }
}

void TSXSelec::MettreAJourEtat()
{
    // Outside check mode "Valider" needs a selection. In check mode it stays open without any
    // change, unless the option that forbids it is set; then at least one item must differ from
    // its initial state.
    const bool sansChangement = FSelectionPlus.empty() && FSelectionMoins.empty();
    const bool bloque = !FOptions.Contient(O::cSelecAvecCheck) || FOptions.Contient(O::cSelecPasValiderSiAucuneSelectionAvecCheck);
    FBoutonValider->setEnabled(!(bloque && sansChangement));
    if (FContenu) {
        FContenu->OnSelect(this, SelectionPlus(), SelectionMoins());
        FEtatCocheGenerale = FContenu->DeterminerEtatCocheGenerale(this);
    }
}

void TSXSelec::SelectionListeChangee()
{
    if (FOptions.Contient(O::cSelecSansColorierSelection))
        return;
    TSXSkinListe* l = FListeChoix;
    // Rebuilds the added set from what the list shows as selected. The list counts its rows from 1
    // and the items count from 0, hence the shift by one in both directions.
    FSelectionPlus.clear();
    // The selected rows are copied first, because EnleverSelection below changes the very
    // selection being read.
    std::vector<int32_t> items;
    for (int32_t i = 1; i <= l->NombreLignesSelectionnees(); ++i)
        items.push_back(int32_t(l->LigneSelectionnee(i)) - 1);
    for (int32_t s : items) {
        // The row clicked last wins: selected items that do not go with it are dropped from the
        // list and from the set. It is never compared with itself.
        if (FContenu && s != FLastSelectedRow && !FContenu->EstCompatibleAvec(this, s, FLastSelectedRow)) {
            l->EnleverSelection(uint32_t(s + 1));
            continue;
        }
        if (s >= 0 && s < FNbChoix)
            FSelectionPlus.insert(s);
    }
    MettreAJourEtat();
    l->Liste()->viewport()->update();
    // With the focus on "Valider", Enter confirms a choice just made with the mouse. Typed
    // characters still reach the search through keyPressEvent.
    if (FBoutonValider->isEnabled())
        FBoutonValider->setFocus();
}

// ---- Mouse and keyboard ----

int32_t TSXSelec::ColonneDonnee(int32_t AColListe) const
{
    // In check mode the list has one more column in front, for the marks. Grid column 0 then gives
    // -1, the value used everywhere here for that column, and grid column 1 gives data column 0.
    return FOptions.Contient(O::cSelecAvecCheck) ? AColListe - 1 : AColListe;
}

// Items count from 0 below the fixed rows. With 2 fixed rows, grid row 2 is item 0, while rows 1
// and 0 give -1 and -2.
int32_t TSXSelec::ItemDeLigne(int32_t ALigneListe) const { return ALigneListe - FListeChoix->FixedRows(); }

bool TSXSelec::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (FPret && AObjet == FListeChoix->Liste()->viewport() && FOptions.Contient(O::cSelecSansColorierSelection)) {
        if (AEvent->type() == QEvent::MouseButtonPress || AEvent->type() == QEvent::MouseButtonDblClick) {
            auto* souris = static_cast<QMouseEvent*>(AEvent);
            if (souris->button() == Qt::LeftButton) {
                SourisSurListe(souris->position().toPoint(), AEvent->type() == QEvent::MouseButtonDblClick,
                               souris->modifiers());
                // A press is still passed on to the list, whereas a double-click stops here so
                // that the list does not act on it a second time.
                return AEvent->type() == QEvent::MouseButtonDblClick;
            }
        }
    }
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvent);
}

// Handles clicks when the rows are not coloured. Qt sends an ordinary press before a double-click,
// so by the time ADouble is true the first press has already toggled the item and noted the time.
// The double-click branch either undoes that toggle or takes it as the final choice.
void TSXSelec::SourisSurListe(const QPoint& APoint, bool ADouble, Qt::KeyboardModifiers)
{
    const TListCoord cellule = FListeChoix->Liste()->MouseCoord(APoint.x(), APoint.y());
    if (cellule.X < 0 || cellule.Y < 0)
        return;
    const int32_t col = ColonneDonnee(cellule.X);
    const int32_t item = ItemDeLigne(cellule.Y);
    if (!FOptions.Contient(O::cSelecAvecCheck)) {
        if (FContenu)
            FContenu->OnRequeteClic(this, item, col);
        return;
    }
    if (ADouble) {
        // When the double-click was taken as an edit, the item is toggled a second time, which
        // gives back the state it had before the first press.
        if (item >= 0 && item < FNbChoix && EditerCellule(item, col, TypeModeEdition::tMENormal)) {
            BasculerItem(item);
            return;
        }
        // A double-click validates if the box had no change before its first press, that press
        // left exactly one added item, and the second came within the system's interval. With
        // other changes already made, closing on a quick second click could surprise the user.
        if (FGuetteurDoubleClic != 0 && FDoubleClicPeutValider && FSelectionPlus.size() == 1 && FSelectionMoins.empty() &&
            Maintenant() - FGuetteurDoubleClic <= QGuiApplication::styleHints()->mouseDoubleClickInterval())
            Valider();
        return;
    }
    // A refused click also clears the time noted earlier, so that a following double-click cannot
    // validate.
    if (FContenu && !FContenu->OnRequeteClic(this, item, col)) {
        FGuetteurDoubleClic = 0;
        return;
    }
    if (item >= 0 && item < FNbChoix) {
        FGuetteurDoubleClic = Maintenant();
        // Read before the toggle, as the toggle itself fills one of the sets.
        FDoubleClicPeutValider = FSelectionPlus.empty() && FSelectionMoins.empty();
        // From here three zones are told apart: an item, a title row, and the creation row at -1
        // when the option is on. A click below the last item matches none of them and does
        // nothing.
        BasculerItem(item);
    } else if (item < 0 && !IsLigneNouveau(item)) {
        TTableauEntiers absolue;
        // A click on a title row concerns the general mark: the content works out the full
        // selection wanted, and SetSelectionAbsolue reaches it item by item.
        if (FContenu && FContenu->OnRequeteCocheGenerale(this, FEtatCocheGenerale, absolue))
            SetSelectionAbsolue(absolue);
        FGuetteurDoubleClic = 0;
    } else if (IsLigneNouveau(item)) {
        EditerCellule(item, col, TypeModeEdition::tMENormal);
    }
}

void TSXSelec::keyPressEvent(QKeyEvent* AEvent)
{
    switch (AEvent->key()) {
    case Qt::Key_Escape: Annuler(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is consumed even when validation is closed, so it cannot trigger another default
        // action.
        if (FBoutonValider->isEnabled())
            Valider();
        return;
    case Qt::Key_Delete:
        // The key deletes directly just in the mode without the placeholder text; otherwise it is
        // left without effect here.
        if (FOptions.Contient(O::cSelecSupprSansInfoFantome) && !FOptions.Contient(O::cSelecSupprAvecInfoFantome))
            Supprimer();
        return;
    case Qt::Key_F2: Crayon(); return;
    default: break;
    }
    // Characters typed anywhere on the box reach the list's typing search.
    if (!AEvent->text().isEmpty() && !FKeyDownEnCours && !FEnEdition) {
        FKeyDownEnCours = true;
        QKeyEvent copie(AEvent->type(), AEvent->key(), AEvent->modifiers(), AEvent->text());
        QApplication::sendEvent(FListeChoix->Liste(), &copie);
        FKeyDownEnCours = false;
        return;
    }
    TSXSkinFormArrondie::keyPressEvent(AEvent);
}

// ---- Editing ----

bool TSXSelec::EditerCellule(int32_t ARow, int32_t ACol, TypeModeEdition AMode)
{
    TOzMStringList* liste = FListeChoix->Liste();
    const int32_t colListe = FOptions.Contient(O::cSelecAvecCheck) ? ACol + 1 : ACol;
    const QRect rect = liste->CellScreenRect(colListe, ARow + liste->FixedRows());
    // An editor opened by the content can take the activation away from the box. While this flag
    // is set, event does not treat that as the user leaving.
    FEnEdition = true;
    bool traite = true;
    // The creation row has no item behind it, so it goes to OnNew with the cell's rectangle, and
    // the list is rebuilt whatever the content did.
    if (IsLigneNouveau(ARow)) {
        if (FContenu)
            FContenu->OnNew(this, rect, false);
        MettreAJour(true);
    } else if (FContenu) {
        switch (FContenu->OnEdit(this, ARow, ACol, rect, AMode)) {
        case TypeResultatEdition::cEditionAucune: traite = false; break;
        case TypeResultatEdition::cEditionReconstruire: MettreAJour(true); break;
        case TypeResultatEdition::cEditionInvalidate: MettreAJourLigne(ARow); break;
        }
    }
    FEnEdition = false;
    return traite;
}

void TSXSelec::Editer(int32_t ARow, int32_t ACol, TypeModeEdition AMode) { EditerCellule(ARow, ACol, AMode); }

void TSXSelec::Crayon()
{
    if (FListeChoix->Liste()->EnEdition)
        return;
    const TTableauEntiers selection = GetSelectionAbsolue();
    // The pencil works on one item exactly; with none or several there is no single row to edit.
    if (selection.size() != 1)
        return;
    // Each editable column is offered in turn. The item number comes from a copy of the selection,
    // so a rebuild caused by one edit does not disturb the next.
    for (int32_t col : FColonnesEdition)
        EditerCellule(selection.front(), col, TypeModeEdition::tmECrayon);
}

void TSXSelec::Supprimer()
{
    const TTableauEntiers selection = GetSelectionAbsolue();
    if (selection.empty() || !FContenu)
        return;
    // The content is first asked for permission and then deletes. The selection is not kept for
    // the rebuild, since item numbers may no longer stand for the same items.
    if (FContenu->OnRequeteDelete(this, selection) && FContenu->OnDelete(this, selection))
        MettreAJour(false);
}

void TSXSelec::Nouveau()
{
    if (!FContenu)
        return;
    // From the button there is no cell to edit in, so the content receives the list's whole area
    // in screen coordinates. Unlike the creation row, the list is rebuilt just when the content
    // answers true.
    const QRect rect(FListeChoix->mapToGlobal(QPoint(0, 0)), FListeChoix->size());
    if (FContenu->OnNew(this, rect, true))
        MettreAJour(true);
}

// ---- Sorting ----

void TSXSelec::SetLibellesTris(const QStringList& ALibelles, int32_t ACourant)
{
    // Replaces the whole menu. Each action carries its position, which is what the content
    // receives, so the order of ALibelles has to match the content's own order of criteria. A
    // current position outside the list leaves the label empty.
    FPopupTri->clear();
    for (int32_t i = 0; i < ALibelles.size(); ++i) {
        QAction* action = FPopupTri->addAction(ALibelles[i]);
        QObject::connect(action, &QAction::triggered, this, [this, i] { ChoisirTri(i); });
    }
    FLabelTri->setText(ACourant >= 0 && ACourant < ALibelles.size() ? ALibelles[ACourant] : QString());
    FLabelTri->adjustSize();
}

QString TSXSelec::LibelleTri() const { return FLabelTri->text(); }

void TSXSelec::ChoisirTri(int32_t APosition)
{
    if (!FOptions.Contient(O::cSelecAvecTri))
        return;
    const QList<QAction*> actions = FPopupTri->actions();
    // Choosing the criterion already shown is ignored, so the content is not made to sort again
    // for nothing. The comparison is made on the text, not on the position.
    if (APosition < 0 || APosition >= actions.size() || actions[APosition]->text() == FLabelTri->text())
        return;
    FLabelTri->setText(actions[APosition]->text());
    FLabelTri->adjustSize();
    if (FContenu)
        FContenu->OnChangeTri(this, APosition);
}

// ---- Typing search ----

void TSXSelec::ConfigurerParseurDefaut(bool AAvecTri, int32_t ANbLignesAIgnorer, int32_t AColonne)
{
    // AAvecTri requires the items to be sorted on AColonne in the order of CompareTextFr, because
    // the search then stops at the first text that is not smaller.
    FParseurParDefautAvecTri = AAvecTri;
    FParseurIgnorePremieresLignes = ANbLignesAIgnorer;
    FParseurSurColonne = AColonne;
}

int32_t TSXSelec::ParseurParDefaut(const QString& AChaine)
{
    // Font, brush, rectangle and format are throwaway values: GetTexte needs them, but the search
    // reads just the text.
    QFont police = font();
    for (int32_t r = std::max(0, FParseurIgnorePremieresLignes); r < FNbChoix; ++r) {
        int32_t brosse = 0;
        QRect rect;
        uint32_t format = 0;
        const QString texte = GetTexte(FParseurSurColonne, r, false, police, brosse, rect, format, -1).trimmed();
        // On sorted items "Anglais", "Histoire", "Maths", typing "G" answers 1, the first text not
        // before it, and "Z" answers the last item, 2. Unsorted, the item has to begin with the
        // typed text, so "Z" finds nothing and gives -1.
        if (FParseurParDefautAvecTri) {
            if (CompareTextFr(texte, AChaine) >= 0)
                return r;
        } else if (CompareTextFr(texte.left(AChaine.size()), AChaine) == 0) {
            return r;
        }
    }
    return FParseurParDefautAvecTri && FNbChoix > 0 ? FNbChoix - 1 : -1;
}

// ---- What a box without content overrides ----

QString TSXSelec::GetTexte(int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush, QRect& ARect,
                           uint32_t& AFormat, int32_t ANoGroupeColonnes)
{
    return FContenu ? FContenu->GetTexte(this, ACol, ARow, ASelectionne, AFont, ABrush, ARect, AFormat, ANoGroupeColonnes)
                    : QString();
}

bool TSXSelec::DessinerCellule(int32_t ACol, int32_t ARow, bool ASelectionne, TCanevas& ACanevas, const QRect& ARect)
{
    return FContenu && FContenu->DessinerCellule(this, ACol, ARow, ASelectionne, ACanevas, ARect);
}

// -2 means that no specific search exists, which makes the caller use ParseurParDefaut. A content
// answering -1 declares that nothing was found and stops there.
int32_t TSXSelec::Parseur(const QString& AChaine) { return FContenu ? FContenu->OnParseur(this, AChaine) : -2; }

QString TSXSelec::GetHint(int32_t ACol, int32_t ARow) { return FContenu ? FContenu->GetHint(this, ACol, ARow) : QString(); }

QString TSXSelec::GetInfosFantome(int32_t ACol, int32_t ARow)
{
    return FContenu ? FContenu->GetInfosFantome(this, ACol, ARow) : QString();
}

// ---- Queries ----

int32_t TSXSelec::GetRowIndiceOfNewRow() const { return FListeChoix->FixedRows() - 1; }

bool TSXSelec::IsLigneNouveau(int32_t ARow) const { return ARow == -1 && FOptions.Contient(O::cSelecAvecLigneNouveau); }

QSize TSXSelec::GetTailleTexte(const QString& ATexte) const
{
    const QFontMetrics m(FListeChoix->Liste()->font());
    return {m.horizontalAdvance(ATexte), m.height()};
}

void TSXSelec::DessinerCoche(TCanevas& ACanevas, const QRect& ARect, TypeEtatCoche AEtat) const
{
    if (AEtat == TypeEtatCoche::cEtatDecoche)
        return;
    const QImage& image = AEtat == TypeEtatCoche::cEtatCoche ? FCocheVerte : FCocheGrise;
    // The picture is centred in the cell; one larger than the cell would start before its edge,
    // since the offset becomes negative.
    ACanevas.DessinerImage(ARect.left() + (ARect.width() - image.width()) / 2,
                           ARect.top() + (ARect.height() - image.height()) / 2, image);
}

// ---- Painting ----

void TSXSelec::PeindreCellule(int32_t ACol, int32_t ARow, QRect& ARect, bool AFixe, bool ASelectionneListe)
{
    TOzMStringList* liste = FListeChoix->Liste();
    TCanevas* canevas = liste->Canevas();
    // The canvas may be absent, in which case there is nowhere to draw.
    if (!canevas)
        return;
    const int32_t item = ItemDeLigne(ARow);
    const bool avecCheck = FOptions.Contient(O::cSelecAvecCheck);
    // In check mode "selected" means changed by the user, in either set. It is passed to the
    // content but does not colour the row.
    const bool selectionne =
        avecCheck ? (FSelectionPlus.count(item) || FSelectionMoins.count(item)) : (ASelectionneListe && item >= 0);
    const int32_t fond = AFixe && !IsLigneNouveau(item) ? liste->FixedColor
                         : selectionne && !avecCheck    ? liste->CouleurSelection()
                                                        : 0x00FFFFFF;
    canevas->CouleurPinceau = fond;
    if (ACol < 0) {
        canevas->RemplirRectangle(ARect);
        // The mark column stays blank below the last item and on the creation row. Elsewhere the
        // content may draw its own mark and answer true, which replaces the standard one.
        if (item >= FNbChoix || IsLigneNouveau(item) || DessinerCellule(-1, item, selectionne, *canevas, ARect))
            return;
        if (item < 0) {
            // The general mark stands on the title line nearest the items.
            const int32_t ligneGenerale = FOptions.Contient(O::cSelecAvecLigneNouveau) ? -2 : -1;
            if (item == ligneGenerale) {
                FRowCocheGenerale = item;
                DessinerCoche(*canevas, ARect, FEtatCocheGenerale);
            }
        } else {
            DessinerCoche(*canevas, ARect, EtatCoche(item));
        }
        return;
    }
    uint32_t format = item < 0 || FOptions.Contient(O::cSelecCentrerParDefaut) ? DT_CENTER : 0;
    QFont police = liste->font();
    int32_t brosse = fond;
    QRect rectTexte = ARect;
    int32_t groupe = -1;
    // Column groups matter for titles alone; items keep -1. If a column belongs to several groups,
    // the last one visited is passed on.
    if (item < 0)
        for (auto it = FGroupesColonnes.cbegin(); it != FGroupesColonnes.cend(); ++it)
            if (it.value().count(ACol))
                groupe = int32_t(it.key());
    // An empty list still has one data row, whose item is not below FNbChoix: it is painted blank
    // without asking the content.
    const QString texte =
        item < FNbChoix ? GetTexte(ACol, item, selectionne, police, brosse, rectTexte, format, groupe) : QString();
    canevas->CouleurPinceau = brosse;
    canevas->RemplirRectangle(ARect);
    canevas->Police = police;
    canevas->CouleurPolice = selectionne && !avecCheck ? 0x00FFFFFF : 0x00000000;
    // Vertical layout on one line is the default; a content asking for word breaks must keep its
    // several lines, so the flag is not added then.
    if (!(format & DT_WORDBREAK))
        format |= DT_SINGLELINE;
    DessinerTexteAvecMarges(*canevas, rectTexte, 2, 2, texte, format);
    // Called after the text, so that the content can draw over it. The answer does not matter
    // here, unlike in the mark column.
    DessinerCellule(ACol, item, selectionne, *canevas, ARect);
}

void TSXSelec::ReconstruireColonnes()
{
    TOzMStringList* liste = FListeChoix->Liste();
    // The returned object is kept in a local so that it lives until the new columns and groups are
    // in place.
    auto garde = FListeChoix->SupprimerColonnes(true);
    auto ajouter = [&](const QString& ANom, int32_t ALargeur, int32_t ADonnee) {
        auto colonne = liste->CreerColonne(ANom, ALargeur);
        // Makes the drawing procedure of a column, with its data column captured. Painting thus
        // does not depend on where the column stands in the grid, and titles differ from cells by
        // AFixe alone.
        auto peindre = [this, ADonnee](bool AFixe) {
            return [this, ADonnee, AFixe](TOzMStringList*, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) {
                PeindreCellule(ADonnee, ARow, ARect, AFixe, (AEtat & EtatCelluleSelectionnee) != 0);
            };
        };
        colonne->ProcedureDrawCell = peindre(false);
        colonne->ProcedureDrawCellTitre = peindre(true);
        colonne->Editable = false;
        FListeChoix->AjouterColonne(std::move(colonne));
    };
    if (FOptions.Contient(O::cSelecAvecCheck))
        ajouter(QStringLiteral("Check"), FCocheVerte.width() + 2, -1);
    // Widths of 100 and -40 give columns "TSXSelec_1" of 100 and "TSXSelec_2" of 40: the sign
    // marks a column that does not stretch and is dropped here. The groups below find their
    // columns by these same names.
    for (size_t j = 0; j < FLargeursColonnes.size(); ++j)
        ajouter(QStringLiteral("TSXSelec_%1").arg(j + 1), std::abs(FLargeursColonnes[j]), int32_t(j));
    for (auto it = FGroupesColonnes.cbegin(); it != FGroupesColonnes.cend(); ++it)
        for (int32_t c : it.value())
            liste->AjouterColonneDansGroupeColonnes(QStringLiteral("TSXSelec_%1").arg(c + 1), it.key(), 0);
}

// ---- Layout ----

int32_t TSXSelec::LignesAAfficher(int32_t ANbChoix, int32_t ANbLignesMax)
{
    // A limit of 0 means no limit. So 12 items without limit show 12 rows, 30 items with a limit
    // of 10 show 10, and a single item with a limit of 10 shows 2, since the box keeps at least
    // two rows when it has a limit.
    if (ANbLignesMax == 0)
        return ANbChoix;
    if (ANbLignesMax < ANbChoix)
        return ANbLignesMax;
    return std::max(ANbChoix, 2);
}

// Places the box below and to the right of the protected rectangle, then corrects what leaves the
// screen. If one side alone overflows, the box slides back by that amount: at 1800 with a width of
// 300 on a screen 1920 wide, dx is 180 and it moves to 1620.
QPoint TSXSelec::PlacerPresDe(const QRect& ARectProtege, const QSize& ATaille, const QRect& AEcran)
{
    const int ecart = Dimensions().EcartProtege;
    const int droiteProtege = ARectProtege.x() + ARectProtege.width();
    const int basProtege = ARectProtege.y() + ARectProtege.height();
    int gauche = droiteProtege + ecart;
    int haut = basProtege + ecart;
    const int dx = gauche + ATaille.width() - (AEcran.x() + AEcran.width());
    const int dy = haut + ATaille.height() - (AEcran.y() + AEcran.height());
    if (dx > 0 && dy <= 0) {
        gauche -= dx;
    } else if (dy > 0 && dx <= 0) {
        haut -= dy;
    } else if (dx > 0 && dy > 0) {
        // Sliding back on both axes would cover the protected rectangle. A box at least as high as
        // wide goes above it, and a wider one goes to its left, stopping at the edge of the
        // screen.
        if (ATaille.height() >= ATaille.width()) {
            haut = std::max(AEcran.y(), ARectProtege.y() - ATaille.height() - ecart);
            gauche -= dx;
        } else {
            gauche = std::max(AEcran.x(), ARectProtege.x() - ATaille.width() - ecart);
            haut -= dy;
        }
    }
    return {gauche, haut};
}

void TSXSelec::SetClientSize(int ALargeur, int AHauteur)
{
    // A hidden form gets its resize event only when shown: the client area is brought in step
    // first so that the frame's margins are read right.
    QResizeEvent enPhase(size(), size());
    QApplication::sendEvent(this, &enPhase);
    resize(std::max(minimumWidth(), ALargeur + width() - Client()->width()),
           std::max(minimumHeight(), AHauteur + height() - Client()->height()));
}

// Computes the whole geometry from the options, the item count and the selection. AHauteur 0 lets
// the height follow the rows; a positive value is a window height imposed by the user. It is run
// again after each change of data.
void TSXSelec::Dimensionner(int32_t AHauteur)
{
    const TDimensionsSelec& d = Dimensions();
    // The resizing below raises resizeEvent, which would call this method again. The flag stops
    // that, and the panels are placed explicitly further down.
    FEnDisposition = true;
    TOzMStringList* liste = FListeChoix->Liste();
    const bool avecTri = FOptions.Contient(O::cSelecAvecTri);
    FPanelTri->setVisible(avecTri);
    const int hauteurTri = avecTri ? d.HauteurPanelTri : 0;

    FLignesAffichees = LignesAAfficher(FNbChoix, FNbLignesMax);
    const int32_t titres = NombreLignesTitre();
    int32_t n = FLignesAffichees + titres;
    int32_t fixes = titres;
    TOzMOptions options = liste->OzMOptions();
    if (FOptions.Contient(O::cSelecAvecLigneNouveau)) {
        ++fixes;
        ++n;
        options |= AvecCreation;
        liste->LibelleCreationCourt = selection::MsgNouveau();
        liste->LibelleCreationLong = selection::MsgNouveau();
    } else {
        options &= ~AvecCreation;
    }
    liste->SetOzMOptions(options);
    // The first visible item is read before the fixed rows change, because both values would be
    // out of step afterwards. It is given back as a rank from 1 so that the list does not jump to
    // the top.
    const int32_t premiere = liste->TopRow() - liste->FixedRows();
    // One data row is kept even without any item; PeindreCellule leaves it blank.
    FListeChoix->SetRowCount(fixes + std::max(FNbChoix, 1));
    FListeChoix->SetFixedRows(fixes);
    FListeChoix->InitialiserNombreLignes(FNbChoix, 0, std::max(premiere, 0) + 1);
    FListeChoix->DeselectionnerLignes();

    const int32_t hauteurLigne = liste->DefaultRowHeight();
    const int32_t trait = liste->ListLineWidth();
    int32_t extra = 0;
    for (int32_t i = 0; i < titres; ++i) {
        const double facteur = FConfigLignesColonnes[size_t(i)];
        // A positive factor scales the title row: 1.5 on rows of 20 gives 30 and adds 10 to extra.
        // Zero or less restores the ordinary height, which matters when an earlier layout had
        // enlarged the row.
        if (facteur > 0) {
            const int32_t h = int32_t(std::floor(hauteurLigne * facteur));
            FListeChoix->SetRowHeights(i, h);
            extra += h - hauteurLigne;
        } else {
            FListeChoix->SetRowHeights(i, hauteurLigne);
        }
    }
    TListOptions grille = liste->Options() & ~(goFixedVertLine | goVertLine);
    if (!FOptions.Contient(O::cSelecSansSeparateurColonne))
        grille |= goFixedVertLine | goVertLine;
    liste->SetOptions(grille);
    // The rows were deselected when the count was set, so the selection is put back into the list
    // from the set, with ranks from 1.
    if (!FOptions.Contient(O::cSelecSansColorierSelection))
        for (int32_t s : FSelectionPlus)
            FListeChoix->AjouterSelection(uint32_t(s + 1));
    FBoutonValider->setEnabled(FOptions.Contient(O::cSelecSansColorierSelection) || !FSelectionPlus.empty());
    // In check mode the rule for "Valider" depends on the changes, so MettreAJourEtat replaces the
    // simple value set just above.
    if (FOptions.Contient(O::cSelecAvecCheck))
        MettreAJourEtat();
    ReconstruireColonnes();

    // Each row brings its separator, and the frame brings two more lines. Ten rows of 20 with
    // lines of 1, an extra of 10 and no sort line make 210 + 10 + 2 = 222.
    const int32_t h = n * (hauteurLigne + trait) + extra + 2 * trait + hauteurTri;
    const int32_t hauteurClient = std::max(h, FHauteurMin) + d.HauteurBoutons + FTaillePlus.height() + 9;
    const int32_t largeurClient = FListeChoix->LargeurTotale() + FTaillePlus.width() + 6;
    if (AHauteur > 0) {
        resize(std::max(minimumWidth(), largeurClient + width() - Client()->width()), AHauteur);
    } else {
        SetClientSize(largeurClient, hauteurClient);
    }
    PlacerPanneaux();
    // With no limit and an automatic height the limit stays 0, so later layouts go on showing all
    // the items.
    if (FNbLignesMax != 0 || AHauteur > 0) {
        const int32_t panneau = FPanelPrincipal->height();
        FNbLignesMax = std::max(2, FNbLignesMax + (panneau - h) / (hauteurLigne + trait));
    }
    if (FRectProtege.isValid()) {
        QScreen* ecran = QGuiApplication::screenAt(FRectProtege.center());
        // No screen contains the centre of the rectangle, for instance when it lies outside the
        // desktop: the box's own screen is used instead.
        if (!ecran)
            ecran = screen();
        move(PlacerPresDe(FRectProtege, size(), ecran->availableGeometry()));
        // A box that is not modal is placed once and then stays where the user puts it; forgetting
        // the rectangle keeps later layouts from moving it back.
        if (!FOptions.Contient(O::cSelecModale))
            FRectProtege = QRect();
    }
    FEnDisposition = false;
    liste->viewport()->update();
}

void TSXSelec::PlacerPanneaux()
{
    const TDimensionsSelec& d = Dimensions();
    const int m = d.Marge;
    const int cw = Client()->width();
    const int ch = Client()->height();
    // The side is read from the property set by AjouterControleParallele. FTaillePlus already
    // includes a margin, so left and top shift the main panel by the control and its gap.
    const Qt::Alignment bord = FControleParallele ? Qt::Alignment(FControleParallele->property("orvAlign").toInt()) : Qt::Alignment();
    const int gauche = m + (bord == Qt::AlignLeft ? FTaillePlus.width() : 0);
    const int haut = m + (bord == Qt::AlignTop ? FTaillePlus.height() : 0);
    const int largeur = std::max(0, cw - 2 * m - FTaillePlus.width());
    const int hauteur = std::max(0, ch - d.HauteurBoutons - FTaillePlus.height() - 9);
    FPanelPrincipal->setGeometry(gauche, haut, largeur, hauteur);
    FPanelBoutons->setGeometry(m, ch - d.HauteurBoutons, std::max(0, cw - 2 * m), d.HauteurBoutons);
    if (FControleParallele) {
        if (bord == Qt::AlignTop)
            FControleParallele->setGeometry(m, m, largeur, FControleParallele->height());
        else if (bord == Qt::AlignBottom)
            FControleParallele->setGeometry(m, haut + hauteur + m, largeur, FControleParallele->height());
        else if (bord == Qt::AlignLeft)
            FControleParallele->setGeometry(m, m, FControleParallele->width(), hauteur);
        else if (bord == Qt::AlignRight)
            FControleParallele->setGeometry(gauche + largeur + m, m, FControleParallele->width(), hauteur);
    }
    // Sort line at the top, the list under it, overlapping its bottom line.
    const int hauteurTri = FPanelTri->isHidden() ? 0 : d.HauteurPanelTri;
    FPanelTri->setGeometry(0, 0, largeur, hauteurTri);
    const int hautListe = hauteurTri > 0 ? hauteurTri - 1 : 0;
    FListeChoix->setGeometry(0, hautListe, largeur, std::max(0, hauteur - hautListe));
    // Buttons from the right: "Valider", "Annuler", then "Nouveau".
    int x = FPanelBoutons->width();
    for (TSXbsSkinButton* bouton : {FBoutonValider, FBoutonFermer, FBoutonNouveau}) {
        // A hidden "Nouveau" takes no place, while the other two buttons always keep theirs. With
        // buttons of 75 in a panel of 225, they stand at 150, 75 and 0.
        if (bouton->isHidden() && bouton != FBoutonValider && bouton != FBoutonFermer)
            continue;
        x -= d.LargeurBouton;
        bouton->setGeometry(x, 0, d.LargeurBouton, d.HauteurBoutons);
    }
}

void TSXSelec::PreparerListe()
{
    TOzMStringList* liste = FListeChoix->Liste();
    // The options start from nothing on each showing, so a choice from an earlier run cannot
    // remain. The creation option is added afterwards by Dimensionner, which is why this method
    // runs first.
    TOzMOptions options = 0;
    if (FOptions.Contient(O::cSelecSansColorierSelection))
        options = SansSelection;
    else if (FOptions.Contient(O::cSelecAvecMultiSelection))
        options = AvecMultiSelec;
    if (FOptions.Contient(O::cSelecEditableDoubleClic))
        options |= AvecModification;
    if (FOptions.Contient(O::cSelecSupprAvecInfoFantome))
        options |= AvecSuppression;
    liste->SetOzMOptions(options);
    FListeChoix->SetAvecBouton(TBoutonListe::Crayon, FOptions.Contient(O::cSelecEditableCrayon));
    FListeChoix->SetAvecBouton(TBoutonListe::Poubelle, FOptions.Contient(O::cSelecSupprPoubelle));
    FBoutonNouveau->setVisible(FOptions.Contient(O::cSelecAvecBoutonNouveau));
    const int boutons = FOptions.Contient(O::cSelecAvecBoutonNouveau) ? 3 : 2;
    // The box may not become narrower than its two or three buttons plus the margins and frame.
    // The column widths are then fitted to that minimum.
    setMinimumWidth(boutons * Dimensions().LargeurBouton + 6 + (width() - Client()->width()));
}

int32_t TSXSelec::LargeurColonnesNecessaire() const
{
    const int32_t trait = FListeChoix->Liste()->ListLineWidth();
    // One line before the first column and one after each: with lines of 1, columns of 100 and -40
    // need 142, plus the panel at the right of the list.
    int32_t l = trait;
    if (FOptions.Contient(O::cSelecAvecCheck))
        l += FCocheVerte.width() + 2 + trait;
    for (int32_t w : FLargeursColonnes)
        l += std::abs(w) + trait;
    return l + TSXSkinListe::Dimensions().LargeurPanelDroite;
}

void TSXSelec::SetLargeursColonnes(const TTableauEntiers& ALargeurs)
{
    const int32_t mini = Dimensions().LargeurColonneMin;
    FLargeursColonnes.clear();
    // Widths too small are raised to the minimum with their sign kept: if it were 20, 5 would
    // become 20 and -5 would become -20. Zero is left as it is.
    for (int32_t w : ALargeurs)
        FLargeursColonnes.push_back(w == 0 || std::abs(w) >= mini ? w : (w > 0 ? mini : -mini));
    const int32_t manque = minimumWidth() - LargeurColonnesNecessaire();
    // Missing width goes to the last column that may stretch. Fixed columns never take it, so with
    // none that stretches the widths stay short of the minimum.
    if (manque > 0)
        for (auto it = FLargeursColonnes.rbegin(); it != FLargeursColonnes.rend(); ++it)
            if (*it > 0) {
                *it += manque;
                break;
            }
}

// Shares ADisponible among the positive widths in proportion and leaves the others untouched. If a
// column would fall below the minimum it answers false and ALargeurs is unchanged, as the work is
// done on a copy.
bool TSXSelec::RepartirLargeurs(TTableauEntiers& ALargeurs, int32_t ADisponible)
{
    int64_t somme = 0;
    for (int32_t w : ALargeurs)
        if (w > 0)
            somme += w;
    if (somme == 0)
        return true;
    TTableauEntiers nouvelles = ALargeurs;
    int64_t total = 0;
    for (int32_t& w : nouvelles)
        if (w > 0) {
            w = int32_t(std::nearbyint(double(w) / double(somme) * double(ADisponible)));
            if (w < Dimensions().LargeurColonneMin)
                return false;
            total += w;
        }
    // Rounding can leave a few pixels over, which the last stretching column takes: three columns
    // of 100 over 400 become 133 each, and the last gets 134.
    if (total < ADisponible)
        for (auto it = nouvelles.rbegin(); it != nouvelles.rend(); ++it)
            if (*it > 0) {
                *it += int32_t(ADisponible - total);
                break;
            }
    ALargeurs = nouvelles;
    return true;
}

bool TSXSelec::SetLargeur(int32_t AVal, bool ALargeurUtile)
{
    // The mark column and the fixed columns are taken off first; only the rest is shared. Widths
    // of 150 and -40 without marks leave AVal - 40 for the first column.
    int32_t fixe = FOptions.Contient(O::cSelecAvecCheck) ? FCocheVerte.width() + 2 : 0;
    for (int32_t w : FLargeursColonnes)
        if (w <= 0)
            fixe += -w;
    const int32_t habillage = FListeChoix->LargeurHabillage();
    if (!ALargeurUtile)
        AVal -= habillage;
    AVal = std::max(AVal, minimumWidth() + 6 - habillage);
    // The larger of the two values is used so that the shared width cannot become negative.
    return RepartirLargeurs(FLargeursColonnes, std::max(AVal, fixe) - fixe);
}

void TSXSelec::AjouterControleParallele(QWidget* AControle, Qt::Alignment AAlign)
{
    FControleParallele = AControle;
    // The room kept for a previous control is cleared first, so passing null amounts to having
    // none.
    FTaillePlus = QSize(0, 0);
    FHauteurMin = 0;
    if (AControle) {
        AControle->setParent(Client());
        AControle->setProperty("orvAlign", int(AAlign));
        AControle->show();
        // Above or below, the control adds height to the box and may force it wider. At the side
        // it adds width, and its own height becomes the least height of the main panel.
        if (AAlign == Qt::AlignTop || AAlign == Qt::AlignBottom) {
            FTaillePlus.setHeight(AControle->height() + Dimensions().Marge);
        } else if (AAlign == Qt::AlignLeft || AAlign == Qt::AlignRight) {
            FTaillePlus.setWidth(AControle->width() + Dimensions().Marge);
            FHauteurMin = AControle->height();
        }
    }
    SetLargeur(std::max(LargeurColonnesNecessaire(), AControle && (AAlign == Qt::AlignTop || AAlign == Qt::AlignBottom)
                                                          ? AControle->width()
                                                          : 0),
               false);
}

void TSXSelec::RetirerControleParallele()
{
    // Gives up the room and the pointer; the widget itself is neither hidden nor deleted here and
    // keeps its parent.
    FControleParallele = nullptr;
    FTaillePlus = QSize(0, 0);
    FHauteurMin = 0;
}

// ---- Form events ----

void TSXSelec::showEvent(QShowEvent* AEvent)
{
    // The order matters: the first call sets the list's options and the minimum width that the
    // layout then uses. The selected row is scrolled into view once rows and columns have their
    // final size.
    PreparerListe();
    Dimensionner(0);
    TSXSkinFormArrondie::showEvent(AEvent);
    if (!FOptions.Contient(O::cSelecSansColorierSelection))
        FListeChoix->Liste()->AfficherLigneSelectionnee();
    FListeChoix->Liste()->setFocus(Qt::OtherFocusReason);
}

void TSXSelec::resizeEvent(QResizeEvent* AEvent)
{
    TSXSkinFormArrondie::resizeEvent(AEvent);
    if (!FPret || FEnDisposition)
        return;
    // A resize by the user: the columns take the new width and the rows the new height.
    if (isVisible() && Resizeable()) {
        // Undoes the sum made in Dimensionner, where the client width is the list plus the added
        // control plus 6. The rows are laid out again with the new height once the columns accept
        // the new width.
        if (SetLargeur(Client()->width() - FTaillePlus.width() - 6, false))
            Dimensionner(height());
        return;
    }
    PlacerPanneaux();
}

bool TSXSelec::event(QEvent* AEvent)
{
    switch (FPret ? AEvent->type() : QEvent::None) {
    case QEvent::WindowActivate: FAEteActive = true; break;
    case QEvent::WindowDeactivate:
        // Losing the focus ends the run, once the box has had it.
        if (FAEteActive && !FEnEdition && !FOptions.Contient(O::cSelecResterSurPerteFocus) && FResultat == 0 &&
            isVisible() && !FPopupTri->isVisible())
            Terminer(SelecResultatAnnule);
        break;
    default: break;
    }
    return TSXSkinFormArrondie::event(AEvent);
}

void TSXSelec::closeEvent(QCloseEvent* AEvent)
{
    // A window closed by other means than the buttons has no result yet and counts as cancelled.
    // When Terminer asked for the closing, its result is kept.
    if (FResultat == 0)
        FResultat = SelecResultatAnnule;
    if (FBoucle)
        FBoucle->quit();
    TSXSkinFormArrondie::closeEvent(AEvent);
}

} // namespace orv

/*
 * Stacks several week rows in one panel and lets one of them at a time be edited. Rows report
 * clicks and changes through the callbacks wired in CreerLigne. A change passes through
 * DomainePreModification, which chooses the edited row and, under OdNormal, opens an edit that
 * holds the other windows disabled until BoutonValiderClick accepts it or BoutonAnnulerClick puts
 * the saved weeks back. FItemIndexDomaines is the selected rank and FDomaineEdition the row that
 * commands act on; the rank outlives an edit, the pointer does not. Settings such as the week
 * count are stored here and pushed to the rows, so rows rebuilt by SetNombreDomaines start with
 * them. Disposer places the panels and then has DisposerDomaines stack the rows, row 1 at the
 * bottom.
 */
#include "controls/domaine/SXSkinObjetDomaine.h"

#include "controls/anciens/OzmSpeedButton.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/domaine/GardeFenetresDesactivees.h"
#include "controls/domaine/Messages.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinCustomPanelDomaine.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"

#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <stdexcept>

namespace orv {

namespace {

// Time between two calls of Clignoter, so a full two-colour cycle of the buttons takes 600 ms.
constexpr int DelaiClignotementMs = 300;
// Background of the months strip until SurInitialiserSkin replaces it with the skin's light
// colour.
constexpr int32_t CouleurFaceBoutonPanneau = 0x00F0F0F0;
// The tags of the popup commands: the button (2..6) to assign, plus 7 to add, plus 14 to remove.
constexpr int DecalageAjout = 7;
// Both offsets are multiples of 7, so a tag modulo 7 gives the button back: for button 3 the tags
// are 3, 10 and 17, and each leaves 3.
constexpr int DecalageRetrait = 14;

// Puts a control out of sight without destroying it: a 1 by 1 box at (-2, -2) lies wholly outside
// its parent, which clips it.
void GarerControle(QWidget& AControle)
{
    AControle.setGeometry(-2, -2, 1, 1);
}

QFont PoliceArial(int ATaille)
{
    QFont LPolice(QStringLiteral("Arial"));
    LPolice.setPointSize(ATaille);
    return LPolice;
}

// Both bounds belong to the result: Intervalle(1, 13) is used for weeks 1 to 13.
TypeDomaine Intervalle(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine LDomaine;
    LDomaine.AjouterIntervalle(ADebut, AFin);
    return LDomaine;
}

void Couleur(QWidget& AControle, QPalette::ColorRole ARole, const QColor& ACouleur)
{
    QPalette LPalette = AControle.palette();
    LPalette.setColor(ARole, ACouleur);
    AControle.setPalette(LPalette);
}

} // namespace

// One row of the stack with the separator drawn under it. The line a row creates stays owned here
// even when SetPanelSeparateur puts a caller's control in its place; that control is not owned,
// and the QPointer turns null if it is destroyed, which DisposerDomaines tests for.
struct TSXSkinObjetDomaine::TLigneDomaine
{
    Possede<TSXSkinCustomDomaine> Domaine;
    Possede<TOzMPanel> SeparateurPropre;
    // The separator in place: its own, or the control a caller put there.
    QPointer<QWidget> Separateur;
};

// Builds the panels and their buttons first and the rows last, because SetNombreDomaines ends with
// a full layout that reaches all of these controls.
TSXSkinObjetDomaine::TSXSkinObjetDomaine(QWidget* AParent)
    : TSXCustomPanelArrondi(AParent), FSXSkinnable(this), FCouleurFondMois(CouleurFaceBoutonPanneau),
      FPremierJour(Date())
{
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { SurInitialiserSkin(ASkinData); });
    // Labels and week sets share the button number as index: 0 for the full set, 1 for the empty
    // one, 2 to 6 for the five periods. The default labels are kept apart so that SetLibelleBouton
    // can return to them.
    FLibellesBoutonsParDefaut = {domaine::MsgPlein(), domaine::MsgVide()};
    for (int i = 1; i <= 5; ++i)
        FLibellesBoutonsParDefaut << domaine::MsgPeriode().arg(i);
    FLibelleBoutons = FLibellesBoutonsParDefaut;
    FDomaineBouton = {Intervalle(1, 52), TypeDomaine(),     Intervalle(1, 13), Intervalle(14, 26),
                      Intervalle(26, 39), Intervalle(40, 52), Intervalle(40, 52)};
    FFontInfosMois = font();

    FPanelDomaine = FairePossede<TOzMPanel>(this);
    FPanelDomaine->SetBevelOuter(TBevelCut::bvNone);
    // The three filtered panels have their children placed by this class, so eventFilter must see
    // their resize events.
    FPanelDomaine->installEventFilter(this);

    FPanelAideEtRaccourci = FairePossede<TOzMPanel>(this);
    FPanelAideEtRaccourci->SetBevelOuter(TBevelCut::bvNone);
    FBoutonInfo = FairePossede<TSXFlatBoutonImage>(FPanelAideEtRaccourci.get());
    FBoutonInfo->resize(20, 20);
    FBoutonInfo->OnClick = [this] {
        if (FSurClickInfoDomaine)
            FSurClickInfoDomaine(*this);
    };
    FBoutonCloturer = FairePossede<TSXFlatBoutonImage>(FPanelAideEtRaccourci.get());
    FBoutonCloturer->resize(20, 20);
    FBoutonCloturer->OnClick = [this] {
        if (FSurClickBoutonCloturer)
            FSurClickBoutonCloturer(*this);
    };

    FPanelCalendrier = FairePossede<TOzMPanel>(this);
    FPanelCalendrier->SetBevelOuter(TBevelCut::bvNone);
    FPanelCalendrier->installEventFilter(this);
    FBoutonCalendrier2 = FairePossede<TSXFlatBoutonImage>(FPanelCalendrier.get());
    FBoutonCalendrier2->OnClick = [this] { SurClickBoutonCalendrier2EtActualiser(); };
    FBoutonCalendrier = FairePossede<TOzMPanel>(FPanelCalendrier.get());
    FBoutonCalendrier->SetAlignment(TAlignementTexte::taLeftJustify);
    FBoutonCalendrier->SetCaption(domaine::MsgCalendrier() + QStringLiteral(" :"));
    FBoutonCalendrier->setFont(PoliceArial(8));
    FBoutonCalendrier->installEventFilter(this);
    FListeCalendrier = FairePossede<TSXbsSkinComboBox>(FPanelCalendrier.get());
    FListeCalendrier->setToolTip(domaine::MsgCalendrier());
    FListeCalendrier->SetDropDownCount(8);
    FListeCalendrier->OnClick = [this] {
        if (SurClickCalendrier)
            SurClickCalendrier(*this);
    };
    FListeCalendrier->OnChange = [this] { ListeCalendrierChange(); };

    FPanelValidation = FairePossede<TOzMPanel>(this);
    FPanelValidation->SetBevelOuter(TBevelCut::bvNone);
    FPanelValidation->installEventFilter(this);
    FBoutonValider = FairePossede<TOzmSpeedButton>(FPanelValidation.get());
    FBoutonValider->SetCaption(domaine::MsgValider());
    FBoutonValider->setFont(PoliceArial(7));
    FBoutonValider->OnClick = [this](TOzmSpeedButton&) { BoutonValiderClick(); };
    FBoutonAnnuler = FairePossede<TOzmSpeedButton>(FPanelValidation.get());
    FBoutonAnnuler->SetCaption(domaine::MsgAnnuler());
    FBoutonAnnuler->setFont(PoliceArial(7));
    FBoutonAnnuler->OnClick = [this](TOzmSpeedButton&) { BoutonAnnulerClick(); };

    // The timer is only prepared here; CommencerEdition starts it and TerminerEdition stops it.
    TimerObj = FairePossede<QTimer>();
    TimerObj->setInterval(DelaiClignotementMs);
    QObject::connect(TimerObj.get(), &QTimer::timeout, this, [this] { Clignoter(); });

    SetNombreDomaines(5);
}

// Ends a running edit without calling its handlers: the blinking stops, the disabled windows are
// released, and the rows go while FPanelDomaine, their parent widget, still exists.
TSXSkinObjetDomaine::~TSXSkinObjetDomaine()
{
    TimerObj->stop();
    FFenetresDesactivees.reset();
    FDomaineEdition = nullptr;
    FLignes.clear();
}

bool TSXSkinObjetDomaine::event(QEvent* AEvenement)
{
    // The skin is looked for when the panel first shows or paints.
    if (AEvenement->type() == QEvent::Show || AEvenement->type() == QEvent::Paint)
        FSXSkinnable.InitSiNecessaire();
    return TSXCustomPanelArrondi::event(AEvenement);
}

// Takes the colours and images from the skin. With no skin data the defaults stay in place.
// Separators supplied by a caller keep their own colour, since just the lines created by
// CreerLigne are recoloured.
void TSXSkinObjetDomaine::SurInitialiserSkin(TSXbsSkinData* ASkinData)
{
    if (!ASkinData)
        return;
    const TJeuxCouleurs& LJeu = ASkinData->SkinJeuxCouleurs();
    Arrondi().CouleurBordure().SetCouleurActive(LJeu.CouleurFoncee);
    Arrondi().CouleurBordure().SetCouleurInactive(LJeu.CouleurFoncee);
    SetCouleurFondMois(LJeu.CouleurLight);
    for (TLigneDomaine& L : FLignes)
        if (L.SeparateurPropre)
            L.SeparateurPropre->SetColor(QColorDeCouleur(LJeu.CouleurSombre));
    FBoutonCalendrier2->SetGraphic(DonnerImageDepuisCache(QStringLiteral("Btn3PointsPetit")));
    FBoutonInfo->SetGraphic(DonnerImageDepuisCache(QStringLiteral("MonsieurFiche")));
    // The rows take the same skin data.
    for (TLigneDomaine& L : FLignes)
        if (!L.Domaine->IsInitialized())
            L.Domaine->SetSXSkinData(ASkinData);
    update();
}

// ---- rows

TSXSkinCustomDomaine& TSXSkinObjetDomaine::DonnerDomaine(int32_t ARang) const
{
    // Ranks start at 1, the vector at 0; a rank outside the rows throws instead of reading past
    // the vector.
    if (ARang < 1 || ARang > int32_t(FLignes.size()))
        throw std::out_of_range("Indice de liste hors limites (" + std::to_string(ARang) + ")");
    return *FLignes[size_t(ARang - 1)].Domaine;
}

QWidget& TSXSkinObjetDomaine::PanelSeparateur(int32_t ARang) const
{
    // Called for its range check alone; the row it returns is not needed.
    DonnerDomaine(ARang);
    return *FLignes[size_t(ARang - 1)].Separateur;
}

// Replaces the separator under a row and lays the rows out again, because the height of the new
// control counts in the space left to them. The caller keeps ownership.
void TSXSkinObjetDomaine::SetPanelSeparateur(int32_t ARang, QWidget& ASeparateur)
{
    DonnerDomaine(ARang);
    FLignes[size_t(ARang - 1)].Separateur = &ASeparateur;
    DisposerDomaines();
}

// Finds the rank by comparing addresses, so the callbacks need not store a number. A row that is
// not in the stack gives 0, which SetItemIndexDomaines treats as no selection.
int32_t TSXSkinObjetDomaine::NumeroDe(const TSXSkinCustomDomaine& ADomaine) const
{
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].Domaine.get() == &ADomaine)
            return int32_t(i + 1);
    return 0;
}

// Rebuilds the whole stack for a new count; the old rows and their week sets are destroyed, not
// reused. A count below 1 or equal to the present one changes nothing.
void TSXSkinObjetDomaine::SetNombreDomaines(int32_t ANombre)
{
    if (ANombre < 1 || ANombre == FNombreDomaines)
        return;
    // Shown again only when it was not hidden on purpose before.
    const bool LVisible = !isHidden();
    hide();
    // The selection has to go before the rows do, since deselecting reaches into the selected row.
    // The pointer is cleared separately because the call returns early when the index is already
    // -1.
    SetItemIndexDomaines(-1);
    FDomaineEdition = nullptr;
    FLignes.clear();
    FNombreDomaines = ANombre;
    // The vector gets its final size before the first row is made: CreerLigne holds a reference to
    // its element while it works, and growing the vector meanwhile would invalidate it.
    FLignes.resize(size_t(ANombre));
    for (int32_t i = 1; i <= ANombre; ++i)
        CreerLigne(i);
    // Tab order from the top row down to row 1.
    for (int32_t i = ANombre; i > 1; --i)
        QWidget::setTabOrder(FLignes[size_t(i - 1)].Domaine.get(), FLignes[size_t(i - 2)].Domaine.get());
    Disposer();
    setVisible(LVisible);
}

// Creates the row of a rank, wires its callbacks to this panel's handlers and copies the stored
// settings into it. The callbacks look up the rank when they fire, through NumeroDe.
void TSXSkinObjetDomaine::CreerLigne(int32_t ARang)
{
    TLigneDomaine& LLigne = FLignes[size_t(ARang - 1)];
    LLigne.Domaine = FairePossede<TSXSkinCustomDomaine>(FPanelDomaine.get());
    TSXSkinCustomDomaine& D = *LLigne.Domaine;
    D.setPalette(FPanelDomaine->palette());
    D.SetFontLibelle(font());
    D.SetFontValeur(font());
    D.SetCellHint(FCellHint);
    D.SetAlignment(TAlignementLibelleDomaine::taLeftJustify);
    D.SetLeftDomaine(FLeftDomaines);
    D.OnClick = [this](TSXSkinCustomDomaine& ADomaine) { SetItemIndexDomaines(NumeroDe(ADomaine)); };
    D.SurAccederInfoFantome = [this](TSXSkinCustomDomaine& ADomaine, int32_t ACellule) {
        return SurAccederInfoFantome ? SurAccederInfoFantome(*this, ADomaine, ACellule) : QString();
    };
    D.SurCelluleMouseMove = [this](TSXSkinCustomDomaine&, int32_t ACellule) {
        if (SurCelluleMouseMove)
            SurCelluleMouseMove(*this, ACellule);
    };
    // Without a handler, the cell colours of every row come from row 1, so the stack stays
    // uniform. The lookup is made at call time, when row 1 exists.
    D.SurCouleurCelluleInerte = [this](TSXSkinCustomPanelDomaine&, int32_t ACellule) {
        return SurCouleurCelluleInerte ? SurCouleurCelluleInerte(*this, ACellule) : DonnerDomaine(1).CouleurInerte();
    };
    D.SurCouleurCelluleActive = [this](TSXSkinCustomPanelDomaine&, int32_t ACellule) {
        return SurCouleurCelluleActive ? SurCouleurCelluleActive(*this, ACellule)
                                       : DonnerDomaine(1).CouleurSelection();
    };
    D.SurPreModificationDomaine = [this](TSXSkinCustomDomaine& ADomaine) { DomainePreModification(ADomaine); };
    D.SurPostModificationDomaine = [this](TSXSkinCustomDomaine& ADomaine) { DomainePostModification(ADomaine); };
    D.SurSaisieValeurHorsInterval = [this](TSXSkinCustomDomaine& ADomaine) {
        if (SurSaisieValeurHorsInterval)
            SurSaisieValeurHorsInterval(*this, NumeroDe(ADomaine));
    };
    // Rereads the labels of all rows into FLibelleDomaines. DisposerDomaines writes that list back
    // to the rows at each layout, so a label typed by the user would be lost at the next resize if
    // the list were not refreshed here.
    D.SurModificationLibelle = [this](TSXSkinCustomDomaine&) {
        QStringList LLibelles;
        for (const TLigneDomaine& L : FLignes)
            LLibelles << L.Domaine->Libelle();
        FLibelleDomaines = LLibelles;
        if (SurModificationLibelle)
            SurModificationLibelle(*this);
    };
    D.SetAfficherTotal(FAfficherTotal);
    D.SetSur1Chiffre(FSur1Chiffre);
    D.SetSemainesCalendaires(FSemainesCalendaires);
    D.SetAvecCouleursParametrables(FAvecCouleursParametrables);
    D.SetPremierJour(FPremierJour);
    D.SetNombreSemaines(FNombreSemaines);
    D.SetEncadreNombreSemaine(FEncadreNombreSemaines);
    AppliquerOption(D);
    // Row 1 is the bottom one and the only one given the months settings, so a single strip serves
    // the whole stack.
    if (ARang == 1) {
        D.SetInfosMois(FInfosMois);
        D.SetFontInfosMois(FFontInfosMois);
        D.SetCouleurFondMois(FCouleurFondMois);
    }
    D.show();

    LLigne.SeparateurPropre = FairePossede<TOzMPanel>(FPanelDomaine.get());
    TOzMPanel& LSeparateur = *LLigne.SeparateurPropre;
    LSeparateur.SetBevelOuter(TBevelCut::bvNone);
    LSeparateur.SetBevelInner(TBevelCut::bvNone);
    // The skin's darkest colour once the skin is known, black before.
    LSeparateur.SetColor(FSXSkinnable.GetSXSkinData()
                             ? QColorDeCouleur(FSXSkinnable.GetSXSkinData()->SkinJeuxCouleurs().CouleurSombre)
                             : QColor(Qt::black));
    LSeparateur.resize(LSeparateur.width(), 1);
    // The line belongs under its row, and row 1 has no row beneath it to be separated from.
    LSeparateur.setVisible(FAvecTraitSeparation && ARang > 1);
    LLigne.Separateur = &LSeparateur;
}

// Sets what a row allows in the current option. Labels can be typed in OdDefinition alone;
// OdEdition fills a larger menu and derives the label from the weeks; the remaining options clear
// both callbacks, so that nothing stays from the option before.
void TSXSkinObjetDomaine::AppliquerOption(TSXSkinCustomDomaine& ADomaine)
{
    ADomaine.SetLibelleEditable(FOptionDomaine == TypeOptionDomaine::OdDefinition);
    switch (FOptionDomaine) {
    case TypeOptionDomaine::OdDefinition:
        ADomaine.SetProcRemplirPopUpPeriode([this](TSXSkinCustomDomaine& D) { RemplirPopUpDefinition(D); });
        ADomaine.SetMettreAJourLibelleDomaine({});
        break;
    case TypeOptionDomaine::OdEdition:
        ADomaine.SetProcRemplirPopUpPeriode([this](TSXSkinCustomDomaine& D) { RemplirPopUpEdition(D); });
        ADomaine.SetMettreAJourLibelleDomaine([this](TSXSkinCustomDomaine& D) { MettreAJourLibelleEdition(D); });
        break;
    default:
        ADomaine.SetProcRemplirPopUpPeriode({});
        ADomaine.SetMettreAJourLibelleDomaine({});
        break;
    }
}

// Moves the selection to a row, or removes it for 0 or less. A rank past the last row, or a row
// that cannot be edited, is refused and the earlier selection stays as it was.
void TSXSkinObjetDomaine::SetItemIndexDomaines(int32_t AIndex)
{
    if (AIndex == FItemIndexDomaines)
        return;
    if (AIndex > 0) {
        if (AIndex > FNombreDomaines)
            return;
        TSXSkinCustomDomaine& D = DonnerDomaine(AIndex);
        // A row that can take nothing is never edited.
        if (!D.ValeurEditable() && (!D.isEnabled() || D.MaskDomaine().EstVide()))
            return;
    }
    // The upper bound guards against a rank that no longer matches a row, for which DonnerDomaine
    // would throw.
    if (FItemIndexDomaines > 0 && FItemIndexDomaines <= FNombreDomaines)
        DonnerDomaine(FItemIndexDomaines).SetSelectionne(false);
    FItemIndexDomaines = AIndex;
    if (AIndex <= 0) {
        FDomaineEdition = nullptr;
        return;
    }
    FDomaineEdition = &DonnerDomaine(AIndex);
    FDomaineEdition->SetSelectionne(true);
    FDomaineEdition->SetAvecCouleursParametrables(FAvecCouleursParametrables);
}

// ---- layout

void TSXSkinObjetDomaine::resizeEvent(QResizeEvent* AEvenement)
{
    TSXCustomPanelArrondi::resizeEvent(AEvenement);
    Disposer();
}

// Lays out the children of the three inner panels when those are resized. A resize is still passed
// on to the base class, whereas a double click on the calendar caption is consumed here.
bool TSXSkinObjetDomaine::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::Resize) {
        if (AObjet == FPanelDomaine.get())
            DisposerDomaines();
        else if (AObjet == FPanelCalendrier.get())
            DisposerCalendrier();
        else if (AObjet == FPanelValidation.get())
            DisposerValidation();
    } else if (AEvenement->type() == QEvent::MouseButtonDblClick && AObjet == FBoutonCalendrier.get()) {
        if (SurClickEditer)
            SurClickEditer(*this);
        return true;
    }
    return TSXCustomPanelArrondi::eventFilter(AObjet, AEvenement);
}

// Shows and places the inner panels from the option, the button orientation and the handlers set,
// then the rows. Setters that change one of these call it again; it computes everything afresh, so
// repeated calls are harmless.
void TSXSkinObjetDomaine::Disposer()
{
    const int32_t W = width();
    const int32_t H = height();
    const bool LNormal = FOptionDomaine == TypeOptionDomaine::OdNormal;
    const bool LHaut = FOrientationBoutons == TypeOrientationBoutons::ObHaut;
    // The accept and cancel buttons need both the top strip and OdNormal, the one option in which
    // CommencerEdition opens an edit.
    const bool LValidation = LHaut && LNormal;
    const bool LCalendrier =
        FOptionDomaine != TypeOptionDomaine::OdDefinition && FOptionDomaine != TypeOptionDomaine::OdSansBouton;
    // The help panel has a use only when one of its two buttons has a handler, which is why the
    // setters of those handlers lay out again.
    const bool LAide = (FSurClickInfoDomaine || FSurClickBoutonCloturer) && FNombreDomaines > 0;
    FPanelValidation->setVisible(LValidation);
    FPanelCalendrier->setVisible(LCalendrier);
    FPanelAideEtRaccourci->setVisible(LAide);

    auto GarerAide = [this] {
        GarerControle(*FPanelAideEtRaccourci);
        FPanelAideEtRaccourci->hide();
    };
    if (FOptionDomaine == TypeOptionDomaine::OdSansBouton) {
        FPanelAideEtRaccourci->setGeometry(0, 0, 0, 0);
        FPanelAideEtRaccourci->hide();
        FPanelDomaine->setGeometry(1, 1, W - 2, H - 1);
    } else if (!LHaut) {
        FPanelDomaine->setGeometry(1, 1, W - 25, H - 1);
        FPanelCalendrier->setGeometry(W - 120, H - 18, 120, 18);
        // In this orientation the calendar panel covers the bottom right corner of the rows'
        // panel: with W = 600 it starts at x = 480 while the rows reach x = 576. It must be raised
        // to be seen and clicked.
        FPanelCalendrier->raise();
        if (LAide) {
            FPanelAideEtRaccourci->setGeometry(W - 25, 1, 25, H - 1);
            if (FSurClickInfoDomaine && !(FAvecCopie && FNombreDomaines == 2)) {
                FBoutonInfo->move((25 - FBoutonInfo->width()) / 2, 2);
                FBoutonCloturer->move(FBoutonInfo->x(), (H - 1 - FBoutonCloturer->height()) / 2);
            }
        } else {
            GarerAide();
        }
    } else {
        // With the buttons on top there is no right-hand column, so the help panel is put away
        // even if it was made visible above.
        GarerAide();
        // The buttons' strip along the top, when something shows on it.
        if (LValidation || LCalendrier) {
            FPanelDomaine->setGeometry(1, 19, W - 2, H - 19);
            if (LValidation)
                FPanelValidation->setGeometry(1, 1, 120, 18);
            if (LCalendrier)
                FPanelCalendrier->setGeometry(W - 121, 1, 120, 18);
        } else {
            FPanelDomaine->setGeometry(1, 1, W - 2, H - 1);
        }
    }
    if (!LCalendrier)
        GarerControle(*FPanelCalendrier);
    if (!LValidation)
        GarerControle(*FPanelValidation);
    // Called directly because the resize event is not enough: Qt sends none when the panel keeps
    // its size, though the rows' needs may have changed, and delays it while the panel is hidden.
    DisposerDomaines();
}

// Stacks the rows from the bottom up. Separators and the extra height that a row reports through
// HauteurInfos are taken off first, and the rest is shared equally, so the week cells have the
// same height in all rows. It also writes the stored labels to the rows.
void TSXSkinObjetDomaine::DisposerDomaines()
{
    if (FLignes.empty())
        return;
    const int32_t H = FPanelDomaine->height();
    const int32_t N = int32_t(FLignes.size());
    // isHidden tells whether the separator itself was hidden, whatever its parents' state, so the
    // layout comes out the same while the whole panel is not shown.
    auto SeparateurVisible = [](const TLigneDomaine& L) { return L.Separateur && !L.Separateur->isHidden(); };
    int32_t LReste = H;
    for (const TLigneDomaine& L : FLignes) {
        LReste -= L.Domaine->HauteurInfos();
        // A separator takes its own height plus 2 pixels above and 2 below.
        if (FAvecTraitSeparation && SeparateurVisible(L))
            LReste -= L.Separateur->height() + 4;
    }
    // For two rows in 103 pixels, with 20 of extra height on row 1 and a 1-pixel line under row 2,
    // 103 - 20 - 5 leaves 78, so 39 each. Row 1 is 59 high at y = 44, row 2 is 39 high at y = 0
    // and the line is at y = 41. The remainder of the division stays empty at the top.
    const int32_t h = LReste / N;
    int32_t LSomme = 0;
    for (int32_t i = 1; i <= N; ++i) {
        TLigneDomaine& L = FLignes[size_t(i - 1)];
        TSXSkinCustomDomaine& D = *L.Domaine;
        if (i <= FLibelleDomaines.size())
            D.SetLibelle(FLibelleDomaines[i - 1]);
        const int32_t LHauteur = h + D.HauteurInfos();
        LSomme += LHauteur;
        if (SeparateurVisible(L))
            LSomme += L.Separateur->height() + 4;
        const int32_t LHaut = H - LSomme;
        D.setGeometry(0, LHaut, FPanelDomaine->width() - 1, LHauteur);
        // A hidden row gets its resize event only when shown: its children follow now.
        D.Disposer();
        if (FAvecTraitSeparation && SeparateurVisible(L))
            L.Separateur->setGeometry(2, LHaut + LHauteur + 2, D.width() - 6, L.Separateur->height());
    }
}

// The list takes the panel's width less 25 pixels, kept for the button; the caption control is
// parked out of sight.
void TSXSkinObjetDomaine::DisposerCalendrier()
{
    TOzMPanel& P = *FPanelCalendrier;
    GarerControle(*FBoutonCalendrier);
    FListeCalendrier->setGeometry(1, 0, P.width() - 25, P.height() - 1);
    // Read back after the placement, so the button is a square matching the height the list really
    // has.
    const int32_t LCote = FListeCalendrier->height();
    FBoutonCalendrier2->setGeometry(P.width() - 25, 0, LCote, LCote);
}

void TSXSkinObjetDomaine::DisposerValidation()
{
    TOzMPanel& P = *FPanelValidation;
    // For a panel 120 wide, cancel is 59 wide from x = 0 and accept 60 wide from x = 59, so they
    // touch without overlapping.
    const int32_t LDemi = P.width() / 2;
    FBoutonAnnuler->setGeometry(0, 0, LDemi - 1, P.height() - 1);
    FBoutonValider->setGeometry(LDemi - 1, 0, LDemi, P.height() - 1);
}

// ---- properties passed to the rows

void TSXSkinObjetDomaine::SetDomaineBouton(TypeBoutonDomaine ABouton, const TypeDomaine& ADomaine)
{
    FDomaineBouton[size_t(ABouton)] = ADomaine;
}

void TSXSkinObjetDomaine::SetLibelleBouton(TypeBoutonDomaine ABouton, const QString& ALibelle)
{
    // An empty label restores the default one, so a button is not left without a name by this
    // call.
    FLibelleBoutons[int(ABouton)] = ALibelle.isEmpty() ? FLibellesBoutonsParDefaut[int(ABouton)] : ALibelle;
}

// Refills the list with the numbers 1 to ANombre. The index starts at 0 and is kept if it still
// fits: going from 5 calendars to 3, index 2 stays while index 4 falls back to 0. A count below 1
// leaves -1, no choice.
void TSXSkinObjetDomaine::SetNombreCalendriers(int32_t ANombre)
{
    if (ANombre == FNombreCalendriers)
        return;
    FNombreCalendriers = ANombre;
    FListeCalendrier->hide();
    const int32_t LAncien = FItemIndexCalendriers;
    FListeCalendrier->InitClear();
    for (int32_t i = 1; i <= ANombre; ++i)
        FListeCalendrier->InitAddStrComboBox(QString::number(i));
    if (ANombre < 1)
        FItemIndexCalendriers = -1;
    else if (LAncien >= ANombre)
        FItemIndexCalendriers = 0;
    FListeCalendrier->InitIndex(FItemIndexCalendriers);
    FListeCalendrier->update();
    FListeCalendrier->show();
}

// An index outside the list leaves its present choice alone, but the change handler is still
// called and the rows are still repainted.
void TSXSkinObjetDomaine::SetItemIndexCalendriers(int32_t AIndex)
{
    if (AIndex >= 0 && AIndex < FListeCalendrier->count())
        FListeCalendrier->InitIndex(AIndex);
    ListeCalendrierChange();
    FListeCalendrier->update();
}

void TSXSkinObjetDomaine::ListeCalendrierChange()
{
    // The list is the reference for the index; the field is refreshed before the handler runs, so
    // a handler reading it sees the new choice.
    FItemIndexCalendriers = FListeCalendrier->ItemIndex();
    if (SurChangeCalendrier)
        SurChangeCalendrier(*this, FItemIndexCalendriers);
    RepeindreDomaines();
}

void TSXSkinObjetDomaine::RepeindreDomaines()
{
    for (TLigneDomaine& L : FLignes) {
        L.Domaine->update();
        // The cells are in a widget of their own, which is asked to repaint as well as the row.
        L.Domaine->PanelDomaine().update();
    }
}

void TSXSkinObjetDomaine::SetOptionDomaine(TypeOptionDomaine AOption)
{
    if (AOption == FOptionDomaine)
        return;
    FOptionDomaine = AOption;
    // The rows change their menus and label rules before the layout, which depends on the option
    // too.
    for (TLigneDomaine& L : FLignes)
        AppliquerOption(*L.Domaine);
    Disposer();
}

void TSXSkinObjetDomaine::SetOrientationBoutons(TypeOrientationBoutons AOrientation)
{
    if (AOrientation == FOrientationBoutons)
        return;
    FOrientationBoutons = AOrientation;
    Disposer();
}

void TSXSkinObjetDomaine::SetAvecCopie(bool A)
{
    if (A == FAvecCopie)
        return;
    FAvecCopie = A;
    Disposer();
}

void TSXSkinObjetDomaine::SetInfosMois(bool A)
{
    if (A == FInfosMois)
        return;
    FInfosMois = A;
    DonnerDomaine(1).SetInfosMois(A);
    // The layout rereads HauteurInfos, since row 1 needs room for the strip or gives it back.
    Disposer();
}

void TSXSkinObjetDomaine::SetCouleurFondMois(int32_t ACouleur)
{
    FCouleurFondMois = ACouleur;
    DonnerDomaine(1).SetCouleurFondMois(ACouleur);
}

void TSXSkinObjetDomaine::SetFontInfosMois(const QFont& APolice)
{
    FFontInfosMois = APolice;
    DonnerDomaine(1).SetFontInfosMois(APolice);
    Disposer();
}

QFont TSXSkinObjetDomaine::FontNombres() const
{
    // The rows hold this font themselves, so row 1 answers for them; the panel's own font stands
    // in when there are no rows.
    return FLignes.empty() ? font() : FLignes.front().Domaine->FontNombres();
}

void TSXSkinObjetDomaine::SetFontNombres(const QFont& APolice)
{
    for (TLigneDomaine& L : FLignes)
        L.Domaine->SetFontNombres(APolice);
    DisposerDomaines();
}

QString TSXSkinObjetDomaine::PremierJourTexte() const
{
    return DateToStr(FPremierJour, FormatSettingsFrancais());
}

// Sets the first day from a French date text. An empty text means today, and a text that is not a
// date changes nothing.
void TSXSkinObjetDomaine::SetPremierJourTexte(const QString& ATexte)
{
    TDateTime LJour = Date();
    if (!ATexte.isEmpty() && !TryStrToDate(ATexte, LJour, FormatSettingsFrancais()))
        return;
    // The time of day is dropped, so that two moments of the same day compare equal and the week
    // arithmetic works on whole days.
    LJour = LJour.PartieDate();
    if (double(LJour) == double(FPremierJour))
        return;
    FPremierJour = LJour;
    for (TLigneDomaine& L : FLignes)
        L.Domaine->SetPremierJour(FPremierJour);
    Disposer();
}

TDateTime TSXSkinObjetDomaine::DernierJour() const
{
    // The last day is included: 52 weeks end 363 days after the first day, not 364.
    return TDateTime(double(FPremierJour) + 7.0 * FNombreSemaines - 1);
}

QString TSXSkinObjetDomaine::DernierJourTexte() const
{
    return DateToStr(DernierJour(), FormatSettingsFrancais());
}

// Turns an end date into a number of weeks, counted from FPremierJour, so the end actually kept
// may be later than the one typed. An empty text starts from the present last day and leads back
// to the same count.
void TSXSkinObjetDomaine::SetDernierJourTexte(const QString& ATexte)
{
    TDateTime LJour = DernierJour();
    if (!ATexte.isEmpty() && !TryStrToDate(ATexte, LJour, FormatSettingsFrancais()))
        return;
    const int64_t LJours = int64_t(std::floor(double(LJour)));
    // The last day of the 7-day week holding the date.
    const int64_t LFin = LJours + (DayOfWeek(FPremierJour) - DayOfWeek(LJour) + 6) % 7;
    // If the first day is day 100 and the end of the week is day 113, 13 / 7 + 1 gives 2 weeks,
    // and DernierJour then returns 113 again.
    SetNombreSemaines(int32_t((LFin - int64_t(std::floor(double(FPremierJour)))) / 7 + 1));
}

void TSXSkinObjetDomaine::SetNombreSemaines(int32_t ANombre)
{
    // A count below 1 is ignored, as when the date given to SetDernierJourTexte lies well before
    // the first day.
    if (ANombre < 1 || ANombre == FNombreSemaines)
        return;
    FNombreSemaines = ANombre;
    for (TLigneDomaine& L : FLignes)
        L.Domaine->SetNombreSemaines(ANombre);
    Disposer();
}

void TSXSkinObjetDomaine::SetSemainesCalendaires(bool A)
{
    FSemainesCalendaires = A;
    for (TLigneDomaine& L : FLignes)
        L.Domaine->SetSemainesCalendaires(A);
}

void TSXSkinObjetDomaine::SetAfficherTotal(bool A)
{
    FAfficherTotal = A;
    for (TLigneDomaine& L : FLignes)
        L.Domaine->SetAfficherTotal(A);
}

void TSXSkinObjetDomaine::SetSur1Chiffre(bool A)
{
    FSur1Chiffre = A;
    for (TLigneDomaine& L : FLignes)
        L.Domaine->SetSur1Chiffre(A);
}

void TSXSkinObjetDomaine::SetLeftDomaines(int32_t A)
{
    FLeftDomaines = A;
    for (TLigneDomaine& L : FLignes)
        L.Domaine->SetLeftDomaine(A);
}

void TSXSkinObjetDomaine::SetCellHint(bool A)
{
    FCellHint = A;
    for (TLigneDomaine& L : FLignes)
        L.Domaine->SetCellHint(A);
}

void TSXSkinObjetDomaine::SetAvecCouleursParametrables(bool A)
{
    FAvecCouleursParametrables = A;
    for (TLigneDomaine& L : FLignes)
        L.Domaine->SetAvecCouleursParametrables(A);
}

void TSXSkinObjetDomaine::SetDomaineBevelInner(TBevelCut ABevel)
{
    FItemDomaineBevelInner = ABevel;
}

void TSXSkinObjetDomaine::SetDomaineBevelOuter(TBevelCut ABevel)
{
    FItemDomaineBevelOuter = ABevel;
}

void TSXSkinObjetDomaine::SetEncadreNombreSemaines(bool A)
{
    FEncadreNombreSemaines = A;
    for (TLigneDomaine& L : FLignes)
        L.Domaine->SetEncadreNombreSemaine(A);
}

// Stores the full list, even labels beyond the last row: these are used by DisposerDomaines if
// rows are added later. Rows past the end of a shorter list keep the label they have.
void TSXSkinObjetDomaine::SetLibelleDomaines(const QStringList& ALibelles)
{
    FLibelleDomaines = ALibelles;
    for (int32_t i = 1; i <= FNombreDomaines && i <= ALibelles.size(); ++i)
        DonnerDomaine(i).SetLibelle(ALibelles[i - 1]);
}

bool TSXSkinObjetDomaine::InfoDomaineEnabled() const
{
    return FBoutonInfo->isEnabled();
}

void TSXSkinObjetDomaine::SetInfoDomaineEnabled(bool A)
{
    FBoutonInfo->setEnabled(A);
}

QString TSXSkinObjetDomaine::BoutonInfoHint() const
{
    return FBoutonInfo->toolTip();
}

void TSXSkinObjetDomaine::SetBoutonInfoHint(const QString& AHint)
{
    FBoutonInfo->setToolTip(AHint);
}

bool TSXSkinObjetDomaine::BoutonCalendrier2Enabled() const
{
    return FBoutonCalendrier2->isEnabled();
}

void TSXSkinObjetDomaine::SetBoutonCalendrier2Enabled(bool A)
{
    FBoutonCalendrier2->setEnabled(A);
}

bool TSXSkinObjetDomaine::ListeCalendrierEnabled() const
{
    return FListeCalendrier->isEnabled();
}

void TSXSkinObjetDomaine::SetListeCalendrierEnabled(bool A)
{
    FListeCalendrier->setEnabled(A);
}

void TSXSkinObjetDomaine::SetSurClickInfoDomaine(TypeInfoDomaineEvent AEvenement)
{
    FSurClickInfoDomaine = std::move(AEvenement);
    Disposer();
}

void TSXSkinObjetDomaine::SetSurClickBoutonCloturer(TypeInfoDomaineEvent AEvenement)
{
    FSurClickBoutonCloturer = std::move(AEvenement);
    Disposer();
}

void TSXSkinObjetDomaine::SurClickBoutonCalendrier2EtActualiser()
{
    if (SurClickBoutonCalendrier2)
        SurClickBoutonCalendrier2(*FBoutonCalendrier2);
    // The handler runs first, so the repaint of the edited row's cells shows whatever it changed.
    if (FDomaineEdition)
        FDomaineEdition->PanelDomaine().update();
}

// ---- modal edit

void TSXSkinObjetDomaine::DomainePreModification(TSXSkinCustomDomaine& ADomaine)
{
    const int32_t LNumero = NumeroDe(ADomaine);
    if (SurPreModificationDomaine)
        SurPreModificationDomaine(*this, LNumero);
    // Under OdNormal the row already being edited is kept; the other options follow the row that
    // changes.
    if (FOptionDomaine != TypeOptionDomaine::OdNormal || !FDomaineEdition) {
        // TerminerEdition clears the pointer but leaves the index. When the same row is changed
        // again, SetItemIndexDomaines would return at once on the equal index, so the row is taken
        // up again directly.
        if (FItemIndexDomaines == LNumero) {
            FDomaineEdition = &ADomaine;
            ADomaine.SetSelectionne(true);
        } else {
            SetItemIndexDomaines(LNumero);
        }
    }
    CommencerEdition();
}

void TSXSkinObjetDomaine::DomainePostModification(TSXSkinCustomDomaine& ADomaine)
{
    if (SurPostModificationDomaine)
        SurPostModificationDomaine(*this, NumeroDe(ADomaine));
}

// Opens the edit under OdNormal. The guard object doubles as the mark of a running edit, so later
// changes in the same edit return here and do not overwrite the saved weeks: cancelling goes back
// to the state before the first change.
void TSXSkinObjetDomaine::CommencerEdition()
{
    if (FFenetresDesactivees || FOptionDomaine != TypeOptionDomaine::OdNormal)
        return;
    FFenetresDesactivees = FairePossede<TGardeFenetresDesactivees>(window());
    TimerObj->start();
    if (FDomaineEdition)
        DomaineTravailSauve = FDomaineEdition->DomaineMasque();
}

void TSXSkinObjetDomaine::Clignoter()
{
    if (SurTimer)
        SurTimer(*this);
    for (TOzmSpeedButton* LBouton : {FBoutonValider.get(), FBoutonAnnuler.get()}) {
        // The current text colour is the only state of the blinking: black turns dark green at the
        // first tick, then yellow and dark green alternate.
        const bool LVert = LBouton->palette().color(QPalette::ButtonText) == QColor(Qt::darkGreen);
        Couleur(*LBouton, QPalette::ButtonText, LVert ? QColor(Qt::yellow) : QColor(Qt::darkGreen));
        LBouton->update();
    }
}

// Closes the edit for both buttons and for a handler that failed. It returns the buttons to black
// whatever colour the last tick left, and does nothing when no edit is running.
void TSXSkinObjetDomaine::TerminerEdition()
{
    if (!FFenetresDesactivees)
        return;
    FFenetresDesactivees.reset();
    TimerObj->stop();
    for (TOzmSpeedButton* LBouton : {FBoutonValider.get(), FBoutonAnnuler.get()}) {
        Couleur(*LBouton, QPalette::ButtonText, Qt::black);
        LBouton->update();
    }
    if (FDomaineEdition)
        FDomaineEdition->SetSelectionne(false);
    // FItemIndexDomaines keeps its value; DomainePreModification relies on this pointer being null
    // to take the row up again.
    FDomaineEdition = nullptr;
}

void TSXSkinObjetDomaine::BoutonValiderClick()
{
    if (!FFenetresDesactivees)
        return;
    // A handler returning false refuses the validation, and the edit stays open with the windows
    // still disabled.
    if (SurClickValider && !SurClickValider(*this))
        return;
    try {
        if (SurPreValidationDomaine)
            SurPreValidationDomaine(*this);
    } catch (...) {
        // The other windows never stay disabled behind a failed handler.
        TerminerEdition();
        throw;
    }
    // The handler before this point runs inside the edit, with FDomaineEdition still set; the one
    // after it runs with the windows given back and no edited row.
    TerminerEdition();
    if (SurPostValidationDomaine)
        SurPostValidationDomaine(*this);
}

void TSXSkinObjetDomaine::BoutonAnnulerClick()
{
    if (!FFenetresDesactivees)
        return;
    if (SurClickAnnuler && !SurClickAnnuler(*this))
        return;
    try {
        // The saved weeks must go back before TerminerEdition, which forgets the edited row. The
        // restoring is inside the try so that an exception there also closes the edit.
        if (FDomaineEdition)
            FDomaineEdition->SetDomaine(DomaineTravailSauve);
        if (SurPreAnnulationDomaine)
            SurPreAnnulationDomaine(*this);
    } catch (...) {
        TerminerEdition();
        throw;
    }
    TerminerEdition();
    RepeindreDomaines();
    if (SurPostAnnulationDomaine)
        SurPostAnnulationDomaine(*this);
}

// ---- popup commands

void TSXSkinObjetDomaine::RemplirPopUpEdition(TSXSkinCustomDomaine& ADomaine)
{
    TSXSkinPopupMenu& LMenu = ADomaine.PopUpEditionDomaine();
    LMenu.clear();
    if (!ADomaine.Libelle().isEmpty())
        LMenu.addAction(ADomaine.Libelle());
    for (int LBouton = 2; LBouton < NombreBoutonsDomaine; ++LBouton)
        if (!FDomaineBouton[size_t(LBouton)].EstVide())
            QObject::connect(LMenu.addAction(domaine::MsgAffecter() + QLatin1Char(' ') + FLibelleBoutons[LBouton]),
                             &QAction::triggered, this, [this, LBouton] { MenuPeriodeClick(LBouton); });
    LMenu.addSeparator();
    for (const auto& [LTitre, LDecalage] :
         {std::pair{domaine::MsgAjouterLaPeriode(), DecalageAjout}, std::pair{domaine::MsgEnleverLaPeriode(), DecalageRetrait}}) {
        QMenu* LSous = LMenu.addMenu(LTitre);
        for (int LBouton = 2; LBouton < NombreBoutonsDomaine; ++LBouton)
            if (!FDomaineBouton[size_t(LBouton)].EstVide()) {
                const int LTag = LBouton + LDecalage;
                QObject::connect(LSous->addAction(FLibelleBoutons[LBouton]), &QAction::triggered, this,
                                 [this, LTag] { MenuPeriodeClick(LTag); });
            }
    }
    LMenu.addSeparator();
    AjouterRemplissages(ADomaine);
    // The last two commands belong to row 1, which can copy from row 2, so they need FAvecCopie
    // and at least two rows. The one for today is offered only if today lies within the displayed
    // period, both ends included.
    if (&ADomaine == &DonnerDomaine(1) && FAvecCopie && FNombreDomaines > 1) {
        const double LAujourdhui = std::floor(double(Date()));
        if (LAujourdhui >= double(FPremierJour) && LAujourdhui <= double(DernierJour()))
            QObject::connect(LMenu.addAction(domaine::MsgAujourdhui()), &QAction::triggered, this,
                             [this] { AffecterAujourdhui(); });
        QObject::connect(LMenu.addAction(domaine::MsgAjusterEnFonctionDu() + QLatin1Char(' ') +
                                         DonnerDomaine(2).Libelle()),
                         &QAction::triggered, this, [this] { AjusterSurDomaineSuivant(); });
    }
}

void TSXSkinObjetDomaine::RemplirPopUpDefinition(TSXSkinCustomDomaine& ADomaine)
{
    ADomaine.PopUpEditionDomaine().clear();
    AjouterRemplissages(ADomaine);
}

// Adds the filling commands common to both menus. From tag 3 on, the tag is one more than the
// interval: tag 3 keeps one week in 2, tag 5 one in 4.
void TSXSkinObjetDomaine::AjouterRemplissages(TSXSkinCustomDomaine& ADomaine)
{
    TSXSkinPopupMenu& LMenu = ADomaine.PopUpEditionDomaine();
    const std::pair<QString, int> LCommandes[] = {{domaine::MsgRemplir(), 0},
                                                  {domaine::MsgVider(), 1},
                                                  {domaine::MsgUneSemaineSurN().arg(2), 3},
                                                  {domaine::MsgUneSemaineSurN().arg(3), 4},
                                                  {domaine::MsgUneSemaineSurN().arg(4), 5}};
    for (const auto& [LTitre, LTag] : LCommandes)
        QObject::connect(LMenu.addAction(LTitre), &QAction::triggered, this,
                         [this, LTag = LTag] { MenuRemplissageClick(LTag); });
}

// Names the row after the button whose weeks equal its own. BoutonR is tried first, then the
// periods, and BoutonT if none of them fits; with no match the label is emptied.
void TSXSkinObjetDomaine::MettreAJourLibelleEdition(TSXSkinCustomDomaine& ADomaine)
{
    const TypeDomaine& LDomaine = ADomaine.Domaine();
    QString LLibelle;
    if (LDomaine == FDomaineBouton[size_t(TypeBoutonDomaine::BoutonR)]) {
        LLibelle = FLibelleBoutons[int(TypeBoutonDomaine::BoutonR)];
    } else {
        QStringList LPeriodes;
        // Several periods may hold the same weeks, so the search does not stop at the first match
        // and the names are joined with commas.
        for (int LBouton = 2; LBouton < NombreBoutonsDomaine; ++LBouton)
            if (LDomaine == FDomaineBouton[size_t(LBouton)])
                LPeriodes << FLibelleBoutons[LBouton];
        if (!LPeriodes.isEmpty())
            LLibelle = LPeriodes.join(QStringLiteral(", "));
        else if (LDomaine == FDomaineBouton[size_t(TypeBoutonDomaine::BoutonT)])
            LLibelle = FLibelleBoutons[int(TypeBoutonDomaine::BoutonT)];
    }
    ADomaine.SetLibelleEditionDomaine(LLibelle);
}

// Applies a period command to the edited row. The tag carries both the button and the operation: 4
// assigns button 4, 11 adds it, 18 removes it. Nothing happens without an edited row or when
// TerminerSaisieDynamique returns true.
void TSXSkinObjetDomaine::MenuPeriodeClick(int ATag)
{
    if (!FDomaineEdition || TerminerSaisieDynamique(false))
        return;
    TSXSkinCustomDomaine& D = *FDomaineEdition;
    const int LBouton = std::max(2, ATag % 7);
    const TypeDomaine LMasque = D.MaskDomaine();
    // The period is cut down to the weeks the mask lets through. With mask 1 to 52, current weeks
    // 10 to 20 and period 1 to 13, assigning gives 1 to 13, adding gives 1 to 20 and removing
    // gives 14 to 20.
    const TypeDomaine P = FDomaineBouton[size_t(LBouton)] & LMasque;
    const TypeDomaine LAncienGrise = D.DomaineGrise();
    TypeDomaine LSelection;
    TypeDomaine LGrise;
    if (ATag < DecalageAjout) {
        LSelection = P;
        // Assigning settles the whole mask, so its weeks all leave the grey set; adding and
        // removing settle just the weeks of the period.
        LGrise = TypeDomaine(LAncienGrise.Masquee() & ~LMasque.Masquee());
        D.SetModifDomaineParRemplacement(true);
    } else if (ATag < DecalageRetrait) {
        LSelection = TypeDomaine(P.Masquee() | D.DomaineMasque().Masquee());
        LGrise = TypeDomaine(LAncienGrise.Masquee() & ~P.Masquee());
    } else {
        LSelection = TypeDomaine(D.DomaineMasque().Masquee() & ~P.Masquee());
        LGrise = TypeDomaine(LAncienGrise.Masquee() & ~P.Masquee());
    }
    // An unchanged selection opens no edit, unless there is a grey set before or after, which then
    // has to be updated.
    if (!(LAncienGrise.EstVide() && LGrise.EstVide() && LSelection == D.DomaineMasque())) {
        // The edit opens before the weeks are written, so that the old ones are saved for
        // cancelling. It does nothing outside OdNormal, where the calls to DomainePreModification
        // and DomainePostModification frame the change instead.
        CommencerEdition();
        const bool LHorsNormal = FOptionDomaine != TypeOptionDomaine::OdNormal;
        if (LHorsNormal)
            DomainePreModification(D);
        if (SurClickBoutonDomaine)
            SurClickBoutonDomaine(*this, TypeBoutonDomaine(LBouton));
        D.SetDomaineMasque(LSelection);
        D.SetDomaineGrise(LGrise);
        if (LHorsNormal)
            DomainePostModification(D);
    }
    // Reset on the path without a change as well, since the flag is raised before the comparison.
    D.SetModifDomaineParRemplacement(false);
}

// Keeps one week in AN, counted from the first week of the set rather than from week 1: weeks 3 to
// 9 with AN = 2 give 3, 5, 7 and 9. Weeks absent from the set are stepped over but not added.
TypeDomaine TSXSkinObjetDomaine::GarderUneSemaineSurN(const TypeDomaine& ADomaine, uint32_t AN)
{
    // A step of 0 would loop forever, so the set is returned unchanged.
    if (ADomaine.EstVide() || AN == 0)
        return ADomaine;
    const uint32_t LPremiere = ADomaine.PremiereSemaine();
    const uint32_t LDerniere = ADomaine.DerniereSemaine();
    TypeDomaine LResultat;
    for (uint32_t LSemaine = LPremiere; LSemaine <= LDerniere; LSemaine += AN)
        if ((ADomaine.Masquee() >> LSemaine) & 1u)
            LResultat.Ajouter(LSemaine);
    return LResultat;
}

// Fills, empties or thins out the edited row. The new set is computed first, and an equal result
// leaves without opening an edit or calling a handler.
void TSXSkinObjetDomaine::MenuRemplissageClick(int ATag)
{
    if (!FDomaineEdition || TerminerSaisieDynamique(false))
        return;
    TSXSkinCustomDomaine& D = *FDomaineEdition;
    const TypeDomaine LAvant = D.DomaineMasque();
    TypeDomaine LApres;
    switch (ATag) {
    case 0:
        LApres = Intervalle(1, 52);
        break;
    case 1:
        // LApres is still empty at this point, which is the result wanted.
        break;
    default:
        LApres = GarderUneSemaineSurN(LAvant, uint32_t(ATag - 1));
        break;
    }
    if (LApres == LAvant)
        return;
    CommencerEdition();
    DomainePreModification(D);
    if (SurClickBoutonDomaine)
        SurClickBoutonDomaine(*this, TypeBoutonDomaine(ATag % 7));
    D.SetDomaineMasque(LApres);
    DomainePostModification(D);
}

// Reduces the edited row to the week holding today, then puts the selection back if the change
// moved it.
void TSXSkinObjetDomaine::AffecterAujourdhui()
{
    if (!FDomaineEdition)
        return;
    const int32_t LAvant = FItemIndexDomaines;
    TSXSkinCustomDomaine& D = *FDomaineEdition;
    const int64_t LJours = int64_t(std::floor(double(Date()))) - int64_t(std::floor(double(FPremierJour)));
    // Days 0 to 6 after the first day give week 1 and day 7 gives week 2. A day before the period
    // gives 0, which the test below rejects.
    const int64_t LSemaine = LJours >= 0 ? LJours / 7 + 1 : 0;
    TypeDomaine LUne;
    LUne.Ajouter(uint32_t(std::max<int64_t>(0, LSemaine)));
    if (LSemaine >= 1 && LSemaine <= 52 && !(D.DomaineMasque() == LUne)) {
        CommencerEdition();
        const bool LHorsNormal = FOptionDomaine != TypeOptionDomaine::OdNormal;
        if (LHorsNormal)
            DomainePreModification(D);
        D.SetDomaineMasque(LUne);
        if (LHorsNormal)
            DomainePostModification(D);
    }
    if (FItemIndexDomaines != LAvant)
        SetItemIndexDomaines(LAvant);
}

// Copies the weeks of row 2 into row 1, treating it as an edit when they differ. The selection is
// restored afterwards because DomainePreModification may have moved it to row 1.
void TSXSkinObjetDomaine::AjusterSurDomaineSuivant()
{
    if (!FDomaineEdition || FNombreDomaines < 2)
        return;
    const int32_t LAvant = FItemIndexDomaines;
    TSXSkinCustomDomaine& LPremier = DonnerDomaine(1);
    // Held by value, so handlers run before the assignment cannot alter the weeks being copied.
    const TypeDomaine LSecond = DonnerDomaine(2).Domaine();
    if (!(LSecond == LPremier.DomaineMasque())) {
        CommencerEdition();
        const bool LHorsNormal = FOptionDomaine != TypeOptionDomaine::OdNormal;
        if (LHorsNormal)
            DomainePreModification(LPremier);
        LPremier.SetDomaineMasque(LSecond);
        if (LHorsNormal)
            DomainePostModification(LPremier);
    }
    if (FItemIndexDomaines != LAvant)
        SetItemIndexDomaines(LAvant);
}

} // namespace orv

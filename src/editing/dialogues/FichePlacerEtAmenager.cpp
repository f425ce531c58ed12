/*
 * Shows the progress of a search in a small window with a text, a gauge and an interrupt button,
 * and offers itself to the running work through interfaces. While it is shown the course sheet is
 * hidden and a TDesactivationFenetres object is held; hiding or destroying the window undoes both.
 * The button only raises a flag, so the work has to ask for it, for example through EstInterrompu,
 * and stop by itself.
 */
#include "editing/dialogues/FichePlacerEtAmenager.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/reseau/SessionDeTravail.h"
#include "runtime/patience/DesactivationFenetres.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QLabel>

namespace orv {

namespace {

constexpr int KLargeurClient = 317;
constexpr int KHauteurClient = 88;
constexpr int KLargeurJauge = 300;
constexpr int KLargeurBouton = 85;
constexpr int KHauteurBouton = 26;
// The gauge's green.
constexpr int32_t KCouleurJauge = 3407667;

} // namespace

// The child widgets leave their unique_ptr at once because their Qt parent, Client(), deletes
// them; keeping both owners would free them twice.
TFichePlacerEtAmenager::TFichePlacerEtAmenager(const TContexteFichePlacerEtAmenager& AContexte, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FContexte(AContexte),
      FLabelPasse(std::make_unique<QLabel>(Client()).release()),
      FJauge(std::make_unique<TSXbsSkinGauge>(Client()).release()),
      FBtnInterrompre(std::make_unique<TSXbsSkinButton>(Client()).release())
{
    QFont police = font();
    police.setPointSize(8);
    police.setBold(true);
    setFont(police);
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);

    FLabelPasse->setAlignment(Qt::AlignCenter);
    FLabelPasse->setGeometry(0, 6, KLargeurClient, 16);
    // Integer division centres the gauge: (317 - 300) / 2 gives a left edge of 8.
    FJauge->setGeometry((KLargeurClient - KLargeurJauge) / 2, 26, KLargeurJauge, 18);
    FJauge->setTextVisible(false);
    FJauge->SetSXCouleur(KCouleurJauge);
    FBtnInterrompre->SetUseSkinSize(false);
    FBtnInterrompre->setGeometry(KLargeurClient - KLargeurBouton - 8, KHauteurClient - KHauteurBouton - 6,
                                 KLargeurBouton, KHauteurBouton);
    FBtnInterrompre->SetModalResult(mrCancel);
    FBtnInterrompre->OnClick = [this] { BtnInterrompreClick(); };

    // What the window shows when it is made.
    FJauge->setRange(0, 100);
    FJauge->setValue(0);
    FLabelPasse->setText(Txt_(u"SupConst1er_niveau_de_recherche4"));
    FBtnInterrompre->SetCaption(Txt_(u"SupConstInterrompre1"));
    setWindowTitle(Txt_(u"EcrPlaceRechSolutionsEnCours"));

    // Adds to the window what its client area lacks, so the client area reaches 317 x 88 whatever
    // the frame around it takes.
    resize(size() + (QSize(KLargeurClient, KHauteurClient) - Client()->size()));
}

// Restores the sheet and the other windows if the window is destroyed while shown; after a normal
// hide this call does nothing.
TFichePlacerEtAmenager::~TFichePlacerEtAmenager()
{
    FormHide();
}

HRESULT TFichePlacerEtAmenager::QueryInterface(const TGUID& AIID, IInterface** AObjet)
{
    // Each answer is cast to the base asked for, since the bases may lie at different addresses.
    // IInterface goes through IInterruptible every time, so the object keeps one identity.
    if (AIID == IProgressionOptimiseur::IID) {
        *AObjet = static_cast<IProgressionOptimiseur*>(this);
    } else if (AIID == IInterruptible::IID || AIID == IInterface::IID) {
        *AObjet = static_cast<IInterruptible*>(this);
    } else {
        *AObjet = nullptr;
        return E_NOINTERFACE;
    }
    _AddRef();
    return S_OK;
}

int32_t TFichePlacerEtAmenager::_AddRef()
{
    return ++FReferences;
}

int32_t TFichePlacerEtAmenager::_Release()
{
    // The creator owns the window: the last release frees nothing.
    return --FReferences;
}

void TFichePlacerEtAmenager::showEvent(QShowEvent* AEvent)
{
    TSXSkinFormArrondie::showEvent(AEvent);
    FormShow();
}

void TFichePlacerEtAmenager::hideEvent(QHideEvent* AEvent)
{
    FormHide();
    TSXSkinFormArrondie::hideEvent(AEvent);
}

void TFichePlacerEtAmenager::FormShow()
{
    // FDesactivation also serves as the mark that the window is shown. Without this test a second
    // call would read the sheet as already hidden and lose its real state.
    if (FDesactivation)
        return;
    if (FContexte.FicheCours) {
        FFicheCoursVisible = FContexte.FicheCours->EstVisible();
        FContexte.FicheCours->DefinirVisible(false);
    }
    FDesactivation = std::make_unique<TDesactivationFenetres>(this);
}

void TFichePlacerEtAmenager::FormHide()
{
    if (!FDesactivation)
        return;
    // Undoes FormShow in reverse order. The sheet gets back its remembered state, so one that was
    // hidden before stays hidden.
    FDesactivation.reset();
    if (FContexte.FicheCours)
        FContexte.FicheCours->DefinirVisible(FFicheCoursVisible);
}

void TFichePlacerEtAmenager::BtnInterrompreClick()
{
    FInterruption = true;
}

void TFichePlacerEtAmenager::SetTexteInfo(const QString& ATexte)
{
    FLabelPasse->setText(ATexte);
    // Draws at once, without waiting for the event loop, which may not run while the search is
    // working.
    repaint();
}

void TFichePlacerEtAmenager::SetValeur(int32_t AValeur)
{
    FJauge->setValue(AValeur);
}

void TFichePlacerEtAmenager::SetValeurMin(int32_t AValeur)
{
    FJauge->setMinimum(AValeur);
}

void TFichePlacerEtAmenager::SetValeurMax(int32_t AValeur)
{
    FJauge->setMaximum(AValeur);
}

void TFichePlacerEtAmenager::Progresser(int32_t APas)
{
    // The step is relative: from 40, a step of 5 gives 45.
    FJauge->setValue(FJauge->value() + APas);
    repaint();
}

void TFichePlacerEtAmenager::EtatModifie()
{
    // The session is optional; without one the change is not announced.
    if (FContexte.Session)
        FContexte.Session->DeclencherSessionModifiee();
}

// Null counts as not interrupted, so work that runs without a window can pass nullptr.
bool EstInterrompu(IInterruptible* AInterruptible)
{
    return AInterruptible != nullptr && AInterruptible->Interruption();
}

} // namespace orv

/*
 * Drives a small progress window for a search that runs on the calling thread, and keeps the rest
 * of the application out of reach meanwhile. Showing or hiding the form sends an event back to the
 * owning object, which hides the course sheet and holds a guard that disables the other windows,
 * or undoes both. The existence of that guard is the shown state, so repeated events and the
 * destructor do nothing twice. Progress calls go straight to the label and gauge, while a click on
 * the button only raises a flag for the search to poll.
 */
#include "screens/cours/amenagement/FichePlacerEtAmenager.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/reseau/SessionDeTravail.h"
#include "platform/rtl/Possede.h"
#include "runtime/patience/DesactivationFenetres.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QLabel>
#include <QScreen>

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

// The window: its showing and hiding go back to the object that drives it.
class TFormePlacerEtAmenager : public TSXSkinFormArrondie
{
public:
    explicit TFormePlacerEtAmenager(TFichePlacerEtAmenager& AFiche) : FFiche(AFiche) {}

protected:
    void showEvent(QShowEvent* AEvent) override
    {
        TSXSkinFormArrondie::showEvent(AEvent);
        // The client zone is laid out once the window is shown: its size is set from there, then
        // the window is centred on the screen.
        if (!FDimensionnee) {
            // Done on the first show only, so a later show keeps the place the user gave the
            // window.
            FDimensionnee = true;
            // Adds to the outer size what the client zone lacks, so the frame keeps its thickness:
            // a 400x150 window with a 390x110 client becomes 327x128, its client 317x88.
            resize(size() + (QSize(KLargeurClient, KHauteurClient) - Client()->size()));
            if (const QScreen* ecran = screen())
                move(ecran->availableGeometry().center() - rect().center());
        }
        FFiche.FormShow();
    }
    void hideEvent(QHideEvent* AEvent) override
    {
        FFiche.FormHide();
        TSXSkinFormArrondie::hideEvent(AEvent);
    }

private:
    TFichePlacerEtAmenager& FFiche;
    bool FDimensionnee = false;
};

struct TFichePlacerEtAmenager::TImpl
{
    // The struct is copied but not what it points to: the course sheet must outlive this object,
    // whose destructor may still show it again.
    TContexteFichePlacerEtAmenager Contexte;
    Possede<TFormePlacerEtAmenager> Forme;
    QLabel* LabelPasse = nullptr;
    TSXbsSkinGauge* Jauge = nullptr;
    TSXbsSkinButton* BtnInterrompre = nullptr;
    // Disables the other windows while it lives: enabled again on hiding, on destruction, or
    // when a search raised and the window went away with the stack.
    Possede<TDesactivationFenetres> Desactivation;
    // Visibility of the course sheet just before it was hidden; meaningful only while
    // Desactivation is held.
    bool FicheCoursVisible = false;
};

TFichePlacerEtAmenager::TFichePlacerEtAmenager(const TContexteFichePlacerEtAmenager& AContexte)
    : F(FairePossede<TImpl>())
{
    F->Contexte = AContexte;
    F->Forme = FairePossede<TFormePlacerEtAmenager>(*this);
    TFormePlacerEtAmenager& forme = *F->Forme;
    // release() gives up ownership because the client zone, passed as parent, deletes its
    // children; the pointers kept here are valid only as long as the form.
    F->LabelPasse = FairePossede<QLabel>(forme.Client()).release();
    F->Jauge = FairePossede<TSXbsSkinGauge>(forme.Client()).release();
    F->BtnInterrompre = FairePossede<TSXbsSkinButton>(forme.Client()).release();

    QFont police = forme.font();
    police.setPointSize(8);
    police.setBold(true);
    forme.setFont(police);
    forme.SetAide(false);
    forme.SetConfiguration(false);
    forme.SetFermer(true);

    F->LabelPasse->setAlignment(Qt::AlignCenter);
    F->LabelPasse->setGeometry(0, 6, KLargeurClient, 16);
    // Integer division puts the gauge at x = (317 - 300) / 2 = 8, leaving 9 pixels on the right.
    F->Jauge->setGeometry((KLargeurClient - KLargeurJauge) / 2, 26, KLargeurJauge, 18);
    F->Jauge->setTextVisible(false);
    F->Jauge->SetSXCouleur(KCouleurJauge);
    F->BtnInterrompre->SetUseSkinSize(false);
    // Anchored to the bottom right corner: x = 317 - 85 - 8 = 224 and y = 88 - 26 - 6 = 56.
    F->BtnInterrompre->setGeometry(KLargeurClient - KLargeurBouton - 8, KHauteurClient - KHauteurBouton - 6,
                                   KLargeurBouton, KHauteurBouton);
    F->BtnInterrompre->SetModalResult(mrCancel);
    F->BtnInterrompre->OnClick = [this] { BtnInterrompreClick(); };

    // What the window shows when it is made.
    F->Jauge->setRange(0, 100);
    F->Jauge->setValue(0);
    F->LabelPasse->setText(Txt_(u"SupConst1er_niveau_de_recherche4"));
    F->BtnInterrompre->SetCaption(Txt_(u"SupConstInterrompre1"));
    forme.setWindowTitle(Txt_(u"EcrPlaceRechSolutionsEnCours"));
}

TFichePlacerEtAmenager::~TFichePlacerEtAmenager()
{
    // Called directly because a hide during the base class destructors no longer reaches the
    // form's own hideEvent. After Masquer the guard is already gone and this does nothing.
    FormHide();
    // The window goes first: its hiding must not call back into a half-destroyed object.
    F->Forme.reset();
}

TSXSkinFormArrondie* TFichePlacerEtAmenager::Fenetre() const
{
    return F->Forme.get();
}

QLabel* TFichePlacerEtAmenager::LabelPasse() const
{
    return F->LabelPasse;
}

TSXbsSkinGauge* TFichePlacerEtAmenager::Jauge() const
{
    return F->Jauge;
}

TSXbsSkinButton* TFichePlacerEtAmenager::BtnInterrompre() const
{
    return F->BtnInterrompre;
}

void TFichePlacerEtAmenager::Afficher()
{
    // Not modal: show() returns at once, after the show event has run FormShow, so the caller can
    // start its search with the other windows already disabled.
    F->Forme->show();
}

void TFichePlacerEtAmenager::Masquer()
{
    F->Forme->hide();
}

void TFichePlacerEtAmenager::FormShow()
{
    // A second show event must not record the sheet's state again: it would read false, since the
    // sheet is hidden by then, and FormHide would never bring it back.
    if (F->Desactivation)
        return;
    if (F->Contexte.FicheCours) {
        F->FicheCoursVisible = F->Contexte.FicheCours->EstVisible();
        F->Contexte.FicheCours->DefinirVisible(false);
    }
    F->Desactivation = FairePossede<TDesactivationFenetres>(F->Forme.get());
}

void TFichePlacerEtAmenager::FormHide()
{
    if (!F->Desactivation)
        return;
    // Undoes FormShow in reverse order: the windows are enabled first, then the sheet gets its
    // earlier visibility, which may be hidden.
    F->Desactivation.reset();
    if (F->Contexte.FicheCours)
        F->Contexte.FicheCours->DefinirVisible(F->FicheCoursVisible);
}

void TFichePlacerEtAmenager::BtnInterrompreClick()
{
    FInterruption = true;
}

void TFichePlacerEtAmenager::SetTexteInfo(const QString& ATexte)
{
    F->LabelPasse->setText(ATexte);
    // Painted immediately, since the search occupies this thread and a queued paint would wait for
    // the event loop.
    F->Forme->repaint();
}

void TFichePlacerEtAmenager::SetValeur(int32_t AValeur)
{
    F->Jauge->setValue(AValeur);
}

void TFichePlacerEtAmenager::SetValeurMin(int32_t AValeur)
{
    F->Jauge->setMinimum(AValeur);
}

void TFichePlacerEtAmenager::SetValeurMax(int32_t AValeur)
{
    F->Jauge->setMaximum(AValeur);
}

void TFichePlacerEtAmenager::Progresser(int32_t APas)
{
    // The step is relative to the current value: from 20, a step of 5 gives 25.
    F->Jauge->setValue(F->Jauge->value() + APas);
    F->Forme->repaint();
}

void TFichePlacerEtAmenager::EtatModifie()
{
    if (F->Contexte.Session)
        F->Contexte.Session->DeclencherSessionModifiee();
}

bool EstInterrompu(IInterruptible* AInterruptible)
{
    return AInterruptible != nullptr && AInterruptible->Interruption();
}

} // namespace orv

/*
 * Asks the user for one whole number in a modal window and hands it back through the caller's
 * variable. SaisirNombreDansFenetre copies its arguments into the form's fields, Executer turns
 * them into texts and shows the form, and the routine then reads the value back from the same
 * field. A click on the value panel opens the in-place editor, and an accepted input changes that
 * field before either button is pressed. Closing stores a result and hides the form, so its fields
 * stay readable until the owning pointer frees it.
 */
#include "screens/cours/dialogues/internal/FicheFenetreSaisie.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/editioncellule/ToucheValidation.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/dialogues/FenetreSaisie.h"
#include "controls/formes/CreationFicheSkinnee.h"
#include "controls/boutons/PanelSaisieValeur.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr QSize KTailleBoutonsFenetreSaisie{75, 26};

// The space right of the value panel, and between and around the two buttons.
constexpr int32_t KMargeFenetreSaisie = 15;
constexpr int32_t KMargeBoutonsFenetreSaisie = 10;
constexpr int32_t KLargeurPanelApport = 80;

} // namespace

TFicheFenetreSaisie::TFicheFenetreSaisie(QWidget* AParent) : TSXSkinFormArrondie(AParent)
{
    SetFermer(true);
    // The title's close button ends the window as Cancel does, with the same result.
    OnBoutonFermerTitreClick = [this] { Fermer(mrCancel); };
    // A default title: SaisirNombreDansFenetre replaces it before Rafraichir writes it to the
    // caption.
    FLibelleTitre = Txt_(u"SupConstAffecter");

    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    PanelApportService = FairePossede<QWidget>(Client()).release();
    auto* service = FairePossede<QVBoxLayout>(PanelApportService).release();
    service->setContentsMargins(0, 0, 0, 0);
    PanelPrincipal = FairePossede<QWidget>(PanelApportService).release();
    service->addWidget(PanelPrincipal);
    auto* ligne = FairePossede<QHBoxLayout>(PanelPrincipal).release();
    ligne->setContentsMargins(0, 0, 0, 0);
    LabelAffecter = FairePossede<QLabel>(PanelPrincipal).release();
    PanelApport = FairePossede<TPanelSaisieValeur>(PanelPrincipal, Qt::AlignRight).release();
    PanelApport->setFixedWidth(KLargeurPanelApport);
    PanelApport->OnClick = [this] { PanelApportClick(); };
    ligne->addWidget(LabelAffecter);
    ligne->addStretch();
    ligne->addWidget(PanelApport);
    colonne->addWidget(PanelApportService);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    BtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->SetModalResult(mrCancel);
    BtnAnnuler->OnClick = [this] { Fermer(mrCancel); };
    BtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnValider->SetModalResult(mrOk);
    BtnValider->OnClick = [this] { Fermer(mrOk); };
    // Beside the stretch a skinned button gets only the size it is given: without one the
    // layout leaves it no room, out of sight and out of a user's reach.
    for (TSXbsSkinButton* b : {BtnAnnuler, BtnValider})
        b->setFixedSize(KTailleBoutonsFenetreSaisie);
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnValider);
    colonne->addLayout(boutons);
}

// Copies the fields to the widgets and widens the client area to what the texts need. It runs
// before the showing and again after an accepted input, so a changed field appears once this is
// called.
void TFicheFenetreSaisie::Rafraichir()
{
    SetCaption(FLibelleTitre);
    LabelAffecter->setText(FLibelle);
    PanelApport->SetTexte(FValeurMultiple ? QStringLiteral("XXX") : QString::number(FValeurSaisie));
    BtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler"));
    BtnValider->SetCaption(Txt_(u"SupConstValider"));
    // The label's hint counts, not its present width, so that a long label widens the window. With
    // offsets adding up to 20 and a hint of 100, the sum is 20 + 100 + 80 + 15 = 215.
    const int32_t largeur = PanelApportService->x() + PanelPrincipal->x() + LabelAffecter->x()
                          + LabelAffecter->sizeHint().width() + PanelApport->width() + KMargeFenetreSaisie;
    const int32_t boutons =
        BtnValider->sizeHint().width() + BtnAnnuler->sizeHint().width() + KMargeBoutonsFenetreSaisie;
    // The wider of the two rows wins: 215 for the value row against 160 for the buttons gives a
    // minimum of 215.
    Client()->setMinimumWidth(std::max(largeur, boutons));
}

void TFicheFenetreSaisie::PanelApportClick()
{
    BtnValider->setEnabled(true);
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    // The editor works on a copy, so an input that is given up leaves FValeurSaisie and the "XXX"
    // display as they were.
    int32_t valeur = FValeurSaisie;
    if (!SaisirEntier(PanelApport, PanelApport->ClientRectEdit(EnumTypeEdition::TE_NOMBRE), FSigne, FValeurMin,
                      FValeurMax, true, false, ValiderSurEntreeOuTabulation, touche, valeur, FValeurMultiple,
                      QString()))
        return;
    FValeurSaisie = valeur;
    // One number now stands for all the values: without this reset Rafraichir would go on showing
    // "XXX" over the number entered.
    FValeurMultiple = false;
    Rafraichir();
    BtnValider->setFocus();
}

int32_t TFicheFenetreSaisie::Executer()
{
    // Cancel is the result until Fermer sets another, so a closing that does not pass through it
    // counts as a cancel.
    FModalResult = mrCancel;
    Rafraichir();
    Afficher();
    return FModalResult;
}

bool TFicheFenetreSaisie::event(QEvent* AEvent)
{
    // The first activation opens the value's editor; a later one (back from another window)
    // leaves it closed.
    if (AEvent->type() == QEvent::WindowActivate && FEntree) {
        // Cleared before the click is posted, so that a further activation finds it false and
        // opens no second editor.
        FEntree = false;
        PanelApport->PosterClic();
    }
    return TSXSkinFormArrondie::event(AEvent);
}

void TFicheFenetreSaisie::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        Fermer(mrCancel);
        return;
    }
    TSXSkinFormArrondie::keyPressEvent(AEvent);
}

void TFicheFenetreSaisie::Fermer(int32_t AResultat)
{
    FModalResult = AResultat;
    hide();
}

int32_t SaisirNombreDansFenetre(const QString& ATitre, const QString& ALibelle, int32_t& AValeur, bool AValeurMultiple,
                                bool ASigne, int32_t AMin, int32_t AMax)
{
    const Possede<TFicheFenetreSaisie> fiche = CreerFicheSkinnee<TFicheFenetreSaisie>();
    fiche->FLibelleTitre = ATitre;
    fiche->FValeurSaisie = AValeur;
    fiche->FLibelle = ALibelle;
    fiche->FSigne = ASigne;
    fiche->FValeurMin = AMin;
    fiche->FValeurMax = AMax;
    fiche->FValeurMultiple = AValeurMultiple;
    const int32_t resultat = fiche->Executer();
    // Read back whatever the result: with 7 passed in, 12 typed and then Cancel, the caller's
    // variable holds 12. Callers must therefore test the result before using it.
    AValeur = fiche->FValeurSaisie;
    return resultat;
}

} // namespace orv

/*
 * Builds the general display page from top to bottom and ties its controls to the user's settings
 * reached through F. Each control is first set from the stored value and then given its handler,
 * so filling the page in does not write anything back. A click goes straight to the settings, with
 * no validation step at the end. The week editors are told of the numbering only in the
 * destructor, which reads it from the settings and not from the buttons.
 */
#include "screens/preferences/FicheParametrePreferencesGeneralesAffichage.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/preferences/FicheReductionListe.h"
#include "screens/preferences/ParametresPreferencesGenerales.h"
#include "screens/preferences/TitrePagePreference.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace orv {

// F.Parametres must be set, as it is read here without a test. The widgets are created with a Qt
// parent, which deletes them; the members are plain pointers to them and must not be deleted.
TFicheParametrePreferencesGeneralesAffichage::TFicheParametrePreferencesGeneralesAffichage(
    QWidget* AProprietaire, const TContextePreferencesGenerales& AContexte)
    : TImplFrameAffichagePreference(AProprietaire), F(AContexte)
{
    setObjectName(QString::fromLatin1(NomClasse));
    resize(760, 540);
    auto* disposition = FairePossede<QVBoxLayout>(this).release();
    disposition->setSpacing(10);

    PanelTitre = AjouterTitrePagePreference(
        *this, *disposition, TxtOuDefaut(u"SupConstPreferencesDAffichage", QStringLiteral("Préférences d'affichage")));

    BoxNumeroSemaine = FairePossede<QGroupBox>(
        TxtOuDefaut(u"SupConstNuméro_de_semaine4", QStringLiteral("Numéro de semaine")), this).release();
    BoxNumeroSemaine->setObjectName(QStringLiteral("BoxNumeroSemaine"));
    auto* semaines = FairePossede<QVBoxLayout>(BoxNumeroSemaine).release();
    ButtonConserver = FairePossede<TSXSkinRadioButton>(BoxNumeroSemaine).release();
    ButtonConserver->setObjectName(QStringLiteral("ButtonConserver"));
    ButtonConserver->SetCaption(TxtOuDefaut(u"SupConstConserver_les_numéros_calendaires5",
                                            QStringLiteral("Conserver les numéros calendaires")));
    ButtonRenumeroter = FairePossede<TSXSkinRadioButton>(BoxNumeroSemaine).release();
    ButtonRenumeroter->setObjectName(QStringLiteral("ButtonRenumeroter"));
    ButtonRenumeroter->SetCaption(TxtOuDefaut(u"SupConstRenuméroter_à_partir_de_18",
                                              QStringLiteral("Renuméroter à partir de 1")));
    for (TSXSkinRadioButton* r : {ButtonConserver, ButtonRenumeroter}) {
        r->setMinimumHeight(19);
        semaines->addWidget(r);
    }
    // Read once and given to the two buttons as opposites, so that exactly one starts checked:
    // true checks ButtonConserver, false ButtonRenumeroter.
    const bool calendaires = F.Parametres->AfficherSemainesCalendaires();
    ButtonConserver->InitialiserChecked(calendaires);
    ButtonRenumeroter->InitialiserChecked(!calendaires);
    // The numbers passed stand for the choice itself, 1 for calendar numbers and 0 for numbering
    // from 1; swapping them would store the opposite of the caption.
    ButtonConserver->OnClick = [this](TSXCustomCBRB&) { ButtonAffichageSemainesClick(1); };
    ButtonRenumeroter->OnClick = [this](TSXCustomCBRB&) { ButtonAffichageSemainesClick(0); };
    disposition->addWidget(BoxNumeroSemaine);

    GBOzmMessage = FairePossede<QGroupBox>(
        TxtOuDefaut(u"EcrParametrePrefereneceDonneeMessagesDOrvanel", QStringLiteral("Messages d'Orvanel")), this)
        .release();
    GBOzmMessage->setObjectName(QStringLiteral("GBOzmMessage"));
    auto* messages = FairePossede<QVBoxLayout>(GBOzmMessage).release();
    CBOzmMessage = FairePossede<TSXSkinCheckBox>(GBOzmMessage).release();
    CBOzmMessage->setObjectName(QStringLiteral("CBOzmMessage"));
    // The caption is one sentence kept as two translated texts, joined by a space.
    CBOzmMessage->SetCaption(
        TxtOuDefaut(u"EcrParametrePrefereneceDonneeOzmMessage", QStringLiteral("Ne plus afficher les messages"))
        + QLatin1Char(' ')
        + TxtOuDefaut(u"EcrParametrePrefereneceDonneeOzmMessage2", QStringLiteral("de confirmation")));
    CBOzmMessage->setMinimumHeight(19);
    // The setting and the box say opposite things: with confirmations on, the box "no longer show"
    // starts unchecked. CBOzmMessageClick makes the same inversion on the way back, and the two
    // must stay in step.
    CBOzmMessage->InitialiserChecked(!F.Parametres->ConfirmerMessages());
    CBOzmMessage->OnClick = [this](TSXCustomCBRB&) { CBOzmMessageClick(); };
    messages->addWidget(CBOzmMessage);
    disposition->addWidget(GBOzmMessage);

    PanelReductionListe = FairePossede<QWidget>(this).release();
    PanelReductionListe->setObjectName(QStringLiteral("PanelReductionListe"));
    auto* reduction = FairePossede<QVBoxLayout>(PanelReductionListe).release();
    reduction->setContentsMargins(0, 0, 0, 0);
    // Without a world ReductionListe stays null, so test it before use. The empty panel is still
    // added and takes the remaining height, which keeps the groups above at the top.
    if (F.Reduction) {
        ReductionListe = FairePossede<TFicheReductionListe>(PanelReductionListe, *F.Reduction).release();
        reduction->addWidget(ReductionListe);
    }
    // The reduction frame reaches the bottom of the page.
    disposition->addWidget(PanelReductionListe, 1);
}

// This body runs before F is destroyed and before the QWidget base deletes the children, so the
// settings can still be read. The editors are told even when the numbering did not change while
// the page was open.
TFicheParametrePreferencesGeneralesAffichage::~TFicheParametrePreferencesGeneralesAffichage()
{
    // The week editors show the numbering chosen; the reduction frame, a child, goes afterwards
    // and applies the filtering switch.
    if (F.AppliquerSemainesCalendaires)
        F.AppliquerSemainesCalendaires(F.Parametres->AfficherSemainesCalendaires());
}

void TFicheParametrePreferencesGeneralesAffichage::ButtonAffichageSemainesClick(int ATag)
{
    const bool calendaires = ATag > 0;
    // A click on the button that already matches the setting writes nothing: with calendar numbers
    // stored, ATag 1 stops here and ATag 0 stores false.
    if (calendaires != F.Parametres->AfficherSemainesCalendaires())
        F.Parametres->SetAfficherSemainesCalendaires(calendaires);
}

void TFicheParametrePreferencesGeneralesAffichage::CBOzmMessageClick()
{
    // Box checked stores false, box unchecked stores true. There is no comparison with the stored
    // value here, so each click writes.
    F.Parametres->SetConfirmerMessages(!CBOzmMessage->Checked());
}

} // namespace orv

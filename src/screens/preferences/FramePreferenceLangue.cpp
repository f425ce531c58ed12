/*
 * Builds the language page and carries a choice through to the interface switch. The constructor
 * lays out the title, label and combo box, selects the language in use, then connects the change
 * handler. A choice is queued, and ComboBoxChoixLanguesChange later turns the text shown into a
 * language and hands it to TChangementDeLangueOV with the page's context.
 */
#include "screens/preferences/FramePreferenceLangue.h"

#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/preferences/TitrePagePreference.h"
#include "users/parametres/ChoixLangue.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QVBoxLayout>

#include <memory>

namespace orv {

TFramePreferenceLangue::TFramePreferenceLangue(QWidget* AProprietaire, const TContexteChangementDeLangue& AContexte)
    : TImplFrameAffichagePreference(AProprietaire), F(AContexte)
{
    setObjectName(QString::fromLatin1(NomClasse));
    resize(760, 540);
    auto* disposition = FairePossede<QVBoxLayout>(this).release();
    PanelTitre = AjouterTitrePagePreference(
        *this, *disposition, TxtOuDefaut(u"EcrPreferenceLangueTitre", QStringLiteral("Personnalisation de la langue")));
    auto* ligne = FairePossede<QHBoxLayout>().release();
    LabelChoisirlangue =
        FairePossede<QLabel>(TxtOuDefaut(u"EcrPreferenceLangueChoix", QStringLiteral("Choisissez la langue :")), this)
            .release();
    LabelChoisirlangue->setObjectName(QStringLiteral("LabelChoisirlangue"));
    ComboBoxChoixLangues = FairePossede<TSXbsSkinComboBox>(this).release();
    ComboBoxChoixLangues->setObjectName(QStringLiteral("ComboBoxChoixLangues"));
    ComboBoxChoixLangues->setFixedWidth(160);
    ligne->addWidget(LabelChoisirlangue);
    ligne->addWidget(ComboBoxChoixLangues);
    ligne->addStretch(1);
    disposition->addLayout(ligne);
    disposition->addStretch(1);

    ComboBoxChoixLangues->InitClear();
    for (TypeChoixLangue langue :
         {TypeChoixLangue::CL_LangueFrancais, TypeChoixLangue::CL_LangueItalien, TypeChoixLangue::CL_LangueAnglais})
        ComboBoxChoixLangues->InitAddStrComboBox(TChoixLangue::TypeChoixLangueToStr(langue));
    // LangueEnCours may be left empty, in which case French is selected. The enum value serves
    // directly as the entry's index, so the loop above must add the languages in the order of
    // their enum values.
    const TypeChoixLangue enCours = F.LangueEnCours ? F.LangueEnCours() : TypeChoixLangue::CL_LangueFrancais;
    ComboBoxChoixLangues->InitIndex(int(enCours));
    // The switch runs on the next turn of the event loop: the preferences window makes its page
    // anew once the language is stored, which must not happen under the combo box's own event.
    ComboBoxChoixLangues->OnChange = [this] {
        // With this as the context object, Qt drops the queued call if the page is destroyed
        // before it runs.
        QMetaObject::invokeMethod(this, [this] { ComboBoxChoixLanguesChange(); }, Qt::QueuedConnection);
    };
}

void TFramePreferenceLangue::ComboBoxChoixLanguesChange()
{
    // The text is read when the queued call runs, so two quick choices both apply the last one.
    const TypeChoixLangue langue = TChoixLangue::StrToTypeChoixLangue(ComboBoxChoixLangues->currentText());
    // A copy: the page may be made anew, this one freed, while the switch runs.
    const TContexteChangementDeLangue contexte = F;
    // From here on only locals are used, since this may already be gone. The result is ignored
    // because a switch that fails without raising reports it itself.
    try {
        (void)TChangementDeLangueOV::AppliquerLaLangue(langue, contexte);
    } catch (const Exception& e) {
        if (contexte.Alerter)
            contexte.Alerter(e.Message());
    }
}

} // namespace orv

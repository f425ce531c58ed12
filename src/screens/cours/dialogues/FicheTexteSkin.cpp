/*
 * Asks for one line of text in a modal window, masked or in clear. SaisirTexteDansFenetre sets the
 * title, label, initial text, length limit and echo mode directly on the form's widgets, runs it,
 * and copies the edit's text back on validation alone. The edit is a permanent widget that takes
 * the focus at each showing, so no in-place editor is involved.
 */
#include "screens/cours/dialogues/internal/FicheTexteSkin.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/dialogues/FenetreSaisie.h"
#include "controls/formes/CreationFicheSkinnee.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

constexpr QSize KTailleBoutonsTexteSkin{75, 26};

constexpr int32_t KMargeFicheTexte = 15;
constexpr int32_t KLargeurEditTexte = 200;

} // namespace

// The form starts out masked; the calling routine switches the edit to clear text when no password
// is asked for.
TFicheTexteSkin::TFicheTexteSkin(QWidget* AParent) : TFicheValidee(AParent, QString())
{
    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    auto* ligne = FairePossede<QHBoxLayout>().release();
    LabelAffecter = FairePossede<QLabel>(Client()).release();
    EditTexte = FairePossede<TSXbsSkinMaskEdit>(Client()).release();
    EditTexte->setMinimumWidth(KLargeurEditTexte);
    // Typed characters of a password show as "*".
    EditTexte->setEchoMode(QLineEdit::Password);
    // The style property takes a character code, and 42 is the asterisk. It has no visible effect
    // once the echo mode is Normal.
    EditTexte->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    ligne->addWidget(LabelAffecter);
    ligne->addWidget(EditTexte, 1);
    colonne->addLayout(ligne);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    BtnAnnule = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnule->SetCaption(Txt_(u"SaisirTexteSupConstAnnuler"));
    BtnAnnule->SetCancel(true);
    BtnAnnule->OnClick = [this] { Fermer(false); };
    BtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnValider->SetCaption(Txt_(u"SaisirTexteSupConstValider"));
    BtnValider->SetDefault(true);
    BtnValider->OnClick = [this] { Fermer(true); };
    // Beside the stretch a skinned button gets only the size it is given: without one the
    // layout leaves it no room, out of sight and out of a user's reach.
    for (TSXbsSkinButton* b : {BtnAnnule, BtnValider})
        b->setFixedSize(KTailleBoutonsTexteSkin);
    boutons->addStretch();
    boutons->addWidget(BtnAnnule);
    boutons->addWidget(BtnValider);
    colonne->addLayout(boutons);
}

// The width at which label and edit fit side by side: a label at 10 with a hint of 60 gives 10 +
// 60 + 200 + 15 = 285.
int32_t TFicheTexteSkin::LargeurClientNecessaire() const
{
    return LabelAffecter->x() + LabelAffecter->sizeHint().width() + EditTexte->minimumWidth() + KMargeFicheTexte;
}

// Measured just before the showing, because the label receives its text after the constructor has
// run.
void TFicheTexteSkin::AvantAffichage()
{
    Client()->setMinimumWidth(LargeurClientNecessaire());
}

void TFicheTexteSkin::showEvent(QShowEvent* AEvent)
{
    TSXSkinFormArrondie::showEvent(AEvent);
    EditTexte->setFocus();
}

// Both Enter keys validate and Escape cancels, wherever the focus is, provided the focused widget
// lets the key through.
void TFicheTexteSkin::keyPressEvent(QKeyEvent* AEvent)
{
    switch (AEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Fermer(true);
        return;
    case Qt::Key_Escape:
        Fermer(false);
        return;
    default:
        TSXSkinFormArrondie::keyPressEvent(AEvent);
    }
}

bool SaisirTexteDansFenetre(const QString& ATitre, int32_t ALongueurMax, const QString& ALibelle, bool AMotDePasse,
                            QString& ATexte)
{
    const Possede<TFicheTexteSkin> fiche = CreerFicheSkinnee<TFicheTexteSkin>();
    fiche->SetCaption(ATitre);
    fiche->LabelAffecter->setText(ALibelle);
    // Set before the limit, so an initial text that is too long gets cut by setMaxLength: 40
    // characters under a limit of 30 become 30.
    fiche->EditTexte->setText(ATexte);
    // 0: no limit (the edit's own maximum).
    if (ALongueurMax > 0)
        fiche->EditTexte->setMaxLength(ALongueurMax);
    if (!AMotDePasse)
        fiche->EditTexte->setEchoMode(QLineEdit::Normal);
    // A cancel returns before ATexte is written, unlike the number window, which hands its value
    // back in every case.
    if (!fiche->Executer())
        return false;
    ATexte = fiche->EditTexte->text();
    return true;
}

} // namespace orv

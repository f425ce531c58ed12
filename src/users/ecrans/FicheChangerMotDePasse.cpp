/*
 * Offers three lengths as radio buttons and keeps the chosen one in a single field that the caller
 * reads after the dialog closes. A length set by code only ticks a button, while a click also
 * records the length and enables validation. The texts are put in place when the dialog is shown.
 */
#include "users/ecrans/FicheChangerMotDePasse.h"

#include "runtime/traduction/Dictionnaire.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orv {

TFicheChangerMotDePasse::TFicheChangerMotDePasse(QWidget* AParent) : QDialog(AParent)
{
    LabelMessage = new QLabel(this);
    LabelMessage->setWordWrap(true);
    LabelPublipostage = new QLabel(this);
    LabelPublipostage->setWordWrap(true);
    RadioButtonLongueur8 = new QRadioButton(this);
    RadioButtonLongueur10 = new QRadioButton(this);
    RadioButtonLongueur12 = new QRadioButton(this);
    ButtonValider = new QPushButton(this);
    ButtonValider->setEnabled(false);
    ButtonAnnuler = new QPushButton(this);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(LabelMessage);
    colonne->addWidget(RadioButtonLongueur8);
    colonne->addWidget(RadioButtonLongueur10);
    colonne->addWidget(RadioButtonLongueur12);
    colonne->addWidget(LabelPublipostage);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(ButtonAnnuler);
    boutons->addWidget(ButtonValider);
    colonne->addLayout(boutons);

    // Connected to clicked rather than toggled: setChecked does not emit clicked, so presetting a
    // length leaves ButtonValider disabled. A click on the button already ticked does emit it,
    // which lets the user confirm the preset length.
    connect(RadioButtonLongueur8, &QRadioButton::clicked, this, [this] { Choisir(8); });
    connect(RadioButtonLongueur10, &QRadioButton::clicked, this, [this] { Choisir(10); });
    connect(RadioButtonLongueur12, &QRadioButton::clicked, this, [this] { Choisir(12); });
    connect(ButtonValider, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

void TFicheChangerMotDePasse::SetLongueurMotDePasse(int ALongueur)
{
    // The value is kept as given, whichever button is ticked: 9 ticks the 12 button, yet
    // LongueurMotDePasse() gives 9 until a length is clicked.
    FLongueurMotDePasse = ALongueur;
    if (ALongueur == 8)
        RadioButtonLongueur8->setChecked(true);
    else if (ALongueur == 10)
        RadioButtonLongueur10->setChecked(true);
    else
        RadioButtonLongueur12->setChecked(true);
}

void TFicheChangerMotDePasse::Choisir(int ALongueur)
{
    FLongueurMotDePasse = ALongueur;
    ButtonValider->setEnabled(true);
}

void TFicheChangerMotDePasse::showEvent(QShowEvent* AEvent)
{
    // Texts are read from the dictionary at each showing, so the constructor leaves labels and
    // buttons blank. They are set before the base handler runs.
    setWindowTitle(Txt_(u"EcrChangerMotDePasseTitre"));
    LabelMessage->setText(Txt_(u"EcrChangerMotDePasseMessage"));
    LabelPublipostage->setText(Txt_(u"EcrChangerMotDePassePublipostage"));
    ButtonAnnuler->setText(Txt_(u"SupConstAnnuler"));
    ButtonValider->setText(Txt_(u"SupConstValider"));
    RadioButtonLongueur8->setText(Txt_(u"EcrChangerMotDePasseLongueur8"));
    RadioButtonLongueur10->setText(Txt_(u"EcrChangerMotDePasseLongueur10"));
    RadioButtonLongueur12->setText(Txt_(u"EcrChangerMotDePasseLongueur12"));
    QDialog::showEvent(AEvent);
}

} // namespace orv

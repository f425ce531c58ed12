/*
 * Builds the time-grid dialog and carries values between its widgets and a
 * TSupParametrageCreationBase. InitialiserParametres must come before Executer: it remembers the
 * object to edit and sets the widgets from it. While the dialog is shown the choices live in the
 * widgets alone; Valider copies them back and Annuler copies nothing. Both record the outcome in
 * FValide and hide the dialog, and Executer returns that outcome.
 */
#include "app/fichiers/FicheParametresAutorisations.h"

#include "app/fichiers/Messages.h"
#include "app/fichiers/ParametrageCreationBase.h"
#include "app/fichiers/RangeeJoursOuvres.h"
#include "platform/rtl/Possede.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace orv {

TFicheParametresAutorisations::TFicheParametresAutorisations(QWidget* AParent)
    : TSXSkinFormArrondie(AParent, fichiers::TitreGrilleHoraire())
{
    auto* disposition = new QVBoxLayout(Client());

    auto* groupeHeures = new QGroupBox(fichiers::GroupeHeuresParJour(), Client());
    ComboBox1 = new QComboBox(groupeHeures);
    // The entries run upwards from HeuresParJourMin without a gap, so index plus minimum gives the
    // hours: index 0 is 2 hours, index 22 is 24. InitialiserParametres and Valider both rely on
    // this.
    for (int h = TSupParametrageCreationBase::HeuresParJourMin; h <= TSupParametrageCreationBase::HeuresParJourMax; ++h)
        ComboBox1->addItem(QString::number(h) + QLatin1Char(' ') + fichiers::Heures());
    (new QVBoxLayout(groupeHeures))->addWidget(ComboBox1);
    disposition->addWidget(groupeHeures);

    auto* groupePas = new QGroupBox(fichiers::GroupePasHoraire(), Client());
    auto* dispositionPas = new QHBoxLayout(groupePas);
    // Radio buttons with the same parent exclude one another in Qt, so the shared group box is
    // what keeps a single step checked.
    RadioButton1 = new QRadioButton(QStringLiteral("10 ") + fichiers::Minutes(), groupePas);
    RadioButton2 = new QRadioButton(QStringLiteral("15 ") + fichiers::Minutes(), groupePas);
    RadioButton3 = new QRadioButton(QStringLiteral("30 ") + fichiers::Minutes(), groupePas);
    RadioButton4 = new QRadioButton(QStringLiteral("1 ") + fichiers::Heure(), groupePas);
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        dispositionPas->addWidget(b);
    disposition->addWidget(groupePas);

    auto* groupeJours = new QGroupBox(fichiers::GroupeJoursOuvres(), Client());
    ListeJoursOuvres = FairePossede<TRangeeJoursOuvres>(groupeJours).release(); // the group owns it
    (new QVBoxLayout(groupeJours))->addWidget(ListeJoursOuvres);
    disposition->addWidget(groupeJours);

    auto* boutons = new QHBoxLayout();
    CancelBtn = new QPushButton(fichiers::Annuler(), Client());
    OKBtn = new QPushButton(fichiers::Valider(), Client());
    boutons->addStretch();
    boutons->addWidget(CancelBtn);
    boutons->addWidget(OKBtn);
    disposition->addLayout(boutons);
    QObject::connect(OKBtn, &QPushButton::clicked, this, [this] { Valider(); });
    QObject::connect(CancelBtn, &QPushButton::clicked, this, [this] { Annuler(); });
    // The close button of the title bar counts as a cancel and writes nothing to the parameters.
    OnBoutonFermerTitreClick = [this] { Annuler(); };
}

void TFicheParametresAutorisations::InitialiserParametres(bool APourConversion, TSupParametrageCreationBase& AParametres)
{
    // The address is kept, not a copy, so the parameters must still exist when Valider runs.
    FParametreCreationBase = &AParametres;
    SetAide(!APourConversion);
    SetIdentifiantAide(QStringLiteral("MFicheCreationBase"));
    // The step is stored as places per hour, 60 divided by the minutes: 10 minutes is 6, 15 is 4,
    // 30 is 2. On a new dialog, any other value leaves the four buttons unchecked.
    RadioButton1->setChecked(AParametres.FPlacesParHeure == 6);
    RadioButton2->setChecked(AParametres.FPlacesParHeure == 4);
    RadioButton3->setChecked(AParametres.FPlacesParHeure == 2);
    RadioButton4->setChecked(AParametres.FPlacesParHeure == 1);
    ComboBox1->setCurrentIndex(AParametres.FHeuresParJour - TSupParametrageCreationBase::HeuresParJourMin);
    ListeJoursOuvres->SetJours(AParametres.FJoursOuvres);
}

void TFicheParametresAutorisations::Valider()
{
    // Set before the dialog is hidden, because Executer reads it once Afficher has returned.
    FValide = true;
    if (FParametreCreationBase) {
        TSupParametrageCreationBase& p = *FParametreCreationBase;
        // With no button checked, FPlacesParHeure keeps the value it came with.
        if (RadioButton1->isChecked())
            p.FPlacesParHeure = 6;
        else if (RadioButton2->isChecked())
            p.FPlacesParHeure = 4;
        else if (RadioButton3->isChecked())
            p.FPlacesParHeure = 2;
        else if (RadioButton4->isChecked())
            p.FPlacesParHeure = 1;
        // Index 8 gives 8 + 2 = 10 hours. A list without a selection has index -1, which would
        // give 1 hour, below the minimum, so the hours are then left alone.
        if (ComboBox1->currentIndex() >= 0)
            p.FHeuresParJour = ComboBox1->currentIndex() + TSupParametrageCreationBase::HeuresParJourMin;
        p.FJoursOuvres = ListeJoursOuvres->Jours();
    }
    hide();
}

void TFicheParametresAutorisations::Annuler()
{
    FValide = false;
    hide();
}

bool TFicheParametresAutorisations::Executer()
{
    // Cleared at each showing, so that an earlier validation is not returned again when the dialog
    // is closed by another way than Valider.
    FValide = false;
    Afficher();
    return FValide;
}

bool ParametrerCreationParDialogue(bool APourConversion, TSupParametrageCreationBase& AParametres)
{
    // The dialog lives for this call alone, so the address it keeps never outlasts the caller's
    // parameters.
    TFicheParametresAutorisations fiche;
    fiche.InitialiserParametres(APourConversion, AParametres);
    return fiche.Executer();
}

} // namespace orv

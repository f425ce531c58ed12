/*
 * Asks for a course type and a duration in a small modal form. SaisirDureeMatiere fills the type
 * list, sets the starting duration, runs the form and reads both values back. TypeChoisi follows
 * the combo box, with 0 for no choice, and governs both the validate button and whether the form
 * can close as validated. The duration is held in hundredths of an hour and converted to minutes
 * for display and entry.
 */
#include "screens/cursus/choix/internal/FicheSaisieDuree.h"

#include "controls/boutons/PanelSaisieValeur.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/editioncellule/SaisieDuree.h"
#include "controls/formes/CreationFicheSkinnee.h"
#include "domain/matieres/TypologieCours.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/choix/SaisiesMatiereCursus.h"
#include "screens/cursus/choix/internal/DispositionSaisiesCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuTypologieCours.h"
#include "values/temps/CustomTime.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace orv {

namespace {

constexpr int32_t CoteCarreTypologie = 11;

// The swatch of a course type's colour (0x00BBGGRR) drawn before its name.
QPixmap CarreTypologie(uint32_t ACouleur)
{
    QPixmap carre(CoteCarreTypologie, CoteCarreTypologie);
    // Red is in the low byte, so each channel is shifted out separately: 0x00FF8000 gives red 0,
    // green 128, blue 255.
    carre.fill(QColor(int(ACouleur & 0xFF), int((ACouleur >> 8) & 0xFF), int((ACouleur >> 16) & 0xFF)));
    QPainter peintre(&carre);
    peintre.setPen(Qt::black);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the side is
    // reduced by 1 to keep the right and bottom edges inside the swatch.
    peintre.drawRect(0, 0, CoteCarreTypologie - 1, CoteCarreTypologie - 1);
    return carre;
}

} // namespace

TFicheSaisieDuree::TFicheSaisieDuree(QWidget* AParent) : TFicheSaisieEnPlace(AParent, QStringLiteral("Affecter"))
{
    setObjectName(QStringLiteral("TFicheSaisieDuree"));
    auto* grille = FairePossede<QGridLayout>().release();
    lblTypologie = FairePossede<QLabel>(Txt_(u"SupConstTypologie1") + QStringLiteral(" : "), Client()).release();
    CBTypologiesCours = FairePossede<QComboBox>(Client()).release();
    CBTypologiesCours->setObjectName(QStringLiteral("CBTypologiesCours"));
    QObject::connect(CBTypologiesCours, &QComboBox::currentIndexChanged, this, [this] { CBTypologiesCoursChange(); });
    lblDuree = FairePossede<QLabel>(Txt_(u"SupConstDurée") + QStringLiteral(" : "), Client()).release();
    FairePanelSaisie(QStringLiteral("PanelSaisieDuree"))
        ->setFixedSize(KDispositionSaisiesCursus.LargeurPanelDuree, KDispositionSaisiesCursus.HauteurPanel);
    grille->addWidget(lblTypologie, 0, 0);
    grille->addWidget(CBTypologiesCours, 0, 1);
    grille->addWidget(lblDuree, 1, 0);
    grille->addWidget(PanelSaisie, 1, 1, Qt::AlignLeft);
    Colonne()->addLayout(grille);
    AjouterBoutons(QSize(KDispositionSaisiesCursus.LargeurBouton, KDispositionSaisiesCursus.HauteurBouton));
    // Disabled until CBTypologiesCoursChange sees a valid type.
    BtnValider->setEnabled(false);
    Client()->setMinimumSize(263, 123);
}

// Fills the combo box and FTabTypes side by side: entry i of one is entry i of the other. A type
// that is skipped must be left out of both, or a choice would give the wrong number.
void TFicheSaisieDuree::Remplir(TBaseXiOV& ABase)
{
    // Clearing the combo box and adding its first item move the current index; blocked, these
    // moves do not pass for a choice by the user.
    const QSignalBlocker blocage(CBTypologiesCours);
    CBTypologiesCours->clear();
    FTabTypes.clear();
    TXiTypologieCours* types = ABase.XiTypologieCours();
    for (const uint32_t t : types->NumerosArticlesSaufTypologieAucunTriesParNom()) {
        if (t == types->FNumeroTypologieAucun)
            continue;
        TypeTypologieCours typologie;
        if (!types->TryGet(t, typologie))
            continue;
        // The display service words the type when the base has one; otherwise its plain name is
        // used.
        const QString texte = ABase.RequetesVisuTypologieCours()
                                  ? ABase.RequetesVisuTypologieCours()->StrTypologieNumero(t, false)
                                  : typologie.Nom;
        CBTypologiesCours->addItem(QIcon(CarreTypologie(typologie.Couleur)), texte);
        FTabTypes.push_back(t);
    }
    // Whatever the caller passed, the planner chooses the course type again.
    CBTypologiesCours->setCurrentIndex(-1);
    // The signal is still blocked, so setting the index to -1 does not run the handler and its
    // effects are repeated by hand.
    TypeChoisi = 0;
    BtnValider->setEnabled(false);
}

void TFicheSaisieDuree::CBTypologiesCoursChange()
{
    const int index = CBTypologiesCours->currentIndex();
    // Index -1, meaning no selection, ends here too and takes back the right to validate.
    if (index < 0 || size_t(index) >= FTabTypes.size()) {
        TypeChoisi = 0;
        BtnValider->setEnabled(false);
        return;
    }
    BtnValider->setEnabled(true);
    TypeChoisi = FTabTypes[size_t(index)];
    // Once the type is chosen, the focus moves on to the duration.
    PanelSaisie->setFocus();
}

void TFicheSaisieDuree::AfficherValeur()
{
    PanelSaisie->SetTexte(TCustomTime::MinuteToString(TCustomTime::CentihourToMinute(int32_t(DureeSaisie))));
}

// DureeSaisie is rewritten only when the entry is accepted; a cancelled one keeps the exact value,
// without a round trip through minutes. The focus then goes to the validate button, or to the type
// list while no type is chosen, because a disabled button cannot take it.
void TFicheSaisieDuree::SaisirValeur()
{
    int32_t minutes = TCustomTime::CentihourToMinute(int32_t(DureeSaisie));
    if (SaisirDuree(PanelSaisie, PanelSaisie->ClientRectEdit(EnumTypeEdition::TE_DUREE), true, false, 0, 0,
                    DureeMaxSaisie, minutes))
        DureeSaisie = uint32_t(TCustomTime::MinuteToCentihour(minutes));
    AfficherValeur();
    if (BtnValider->isEnabled())
        BtnValider->setFocus();
    else
        CBTypologiesCours->setFocus();
}

// Validating without a type closes the form as cancelled, so an accepted result carries a nonzero
// type.
void TFicheSaisieDuree::Fermer(bool AValide) { TFicheSaisieEnPlace::Fermer(AValide && TypeChoisi != 0); }

// Both references are written even when the form is cancelled, so the caller must test the answer
// before using them. ADuree sets the starting value; the incoming ATypologie is not read.
bool SaisirDureeMatiere(TBaseXiOV& ABase, uint32_t& ATypologie, uint32_t& ADuree)
{
    const Possede<TFicheSaisieDuree> fiche = CreerFicheSkinnee<TFicheSaisieDuree>();
    fiche->Remplir(ABase);
    fiche->DureeSaisie = ADuree;
    const bool valide = fiche->Executer();
    ATypologie = fiche->TypeChoisi;
    ADuree = fiche->DureeSaisie;
    return valide;
}

} // namespace orv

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
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

constexpr int32_t CoteCarreTypologie = 11;

// The swatch of a course type's colour (0x00BBGGRR) drawn before its name.
QPixmap CarreTypologie(uint32_t ACouleur)
{
    QPixmap carre(CoteCarreTypologie, CoteCarreTypologie);
    carre.fill(QColor(int(ACouleur & 0xFF), int((ACouleur >> 8) & 0xFF), int((ACouleur >> 16) & 0xFF)));
    QPainter peintre(&carre);
    peintre.setPen(Qt::black);
    peintre.drawRect(0, 0, CoteCarreTypologie - 1, CoteCarreTypologie - 1);
    return carre;
}

} // namespace

TFicheSaisieDuree::TFicheSaisieDuree(QWidget* AParent) : TSXSkinFormArrondie(AParent, QStringLiteral("Affecter"))
{
    setObjectName(QStringLiteral("TFicheSaisieDuree"));
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { Fermer(false); };
    SetCaption(Txt_(u"SupConstAffecter"));

    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    auto* grille = FairePossede<QGridLayout>().release();
    lblTypologie = FairePossede<QLabel>(Txt_(u"SupConstTypologie1") + QStringLiteral(" : "), Client()).release();
    CBTypologiesCours = FairePossede<QComboBox>(Client()).release();
    CBTypologiesCours->setObjectName(QStringLiteral("CBTypologiesCours"));
    QObject::connect(CBTypologiesCours, &QComboBox::currentIndexChanged, this, [this] { CBTypologiesCoursChange(); });
    lblDuree = FairePossede<QLabel>(Txt_(u"SupConstDurée") + QStringLiteral(" : "), Client()).release();
    PanelSaisieDuree = FairePossede<TPanelSaisieValeur>(Client(), Qt::AlignRight).release();
    PanelSaisieDuree->setObjectName(QStringLiteral("PanelSaisieDuree"));
    PanelSaisieDuree->setFixedSize(KDispositionSaisiesCursus.LargeurPanelDuree, KDispositionSaisiesCursus.HauteurPanel);
    PanelSaisieDuree->OnClick = [this] { PanelSaisieDureeClick(); };
    grille->addWidget(lblTypologie, 0, 0);
    grille->addWidget(CBTypologiesCours, 0, 1);
    grille->addWidget(lblDuree, 1, 0);
    grille->addWidget(PanelSaisieDuree, 1, 1, Qt::AlignLeft);
    colonne->addLayout(grille);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    BtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler1"));
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->OnClick = [this] { Fermer(false); };
    BtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->SetCaption(Txt_(u"SupConstValider1"));
    BtnValider->OnClick = [this] { Fermer(true); };
    BtnValider->setEnabled(false);
    for (TSXbsSkinButton* b : {BtnAnnuler, BtnValider})
        b->setFixedSize(KDispositionSaisiesCursus.LargeurBouton, KDispositionSaisiesCursus.HauteurBouton);
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnValider);
    colonne->addLayout(boutons);
    Client()->setMinimumSize(263, 123);
}

void TFicheSaisieDuree::Remplir(TBaseXiOV& ABase)
{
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
        const QString texte = ABase.RequetesVisuTypologieCours()
                                  ? ABase.RequetesVisuTypologieCours()->StrTypologieNumero(t, false)
                                  : typologie.Nom;
        CBTypologiesCours->addItem(QIcon(CarreTypologie(typologie.Couleur)), texte);
        FTabTypes.push_back(t);
    }
    // Whatever the caller passed, the planner chooses the course type again.
    CBTypologiesCours->setCurrentIndex(-1);
    TypeChoisi = 0;
    BtnValider->setEnabled(false);
}

bool TFicheSaisieDuree::Executer()
{
    FValide = false;
    Afficher();
    return FValide;
}

void TFicheSaisieDuree::CBTypologiesCoursChange()
{
    const int index = CBTypologiesCours->currentIndex();
    if (index < 0 || size_t(index) >= FTabTypes.size()) {
        TypeChoisi = 0;
        BtnValider->setEnabled(false);
        return;
    }
    BtnValider->setEnabled(true);
    TypeChoisi = FTabTypes[size_t(index)];
    PanelSaisieDuree->setFocus();
}

void TFicheSaisieDuree::AfficherDuree()
{
    PanelSaisieDuree->SetTexte(TCustomTime::MinuteToString(TCustomTime::CentihourToMinute(int32_t(DureeSaisie))));
}

void TFicheSaisieDuree::showEvent(QShowEvent* AEvent)
{
    TSXSkinFormArrondie::showEvent(AEvent);
    AfficherDuree();
    // The input opens as soon as the dialog shows.
    const QPoint coin(1, 1);
    PanelSaisieDuree->PosterClic(&coin);
}

void TFicheSaisieDuree::PanelSaisieDureeClick()
{
    int32_t minutes = TCustomTime::CentihourToMinute(int32_t(DureeSaisie));
    if (SaisirDuree(PanelSaisieDuree, PanelSaisieDuree->ClientRectEdit(EnumTypeEdition::TE_DUREE), true, false, 0, 0,
                    DureeMaxSaisie, minutes))
        DureeSaisie = uint32_t(TCustomTime::MinuteToCentihour(minutes));
    AfficherDuree();
    if (BtnValider->isEnabled())
        BtnValider->setFocus();
    else
        CBTypologiesCours->setFocus();
}

void TFicheSaisieDuree::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        Fermer(false);
        return;
    }
    TSXSkinFormArrondie::keyPressEvent(AEvent);
}

void TFicheSaisieDuree::Fermer(bool AValide)
{
    FValide = AValide && TypeChoisi != 0;
    hide();
}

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

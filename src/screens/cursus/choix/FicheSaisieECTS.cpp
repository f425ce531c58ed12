#include "screens/cursus/choix/internal/FicheSaisieECTS.h"

#include "controls/boutons/PanelSaisieValeur.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/formes/CreationFicheSkinnee.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ParametresListes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/choix/SaisiesMatiereCursus.h"
#include "screens/cursus/choix/internal/DispositionSaisiesCursus.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace orv {

double ArrondirECTS(double AECTS)
{
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    return std::nearbyint(AECTS * 10) / 10;
}

TFicheSaisieECTS::TFicheSaisieECTS(QWidget* AParent) : TSXSkinFormArrondie(AParent, QStringLiteral("Affecter"))
{
    setObjectName(QStringLiteral("TFicheSaisieECTS"));
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { Fermer(false); };
    SetCaption(Txt_(u"SupConstAffecter"));

    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    auto* ligne = FairePossede<QHBoxLayout>().release();
    MsgAide = FairePossede<QLabel>(Txt_(u"SupConstECTS") + QStringLiteral(" : "), Client()).release();
    PanelSaisieECTS = FairePossede<TPanelSaisieValeur>(Client(), Qt::AlignRight).release();
    PanelSaisieECTS->setObjectName(QStringLiteral("PanelSaisieECTS"));
    PanelSaisieECTS->setFixedSize(KDispositionSaisiesCursus.LargeurPanelECTS, KDispositionSaisiesCursus.HauteurPanel);
    PanelSaisieECTS->OnClick = [this] { PanelSaisieECTSClick(); };
    ligne->addWidget(MsgAide);
    ligne->addStretch();
    ligne->addWidget(PanelSaisieECTS);
    colonne->addLayout(ligne);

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
    for (TSXbsSkinButton* b : {BtnAnnuler, BtnValider})
        b->setFixedSize(KDispositionSaisiesCursus.LargeurBouton, KDispositionSaisiesCursus.HauteurBouton);
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnValider);
    colonne->addLayout(boutons);
    Client()->setMinimumSize(205, 67);
}

QString TFicheSaisieECTS::TexteECTS(double AECTS)
{
    return FloatToStr(static_cast<long double>(AECTS), FormatNombresUtilisateur());
}

bool TFicheSaisieECTS::Executer()
{
    FValide = false;
    Afficher();
    return FValide;
}

void TFicheSaisieECTS::showEvent(QShowEvent* AEvent)
{
    TSXSkinFormArrondie::showEvent(AEvent);
    PanelSaisieECTS->SetTexte(TexteECTS(ECTSSaisi));
    const QPoint coin(1, 1);
    PanelSaisieECTS->PosterClic(&coin);
}

void TFicheSaisieECTS::PanelSaisieECTSClick()
{
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    double valeur = ECTSSaisi;
    (void)SaisirReel(PanelSaisieECTS, PanelSaisieECTS->ClientRectEdit(EnumTypeEdition::TE_NOMBRE), false, 0, ECTSMaxSaisie,
                     1, true, true, {}, touche, valeur, false, QString());
    // Validated or not, the value kept never has more than one decimal.
    ECTSSaisi = ArrondirECTS(valeur);
    PanelSaisieECTS->SetTexte(TexteECTS(ECTSSaisi));
    BtnValider->setFocus();
}

void TFicheSaisieECTS::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        Fermer(false);
        return;
    }
    TSXSkinFormArrondie::keyPressEvent(AEvent);
}

void TFicheSaisieECTS::Fermer(bool AValide)
{
    FValide = AValide;
    hide();
}

bool SaisirECTSMatiere(double& AECTS)
{
    const Possede<TFicheSaisieECTS> fiche = CreerFicheSkinnee<TFicheSaisieECTS>();
    fiche->ECTSSaisi = ArrondirECTS(AECTS);
    const bool valide = fiche->Executer();
    AECTS = ArrondirECTS(fiche->ECTSSaisi);
    return valide;
}

} // namespace orv

/*
 * Builds the whole update dialog in the constructor; the setters then only change texts and
 * visibility. The step and the page address together decide whether the link shows, and each
 * setter tests both, so they may be called in either order. The download button and the link meet
 * in OuvrirPageDetail, the one place that hands the address to the browser opener.
 */
#include "app/miseajour/FicheSkinMAJAuto.h"

#include "app/miseajour/Messages.h"

#include "app/information/OuvreurURL.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "platform/rtl/Possede.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace orv {

TFicheSkinMAJAuto::TFicheSkinMAJAuto(QWidget* AParent) : TSXSkinFormArrondie(AParent, miseajour::MsgTitre())
{
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { hide(); };
    // release() leaves the object to its Qt parent Client(), which deletes its children; a second
    // owner here would delete it twice.
    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    auto label = [this, colonne](const QString& ATexte) {
        auto* l = FairePossede<QLabel>(ATexte, Client()).release();
        l->setWordWrap(true);
        colonne->addWidget(l);
        return l;
    };
    FLabelVersionDisponible = label(miseajour::MsgNouvelleMaj());
    QFont gras = FLabelVersionDisponible->font();
    gras.setBold(true);
    FLabelVersionDisponible->setFont(gras);
    FLabelDateMaj = label(miseajour::MsgDisponibleDepuis());
    FLienHypertexte = label(miseajour::MsgVoirAmeliorations());
    FLienHypertexte->setStyleSheet(QStringLiteral("color: blue;"));
    FLienHypertexte->setCursor(Qt::PointingHandCursor);
    // Stays hidden until SetUrlDetailMAJ brings an address.
    FLienHypertexte->setVisible(false);
    // The link is a plain label: a click opens the page through the checked opener.
    FLienHypertexte->installEventFilter(this);
    FLabelIndicationMenuAssistance = label(miseajour::MsgIndicationMenu());
    FCBAlerteMaj = FairePossede<TSXSkinCheckBox>(Client()).release();
    FCBAlerteMaj->SetCaption(miseajour::MsgPrevenir());
    FCBAlerteMaj->setMinimumWidth(450);
    // The callback is tested at each click, so the owner may set it after construction.
    FCBAlerteMaj->OnClick = [this](TSXCustomCBRB&) {
        if (OnAlerteMajChange)
            OnAlerteMajChange(FCBAlerteMaj->Checked());
    };
    colonne->addWidget(FCBAlerteMaj);
    // Made without a parent: addLayout below gives it to the column. The buttons already belong to
    // Client().
    auto* ligne = FairePossede<QHBoxLayout>().release();
    ligne->addStretch(1);
    FBtnTelecharger = FairePossede<TSXbsSkinButton>(Client()).release();
    FBtnTelecharger->SetCaption(miseajour::MsgTelecharger());
    FBtnTelecharger->setFixedSize(170, 25);
    // The dialog stays open when the page could not be opened, so the user keeps the offer in
    // view.
    FBtnTelecharger->OnClick = [this] {
        if (OuvrirPageDetail())
            hide();
    };
    ligne->addWidget(FBtnTelecharger);
    FBtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    FBtnAnnuler->SetCaption(miseajour::MsgFermer());
    FBtnAnnuler->SetCancel(true);
    FBtnAnnuler->setFixedSize(75, 25);
    FBtnAnnuler->OnClick = [this] { hide(); };
    ligne->addWidget(FBtnAnnuler);
    colonne->addLayout(ligne);
    // 195 is the height wanted for the client area; the difference is what the form takes around
    // it. A form 130 high with a client of 100 becomes 225 high.
    resize(520, 195 + (height() - Client()->height()));
}

// ASousRelease comes before ARelease in the parameters, but the text shows the release first:
// ("2011", 0, 8, 2) ends in "2011  0.2.8". The three numbers share one type, so the compiler does
// not notice a swap. The marks are filled before the commercial version is joined, so a %1 inside
// that text is left alone.
void TFicheSkinMAJAuto::SetVersionProduit(const QString& AVersionCommerciale, int32_t ASousVersion,
                                          int32_t ASousRelease, int32_t ARelease)
{
    FLabelVersionDisponible->setText(miseajour::MsgNouvelleMaj() + AVersionCommerciale + QStringLiteral("  %1.%2.%3")
                                                                                            .arg(ASousVersion)
                                                                                            .arg(ARelease)
                                                                                            .arg(ASousRelease));
}

void TFicheSkinMAJAuto::SetVersionProduitPasDeMaj(const QString& ATexte, int32_t ASousVersion, int32_t ASousRelease,
                                                  int32_t ARelease)
{
    FLabelVersionDisponible->setText(miseajour::MsgDejaDerniere() + QLatin1Char(' ') + ATexte +
                                     QStringLiteral("  %1.%2.%3").arg(ASousVersion).arg(ARelease).arg(ASousRelease));
}

void TFicheSkinMAJAuto::SetDateMAJ(const QString& ADate)
{
    FLabelDateMaj->setText(miseajour::MsgDisponibleDepuis() + ADate + miseajour::MsgSurLeSite());
}

void TFicheSkinMAJAuto::SetUrlDetailMAJ(const QString& AUrl)
{
    FUrlDetailMaj = AUrl;
    FLienHypertexte->setVisible(!AUrl.isEmpty() && FShowEtapeMajFTP != TypeEtapeMAJFTP::EMF_ShowAucuneMAJ);
}

// Every step except EMF_ShowAucuneMAJ counts as an offer, EMF_Recherche included. Without an offer
// only the version line, the start-up choice and the close button remain.
void TFicheSkinMAJAuto::SetShowEtapeMajFTP(TypeEtapeMAJFTP AEtape)
{
    FShowEtapeMajFTP = AEtape;
    const bool offre = AEtape != TypeEtapeMAJFTP::EMF_ShowAucuneMAJ;
    FBtnTelecharger->setEnabled(offre);
    FBtnTelecharger->setVisible(offre);
    FLabelDateMaj->setVisible(offre);
    FLienHypertexte->setVisible(offre && !FUrlDetailMaj.isEmpty());
    FLabelIndicationMenuAssistance->setVisible(offre);
}

bool TFicheSkinMAJAuto::GetAlerteMajChecked() const
{
    return FCBAlerteMaj->Checked();
}

// The click is consumed here and its result dropped: unlike the button, the link leaves the dialog
// open.
bool TFicheSkinMAJAuto::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AObjet == FLienHypertexte && AEvenement->type() == QEvent::MouseButtonRelease) {
        OuvrirPageDetail();
        return true;
    }
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvenement);
}

// The address comes from the service's answer, hence the list of web schemes passed along with it.
bool TFicheSkinMAJAuto::OuvrirPageDetail()
{
    return OuvrirURLAutorisee(QUrl(FUrlDetailMaj), SchemasWeb());
}

} // namespace orv

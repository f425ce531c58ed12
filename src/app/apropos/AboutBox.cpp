/*
 * Shows the about box with the publisher's contacts, read from the session values just before it
 * is built. The box is created by a factory that the skin manager calls when there is one, or that
 * is called directly otherwise. Its constructor lays out logo, product, version, contacts, two
 * links and a button in one column. The links are plain labels whose mouse releases come back
 * through the event filter, which opens the browser or a new message.
 */
#include "app/apropos/AboutBox.h"

#include "app/apropos/Messages.h"

#include "app/information/OuvreurURL.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/skin/IGestionSkin.h"
#include "core/fichiers/RegistreApplication.h"
#include "core/objet/InformationApplication.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <memory>

namespace orv {

TContactsEditeur TAboutBox::LireContacts()
{
    TContactsEditeur c;
    c.Commentaire = LireValeurSession(QStringLiteral("EditeurCommentaire"));
    c.Societe = LireValeurSession(QStringLiteral("EditeurSociete"));
    c.Ville = LireValeurSession(QStringLiteral("EditeurVille"));
    c.Telephone = LireValeurSession(QStringLiteral("EditeurTelephone"));
    c.Fax = LireValeurSession(QStringLiteral("EditeurFax"));
    c.Web = LireValeurSession(QStringLiteral("EditeurWeb"));
    c.EMail = LireValeurSession(QStringLiteral("EditeurEMail"));
    return c;
}

void TAboutBox::AfficherAPropos(TypePaysDistribution APays)
{
    const TContactsEditeur contacts = LireContacts();
    // The factory captures the contacts and country by value, so it depends on no local variable,
    // and hands over a raw pointer that its receiver must own.
    const TClasseFiche classe = [contacts, APays](QWidget* AProprietaire) {
        return FairePossede<TAboutBox>(contacts, APays, AProprietaire).release();
    };
    Possede<QWidget> fiche;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* creee = nullptr;
        gestion->CreerFormulaireSkinne(classe, creee);
        fiche.reset(creee);
    }
    // Reached without a skin manager, and also when the manager created nothing; the box is then
    // made without a parent.
    if (!fiche)
        fiche.reset(classe(nullptr));
    // The form is destroyed on leaving this function, once Afficher has returned.
    if (auto* box = dynamic_cast<TAboutBox*>(fiche.get()))
        box->Afficher();
}

// France and Italy each add their word to the version line; for other countries it ends after the
// product name.
QString TAboutBox::LigneVersion(TypePaysDistribution APays)
{
    QString ligne = Txt_(u"SupConstVersion1") + QLatin1Char(' ') + Txt_(u"SupConstRiredivod");
    if (APays == TypePaysDistribution::FRANCE)
        ligne += QLatin1Char(' ') + apropos::MsgFrancaise();
    else if (APays == TypePaysDistribution::ITALIE)
        ligne += QLatin1Char(' ') + apropos::MsgItalienne();
    return ligne;
}

TAboutBox::TAboutBox(const TContactsEditeur& AContacts, TypePaysDistribution APays, QWidget* AParent)
    : TSXSkinFormArrondie(AParent, Txt_(u"SupConstA_propos2"))
{
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    // Hides the box, as the button does, and leaves its destruction to AfficherAPropos, which owns
    // it.
    OnBoutonFermerTitreClick = [this] { hide(); };
    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    const auto label = [this](const QString& ATexte) {
        auto* l = FairePossede<QLabel>(ATexte, Client()).release();
        // The contact texts come from stored values, so any markup in them is displayed as typed
        // and not interpreted.
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    FImageLogo = label(QString());
    FImageLogo->setAlignment(Qt::AlignCenter);
    const QImage logo = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("APropos_OVRiredivod"));
    // Without the image the label stays empty but keeps its stretch, so the rest of the column
    // holds its place.
    if (!logo.isNull())
        FImageLogo->setPixmap(QPixmap::fromImage(logo));
    colonne->addWidget(FImageLogo, 1);
    const IPtr<IInformationApplicationOV> info = DonnerInformationApplicationOV();
    // Without application information the product line is left blank and the box still opens.
    FProductName = label(info ? info->StrVersionOV(4, false, TypeApplicationReseau::AR_Defaut, true) : QString());
    colonne->addWidget(FProductName);
    FVersion = label(LigneVersion(APays));
    colonne->addWidget(FVersion);
    for (const QString& t : {AContacts.Commentaire, AContacts.Societe, AContacts.Ville, AContacts.Telephone, AContacts.Fax})
        colonne->addWidget(label(t));
    // ALien is a reference to the member pointer, so that the event filter can later recognise the
    // label by its address.
    const auto lien = [&](const QString& ALibelle, const QString& ATexte, QLabel*& ALien) {
        auto* ligne = FairePossede<QHBoxLayout>().release();
        ligne->setSpacing(5);
        ligne->addWidget(label(ALibelle));
        ALien = label(ATexte);
        ALien->setCursor(Qt::PointingHandCursor);
        // A QLabel has no click signal, so this box watches the label's events itself.
        ALien->installEventFilter(this);
        ligne->addWidget(ALien);
        ligne->addStretch(1);
        colonne->addLayout(ligne);
    };
    lien(Txt_(u"EcrPropoWeb"), AContacts.Web, FLabelWeb);
    lien(Txt_(u"EcrPropoEmail"), AContacts.EMail, FLabelEMail);
    FOkButton = FairePossede<TSXbsSkinButton>(Client()).release();
    FOkButton->SetCaption(Txt_(u"SupConstFermer1"));
    FOkButton->SetCancel(true);
    FOkButton->setFixedSize(75, 25);
    FOkButton->OnClick = [this] { hide(); };
    colonne->addWidget(FOkButton, 0, Qt::AlignHCenter);
    // Aims at a client area of 345 by 620 by adding what the frame takes: a form 10 wider than its
    // client area is resized to 355.
    resize(345 + (width() - Client()->width()), 620 + (height() - Client()->height()));
}

bool TAboutBox::LabelWebClick()
{
    // Reads the address back from the label, so what opens is what the user sees, limited to the
    // web schemes.
    return OuvrirURLAutorisee(QUrl(FLabelWeb->text().trimmed()), SchemasWeb());
}

bool TAboutBox::LabelEMailClick()
{
    const QString adresse = FLabelEMail->text().trimmed();
    // One address, nothing that would add headers or recipients to the new message.
    if (adresse.isEmpty() || adresse.contains(QRegularExpression(QStringLiteral("[\\s?&,;<>]"))))
        return false;
    return OuvrirURLAutorisee(QUrl(QStringLiteral("mailto:") + adresse), SchemasWebEtMail());
}

bool TAboutBox::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::MouseButtonRelease) {
        if (AObjet == FLabelWeb) {
            LabelWebClick();
            // The release is consumed even if nothing could be opened, so the label does not
            // handle it too; other events go on to the base class.
            return true;
        }
        if (AObjet == FLabelEMail) {
            LabelEMailClick();
            return true;
        }
    }
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvenement);
}

} // namespace orv

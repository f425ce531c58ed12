#pragma once
// The about box: the logo, the product's name and version, the edition line (with the language of
// the distribution country for France and Italy), and the publisher's contacts, whose web and
// e-mail labels open the site and a new message through the checked opener. The contact texts
// are settings of the session ("EditeurCommentaire", "EditeurSociete", "EditeurVille",
// "EditeurTelephone", "EditeurFax", "EditeurWeb", "EditeurEMail"), empty by default.
//
//   TAboutBox::AfficherAPropos(TypePaysDistribution::FRANCE);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "runtime/application/ApplicationOV.h"

class QLabel;

namespace orv {

class TSXbsSkinButton;

struct TContactsEditeur
{
    QString Commentaire;
    QString Societe;
    QString Ville;
    QString Telephone;
    QString Fax;
    QString Web;
    QString EMail;
};

class TAboutBox : public TSXSkinFormArrondie
{
public:
    TAboutBox(const TContactsEditeur& AContacts, TypePaysDistribution APays, QWidget* AParent = nullptr);

    static TContactsEditeur LireContacts();
    // The main menu's command: the box made by the skin manager when there is one (the
    // application's form creation, skin data 1), shown modally and freed.
    static void AfficherAPropos(TypePaysDistribution APays);
    // "<SupConstVersion1> <SupConstRiredivod>" and the language word of France or Italy.
    static QString LigneVersion(TypePaysDistribution APays);

    QLabel* ImageLogo() const { return FImageLogo; }
    QLabel* ProductName() const { return FProductName; }
    QLabel* Version() const { return FVersion; }
    QLabel* LabelWeb() const { return FLabelWeb; }
    QLabel* LabelEMail() const { return FLabelEMail; }
    TSXbsSkinButton* OkButton() const { return FOkButton; }

    bool LabelWebClick();
    bool LabelEMailClick();

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    QLabel* FImageLogo;
    QLabel* FProductName;
    QLabel* FVersion;
    QLabel* FLabelWeb;
    QLabel* FLabelEMail;
    TSXbsSkinButton* FOkButton;
};

} // namespace orv

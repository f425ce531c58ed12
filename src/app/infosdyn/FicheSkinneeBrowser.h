#pragma once
// The news window: a rounded skinned form over a text browser that renders the received HTML
// without scripts and without loading anything (no remote or local resource: only the text
// itself is shown), a check box to mark the messages as read and a close button. A link opens
// only for http, https and mailto, through the checked opener.
//
// Threads: the user-interface thread only.

#include "app/infosdyn/HTMLAffichable.h"

#include "controls/formes/SXSkinFormArrondie.h"

class QTextBrowser;

namespace orv {

class TSXSkinCheckBox;
class TSXbsSkinButton;

class TFicheSkinneeBrowser : public TSXSkinFormArrondie, public IHTMLAffichable
{
public:
    explicit TFicheSkinneeBrowser(QWidget* AParent = nullptr);

    void Afficher() override;
    void SetHTML(const QString& AHTML) override;
    QString StylesSupplementaires() override;
    void SetAvecCommandeMessagesLus(bool AAvec) override;
    bool LesMessagesSontLus() override;

    QTextBrowser* Navigateur() const { return FNavigateur; }
    TSXSkinCheckBox* CBMessageLus() const { return FCBMessageLus; }
    TSXbsSkinButton* BtnFermer() const { return FBtnFermer; }

private:
    QTextBrowser* FNavigateur;
    TSXSkinCheckBox* FCBMessageLus;
    TSXbsSkinButton* FBtnFermer;
};

} // namespace orv

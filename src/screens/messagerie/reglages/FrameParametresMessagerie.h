#pragma once
// TFrameParametresMessagerie: the outgoing-server part of the mail settings (server, port,
// time-out of 10 to 60 seconds, authentication, TLS choice), shared by the settings dialog and
// any screen that edits a mail profile.
//
//   frame->SetParametres(parametres);        // the server part only
//   if (frame->VerifierParametres()) frame->GetParametres(parametres);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"

class QLabel;

namespace orv {

class TSXbsSkinEdit;
class TSXbsSkinSlider;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinRadioButton;
struct TypeParametresSmtp;

class TFrameParametresMessagerie : public TSXSkinFrame
{
public:
    explicit TFrameParametresMessagerie(QWidget* AParent = nullptr);

    // Server, port, user, password, authentication, TLS choice and the time-out (milliseconds;
    // the slider holds it between 10 and 60 seconds).
    void SetParametres(const TypeParametresSmtp& AParametres);
    // The server part of AParametres from the controls (the other fields are left as they are).
    // The port must have passed VerifierParametres.
    void GetParametres(TypeParametresSmtp& AParametres) const;
    // An empty port becomes 25; an empty server, an invalid port, or an empty user name with
    // authentication is refused with an alert, the field focused.
    bool VerifierParametres();

    // The authentication panel follows its check box.
    void ActualiserAuthentification();

    QLabel* LabelServeurSMTP = nullptr;
    TSXbsSkinEdit* EditSmtp = nullptr;
    QLabel* LabelPortSMTP = nullptr;
    TSXbsSkinEdit* EditPortSmtp = nullptr;
    QLabel* LabelTimeout = nullptr;
    TSXbsSkinSlider* RegletteTimeout = nullptr;
    QLabel* LabelValeurTimeout = nullptr;
    TSXSkinCheckBox* CheckBoxRequiertAuthentification = nullptr;
    QWidget* PanelAuthentificationSMTP = nullptr;
    TSXbsSkinEdit* EditNomCompteSMTP = nullptr;
    TSXbsSkinEdit* EditMotDePasseSMTP = nullptr;
    TSXSkinGroupBox* GroupBoxTLS = nullptr;
    TSXSkinRadioButton* rbTLSImplicite = nullptr;
    TSXSkinRadioButton* rbTLSExplicite = nullptr;
    TSXSkinRadioButton* rbIgnorerStartTls = nullptr;

    static constexpr int DelaiMinSecondes = 10;
    static constexpr int DelaiMaxSecondes = 60;
};

} // namespace orv

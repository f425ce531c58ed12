#pragma once
// TCourrierAssistanceOV: the support mail of this program: its version and product texts, the
// installation's customer reference and the support service's address, both session settings
// ("NumeroClient", "AssistanceEMail") that stay empty until the installation sets them, and
// the check of the mail server that lets the user complete his settings until it answers.
//
// Threads: the user-interface thread only.

#include "app/assistance/CourrierAssistance.h"

namespace orv {

class TCourrierAssistanceOV : public TCourrierAssistance
{
public:
    using TCourrierAssistance::TCourrierAssistance;

    QString TexteVersionLogiciel() override;
    QString TexteVersionBase() override { return QString(); }
    QString TexteProduit() override;
    void Init() override;

    // Tries the mail server until it answers, showing the Internet settings after each failure
    // (saved when confirmed); false when the user cancels them.
    bool VerificationConnectionInternet();

    // The session settings read by Init.
    static const QString CleNumeroClient;
    static const QString CleAdresseAssistance;
};

} // namespace orv

#pragma once
// What a batch of mails asks before it sends: usable settings. The settings dialog answers it in
// the program (the stored settings when complete, else the user completes them); the tests
// answer it with the settings of their server.
//
// Threads: the user-interface thread.

#include "mail/reglages/ParametresSmtp.h"

namespace orv {

class IDemandeParametresSmtp
{
public:
    virtual ~IDemandeParametresSmtp() = default;
    // True with the settings to send with; false when the user gave up (nothing is sent then).
    virtual bool DemanderParametresSmtp(TypeParametresSmtp& AParametres) = 0;
};

} // namespace orv

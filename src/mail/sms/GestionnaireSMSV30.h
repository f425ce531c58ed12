#pragma once
// TGestionnaireSMSV30: the gateway's protocol 3.0. Its header also names the connected user, the
// template of the job and the local address; each SMS names its recipient's kind and, when it
// differs from the job's, its own template; the refusal number is the error code; it offers the
// statistics page.
//
// Threads: as TGestionnaireSMS.

#include "mail/sms/GestionnaireSMS.h"

namespace orv {

class TGestionnaireSMSV30 : public TGestionnaireSMS
{
public:
    explicit TGestionnaireSMSV30(bool AModeTest, const IBrouilleurSMS* ABrouilleur = nullptr, TLimitesSMS ALimites = {});

    bool LaReponseEstOK(TErreurSMS& AErreur) override;

protected:
    void Initialiser() override;
    void CreerEntete(const TypeEnteteSMS& AEntete) override;
    void CompleterSMSEnvoi(TElementRequeteSMS& ASMS, const TypeEnteteSMS& AEntete, const TypeSMS& AElement) override;
};

} // namespace orv

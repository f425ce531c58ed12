#pragma once
// TGestionnaireSMSV20: the gateway's protocol 2.0. Its header names the product and its
// version only; a reply whose root does not say VERSION "2.0" is refused; the refusal number is
// not given back as the error code.
//
// Threads: as TGestionnaireSMS.

#include "mail/sms/GestionnaireSMS.h"

namespace orv {

class TGestionnaireSMSV20 : public TGestionnaireSMS
{
public:
    explicit TGestionnaireSMSV20(bool AModeTest, const IBrouilleurSMS* ABrouilleur = nullptr, TLimitesSMS ALimites = {});

    bool LaReponseEstOK(TErreurSMS& AErreur) override;

protected:
    void Initialiser() override;
};

} // namespace orv

/*
 * Keeps the table of SMS and the text being merged, with the work on them that needs neither base
 * nor gateway. The elements in use are 1 to FNbSMS, and both walks stop there. The derived job
 * fills the elements and raises the count.
 */
#include "mail/sms/EnvoiSMS.h"

#include "mail/rubriques/RubriqueItem.h"
#include "mail/sms/Messages.h"

#include <utility>

namespace orv {

TEnvoiSMS::TEnvoiSMS(QString ATexteSMSType) : FTexteSMSType(std::move(ATexteSMSType)), FTabSMS(std::make_unique<TypeTabSMS>())
{
}

TEnvoiSMS::~TEnvoiSMS() = default;

void TEnvoiSMS::InitTabSMS()
{
    FNbSMS = 0;
    FTabSMS = std::make_unique<TypeTabSMS>();
}

bool TEnvoiSMS::ChercheEtRemplaceBalise(TRubriqueItem& ARubriqueItem)
{
    const QString balise = ARubriqueItem.BaliseAInserer();
    // The empty tag must be kept out: Qt finds an empty string in any text and would insert the
    // value around every character. A tag that is absent still answers true.
    if (!balise.isEmpty() && FTexteSMS.contains(balise, Qt::CaseInsensitive))
        FTexteSMS.replace(balise, ARubriqueItem.GetValeur(), Qt::CaseInsensitive);
    return true;
}

bool TEnvoiSMS::VerifierLongueurSMS(const TSignalementSMS& AAlerter) const
{
    for (int32_t i = 1; i <= FNbSMS; ++i) {
        // The length counts UTF-16 units, as QString does: 160 passes and 161 fails.
        if ((*FTabSMS)[i].MessageSMS.size() > KLongueurMaxSMS) {
            if (AAlerter)
                AAlerter(QString(), sms::MsgSMSTropLong());
            return false;
        }
    }
    return true;
}

int32_t TEnvoiSMS::NombreSMSCorrectementEnvoyes() const
{
    int32_t n = 0;
    for (int32_t i = 1; i <= FNbSMS; ++i)
        if ((*FTabSMS)[i].CodeStatut == KStatutSMSTransmis)
            ++n;
    return n;
}

} // namespace orv

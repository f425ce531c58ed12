/*
 * Passes a call's simulation state along as annex bytes and turns received bytes into the
 * transaction the call runs in, which is then committed or rolled back.
 */
#include "users/locaux/GestionDonneesAnnexesBaseXi.h"

#include "data/basexi/BaseXi.h"

namespace orv {

void TGestionDonneesAnnexesBaseXi::DonnerDonneesAnnexes(QByteArray& ADonnees)
{
    ADonnees = FBaseXi->EnSimulation() ? DonneesAnnexesSimulation() : QByteArray();
}

void TGestionDonneesAnnexesBaseXi::CommencerInvocation(const QByteArray& ADonnees, IPtr<ITransactionBase>& ATransaction)
{
    // Raises for annex data of an unknown format, before any transaction is opened.
    const bool simulation = DonneesAnnexesDemandentSimulation(ADonnees);
    ATransaction = FBaseXi->CreerTransaction(simulation);
}

void TGestionDonneesAnnexesBaseXi::TerminerInvocation(ITransactionBase* ATransaction, bool ASucces)
{
    // Without a transaction there is nothing to end, as when CommencerInvocation raised before
    // creating one.
    if (!ATransaction)
        return;
    if (ASucces && !ATransaction->GetPourSimulation())
        ATransaction->Commit();
    else
        ATransaction->Rollback();
}

} // namespace orv

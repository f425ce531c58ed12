#pragma once
// TEnvoiSMS: the SMS of one job (at most 10,000, positions from 1) and the replacement of the
// merge tags of the text being merged. The catalogue of merge fields calls it back for each tag
// with its value (IBaliseInstanciable); a tag is found whatever the case it is written in, and
// every occurrence is replaced. TEnvoiSMS_OV (EnvoiSMSOV.h) fills and sends the table.
//
//   TEnvoiSMS job(texte);
//   job.TexteSMS() = QStringLiteral("Bonjour «nom»");  catalogue.InstancierBalises(job, destinataire);
//   if (!job.VerifierLongueurSMS(alerter)) ...     // an SMS longer than 160 characters
//
// Threads: the user-interface thread.

#include "mail/rubriques/TypesRubriques.h"
#include "mail/sms/GestionnaireSMS.h"
#include "mail/sms/TypesSMS.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

class TEnvoiSMS : public IBaliseInstanciable
{
public:
    // ATexteSMSType: the text typed for every recipient (empty: each takes its own template's).
    explicit TEnvoiSMS(QString ATexteSMSType);
    ~TEnvoiSMS() override;
    TEnvoiSMS(const TEnvoiSMS&) = delete;
    TEnvoiSMS& operator=(const TEnvoiSMS&) = delete;

    // Empties the table: no SMS, every element cleared.
    void InitTabSMS();

    // Replaces, ignoring case, every occurrence of the item's tag in the text being merged by the
    // item's value.
    bool ChercheEtRemplaceBalise(TRubriqueItem& ARubriqueItem) override;

    // Every SMS of the table holds at most 160 characters; the walk stops at the first longer one,
    // which is told through AAlerter when one is given.
    bool VerifierLongueurSMS(const TSignalementSMS& AAlerter = {}) const;
    // The SMS the gateway took (status KStatutSMSTransmis).
    int32_t NombreSMSCorrectementEnvoyes() const;

    const QString& TexteSMSType() const { return FTexteSMSType; }
    QString& TexteSMS() { return FTexteSMS; }
    TypeTabSMS& TabSMS() { return *FTabSMS; }
    const TypeTabSMS& TabSMS() const { return *FTabSMS; }
    int32_t NbSMS() const { return FNbSMS; }

protected:
    QString FTexteSMSType;
    QString FTexteSMS;
    // 10,000 elements: on the heap.
    std::unique_ptr<TypeTabSMS> FTabSMS;
    int32_t FNbSMS = 0;
};

} // namespace orv

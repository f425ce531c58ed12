#pragma once
// TChampImportBoolean: a yes or no among accepted texts, found without regard to case once
// trimmed: "1", "0", "OUI", "NON", "O", "N", "VRAI", "FAUX", "V", "F". Another text takes the
// default with auto-correction, or raises EExceptionImportExportEnumere listing them in order.

#include "exchange/moteur/ChampImport.h"

#include <QString>

#include <utility>
#include <vector>

namespace orv {

class TChampImportBoolean : public TChampImport
{
public:
    TChampImportBoolean(const QString& ANom, bool AEstObligatoire);
    ~TChampImportBoolean() override;

    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) override;
    bool ValeurEstRenseignee() const override { return true; }
    void InitialiserValeur() override;

    bool Val() const { return FVal; }
    bool ValDefaut() const { return FValDefaut; }
    void SetValDefaut(bool AValeur) { FValDefaut = AValeur; }

protected:
    // The accepted texts with the value each stands for, in the order the error lists them.
    using TValeursAcceptees = std::vector<std::pair<QString, bool>>;
    void SetValeursAcceptees(TValeursAcceptees AValeurs) { FListeValeurs = std::move(AValeurs); }

private:
    bool FVal = false;
    bool FValDefaut = false;
    TValeursAcceptees FListeValeurs;
};

} // namespace orv

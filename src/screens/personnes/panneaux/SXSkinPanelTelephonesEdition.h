#pragma once
// The telephone panel of the identity dialogs: one edit row per kind under the title
// "Téléphones", the mobile row with its prefix and, with GestionSMS, the "SMS" consent box, which
// is enabled only while the mobile has a number and a prefix. Leaving a field stores its value in
// Telephones and tells the host; clearing the mobile number (or prefix) withdraws the consent.

#include "screens/personnes/panneaux/SXSkinPanelTelephones.h"

#include <functional>

namespace orv {

class TSXSkinPanelTelephoneEdition;

class TSXSkinPanelTelephonesEdition : public TSXSkinPanelTelephones
{
public:
    using TProcedureNumeroDuGenreChanged = std::function<void(TypeGenreTelephone AGenre, const QString& ANumero)>;
    using TProcedureIndicatifDuGenreChanged = std::function<void(TypeGenreTelephone AGenre, const QString& AIndicatif)>;
    using TProcedureAccepteSMSChanged = std::function<void(bool AAccepte)>;

    explicit TSXSkinPanelTelephonesEdition(QWidget* AParent = nullptr);

    // A row was changed by the user.
    bool Modifie() const;
    int NbCaracteresIndicatif() const { return FNbCaracteresIndicatif; }
    void SetNbCaracteresIndicatif(int AValeur);

    TProcedureNumeroDuGenreChanged NumeroDuGenreChanged;
    TProcedureIndicatifDuGenreChanged IndicatifDuGenreChanged;
    TProcedureAccepteSMSChanged AccepteSMSChanged;

    TSXSkinPanelTelephoneEdition* LigneEdition(TypeGenreTelephone AGenre) const;

protected:
    void SurTelephonesModifies() override { ActualiserValeurs(); }
    void CreerLignes() override;
    void ActualiserValeurs() override;

private:
    void NumeroQuitte(TSXSkinPanelTelephoneEdition& ALigne);
    void IndicatifQuitte(TSXSkinPanelTelephoneEdition& ALigne);
    void ConsentementChange(TSXSkinPanelTelephoneEdition& ALigne);
    void PasserAuSuivant(TSXSkinPanelTelephoneEdition& ALigne);

    int FNbCaracteresIndicatif = 4;
};

} // namespace orv

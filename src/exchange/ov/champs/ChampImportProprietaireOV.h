#pragma once
// TChampImportProprietaireOV: the owner of an imported article, named by the user's name. The
// field keeps the base's user the name stands for (RefUser). A name no user bears is refused,
// saying that the connected user will replace it, which auto-correction does. A connected user
// who does not administer the server profile may name only himself: another user is refused
// (SEI_AIgnorer).
//
//   champ.SetUtilisateurs(&utilisateurs);       // before the run; without it only RefUser is set
//   champ.SetFrom(QStringLiteral("Dupont"), options, true);
//   champ.RefUser();

#include "exchange/champs/ChampImportString.h"

#include <cstdint>

namespace orv {

struct IUtilisateursImportOV;

class TChampImportProprietaireOV : public TChampImportString
{
public:
    using TChampImportString::TChampImportString;
    ~TChampImportProprietaireOV() override;

    // The users the names are looked for among (lent; none: no user is found).
    void SetUtilisateurs(IUtilisateursImportOV* AUtilisateurs) { FUtilisateurs = AUtilisateurs; }

    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) override;
    // A value other than the default that names a user.
    bool ValeurEstRenseignee() const override { return TChampImportString::ValeurEstRenseignee() && FUser != 0; }
    void InitialiserValeur() override;

    uint32_t RefUser() const { return FUser; }

private:
    void RemplacerParConnecte(bool AAutoCorrection);

    IUtilisateursImportOV* FUtilisateurs = nullptr;
    uint32_t FUser = 0;
};

} // namespace orv

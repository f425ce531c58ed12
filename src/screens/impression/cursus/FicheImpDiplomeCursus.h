#pragma once
// TFicheImpDiplomeCursus: the print dialog of the contributions of the cursus of promotions, on
// the shell of the prints without a column list (TFicheImpressionSansColonnes): what the cursus
// of each promotion of the data choice contribute (TImprimableDiplomeCursus), with "one
// promotion a page", offered only while the data choice holds more than one promotion. With no
// promotion at all the dialog says so instead of showing.
//
//   TFicheImpDiplomeCursus fiche(monde, fenetre);
//   fiche.Init({"CLASSES", "APPMATIERE"}, reglages, nullptr, QStringLiteral("ImpDiplomeCursus"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/FicheImpressionSansColonnesDe.h"

namespace orv {

class IMondeImpressionDiplomeCursus;
class TImprimableDiplomeCursus;
class TSXSkinCheckBox;
class TSXSkinGroupBox;

inline constexpr char NomClasseFicheImpDiplomeCursus[] = "TFicheImpDiplomeCursus";

class TFicheImpDiplomeCursus : public TFicheImpressionSansColonnesDe<TImprimableDiplomeCursus>
{
public:
    // The world outlives the dialog. The promotions are counted here.
    explicit TFicheImpDiplomeCursus(IMondeImpressionDiplomeCursus& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpDiplomeCursus() override;

    void CheckBoxUnDiplomeParPageClick();
    // The panel's data choice changed: "one promotion a page" offered again or not.
    void QRVCLImprimante1ChoixDonneesClick();

    TSXSkinGroupBox* GroupBoxOption = nullptr;
    TSXSkinCheckBox* CheckBoxUnDiplomeParPage = nullptr;

protected:
    TImprimableDiplomeCursus& FaireImprimable(TRapportListeOV& ARapport) override;
    QString TitrePage() const override;
    bool PreparerLignes() override;
    void ReglagesLus() override;

private:
    void Construire();

    IMondeImpressionDiplomeCursus& FMonde;
};

} // namespace orv

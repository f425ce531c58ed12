#pragma once
// For the tests and benches of the unused-time print: a dialog on the shell of the
// apprenticeship-centre teacher prints that drives the unused-time rows, columns and printable as
// their own dialog does (the row table made at each run, filled for the data choice, its rows
// printed through the real report, freed afterwards), its headings by the user's realised mode
// and kind of remaining volume.
//
//   test::TFicheTempsNonUtiliseEssai fiche(monde);
//   fiche.QRVCLImprimante1ClickButton(1);

#include "printing/rapportsliste/RapportOldListeOV.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/impression/cfa/FicheImpressionCFA.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"
#include "screens/impression/cfa/TempsNonUtiliseCFA.h"

namespace orv::test {

class TFicheTempsNonUtiliseEssai : public TFicheImpressionCFA
{
public:
    explicit TFicheTempsNonUtiliseEssai(IMondeImpressionCFA& AMonde, QWidget* AProprietaire = nullptr)
        : TFicheImpressionCFA(AMonde, {QStringLiteral("FicheTempsNonUtiliseEssai"), QStringLiteral("Temps non utilisé"), 436, 2},
                              AProprietaire)
    {
    }

    const TTempsNonUtiliseCFA& Temps() const { return FTemps; }

protected:
    void CreerImprimable(TRapportOldListeOV& ARapport) override
    {
        FImprimable = &ARapport.CreerImprimable<TImprimableTempsNonUtilise>();
    }
    int32_t RemplirLignes(TypeChoixDonneesImp AChoix) override
    {
        FTemps.RecreerTableImpression();
        FTemps.RemplirTableImpression(MondeCFA(), AChoix);
        IMondeListesProfesseursCFA& l = MondeCFA().Listes();
        FImprimable->Init(*FTemps.Table(),
                          ColonnesTempsNonUtilise(l.RealiseSemaine(), l.VolumeRestant(), l.DomaineAffichage(),
                                                  [&l](uint32_t ASemaine) { return l.TexteDernierJourOuvre(ASemaine); }));
        return FTemps.Table()->Nombre();
    }
    void LibererLignes() override { FTemps.LibererTableImpression(); }
    QString TitrePage() const override { return QStringLiteral("Temps non utilisé des enseignants"); }

private:
    TImprimableTempsNonUtilise* FImprimable = nullptr;
    TTempsNonUtiliseCFA FTemps;
};

} // namespace orv::test

#pragma once
// For the tests and benches of the unused-time print: a dialog on the shell of the print
// dialogs without a column list, with two heading lines, that drives the unused-time rows, columns and printable as
// their own dialog does (the row table made at each run, filled for the data choice, its rows
// printed through the real report, freed afterwards), its headings by the user's realised mode
// and kind of remaining volume.
//
//   test::TFicheTempsNonUtiliseEssai fiche(monde);
//   fiche.QRVCLImprimante1ClickButton(1);

#include "printing/ficheliste/FicheImpressionSansColonnes.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"
#include "screens/impression/cfa/TempsNonUtiliseCFA.h"

namespace orv::test {

class TFicheTempsNonUtiliseEssai : public TFicheImpressionSansColonnes
{
public:
    explicit TFicheTempsNonUtiliseEssai(IMondeImpressionCFA& AMonde, QWidget* AProprietaire = nullptr)
        : TFicheImpressionSansColonnes(AMonde, {QStringLiteral("FicheTempsNonUtiliseEssai"), 436, 6, 2}, AProprietaire),
          FMonde(AMonde)
    {
        SetCaption(QStringLiteral("Temps non utilisé"));
        if (!CompterProfesseursCFA(FMonde, DecompteModifiable()))
            SignalerAucuneDonnee();
        TerminerPanneau();
    }

    const TTempsNonUtiliseCFA& Temps() const { return FTemps; }

protected:
    TImprimable& CreerImprimable(TRapportListeOV& ARapport) override
    {
        FImprimable = &ARapport.CreerImprimable<TImprimableTempsNonUtilise>();
        return *FImprimable;
    }
    bool PreparerLignes() override
    {
        FTemps.RecreerTableImpression();
        FTemps.RemplirTableImpression(FMonde, QRVCLImprimante1->ChoixDonnees());
        IMondeListesProfesseursCFA& l = FMonde.Listes();
        FImprimable->Init(*FTemps.Table(),
                          ColonnesTempsNonUtilise(l.RealiseSemaine(), l.VolumeRestant(), l.DomaineAffichage(),
                                                  [&l](uint32_t ASemaine) { return l.TexteDernierJourOuvre(ASemaine); }));
        return true;
    }
    int32_t NombreLignes() const override { return FTemps.Table() ? FTemps.Table()->Nombre() : 0; }
    void ApresImpression() override { FTemps.LibererTableImpression(); }
    QString TitrePage() const override { return QStringLiteral("Temps non utilisé des enseignants"); }

private:
    IMondeImpressionCFA& FMonde;
    TImprimableTempsNonUtilise* FImprimable = nullptr;
    TTempsNonUtiliseCFA FTemps;
};

} // namespace orv::test

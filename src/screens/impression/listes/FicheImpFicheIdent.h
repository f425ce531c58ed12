#pragma once
// TFicheImpFicheIdent: what the two information sheets' dialogs share, on the shell of the print
// dialogs without a column list: the list print panel (close, preview, print, print format)
// without page title, header or footer choices and with the margins fixed, fonts up to 12
// points, one PDF a person offered; the persons of the panel's data choice printed in the list's
// display order, one sheet each. With nobody to print it says so instead of showing
// (StrAucuneDonnee, read by the print catalogue).
//
//   class TFicheImpEnseignantFicheIdent : public TFicheImpFicheIdent { ... };
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/FicheImpressionSansColonnesDe.h"

#include <QString>

namespace orv {

class IMondeImpressionFichesRenseignement;
class TImprimableFicheRenseignement;
enum class TypeRessourceFicheImp : uint8_t;

class TFicheImpFicheIdent : public TFicheImpressionSansColonnesDe<TImprimableFicheRenseignement>
{
public:
    ~TFicheImpFicheIdent() override;

protected:
    // The world outlives the dialog. The persons are counted here.
    TFicheImpFicheIdent(IMondeImpressionFichesRenseignement& AMonde, TypeRessourceFicheImp AGenre,
                        TDescriptionFicheSansColonnes ADescription, const QString& ACaption, QWidget* AProprietaire);

    // A student's sheet shows the history of changes (else the list of assignments).
    virtual bool HistoriqueChangement() const { return true; }

    TImprimableFicheRenseignement& FaireImprimable(TRapportListeOV& ARapport) override;
    // No page title: the person's name heads each sheet.
    QString TitrePage() const override { return QString(); }
    bool PreparerLignes() override;
    void ApresPreparation() override;

private:
    IMondeImpressionFichesRenseignement& FMonde;
    TypeRessourceFicheImp FGenre;
};

} // namespace orv

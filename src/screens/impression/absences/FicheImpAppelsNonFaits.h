#pragma once
// TFicheImpAppelsNonFaits: the dialog, on the shell of the print dialogs without a column list
// (TFicheImpressionSansColonnesDe), that prints the calls not made as their display shows them,
// grouped by teacher or by day: the list print panel (close, preview, print, print format) and,
// under "Contenu", one list per group and, only then, one list per page. The rows are the
// display's, taken when the dialog is made; none gives "Il n'y a aucune donnée à imprimer."
// instead of the dialog.
//
//   TFicheImpAppelsNonFaits fiche(monde, fenetre);
//   fiche.Init({"GESTIONAPPELS", "APPELSNONFAITS"}, reglages, nullptr, QStringLiteral("ImpAppelsNonFaits"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/impression/ficheliste/FicheImpressionSansColonnesDe.h"

#include <QString>

namespace orv {

class IMondeImpAppelsNonFaits;
class ITableAppelsNonFaits;
class TImprimableAppelsNonFaits;
class TOptionsAppelsNonFaits;
class TSXSkinCheckBox;
class TSXSkinGroupBox;

inline constexpr char NomClasseFicheImpAppelsNonFaits[] = "TFicheImpAppelsNonFaits";

class TFicheImpAppelsNonFaits : public TFicheImpressionSansColonnesDe<TImprimableAppelsNonFaits>
{
public:
    // The world outlives the dialog.
    explicit TFicheImpAppelsNonFaits(IMondeImpAppelsNonFaits& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpAppelsNonFaits() override;

    void CBListeParDiplomeClick();
    void CBParPageClick();

    ITableAppelsNonFaits* Table() const { return FTableAffichage.get(); }
    TOptionsAppelsNonFaits& OptionsAppels() const;

    TSXSkinGroupBox* GBContenu = nullptr;
    TSXSkinCheckBox* CBListeParDiplome = nullptr;
    TSXSkinCheckBox* CBParPage = nullptr;

protected:
    TImprimableAppelsNonFaits& FaireImprimable(TRapportListeOV& ARapport) override;
    QString TitrePage() const override;
    // Every group line, in rank order; the panel's data choice changes nothing here.
    bool PreparerLignes() override;
    void ReglagesLus() override;

private:
    void Construire();
    // " jour" or " enseignant", as the rows are grouped.
    QString TexteGroupement() const;

    Possede<ITableAppelsNonFaits> FTableAffichage;
};

} // namespace orv

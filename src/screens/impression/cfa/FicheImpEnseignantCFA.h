#pragma once
// TFicheImpEnseignantCFA: the row-table report dialog of the teachers' apprenticeship figures of
// the data choice, one line a teacher under two heading lines. A report is its kind's record
// (TGenreFicheEnseignantCFA: its unit and French titles, how its table is filled and the columns
// it prints), and its dialog this template over that record: the statutory base, the annual recap
// and the time not used (TFicheImpEnseignantBaseAnnuStat…, each in the file of its record). When
// the base holds no teacher, the dialog says there is nothing to print.
//
//   TFicheImpEnseignantBaseAnnuStat fiche(monde, fenetre);
//   fiche.Init({"PROFESSEURS", "CFABASESTATUTAIRE"}, reglages, nullptr, QStringLiteral("ImpEnseignantBaseAnnuStat"));
//
// Threads: the user-interface thread only.

#include "screens/impression/cfa/ImprimableColonnesFixesCFA.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"
#include "screens/impression/rapports/FicheImpRapport.h"

#include <vector>

namespace orv {

class TSXSkinImprimanteListe;

// What sets one teachers' report apart.
template <class TLigne>
struct TGenreFicheEnseignantCFA
{
    // The unit ("ImpEnseignantBaseAnnuStat"), the caption and the page title (UTF-8).
    const char* Unite;
    const char* TitreFenetre;
    const char* TitrePage;
    // The lines of the teachers of the data choice.
    void (*Remplir)(TTableLignesImpression<TLigne>& ATable, IMondeImpressionCFA& AMonde, TypeChoixDonneesImp AChoix);
    // The printed columns, after the user's settings the world holds.
    std::vector<TColonneFixeCFA<TLigne>> (*Colonnes)(IMondeImpressionCFA& AMonde);
};

// The dialog's description: its unit, its titles, its height and its two heading lines.
TDescriptionFicheRapport DescriptionFicheEnseignantCFA(const char* AUnite, const char* ATitreFenetre,
                                                       const char* ATitrePage);
// The data choice of the dialog's print panel.
TypeChoixDonneesImp ChoixDonneesPanneau(const TSXSkinImprimanteListe& APanneau);

template <class TLigne, const TGenreFicheEnseignantCFA<TLigne>& AGenre>
class TFicheImpEnseignantCFA final
    : public TFicheImpRapportLignes<TImprimableColonnesFixesCFA<TLigne>, TTableLignesImpression<TLigne>>
{
public:
    // The world outlives the dialog.
    explicit TFicheImpEnseignantCFA(IMondeImpressionCFA& AMonde, QWidget* AProprietaire = nullptr)
        : TFicheImpRapportLignes<TImprimableColonnesFixesCFA<TLigne>, TTableLignesImpression<TLigne>>(
              AMonde, DescriptionFicheEnseignantCFA(AGenre.Unite, AGenre.TitreFenetre, AGenre.TitrePage),
              AProprietaire),
          FMonde(AMonde)
    {
        if (!CompterProfesseursCFA(FMonde, this->DecompteModifiable()))
            this->SignalerAucuneDonnee();
        this->TerminerPanneau();
    }

protected:
    void RemplirLignes(TTableLignesImpression<TLigne>& ATable) override
    {
        AGenre.Remplir(ATable, FMonde, ChoixDonneesPanneau(*this->QRVCLImprimante1));
        this->Imprimable()->Init(ATable, AGenre.Colonnes(FMonde));
    }

private:
    IMondeImpressionCFA& FMonde;
};

} // namespace orv

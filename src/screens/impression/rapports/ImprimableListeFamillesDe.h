#pragma once
// TImprimableListeFamillesDe: a family-headed list printed over its source (the modules, the
// cursus): the rows read when the print begins, the columns and their titles from the source,
// and a line printed over the rows it takes (one unless the list says otherwise): a family
// heading, or the element's texts by column with the eye of an element visible to the user in
// the eye's column and the right-aligned column on the right. The line type has EstFamille,
// Rubriques, Textes (by column) and Visible; the columns number alike in every such list: the
// placeholder first, then the code, label, family, duration, and the eye last.
//
//   class TImprimableListeModules : public TImprimableListeFamillesDe<TLigneListeModuleImp, TypeColonneModuleImp>
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/ImprimableListeFamilles.h"
#include "screens/impression/rapports/SourceListeFamilles.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/listesimprimables/ListeImprimable.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

template <class TLigne, class TColonne>
class TImprimableListeFamillesDe : public TImprimableListeFamilles
{
public:
    using TSource = TSourceListeFamilles<TLigne, TColonne>;

protected:
    // The source outlives the printable. The columns of the eye, of the placeholder (never
    // printed) and of the right-aligned text.
    TImprimableListeFamillesDe(TRapport& ARapport, Possede<TOptionsImprimableListe> AOptions, const TSource& ASource,
                               TColonne AVisible, TColonne ABidon, TColonne ADroite)
        : TImprimableListeFamilles(ARapport, std::move(AOptions)), FSource(ASource), FVisible(AVisible),
          FBidon(ABidon), FDroite(ADroite)
    {
    }

    // The rows that line takes.
    virtual int32_t NombreRangees(const TLigne& /*ALigne*/) const { return 1; }
    // The text of that column on that row of the line: the line's text on its first row.
    virtual QString TexteRangee(const TLigne& ALigne, TColonne AColonne, int32_t ARangee) const
    {
        return ARangee == 0 ? ALigne.Textes[size_t(AColonne)] : QString();
    }

    int32_t ChargerLignes() override
    {
        FLignes = FSource.Lignes ? FSource.Lignes() : std::vector<TLigne>{};
        return int32_t(FLignes.size());
    }
    std::vector<std::pair<int32_t, int32_t>> ColonnesImprimees() const override
    {
        std::vector<std::pair<int32_t, int32_t>> colonnes;
        for (const auto& [colonne, largeur] : FSource.Colonnes)
            colonnes.emplace_back(int32_t(colonne), largeur);
        return colonnes;
    }
    int32_t ColonneVisible() const override { return int32_t(FVisible); }
    QString TitreColonne(int32_t AIdentifiant) const override
    {
        return FSource.Titre ? FSource.Titre(TColonne(AIdentifiant)) : QString();
    }
    int32_t HauteurLigne(TBlocImpression& ABloc) override
    {
        const int32_t standard = TImprimableListe::HauteurLigne(ABloc);
        const TListe* liste = GetListeCourante();
        if (!liste || liste->EstEpuise() || standard == 0)
            return standard;
        const size_t n = size_t(liste->IndiceParcoursVertical);
        return n < FLignes.size() ? standard * NombreRangees(FLignes[n]) : standard;
    }
    void ImprimerLigne(TBlocImpression& ABloc, size_t AIndice) override
    {
        if (AIndice >= FLignes.size())
            return;
        const TLigne& ligne = FLignes[AIndice];
        PoliceLigne(ABloc);
        if (ligne.EstFamille) {
            ImprimerFamille(ABloc, ligne.Rubriques);
            return;
        }
        ImprimerRangees(ABloc, NombreRangees(ligne), ligne.Visible, int32_t(FDroite), [&](int32_t AColonne, int32_t ARangee) {
            const TColonne colonne = TColonne(AColonne);
            return colonne == FBidon || colonne == FVisible ? QString() : TexteRangee(ligne, colonne, ARangee);
        });
    }

private:
    const TSource& FSource;
    std::vector<TLigne> FLignes;
    TColonne FVisible;
    TColonne FBidon;
    TColonne FDroite;
};

} // namespace orv

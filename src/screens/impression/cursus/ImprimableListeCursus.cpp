#include "screens/impression/cursus/ImprimableListeCursus.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/listesimprimables/ListeImprimable.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/cursus/OptionsListeCursus.h"

#include <algorithm>

namespace orv {

namespace {

using C = TypeColonneCursus;

} // namespace

TImprimableListeCursus::TImprimableListeCursus(TRapport& ARapport, const TSourceListeCursus& ASource)
    : TImprimableListeFamilles(ARapport, FairePossede<TOptionsListeCursus>()), FSource(ASource)
{
}

TImprimableListeCursus::~TImprimableListeCursus() = default;

TOptionsListeCursus& TImprimableListeCursus::OptionsCursus() const
{
    return static_cast<TOptionsListeCursus&>(OptionsListe());
}

int32_t TImprimableListeCursus::ChargerLignes()
{
    FLignes = FSource.Lignes ? FSource.Lignes() : std::vector<TLigneListeCursusImp>{};
    return int32_t(FLignes.size());
}

std::vector<std::pair<int32_t, int32_t>> TImprimableListeCursus::ColonnesImprimees() const
{
    std::vector<std::pair<int32_t, int32_t>> colonnes;
    for (const auto& [colonne, largeur] : FSource.Colonnes)
        colonnes.emplace_back(int32_t(colonne), largeur);
    return colonnes;
}

int32_t TImprimableListeCursus::ColonneVisible() const
{
    return int32_t(C::ColCursusVisible);
}

QString TImprimableListeCursus::TitreColonne(int32_t AIdentifiant) const
{
    return FSource.Titre ? FSource.Titre(C(AIdentifiant)) : QString();
}

int32_t TImprimableListeCursus::NombreRangees(const TLigneListeCursusImp& ALigne) const
{
    if (ALigne.EstFamille || !OptionsCursus().FUnePromotionParLigne)
        return 1;
    return std::max<int32_t>(1, int32_t(ALigne.Promotions.size()));
}

int32_t TImprimableListeCursus::HauteurLigne(TBlocImpression& ABloc)
{
    const int32_t standard = TImprimableListe::HauteurLigne(ABloc);
    const TListe* liste = GetListeCourante();
    if (!liste || liste->EstEpuise() || standard == 0)
        return standard;
    const size_t n = size_t(liste->IndiceParcoursVertical);
    return n < FLignes.size() ? standard * NombreRangees(FLignes[n]) : standard;
}

void TImprimableListeCursus::ImprimerLigne(TBlocImpression& ABloc, size_t AIndice)
{
    if (AIndice >= FLignes.size())
        return;
    const TLigneListeCursusImp& ligne = FLignes[AIndice];
    AffecterPoliceParDefaut(ABloc);
    AjusterHauteurCelluleBloc(ABloc, 1);
    if (ligne.EstFamille) {
        ImprimerFamille(ABloc, ligne.Rubriques);
        return;
    }
    TCanevasImp& canvas = *ABloc.Canvas();
    const TListe& liste = *GetListeCourante();
    const int32_t ligneBloc = ABloc.NumLigneRef();
    canvas.Police.Couleur = clBlack;
    canvas.Police.Style = 0;
    const bool parLigne = OptionsCursus().FUnePromotionParLigne;
    const int32_t rangees = NombreRangees(ligne);
    const TColonnesImprimableListe& colonnes = liste.Colonnes();
    for (int32_t r = 0; r < rangees; ++r) {
        for (const int32_t i : liste.GetIndicesColonnes()) {
            const C colonne = C(colonnes.GetColonneParNum(i).Identifiant);
            const TRect cellule = liste.GetColonneDeLigne(ABloc, i, ligneBloc + r, 1);
            QString texte;
            if (colonne == C::ColCursusPromotions && parLigne)
                texte = r < int32_t(ligne.Promotions.size()) ? ligne.Promotions[r] : QString();
            else if (r == 0 && colonne != C::ColCursusBidon && colonne != C::ColCursusVisible)
                texte = ligne.Textes[size_t(colonne)];
            if (r == 0 && colonne == C::ColCursusVisible && ligne.Visible)
                DessinerOeil(canvas, cellule, clWhite);
            if (!texte.isEmpty())
                EcrireTexte(canvas, cellule, texte, colonne == C::ColCursusDuree ? taRightJustify : taLeftJustify);
            // One frame around all the rows of the line.
            TypeTraitsCellule traits = impTraitGauche | impTraitDroite;
            if (r == 0)
                traits |= impTraitHaut;
            if (r == rangees - 1)
                traits |= impTraitBas;
            ABloc.EncadrerRect(cellule, rangees == 1 ? TypeTraitsCellule(impTraitCadre) : traits);
        }
    }
    ABloc.AvancerLigneRef(rangees, true);
}

} // namespace orv

#include "screens/impression/rapports/ImprimableListeModules.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/listesimprimables/ListeImprimable.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/rapports/OptionsListeModules.h"

namespace orv {

namespace {

using ColM = TypeColonneModuleImp;

} // namespace

TImprimableListeModules::TImprimableListeModules(TRapport& ARapport, const TSourceListeModules& ASource)
    : TImprimableListeFamilles(ARapport, FairePossede<TOptionsListeModules>()), FSource(ASource)
{
}

TImprimableListeModules::~TImprimableListeModules() = default;

TOptionsListeModules& TImprimableListeModules::OptionsModules() const
{
    return static_cast<TOptionsListeModules&>(OptionsListe());
}

int32_t TImprimableListeModules::ChargerLignes()
{
    FLignes = FSource.Lignes ? FSource.Lignes() : std::vector<TLigneListeModuleImp>{};
    return int32_t(FLignes.size());
}

std::vector<std::pair<int32_t, int32_t>> TImprimableListeModules::ColonnesImprimees() const
{
    std::vector<std::pair<int32_t, int32_t>> colonnes;
    for (const auto& [colonne, largeur] : FSource.Colonnes)
        colonnes.emplace_back(int32_t(colonne), largeur);
    return colonnes;
}

int32_t TImprimableListeModules::ColonneVisible() const
{
    return int32_t(ColM::ColModuleVisible);
}

QString TImprimableListeModules::TitreColonne(int32_t AIdentifiant) const
{
    return FSource.Titre ? FSource.Titre(ColM(AIdentifiant)) : QString();
}

void TImprimableListeModules::ImprimerLigne(TBlocImpression& ABloc, size_t AIndice)
{
    if (AIndice >= FLignes.size())
        return;
    const TLigneListeModuleImp& ligne = FLignes[AIndice];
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
    const TColonnesImprimableListe& colonnes = liste.Colonnes();
    for (const int32_t i : liste.GetIndicesColonnes()) {
        const ColM colonne = ColM(colonnes.GetColonneParNum(i).Identifiant);
        const TRect cellule = liste.GetColonneDeLigne(ABloc, i, ligneBloc, 1);
        if (colonne == ColM::ColModuleVisible) {
            if (ligne.Visible)
                DessinerOeil(canvas, cellule, clWhite);
        } else if (colonne != ColM::ColModuleBidon) {
            const QString& texte = ligne.Textes[size_t(colonne)];
            if (!texte.isEmpty())
                EcrireTexte(canvas, cellule, texte, colonne == ColM::ColModuleDuree ? taRightJustify : taLeftJustify);
        }
        ABloc.EncadrerRect(cellule, impTraitCadre);
    }
    ABloc.AvancerLigneRef(1, true);
}

} // namespace orv

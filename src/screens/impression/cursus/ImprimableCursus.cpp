#include "screens/impression/cursus/ImprimableCursus.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/cursus/ListeMatieresCursus.h"
#include "screens/impression/cursus/OptionsListeCursus.h"
#include "screens/impression/cursus/SourceDetailCursus.h"

#include "runtime/traduction/Dictionnaire.h"

namespace orv {

namespace {

using L = TListeMatieresCursus;

} // namespace

TImprimableCursus::TImprimableCursus(TRapport& ARapport, const TSourceDetailCursus& ASource)
    : TImprimableMatieresParType(ARapport, FairePossede<TOptionsListeCursus>()), FSource(ASource)
{
}

TImprimableCursus::~TImprimableCursus() = default;

TOptionsListeCursus& TImprimableCursus::OptionsCursus() const
{
    return static_cast<TOptionsListeCursus&>(OptionsListe());
}

bool TImprimableCursus::UneListeParRessource() const
{
    return OptionsCursus().FUneListeParCursus;
}

Possede<TListeMatieresParType> TImprimableCursus::CreerListe(const std::vector<uint32_t>& ARessources,
                                                             bool ABlocsEntiers) const
{
    return FairePossede<TListeMatieresCursus>(ARessources, FSource, ABlocsEntiers);
}

QString TImprimableCursus::TitreColonne(int32_t AIdentifiant) const
{
    switch (AIdentifiant) {
    case L::KColonneModule: return Txt_(u"SupConstModule");
    case L::KColonneMatiere: return Txt_(u"SupConstMatière2");
    case L::KColonneNature: return Txt_(u"SupConstNature");
    default: return Txt_(u"SupConstECTS");
    }
}

void TImprimableCursus::ImprimerLigne(TBlocImpression& ABloc, TListeMatieresParType& AListe, bool APremiereDuBloc)
{
    L& liste = static_cast<L&>(AListe);
    const std::vector<TLigneDetailCursusImp>& lignes = liste.Lignes();
    const size_t n = size_t(liste.IndiceParcoursVertical);
    if (n >= lignes.size())
        return;
    const TLigneDetailCursusImp& ligne = lignes[n];
    const TLigneDetailCursusImp* precedente = n > 0 ? &lignes[n - 1] : nullptr;
    const TLigneDetailCursusImp* suivante = n + 1 < lignes.size() ? &lignes[n + 1] : nullptr;
    const bool moduleRepete = !APremiereDuBloc && precedente && precedente->Module == ligne.Module;
    const int32_t hauteur = HauteurLigne(ABloc);
    // The module's bottom side closes the list, or the block when no row after this one fits.
    const bool derniereDuBloc = !suivante || !Tient(ABloc, 2 * hauteur);
    TPlaceMatiere place;
    place.ColonneMatiere = L::KColonneMatiere;
    place.ColonneNature = L::KColonneNature;
    place.Premiere = APremiereDuBloc || !precedente || !precedente->MemeMatiere(ligne);
    place.Derniere = derniereDuBloc || !suivante->MemeMatiere(ligne);

    AffecterPoliceParDefaut(ABloc);
    ABloc.SetHauteurCellule(hauteur);
    TCanevasImp& canvas = *ABloc.Canvas();
    canvas.Police.Couleur = clBlack;
    canvas.Police.Style = 0;
    const TColonnesImprimableListe& colonnes = liste.Colonnes();
    const int32_t ligneBloc = ABloc.NumLigneRef();
    for (const int32_t i : liste.GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        const TRect cellule = liste.GetColonneDeLigne(ABloc, i, ligneBloc, 1);
        if (identifiant != L::KColonneModule) {
            ABloc.EncadrerRect(cellule, EcrireCelluleMatiere(canvas, cellule, liste, identifiant, ligne, place, hauteur));
            continue;
        }
        TypeTraitsCellule traits = impTraitGauche | impTraitDroite;
        if (!moduleRepete) {
            EcrireTexte(canvas, cellule, ligne.Module);
            traits |= impTraitHaut;
        }
        if (derniereDuBloc || suivante->Module != ligne.Module)
            traits |= impTraitBas;
        ABloc.EncadrerRect(cellule, traits);
    }
    ABloc.AvancerLigneRef(1, true);
}

} // namespace orv

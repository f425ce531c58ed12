#include "screens/impression/cursus/ImprimableListeCursus.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Skin.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/listesimprimables/ListeImprimable.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/cursus/OptionsListeCursus.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

using C = TypeColonneCursus;

const QString KCoupureListe = QStringLiteral(".");
constexpr TColor KFondTitreListe = 0x00C0C0C0;

// The eye picture of a visible cursus, reduced to 0.875 of the cell's square, at its centre.
TRect CarreOeil(const TRect& ACellule)
{
    const int32_t cote = int32_t(std::lround(std::min(ACellule.Right - ACellule.Left, ACellule.Bottom - ACellule.Top) * 0.875));
    const int32_t x = (ACellule.Left + ACellule.Right - cote) / 2;
    const int32_t y = (ACellule.Top + ACellule.Bottom - cote) / 2;
    return TRect{x, y, x + cote, y + cote};
}

} // namespace

TImprimableListeCursus::TImprimableListeCursus(TRapport& ARapport, const TSourceListeCursus& ASource)
    : TImprimableListe(ARapport, FairePossede<TOptionsListeCursus>()), FSource(ASource)
{
}

TImprimableListeCursus::~TImprimableListeCursus() = default;

TOptionsListeCursus& TImprimableListeCursus::OptionsCursus() const
{
    return static_cast<TOptionsListeCursus&>(OptionsListe());
}

void TImprimableListeCursus::DebuterImpression()
{
    Sources().Vider();
    FLignes = FSource.Lignes ? FSource.Lignes() : std::vector<TLigneListeCursusImp>{};
    Sources().AjouterListe(FairePossede<TListe>(int32_t(FLignes.size())), false);
    TImprimableListe::DebuterImpression();
}

void TImprimableListeCursus::DefinirColonnesListe(TBlocImpression& ABloc)
{
    AffecterPoliceParDefaut(ABloc);
    TListe* liste = GetListeCourante();
    if (!liste)
        return;
    TColonnesImprimableListe& colonnes = liste->Colonnes();
    colonnes.SupprimerColonnes();
    for (const auto& [colonne, largeur] : FSource.Colonnes)
        colonnes.AjouterColonne(int32_t(colonne), largeur, 0);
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

int32_t TImprimableListeCursus::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    // What the heading prints: half a row of space and the row of titles (the current line's
    // own text is not part of it).
    const int32_t standard = TImprimableListe::HauteurLigne(ABloc);
    return int32_t(std::lround(standard / 2.0)) + standard;
}

void TImprimableListeCursus::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListe* liste = GetListeCourante();
    if (!liste)
        return;
    AffecterPoliceParDefaut(ABloc);
    AjusterHauteurCelluleBloc(ABloc, 1);
    TCanevasImp& canvas = *ABloc.Canvas();
    canvas.Police.Style = fsBold;
    ABloc.AvancerLigneRef(0.5);
    const TColonnesImprimableListe& colonnes = liste->Colonnes();
    const int32_t ligneBloc = ABloc.NumLigneRef();
    for (const int32_t i : liste->GetIndicesColonnes()) {
        const C colonne = C(colonnes.GetColonneParNum(i).Identifiant);
        const TRect cellule = liste->GetColonneDeLigne(ABloc, i, ligneBloc, 1);
        if (colonne == C::ColCursusVisible) {
            ABloc.PeindreRect(cellule, KFondTitreListe);
            DessinerImageSurCanvas(canvas, CarreOeil(cellule), &DonnerImageDepuisCache(QStringLiteral("Oeil")), KFondTitreListe);
            ABloc.EncadrerRect(cellule, impTraitCadre);
            continue;
        }
        EcrireCelluleTitre(canvas, cellule, FSource.Titre ? FSource.Titre(colonne) : QString(), KFondTitreListe, true);
    }
    ABloc.AvancerLigneRef(1, true);
}

bool TImprimableListeCursus::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListe* liste = GetListeCourante();
    if (!liste || liste->EstEpuise())
        return false;
    while (!liste->EstEpuise() && LigneTient(ABloc)) {
        const size_t n = size_t(liste->IndiceParcoursVertical);
        if (n < FLignes.size())
            ImprimerLigne(ABloc, FLignes[n]);
        liste->Avancer();
    }
    return true;
}

void TImprimableListeCursus::ImprimerLigne(TBlocImpression& ABloc, const TLigneListeCursusImp& ALigne)
{
    AffecterPoliceParDefaut(ABloc);
    AjusterHauteurCelluleBloc(ABloc, 1);
    TCanevasImp& canvas = *ABloc.Canvas();
    const TListe& liste = *GetListeCourante();
    const int32_t ligneBloc = ABloc.NumLigneRef();
    if (ALigne.EstFamille) {
        const TRect rect = ABloc.GetLignes(ligneBloc, 1);
        ABloc.PeindreRect(rect, TColor(CouleurClaireSkinCourant()));
        canvas.Police.Couleur = clBlack;
        canvas.Police.Style = fsBold;
        EcrireTexteAvecMarges(canvas, rect, ALigne.Rubriques, taLeftJustify, taCenter, true, KCoupureListe);
        ABloc.EncadrerRect(rect, impTraitCadre);
        ABloc.AvancerLigneRef(1, true);
        return;
    }
    canvas.Police.Couleur = clBlack;
    canvas.Police.Style = 0;
    const bool parLigne = OptionsCursus().FUnePromotionParLigne;
    const int32_t rangees = NombreRangees(ALigne);
    const TColonnesImprimableListe& colonnes = liste.Colonnes();
    for (int32_t r = 0; r < rangees; ++r) {
        for (const int32_t i : liste.GetIndicesColonnes()) {
            const C colonne = C(colonnes.GetColonneParNum(i).Identifiant);
            const TRect cellule = liste.GetColonneDeLigne(ABloc, i, ligneBloc + r, 1);
            QString texte;
            if (colonne == C::ColCursusPromotions && parLigne)
                texte = r < int32_t(ALigne.Promotions.size()) ? ALigne.Promotions[r] : QString();
            else if (r == 0 && colonne != C::ColCursusBidon && colonne != C::ColCursusVisible)
                texte = ALigne.Textes[size_t(colonne)];
            if (r == 0 && colonne == C::ColCursusVisible && ALigne.Visible)
                DessinerImageSurCanvas(canvas, CarreOeil(cellule), &DonnerImageDepuisCache(QStringLiteral("Oeil")), clWhite);
            if (!texte.isEmpty())
                EcrireTexteAvecMarges(canvas, cellule, texte,
                                      colonne == C::ColCursusDuree ? taRightJustify : taLeftJustify, taCenter, true,
                                      KCoupureListe);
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

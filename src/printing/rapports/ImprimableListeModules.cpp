/*
 * Prints a table of modules from rows supplied by a source callback. DebuterImpression takes the
 * rows into FLignes and registers a single list that knows their number but not their content. The
 * list's IndiceParcoursVertical is therefore the link between the two: ImprimerLignes uses it to
 * pick the row in FLignes. That index stays where a call stopped, so the next call resumes with
 * the following row. The column identifiers are values of TypeColonneModuleImp, and both the
 * titles and the rows cast them back to decide what a cell holds.
 */
#include "printing/rapports/ImprimableListeModules.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Skin.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/listesimprimables/ListeImprimable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/rapports/OptionsListeModules.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

using ColM = TypeColonneModuleImp;

const QString KCoupureListe = QStringLiteral(".");
constexpr TColor KFondTitreListe = 0x00C0C0C0;

// The eye picture of a visible module, reduced to 0.875 of the cell's square, at its centre.
TRect CarreOeil(const TRect& ACellule)
{
    // The shorter side decides, so the picture stays square in a wide cell. A cell of 100 by 20
    // gives 20 * 0.875 = 17.5, rounded to 18, and the square runs from (41, 1) to (59, 19).
    const int32_t cote = int32_t(std::lround(std::min(ACellule.Right - ACellule.Left, ACellule.Bottom - ACellule.Top) * 0.875));
    const int32_t x = (ACellule.Left + ACellule.Right - cote) / 2;
    const int32_t y = (ACellule.Top + ACellule.Bottom - cote) / 2;
    return TRect{x, y, x + cote, y + cote};
}

} // namespace

TImprimableListeModules::TImprimableListeModules(TRapport& ARapport, const TSourceListeModules& ASource)
    : TImprimableListe(ARapport, FairePossede<TOptionsListeModules>()), FSource(ASource)
{
}

TImprimableListeModules::~TImprimableListeModules() = default;

TOptionsListeModules& TImprimableListeModules::OptionsModules() const
{
    // The unchecked cast holds because the constructor hands a TOptionsListeModules to the base
    // class; the two types must change together.
    return static_cast<TOptionsListeModules&>(OptionsListe());
}

void TImprimableListeModules::DebuterImpression()
{
    // Without this, printing a second time would add another list to the earlier one.
    Sources().Vider();
    // A source without the callback prints as an empty list. The rows are fetched once here,
    // before their number is given to the list.
    FLignes = FSource.Lignes ? FSource.Lignes() : std::vector<TLigneListeModuleImp>{};
    Sources().AjouterListe(FairePossede<TListe>(int32_t(FLignes.size())), false);
    TImprimableListe::DebuterImpression();
}

void TImprimableListeModules::DefinirColonnesListe(TBlocImpression& ABloc)
{
    AffecterPoliceParDefaut(ABloc);
    TListe* liste = GetListeCourante();
    if (!liste)
        return;
    TColonnesImprimableListe& colonnes = liste->Colonnes();
    // Cleared first so that a repeated call does not add the same columns twice.
    colonnes.SupprimerColonnes();
    for (const auto& [colonne, largeur] : FSource.Colonnes)
        colonnes.AjouterColonne(int32_t(colonne), largeur, 0);
}

int32_t TImprimableListeModules::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    // What the heading prints: half a row of space and the row of titles.
    const int32_t standard = TImprimableListe::HauteurLigne(ABloc);
    // The half row is rounded on its own: a row of 15 gives 8 + 15 = 23. The sum has to follow the
    // steps of 0.5 and 1 made by ImprimerTitresColonnes.
    return int32_t(std::lround(standard / 2.0)) + standard;
}

void TImprimableListeModules::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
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
    // Read after the half-row step, so the titles stand below the gap.
    const int32_t ligneBloc = ABloc.NumLigneRef();
    for (const int32_t i : liste->GetIndicesColonnes()) {
        const ColM colonne = ColM(colonnes.GetColonneParNum(i).Identifiant);
        const TRect cellule = liste->GetColonneDeLigne(ABloc, i, ligneBloc, 1);
        if (colonne == ColM::ColModuleVisible) {
            ABloc.PeindreRect(cellule, KFondTitreListe);
            DessinerImageSurCanvas(canvas, CarreOeil(cellule), &DonnerImageDepuisCache(QStringLiteral("Oeil")), KFondTitreListe);
            // The frame comes after the fill and the picture, which would otherwise paint over its
            // inner edge.
            ABloc.EncadrerRect(cellule, impTraitCadre);
            continue;
        }
        EcrireCelluleTitre(canvas, cellule, FSource.Titre ? FSource.Titre(colonne) : QString(), KFondTitreListe, true);
    }
    ABloc.AvancerLigneRef(1, true);
}

// Returns false when there is no list or no row left, and true otherwise, even if no further row
// fitted this block.
bool TImprimableListeModules::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListe* liste = GetListeCourante();
    if (!liste || liste->EstEpuise())
        return false;
    while (!liste->EstEpuise() && LigneTient(ABloc)) {
        const size_t n = size_t(liste->IndiceParcoursVertical);
        // An index outside FLignes prints nothing, but the list still advances, so the loop comes
        // to its end.
        if (n < FLignes.size())
            ImprimerLigne(ABloc, FLignes[n]);
        liste->Avancer();
    }
    return true;
}

void TImprimableListeModules::ImprimerLigne(TBlocImpression& ABloc, const TLigneListeModuleImp& ALigne)
{
    AffecterPoliceParDefaut(ABloc);
    AjusterHauteurCelluleBloc(ABloc, 1);
    TCanevasImp& canvas = *ABloc.Canvas();
    // Dereferenced without a test because ImprimerLignes, the one caller, has already checked the
    // list.
    const TListe& liste = *GetListeCourante();
    const int32_t ligneBloc = ABloc.NumLigneRef();
    canvas.Police.Couleur = clBlack;
    if (ALigne.EstFamille) {
        // A family heading ignores the columns and takes the row's whole rectangle.
        const TRect rect = ABloc.GetLignes(ligneBloc, 1);
        ABloc.PeindreRect(rect, TColor(CouleurClaireSkinCourant()));
        canvas.Police.Style = fsBold;
        EcrireTexteAvecMarges(canvas, rect, ALigne.Rubriques, taLeftJustify, taCenter, true, KCoupureListe);
        ABloc.EncadrerRect(rect, impTraitCadre);
        ABloc.AvancerLigneRef(1, true);
        return;
    }
    canvas.Police.Style = 0;
    const TColonnesImprimableListe& colonnes = liste.Colonnes();
    for (const int32_t i : liste.GetIndicesColonnes()) {
        const ColM colonne = ColM(colonnes.GetColonneParNum(i).Identifiant);
        const TRect cellule = liste.GetColonneDeLigne(ABloc, i, ligneBloc, 1);
        if (colonne == ColM::ColModuleVisible) {
            if (ALigne.Visible)
                DessinerImageSurCanvas(canvas, CarreOeil(cellule), &DonnerImageDepuisCache(QStringLiteral("Oeil")), clWhite);
        } else if (colonne != ColM::ColModuleBidon) {
            // The enum value of the column is the index, so Textes must follow the order of
            // TypeColonneModuleImp and reach as far as the highest text column printed.
            const QString& texte = ALigne.Textes[size_t(colonne)];
            if (!texte.isEmpty())
                EcrireTexteAvecMarges(canvas, cellule, texte,
                                      colonne == ColM::ColModuleDuree ? taRightJustify : taLeftJustify, taCenter, true,
                                      KCoupureListe);
        }
        // Drawn for empty cells too, such as the eye column of a module that is not visible, so
        // the grid has no gaps.
        ABloc.EncadrerRect(cellule, impTraitCadre);
    }
    ABloc.AvancerLigneRef(1, true);
}

} // namespace orv

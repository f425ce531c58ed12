/*
 * Prints a grid of weekly figures per resource, with a name column, a total column, week columns
 * grouped under a month band, and a row of weekly totals. Init must come before the print starts,
 * because DebuterImpression builds the single list of the run from the stored resources and
 * domain. Headers and rows then walk the columns of that list in the same way, telling each one by
 * its identifier and placing it through the same cell helper, so titles and values line up. Both
 * move the block's reference line forward by the height they have drawn.
 */
#include "screens/impression/rapports/ImprimableTauxOccupation.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/rapports/BandeMoisSemaines.h"
#include "screens/impression/rapports/LectureTauxOccupation.h"
#include "screens/impression/rapports/ListeTauxOccupation.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "values/temps/MethodesCalendrier.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orv {

namespace {

using LT = TListeTauxOccupation;

const QString KCoupureTauxOccupation = QStringLiteral(".");
constexpr TColor KFondTitreTauxOccupation = 0x00C0C0C0;
// TColor holds red in its low byte, so 0x000000FF is pure red, not blue.
constexpr TColor KRougeTauxOccupation = 0x000000FF;
constexpr TColor KGrisTauxOccupation = 0x00808080;

// The cell of a page column: a walking list's columns are those of the page alone, placed from
// its left edge.
TRect CelluleTauxOccupation(const TBlocImpression& ABloc, int32_t ANumCol, int32_t ANumLigne, int32_t ANbLignes)
{
    // The right edge is held to the block's: with a block ending at 2000, a cell ending at 2010 is
    // cut to 2000.
    TRect r = ABloc.GetCellulesParNombre(ANumLigne, ANumCol, ANbLignes, 1);
    r.Right = std::min(r.Right, ABloc.Rect().Right);
    return r;
}

} // namespace

TImprimableTauxOccupation::TImprimableTauxOccupation(TRapport& ARapport, const ILectureTauxOccupation& ALecture)
    : TImprimableListeTitreeDe(ARapport, nullptr, 2), FLecture(ALecture), FTypeRessource{}
{
}

TImprimableTauxOccupation::~TImprimableTauxOccupation() = default;

// Only stores the request; a call made after the print has started does not alter the list already
// built.
void TImprimableTauxOccupation::Init(const std::vector<uint32_t>& ARessources, TypeGenreRessource ATypeRessource,
                                     const TypeDomaine& ADomaine)
{
    FListeRessources = ARessources;
    FTypeRessource = ATypeRessource;
    FDomaine = ADomaine;
}

void TImprimableTauxOccupation::DebuterImpression()
{
    // Emptying first keeps a second print from adding the list twice, and the base start comes
    // last so that it runs with the new list in place.
    Sources().Vider();
    Sources().AjouterListe(FairePossede<LT>(FListeRessources, FDomaine, FLecture), false);
    TImprimableListe::DebuterImpression();
}

QString TImprimableTauxOccupation::TitreDe(const LT& AListe) const
{
    return AListe.TitreGrille();
}

// The header is two lines high: name and total titles span both, while week labels take the lower
// line and leave the upper one to the month band.
void TImprimableTauxOccupation::ImprimerEnTetes(TBlocImpression& ABloc, LT& AListe, int32_t ALigne)
{
    TCanevasImp& canvas = *ABloc.Canvas();
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    for (int32_t i = 0; i < colonnes.GetNbColonnes(); ++i) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        if (identifiant == LT::KColonneNom || identifiant == LT::KColonneTotal) {
            const QString titre = identifiant == LT::KColonneNom ? TxtOuDefaut(u"SupConstNom", QStringLiteral("Nom"))
                                                                 : TxtOuDefaut(u"SupConstTotal1", QStringLiteral("Total"));
            EcrireCelluleTitre(canvas, CelluleTauxOccupation(ABloc, i, ALigne, 2), titre, KFondTitreTauxOccupation, true);
            continue;
        }
        // An identifier below KColonneSemaine gives a negative difference, which becomes a huge
        // size_t and fails the bound test below, so one comparison covers both ends.
        const size_t k = size_t(identifiant - LT::KColonneSemaine);
        if (k >= AListe.Semaines().size())
            continue;
        const QString libelle = TMethodesCalendrier::NumeroSemaineEnChaine(AListe.Semaines()[k], FLecture.PremiereDate(),
                                                                          FLecture.SemainesCalendaires());
        EcrireCelluleTitre(canvas, CelluleTauxOccupation(ABloc, i, ALigne + 1, 1), libelle, KFondTitreTauxOccupation, true);
    }
    ImprimerBandeMois(ABloc, AListe, ALigne);
    // Must match the two header lines drawn above, or the first row would overlap the titles or
    // leave a gap.
    ABloc.AvancerLigneRef(2, true);
}

// Gathers the upper-line cells of this page's week columns, in column order and each paired with
// its week, so the band covers only the weeks printed here.
void TImprimableTauxOccupation::ImprimerBandeMois(TBlocImpression& ABloc, TListeTauxOccupation& AListe, int32_t ALigne)
{
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    std::vector<TColonneSemaineMois> semaines;
    for (int32_t i = 0; i < colonnes.GetNbColonnes(); ++i) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        const size_t k = size_t(identifiant - LT::KColonneSemaine);
        if (identifiant >= LT::KColonneSemaine && k < AListe.Semaines().size())
            semaines.push_back({CelluleTauxOccupation(ABloc, i, ALigne, 1), AListe.Semaines()[k]});
    }
    ImprimerBandeMoisSemaines(*this, *ABloc.Canvas(), semaines, FLecture.PremiereDate().VersQDate(), KFondTitreTauxOccupation);
}

void TImprimableTauxOccupation::ImprimerLigne(TBlocImpression& ABloc, LT& AListe, bool)
{
    AffecterPoliceParDefaut(ABloc);
    ABloc.SetHauteurCellule(HauteurLigne(ABloc));
    TCanevasImp& canvas = *ABloc.Canvas();
    const int32_t ligneBloc = ABloc.NumLigneRef();
    // Null stands for the totals row; every use of ligne below depends on that case having been
    // set aside first.
    const TValeursTauxOccupation* ligne = AListe.LigneCourante();
    const bool noirEtBlanc = EstNoirEtBlanc();
    const TColor fonce = noirEtBlanc ? KGrisTauxOccupation : FLecture.CouleurFonce();
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    for (int32_t i = 0; i < colonnes.GetNbColonnes(); ++i) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        const TRect cellule = CelluleTauxOccupation(ABloc, i, ligneBloc, 1);
        // Reset for each cell, since the previous one may have left the font white and bold, or
        // red.
        canvas.Police.Couleur = clBlack;
        canvas.Police.Style = 0;
        // The totals row leaves its name and total cells blank.
        if (!ligne && identifiant < LT::KColonneSemaine)
            continue;
        if (identifiant == LT::KColonneNom) {
            EcrireTexteAvecMarges(canvas, cellule, AListe.NomLigneCourante(), taLeftJustify, taCenter, true,
                                  KCoupureTauxOccupation);
            ABloc.EncadrerRect(cellule, impTraitCadre);
            continue;
        }
        // ligne is not null here because the test above has skipped the totals row, which requires
        // KColonneTotal to stay below KColonneSemaine.
        if (identifiant == LT::KColonneTotal) {
            ABloc.PeindreRect(cellule, fonce);
            canvas.Police.Couleur = clWhite;
            canvas.Police.Style = fsBold;
            EcrireTexteAvecMarges(canvas, cellule, ligne->StrTotalDomaine(), taRightJustify, taCenter, true,
                                  KCoupureTauxOccupation);
            ABloc.EncadrerRect(cellule, impTraitCadre);
            continue;
        }
        // Places count from 1 for the row's methods, while Semaines() is indexed from 0:
        // identifier KColonneSemaine + 3 gives place 4 and Semaines()[3].
        const int32_t place = identifiant - LT::KColonneSemaine + 1;
        if (place < 1 || size_t(place) > AListe.Semaines().size())
            continue;
        if (!ligne) {
            ABloc.PeindreRect(cellule, fonce);
            canvas.Police.Couleur = clWhite;
            canvas.Police.Style = fsBold;
            EcrireTexteAvecMarges(canvas, cellule, AListe.TexteTotalSemaine(AListe.Semaines()[size_t(place - 1)]),
                                  taRightJustify, taCenter, true, KCoupureTauxOccupation);
        } else if (ligne->MettreFondEnRouge(place)) {
            // A whole week unavailable: a small box instead of a text.
            const int32_t largeur = canvas.TextWidth(QStringLiteral("9 "));
            // An eighth of the height is left above and below, at least 1: a height of 40 gives 5,
            // a height of 6 gives 0, raised to 1.
            const int32_t marge = std::max<int32_t>(1, (cellule.Bottom - cellule.Top) / 8);
            // Centres the box: in a cell from 100 to 160 with a box 21 wide, the offset 19.5
            // rounds to 20, so it runs from 120 to 141.
            const int32_t gauche = cellule.Left + int32_t(std::lround((cellule.Right - cellule.Left - largeur) / 2.0));
            ABloc.PeindreRect(TRect{gauche, cellule.Top + marge, gauche + largeur, cellule.Bottom - marge},
                              noirEtBlanc ? KGrisTauxOccupation : KRougeTauxOccupation);
        } else {
            // In black and white the value stays black, as red would not stand out.
            if (!noirEtBlanc && ligne->MettreValeurEnRouge(place))
                canvas.Police.Couleur = KRougeTauxOccupation;
            EcrireTexteAvecMarges(canvas, cellule, ligne->StrValeurHebdo(place), taRightJustify, taCenter, true,
                                  KCoupureTauxOccupation);
        }
        // Framed after the fill so that the background does not cover the border; the name and
        // total branches frame their own cells before moving on.
        ABloc.EncadrerRect(cellule, impTraitCadre);
    }
    ABloc.AvancerLigneRef(1, true);
}

} // namespace orv

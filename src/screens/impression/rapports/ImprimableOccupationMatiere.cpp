/*
 * Prints the weekly hours of each subject as one or several tables. Init keeps the promotions and
 * the period, then DebuterImpression turns them into lists and hands over to the base class, which
 * calls back for the title, the column headings and the rows. Headings and rows find their columns
 * the same way: the column identifier says subject, total or the n-th week of the list. The source
 * is held by reference and read again while drawing, so it has to stay unchanged until printing
 * ends.
 */
#include "screens/impression/rapports/ImprimableOccupationMatiere.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/options/ProprietesOptions.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/rapports/BandeMoisSemaines.h"
#include "screens/impression/rapports/ListeOccupationMatiere.h"
#include "screens/impression/rapports/MondeImpressionOccupationMatiere.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "values/temps/MethodesCalendrier.h"

#include <cmath>
#include <vector>

namespace orv {

namespace {

using LO = TListeOccupationMatiere;

const QString KCoupureOccupation = QStringLiteral(".");
constexpr TColor KFondTitreOccupation = 0x00C0C0C0;

} // namespace

void TOptionsOccupationMatiere::LireProps(const TProprietes& AProps)
{
    TOptionsImprimableListe::LireProps(AProps);
    LireOptionImp(AProps, QStringLiteral("UneListeParDiplome"), FUneListeParDiplome);
}

void TOptionsOccupationMatiere::EcrireProps(TProprietes& AProps) const
{
    TOptionsImprimableListe::EcrireProps(AProps);
    EcrireOptionImp(AProps, QStringLiteral("UneListeParDiplome"), FUneListeParDiplome);
}

// The options object is created here as TOptionsOccupationMatiere, which is what makes the
// unchecked cast in OptionsOccupation valid.
TImprimableOccupationMatiere::TImprimableOccupationMatiere(TRapport& ARapport, const TSourceOccupationMatiere& ASource)
    : TImprimableListeTitreeDe(ARapport, FairePossede<TOptionsOccupationMatiere>(), 2), FSource(ASource)
{
}

// Defaulted here because the header only forward-declares TListeOccupationMatiere, and the type is
// complete in this file.
TImprimableOccupationMatiere::~TImprimableOccupationMatiere() = default;

TOptionsOccupationMatiere& TImprimableOccupationMatiere::OptionsOccupation() const
{
    return static_cast<TOptionsOccupationMatiere&>(OptionsListe());
}

// Call it before DebuterImpression, which builds the lists from these two values; a later call has
// no effect on lists already built.
void TImprimableOccupationMatiere::Init(const std::vector<uint32_t>& APromotions, const TypeDomaine& ADomaine)
{
    FListeRessources = APromotions;
    FDomaine = ADomaine;
}

void TImprimableOccupationMatiere::DebuterImpression()
{
    // Lists left by an earlier run go first, otherwise printing twice would show each table twice.
    Sources().Vider();
    // With promotions {3, 7}, separate lists give one table for 3 and one for 7, while the other
    // branch gives a single table for {3, 7}. No promotion gives no list in either branch.
    if (OptionsOccupation().FUneListeParDiplome || UnDocParRessource()) {
        const bool blocEntier = UnDocParRessource() || OptionsListe().AutoriserSautPageAnticipe;
        for (const uint32_t p : FListeRessources)
            Sources().AjouterListe(FairePossede<LO>(std::vector<uint32_t>{p}, FDomaine, FSource, blocEntier), false);
    } else if (!FListeRessources.empty()) {
        Sources().AjouterListe(FairePossede<LO>(FListeRessources, FDomaine, FSource, true), false);
    }
    // The base class starts from the sources, so they have to be filled by now.
    TImprimableListe::DebuterImpression();
}

QString TImprimableOccupationMatiere::TitreDe(const LO& AListe) const
{
    return AListe.TitreListe();
}

// The headings take two lines from ALigne: subject and total cells span both, week labels sit on
// the second and the month band fills the first.
void TImprimableOccupationMatiere::ImprimerEnTetes(TBlocImpression& ABloc, LO& AListe, int32_t ALigne)
{
    TCanevasImp& canvas = *ABloc.Canvas();
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    for (const int32_t i : AListe.GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        if (identifiant == LO::KColonneMatiere || identifiant == LO::KColonneTotal) {
            const QString titre = identifiant == LO::KColonneMatiere
                                      ? TxtOuDefaut(u"SupConstMatieres1", QStringLiteral("Matières"))
                                      : TxtOuDefaut(u"SupConstTotal1", QStringLiteral("Total"));
            EcrireCelluleTitre(canvas, AListe.GetColonneDeLigne(ABloc, i, ALigne, 2), titre, KFondTitreOccupation, true);
            continue;
        }
        // An identifier below KColonneSemaine gives a negative difference, which becomes a huge
        // size_t, so the single test against the number of weeks rejects both ends.
        const size_t k = size_t(identifiant - LO::KColonneSemaine);
        if (k >= AListe.Semaines().size())
            continue;
        const QString libelle = TMethodesCalendrier::NumeroSemaineEnChaine(AListe.Semaines()[k], FSource.PremiereDate,
                                                                          FSource.SemainesCalendaires);
        EcrireCelluleTitre(canvas, AListe.GetColonneDeLigne(ABloc, i, ALigne + 1, 1), libelle, KFondTitreOccupation, true);
    }
    ImprimerBandeMois(ABloc, AListe, ALigne);
    // Moves past both heading lines at once; the first row would otherwise be drawn over the week
    // labels.
    ABloc.AvancerLigneRef(2, true);
}

// Collects the first-line cell of each printed week column, paired with its week, so that the
// shared band routine can group them by month.
void TImprimableOccupationMatiere::ImprimerBandeMois(TBlocImpression& ABloc, TListeOccupationMatiere& AListe, int32_t ALigne)
{
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    std::vector<TColonneSemaineMois> semaines;
    for (const int32_t i : AListe.GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        const size_t k = size_t(identifiant - LO::KColonneSemaine);
        if (identifiant >= LO::KColonneSemaine && k < AListe.Semaines().size())
            semaines.push_back({AListe.GetColonneDeLigne(ABloc, i, ALigne, 1), AListe.Semaines()[k]});
    }
    ImprimerBandeMoisSemaines(*this, *ABloc.Canvas(), semaines, FSource.PremiereDate.VersQDate(), KFondTitreOccupation);
}

// Draws a subject row, or the totals row when MatiereCourante returns null.
void TImprimableOccupationMatiere::ImprimerLigne(TBlocImpression& ABloc, LO& AListe, bool)
{
    AffecterPoliceParDefaut(ABloc);
    ABloc.SetHauteurCellule(HauteurLigne(ABloc));
    TCanevasImp& canvas = *ABloc.Canvas();
    const int32_t ligneBloc = ABloc.NumLigneRef();
    const TValeursOccupationMatiere* matiere = AListe.MatiereCourante();
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    for (const int32_t i : AListe.GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        const TRect cellule = AListe.GetColonneDeLigne(ABloc, i, ligneBloc, 1);
        // Colour and style are reset for each cell because a total cell leaves the font white and
        // bold, which the next cell would inherit.
        canvas.Police.Couleur = clBlack;
        canvas.Police.Style = 0;
        if (identifiant == LO::KColonneMatiere) {
            // The totals row has no subject cell.
            if (!matiere)
                continue;
            // Without a name callback the cell stays empty but is still framed.
            const QString nom = FSource.NomMatiere ? FSource.NomMatiere(matiere->FMatiere) : QString();
            EcrireTexteAvecMarges(canvas, cellule, nom, taLeftJustify, taCenter, true, KCoupureOccupation);
            ABloc.EncadrerRect(cellule, impTraitCadre);
            continue;
        }
        const bool total = identifiant == LO::KColonneTotal;
        QString texte;
        if (total)
            texte = matiere ? TexteMinutesOccupationMatiere(matiere->FTotalDomaine) : AListe.TexteTotalGeneral();
        else {
            const size_t k = size_t(identifiant - LO::KColonneSemaine);
            if (k >= AListe.Semaines().size())
                continue;
            const uint32_t semaine = AListe.Semaines()[k];
            // A subject row shows its own minutes for the week, the totals row the sum kept by the
            // list.
            texte = matiere ? TexteMinutesOccupationMatiere(matiere->FMatiereHebdo.Valeur(semaine))
                            : AListe.TexteTotalSemaine(semaine);
        }
        // True for the last column of a subject row and for the whole totals row. The fill comes
        // before the text, which it would otherwise cover.
        if (total || !matiere) {
            ABloc.PeindreRect(cellule, FSource.CouleurFonce);
            canvas.Police.Couleur = clWhite;
            canvas.Police.Style = fsBold;
        }
        EcrireTexteAvecMarges(canvas, cellule, texte, taRightJustify, taCenter, true, KCoupureOccupation);
        ABloc.EncadrerRect(cellule, impTraitCadre);
    }
    ABloc.AvancerLigneRef(1, true);
}

} // namespace orv

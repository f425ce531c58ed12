/*
 * Gathers teacher rows from a temporary display table and decides how their cells read on paper.
 * The filler widens the column set, loads and unfolds the display table, then appends headings and
 * teachers through the row builders. The period texts and the gap colour are worked out while a
 * row is built; the cell functions then choose, column by column, between the row's own texts, an
 * empty cell and the list's text. Both steps read the print's options, so the same ones belong to
 * both.
 */
#include "screens/impression/listes/TableImpressionProfesseur.h"
#include "screens/impression/listes/RangsAffichesImpression.h"

#include "controls/socle/Canevas.h"
#include "controls/socle/Skin.h"
#include "domain/ressources/Ressource.h"
#include "presentation/colonnes/JeuxColonnes.h"
#include "printing/listes/DecompteImp.h"
#include "values/temps/CustomTime.h"

#include <algorithm>

namespace orv {

using CP = TypeColonneProf;

namespace {

// What the paper sets itself, apart from the teacher list's columns:
// the period figures, whose texts are the print's own, at the right whether the list shows them or
// not; the weighting and the days maxima at the left, as the teachers list has always printed them.
constexpr CP KColonnesPeriodeProf[] = {CP::ColProfT1Periode, CP::ColProfT2ThPeriode, CP::ColProfT2ThRealisePeriode,
                                       CP::ColProfT3RealisePeriode};
// Looked up before the list's own format: a column named here ignores the screen's alignment, and
// one left out follows it.
constexpr struct
{
    CP Colonne;
    uint32_t Format;
} KFormatsPapierProf[] = {
    {CP::ColProfT1Periode, DT_RIGHT},
    {CP::ColProfT2ThPeriode, DT_RIGHT},
    {CP::ColProfT2ThRealisePeriode, DT_RIGHT},
    {CP::ColProfT3RealisePeriode, DT_RIGHT},
    {CP::ColProfPond, DT_LEFT},
    {CP::ColProfJoursParAnMaximum, DT_LEFT},
    {CP::ColProfJoursParSemaineMaximum, DT_LEFT},
    {CP::ColProfDemiJoursParSemaineMaximum, DT_LEFT},
};
// Printed from the presence display: the teacher's identity only.
constexpr CP KColonnesIdentiteProf[] = {CP::ColProfCivilite, CP::ColProfCode, CP::ColProfNom, CP::ColProfPrenom,
                                        CP::ColProfNbJoursPresent, CP::ColProfPond, CP::ColProfProprietaire,
                                        CP::ColProfProfil, CP::ColProfIdentifiant, CP::ColProfIdentifiantConnexion,
                                        CP::ColProfIdentifiantCAS};
// Printed with the right to consult the teachers' occupation only.
constexpr CP KColonnesOccupationProf[] = {CP::ColProfMHJ, CP::ColProfMHH, CP::ColProfApportAnnuel, CP::ColProfOccAnnuel,
                                          CP::ColProfOccPond, CP::ColProfEcartAnnuel, CP::ColProfOccPeriode};

template <size_t N>
bool ParmiProf(const CP (&AColonnes)[N], CP AColonne)
{
    return std::find(std::begin(AColonnes), std::end(AColonnes), AColonne) != std::end(AColonnes);
}

} // namespace

QString NomColonneProfesseur(TypeColonneProf AColonne)
{
    const TypeJeuColonnes* jeu = JeuColonnesDeListe(TypeEnumereListe::ListeAffichageProf);
    const size_t i = size_t(AColonne);
    return jeu && i < jeu->Colonnes.size() ? QString::fromLatin1(jeu->Colonnes[i].Nom) : QString();
}

TypeColonneProf ColonneProfesseurDeNom(const QString& ANom)
{
    return IndiceColonneProfesseur(ANom);
}

// The colour needs both figures because a zero gap has two meanings: a gap of 0 with a service of
// 1800 gives KCouleurEcartNul, but a gap of 0 with a service of 0 gives KCouleurEcartAutre, as a
// negative gap does.
uint32_t CouleurEcartAnnuel(double AEcartCentiemes, int32_t AApportAnnuelCentiemes)
{
    if (AEcartCentiemes > 0)
        return KCouleurEcartPositif;
    if (AEcartCentiemes == 0 && AApportAnnuelCentiemes > 0)
        return KCouleurEcartNul;
    return KCouleurEcartAutre;
}

void AjouterLigneRubriqueProfesseur(TTableImpressionProfesseur& ATable, const QString& ATexte)
{
    ATable.CreerRubrique(TypeMarqueurProfesseur::LigneRubrique, uint32_t(CouleurClaireSkinCourant()), ATexte);
}

void AjouterLigneRessourceProfesseur(TTableImpressionProfesseur& ATable, const TypeAffichageListeProfesseur& AElement,
                                     const TOptionsLignesProfesseur& AOptions)
{
    TypeImpressionProfesseur& l = ATable.NouvelleLigne(TypeMarqueurProfesseur::LigneRessource);
    l.Professeur = AElement;
    // In a presence print, or without the occupation right, the period texts and the gap colour
    // stay as NouvelleLigne left them.
    if (!AOptions.Presence && AOptions.Occupation) {
        if (AOptions.ModeCFA && AOptions.TextesPeriode)
            l.Periode = AOptions.TextesPeriode(AElement.Numero);
        // The gap of the teacher's record, whichever columns the table computed.
        const TypeRessource& p = AElement.Professeur;
        // Both terms are in hundredths of an hour: if the weighted occupation converts to 1850 and
        // the service is 1800, the gap is 50 and takes the positive colour.
        const double ecart = double(TCustomTime::MinuteToCentihour(p.OccupationPondere1) - p.QuotiteService);
        l.ColorFontEcart = CouleurEcartAnnuel(ecart, p.QuotiteService);
    }
    ATable.Creer();
}

QString TexteCelluleProfesseur(const TTextesColonnesListeEcran<TypeAffichageListeProfesseur>& ATextes,
                               const TOptionsLignesProfesseur& AOptions, const TypeImpressionProfesseur& ALigne,
                               TypeColonneProf AColonne)
{
    const auto* periode = std::find(std::begin(KColonnesPeriodeProf), std::end(KColonnesPeriodeProf), AColonne);
    // The column's place in KColonnesPeriodeProf is also its index in the row's Periode, so
    // ColProfT2ThPeriode, second there, reads Periode[1]. Reordering that array means reordering
    // what TextesPeriode returns. No option is tested here, since the row was given these texts
    // only if the options allowed them.
    if (periode != std::end(KColonnesPeriodeProf))
        return ALigne.Periode[size_t(periode - std::begin(KColonnesPeriodeProf))];
    // This list names what may print, so a new column stays empty in a presence print until it is
    // added there.
    if (AOptions.Presence && !ParmiProf(KColonnesIdentiteProf, AColonne))
        return QString();
    // This one names what is withheld, so a new occupation column prints without the right until
    // it is listed.
    if (!AOptions.Occupation && ParmiProf(KColonnesOccupationProf, AColonne))
        return QString();
    return ATextes.Texte(NomColonneProfesseur(AColonne), ALigne.Professeur);
}

uint32_t FormatCelluleProfesseur(const TTextesColonnesListeEcran<TypeAffichageListeProfesseur>& ATextes,
                                 TypeColonneProf AColonne)
{
    for (const auto& f : KFormatsPapierProf)
        if (f.Colonne == AColonne)
            return f.Format;
    return ATextes.Format(NomColonneProfesseur(AColonne));
}

void RemplirTableImpressionProfesseur(TTableImpressionProfesseur& ATable, const TContexteListesRessources& AContexte,
                                      const TReglagesListeProfesseurs& R, const TOptionsLignesProfesseur& AOptions,
                                      const TSelectionListeImpression& ASelection, TypeChoixDonneesImp AChoix,
                                      const TEnsembleColonnesLignes& AVisibles)
{
    // A copy, so the caller's set is unchanged. The sort column and the name are added so that
    // rows can be ordered on a column that is not printed.
    TEnsembleColonnesLignes visibles = AVisibles;
    visibles.Inclure(int32_t(R.ColonneTri));
    visibles.Inclure(int32_t(CP::ColProfNom));
    // The identity cells are filled whichever columns are printed.
    for (CP c : {CP::ColProfCivilite, CP::ColProfNbJoursPresent, CP::ColProfPond, CP::ColProfProprietaire, CP::ColProfProfil})
        visibles.Inclure(int32_t(c));
    TAffichageListeProfesseur affichage(R.ColonneTri, visibles, AContexte);
    const bool tout = AChoix == TypeChoixDonneesImp::impTout;
    const bool selection = AChoix == TypeChoixDonneesImp::impSelection;
    affichage.Initialiser(R.IdentFamillePourCumul, R.RangFamilleCourante, R.AfficherParCumul, tout || selection, 0);
    // Every heading unfolded for this table only (the user's set stays).
    affichage.DeployerToutesLesRubriques(false);
    // Shared buffer: the rank helpers fill it with the current row, and the callbacks below read
    // it by reference.
    TypeAffichageListeProfesseur element;
    // Counted after the unfolding, so that rows under folded headings are included.
    const uint32_t n = affichage.NombreArticlesVisibles();
    if (selection) {
        // Under family totals a teacher under two headings is printed under those he is
        // selected in; his relations stand for the rows the family selection does not name.
        if (R.AfficherParCumul)
            affichage.SetSelectionSelonRelationFamille(ASelection.ParFamille.get(), ASelection.Relations, false);
        else
            affichage.SetSelectionSelonProfesseurs(ASelection.Ressources);
        // Only a teacher callback is passed, so a selection appends no heading row.
        AjouterRangsSelectionnes(affichage, element, [&] { AjouterLigneRessourceProfesseur(ATable, element, AOptions); });
        return;
    }
    AjouterRangsAffiches(affichage, n, element, [&](const QString& ATexte) { AjouterLigneRubriqueProfesseur(ATable, ATexte); },
                         [&] { AjouterLigneRessourceProfesseur(ATable, element, AOptions); });
}

} // namespace orv

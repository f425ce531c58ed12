/*
 * Takes the resource texts and weekly sums from the reading once, in the constructor, then answers
 * for the row the print walk has reached. FListeLignes and FNoms run in parallel, both indexed by
 * IndiceParcoursVertical, and the index just past them is the totals row. Weekly texts go by rank
 * in the period, whereas the two total arrays go by week number.
 */
#include "screens/impression/rapports/ListeTauxOccupation.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/rapports/LectureTauxOccupation.h"
#include "screens/impression/ficheliste/PoseColonnesImp.h"

#include <utility>

namespace orv {

TListeTauxOccupation::TListeTauxOccupation(std::vector<uint32_t> ARessources, const TypeDomaine& ADomaine,
                                           const ILectureTauxOccupation& ALecture)
    : FLecture(ALecture), FListeRessources(std::move(ARessources)), FTitreGrille(ALecture.TitreGrille())
{
    // A longer period keeps its first weeks: a resource holds no more weekly texts.
    FSemaines = SemainesTauxOccupation(ADomaine & DomainePlein).Semaines;
    FListeLignes.reserve(FListeRessources.size());
    for (const uint32_t r : FListeRessources) {
        TValeursTauxOccupation& v = FListeLignes.emplace_back(r, FLecture.TexteTotalDomaine(r));
        // Ranks start at 1: for a period of weeks 10 to 12, rank 1 is week 10, whose totals sit in
        // slot 10.
        for (size_t k = 0; k < FSemaines.size(); ++k) {
            bool couleur = false;
            QString texte = FLecture.TexteSemaine(r, int32_t(k + 1), couleur);
            (void)v.DefinirSemaine(int32_t(k + 1), std::move(texte), couleur);
        }
        FNoms.push_back(FLecture.NomRessource(r));
    }
    const TReglagesTauxOccupation reglages = FLecture.Reglages();
    for (const uint32_t s : FSemaines) {
        // The arrays have one slot more than the maximum week, so the number is the index; 0 and
        // larger numbers are left out.
        if (s == 0 || s > uint32_t(NombreMaxSemainesTauxOccupation))
            continue;
        // An uncounted holiday week keeps its zero sums.
        if (!reglages.FeriesComptes && FLecture.SemaineFeriee(s))
            continue;
        FLecture.TotalHebdomadaire(s, FListeRessources, FTotalHebdoDisponibilite[s], FTotalHebdoDureeCours[s]);
    }
    // One more for the totals row: three resources give four rows, indexes 0 to 2 for them and 3
    // for the totals.
    NombreElementsVertical = int32_t(FListeLignes.size()) + 1;
    PositionnementBloc = impActionForcerUtilisationTotalBloc;
}

const TValeursTauxOccupation* TListeTauxOccupation::LigneCourante() const
{
    if (IndiceParcoursVertical < 0 || size_t(IndiceParcoursVertical) >= FListeLignes.size())
        return nullptr;
    return &FListeLignes[size_t(IndiceParcoursVertical)];
}

QString TListeTauxOccupation::NomLigneCourante() const
{
    return LigneCourante() ? FNoms[size_t(IndiceParcoursVertical)] : QString();
}

QString TListeTauxOccupation::TexteTotalSemaine(uint32_t ASemaine) const
{
    if (ASemaine == 0 || ASemaine > uint32_t(NombreMaxSemainesTauxOccupation))
        return {};
    // Settings and holiday flag are read at each call; the sums date from the constructor.
    const TReglagesTauxOccupation reglages = FLecture.Reglages();
    TTotalHebdomadaireOccupation t;
    t.SemaineFeriee = FLecture.SemaineFeriee(ASemaine);
    t.FeriesComptes = reglages.FeriesComptes;
    t.EnTaux = reglages.EnTaux;
    t.DureeBrute = reglages.DureeBrute;
    t.Numerateur = FTotalHebdoDureeCours[ASemaine];
    t.Disponibilite = FTotalHebdoDisponibilite[ASemaine];
    t.PlacesParHeure = reglages.PlacesParHeure;
    return TexteTotalHebdomadaire(t);
}

void TListeTauxOccupation::DefinirColonnesAParcourir(TBlocImpression& ABloc)
{
    const TReglagesTauxOccupation reglages = FLecture.Reglages();
    QString exemple = QStringLiteral("9999h99 / 9999h99");
    double facteur = 2;
    // Rates take precedence over raw durations. The factor sizes the name column in widths of the
    // sample text: at 3.5, a width of 45 gives 157, the fraction dropped.
    if (reglages.EnTaux) {
        exemple = QStringLiteral(" 999 % ");
        facteur = 4;
    } else if (reglages.DureeBrute) {
        exemple = QStringLiteral("9999h99 ");
        facteur = 3.5;
    }
    const int32_t w = LargeurEnGras(*ABloc.Canvas(), exemple);
    // Cleared first, so that a repeated call does not add the columns twice.
    ViderColonnesParcours(*this);
    ColonnesFixesGauche.AjouterColonne(KColonneNom, int32_t(facteur * w), impHorsCadreAutorise);
    // The week columns keep their width: widened to the page, the walk would count fewer columns
    // than the page printed.
    for (size_t k = 0; k < FSemaines.size(); ++k)
        ColonnesAParcourir.AjouterColonne(KColonneSemaine + int32_t(k), w, impHorsCadreAutorise);
    // Added last to print after the weeks, although its identifier is lower than theirs.
    ColonnesAParcourir.AjouterColonne(KColonneTotal, w, impHorsCadreAutorise);
}

} // namespace orv

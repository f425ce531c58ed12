/*
 * Turns the absence screens' lists into plain rows for the printed statements. Each list query
 * builds a temporary table, fills it for one student and period, then walks its visible rows by
 * rank and copies the display texts. Absences are read through the student lists' world, subject
 * totals through the base and the user's label settings. Nothing is kept between calls but the
 * three references.
 */
#include "app/mondes/coursmanques/ContenuRelevesAbsencesProgramme.h"

#include "domain/eleves/Eleve.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/absences/MondeListeAbsenceEleve.h"
#include "screens/coursmanques/calcul/AffichageListeAbsenceEleveMatiere.h"
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"
#include "timetable/visu/LibellesAffichage.h"

namespace orv {

namespace {

using CA = TypeColonneAbsenceEleve;
using TPourImpression = TAffichageListeAbsenceEleve::TypeAbsencePourImpression;

// Without a default branch, a compiler that checks enum switches can point out a filter value
// added later; until it has its own case, such a value ends as Indifferent.
TPourImpression AbsencesPourImpression(TypeFiltreJustification AFiltre)
{
    switch (AFiltre) {
    case TypeFiltreJustification::fjJustifiees:
        return TPourImpression::Justifiee;
    case TypeFiltreJustification::fjNonJustifiees:
        return TPourImpression::NonJustifiee;
    case TypeFiltreJustification::fjToutes:
        break;
    }
    return TPourImpression::Indifferent;
}

} // namespace

TContenuRelevesAbsencesProgramme::TContenuRelevesAbsencesProgramme(IMondeListeAbsenceEleve& AAbsences, TBaseXiOV& ABase,
                                                                   const IParametresUtilisateurClient& AParametres)
    : FAbsences(AAbsences), FBase(ABase), FParametres(AParametres)
{
}

QString TContenuRelevesAbsencesProgramme::LigneEleve(uint32_t ANumeroEleve) const
{
    IMondeListesEtudiants& etudiants = FAbsences.Lignes();
    // A name "N" and promotions "P" give "N - P"; the separator is added whatever the two texts
    // hold.
    return etudiants.NomEtudiant(ANumeroEleve) + QStringLiteral(" - ") + etudiants.PromotionsDeLEleve(ANumeroEleve);
}

QString TContenuRelevesAbsencesProgramme::NomDocumentEleve(uint32_t ANumeroEleve) const
{
    TypeEleve eleve;
    // A student who cannot be read still gets a document name, his number: 42 gives "42".
    if (!FAbsences.Lignes().Eleve(ANumeroEleve, eleve))
        return QString::number(ANumeroEleve);
    // simplified() trims the ends and reduces inner runs of spaces to one, so an empty first name
    // leaves no trailing space.
    return (eleve.Nom + QLatin1Char(' ') + eleve.Prenom).simplified();
}

std::vector<TLigneReleveAbsence> TContenuRelevesAbsencesProgramme::AbsencesEleve(uint32_t ANumeroEleve,
                                                                                const TypeDomaine& ADomaine,
                                                                                int32_t APlaceDebut, int32_t APlaceFin,
                                                                                TypeFiltreJustification AFiltre) const
{
    // These four columns match the four texts copied into each row below; a further text in the
    // statement would need its column here too.
    TEnsembleColonnesLignes visibles;
    for (CA c : {CA::ColAbsenceEleveDateEtHeure, CA::ColAbsenceEleveHCours, CA::ColAbsenceEleveHOblig,
                 CA::ColAbsenceEleveJustif})
        visibles.Inclure(int(c));
    TAffichageListeAbsenceEleve table(FAbsences.Lignes(), CA::ColAbsenceEleveDateEtHeure, visibles);
    // The places are signed in this interface and unsigned in the table, so they must not be
    // negative: -1 would become 4294967295. The whole set of weeks is handed over, gaps included.
    table.Initialiser(ADomaine, uint32_t(APlaceDebut), uint32_t(APlaceFin), CA::ColAbsenceEleveDateEtHeure, ANumeroEleve,
                      false, 0, AbsencesPourImpression(AFiltre));
    std::vector<TLigneReleveAbsence> r;
    r.reserve(table.NombreArticlesVisibles());
    // Ranks start at 1 and include the count: three visible rows are read as 1, 2 and 3, and an
    // empty table gives no pass.
    for (uint32_t rang = 1; rang <= table.NombreArticlesVisibles(); ++rang) {
        TypeAffichageListeAbsenceEleve ligne;
        // A rank whose row cannot be read is skipped, so the result may hold fewer rows than were
        // reserved.
        if (table.GetElementDeRang(rang, true, ligne))
            r.push_back({ligne.DateEtHeure, ligne.StrHCours, ligne.StrHOblig, ligne.Justif});
    }
    return r;
}

std::vector<TLigneDetailMatiere> TContenuRelevesAbsencesProgramme::MatieresEleve(uint32_t ANumeroEleve,
                                                                                const TypeDomaine& ADomaine,
                                                                                int32_t APlaceDebut, int32_t APlaceFin) const
{
    // An empty set has no first or last week to give to the table, so it is answered before either
    // is asked for.
    if (ADomaine.EstVide())
        return {};
    using CM = TypeColonneAbsenceEleveMatiere;
    TAffichageListeAbsenceEleveMatiere table(FBase, CM::ColAbsenceEleveMatiereMatiere);
    // Unlike AbsencesEleve, this passes only the two end weeks with their places: a domain of
    // weeks 3, 5 and 9 goes in as 3 to 9. The rows are ordered by subject, named with the fields
    // the user chose for lists.
    table.Initialiser(ANumeroEleve, ADomaine.PremiereSemaine(), uint32_t(APlaceDebut), ADomaine.DerniereSemaine(),
                      uint32_t(APlaceFin), CM::ColAbsenceEleveMatiereMatiere,
                      LireChampsLibelleAffichage(FParametres.LibellesAffichage(), TypeCategorieRessource::CR_Matieres,
                                                 TypeGenreAffichage::GA_Liste));
    std::vector<TLigneDetailMatiere> r;
    r.reserve(table.NombreArticlesVisibles());
    for (uint32_t rang = 1; rang <= table.NombreArticlesVisibles(); ++rang) {
        // This table returns the row by value with no success flag, so each rank adds one row.
        const TypeAffichageListeAbsenceEleveMatiere l = table.GetElementDeRang(rang);
        r.push_back({l.NomEtCouleurMatiere.Nom, l.StrHCoursPeriode, l.StrHObligPeriode});
    }
    return r;
}

TDateTime TContenuRelevesAbsencesProgramme::PremiereDate() const
{
    return FAbsences.Grille().PremiereDate();
}

TypeJourOV TContenuRelevesAbsencesProgramme::JourDeLaPlace(uint32_t APlace) const
{
    const TParametresSemaineEtPlace* positions = FAbsences.ContextePositions();
    // Both the position context and its conversion function may be unset; Monday is then the
    // answer, which callers cannot tell from a real Monday.
    if (!positions || !positions->FuncPlaceDansLaGrilleEnJourOV)
        return JourLundi;
    return positions->FuncPlaceDansLaGrilleEnJourOV(APlace);
}

} // namespace orv

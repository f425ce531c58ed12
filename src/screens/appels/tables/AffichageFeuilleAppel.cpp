/*
 * Builds the attendance list of one course on one day and answers rank-based questions about it.
 * Initialiser resets the state, works out the course's interval and the whole day's period, then
 * has AjouterEleve make one row per student with the absences read for that day, and sorts the
 * rows. The other methods read only this snapshot, so a change of absences in the base appears
 * only after another Initialiser. Ligne does the bounds check that the other rank lookups go
 * through.
 */
#include "screens/appels/tables/AffichageFeuilleAppel.h"

#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/TriRessource.h"
#include "users/parametres/ChampsTri.h"

#include <algorithm>

namespace orv {

namespace {

// Used both for the course's groups and for the student's groups, so that the two lists can be
// intersected in Initialiser.
const TypeListeGenreRessource GenresGroupesCours{TypeGenreRessource::Classe, TypeGenreRessource::TD,
                                                 TypeGenreRessource::Option};

// Surname, first name (case ignored, the user's locale), then the earlier date of birth.
bool AvantDansFeuilleAppel(const TypeAffichageFeuilleAppel& A, const TypeAffichageFeuilleAppel& B)
{
    // r is read only when the comparison returns true, that is when the two labels differ; equal
    // labels pass on to the next key.
    int r = 0;
    if (ComparerLibellesSansCasse(A.NomEtudiant, B.NomEtudiant, r))
        return r < 0;
    if (ComparerLibellesSansCasse(A.PrenomEtudiant, B.PrenomEtudiant, r))
        return r < 0;
    return A.DateNaissance.Valeur() < B.DateNaissance.Valeur();
}

} // namespace

// The context holds references, so the base and the parameters must outlive the table.
TAffichageFeuilleAppel::TAffichageFeuilleAppel(TContexteFeuilleAppel AContexte) : FContexte(std::move(AContexte)) {}

void TAffichageFeuilleAppel::Initialiser(uint32_t ANumeroCours, const TypeSemaineEtPlace& AJour,
                                         bool AAvecNomDesClasses)
{
    FJour = AJour;
    // Everything left by the previous course is cleared before the early return, so number 0 gives
    // an empty list, an empty course and an empty interval.
    FLignes.clear();
    FNumeroCours = ANumeroCours;
    FCours = TypeCours{};
    FIntervalCours = TypeIntervalSemaineEtPlace{};
    if (ANumeroCours == 0)
        return;

    TBaseXiOV& base = FContexte.Base;
    const TFactoryTypeSemaineEtPlace& temps = *base.FactoryTypeSemaineEtPlace();
    FCours = base.XiCours()->Get(ANumeroCours);
    const auto semaine = TypeIntervalleDomaineHebdomadaire(AJour.Semaine);
    // Only the week comes from AJour; the place is the course's own, since AJour points at the
    // start of the day.
    FIntervalCours.Du = temps.GetSemaineEtPlace(semaine, FCours.Place);
    FIntervalCours.Au = FIntervalCours.Du;
    // Au is the last place occupied, not the one after it: place 22 with duration 4 advances by 3
    // and ends at 25. A duration of 0 or 1 leaves a single place.
    if (FCours.Duree > 1)
        FIntervalCours.Au.Avancer(FCours.Duree - 1);

    // A week number above 55 gives no week at all.
    TypeDomaine reference;
    reference.Ajouter(AJour.Semaine);

    const std::vector<uint32_t> eleves = base.RequetesElevesCours()->NumerosElevesDeCoursNumero(ANumeroCours, reference);
    // The binary_search below relies on this list being in ascending order.
    const std::vector<uint32_t> groupesCours =
        base.RequetesCours()->ListeRessourcesDeCoursNumero(ANumeroCours, reference, GenresGroupesCours);

    const TParametresTemps& grille = *base.ParametresTemps();
    // At least 1, because the value divides AJour.Place below and has 1 taken from it for the last
    // place of the day.
    const uint32_t placesParJour = std::max<uint32_t>(grille.PlacesParJour(), 1);
    TypeIntervalSemaineEtPlace periode;
    periode.Du = AJour;
    // Inclusive end of the day: with 20 places a day, a day starting at place 20 ends at 20 + 20 -
    // 1 = 39. This holds only if AJour is the first place of its day.
    periode.Au = temps.GetSemaineEtPlace(semaine, AJour.Place + placesParJour - 1);
    const bool filtrage = FContexte.Parametres.FiltrageDonneesActif();
    TDateTime dateDuJour;
    // The date serves only to find the groups the student belongs to on that day. Place 20 with 20
    // places a day gives grid day 1, which is turned into a working day and then into a date.
    if (AAvecNomDesClasses)
        dateDuJour = TJourOV::DateDuJourOVEtDeLaSemaineNumero(
            grille.JoursOuvres().IJourDansLaGrilleEnIJourOV(int32_t(AJour.Place / placesParJour)),
            int32_t(AJour.Semaine), grille.PremiereDate());

    std::vector<uint32_t> tries = eleves;
    // Ascending numbers here settle the order of rows that the final stable sort finds equal.
    std::sort(tries.begin(), tries.end());
    for (uint32_t e : tries) {
        // The predicate counts only when the user's data filter is on; an empty one is tested
        // first because calling an empty std::function throws.
        if (filtrage && FContexte.EleveVisible && !FContexte.EleveVisible(e))
            continue;
        std::vector<uint32_t> groupes;
        if (AAvecNomDesClasses) {
            // Keeps only the groups shared with the course: a student in 6A and 6B shows 6A alone
            // when the course is given to 6A.
            for (uint32_t g : base.RequetesEleves()->ListeRessourcesDeLEleveNumero(e, GenresGroupesCours, dateDuJour))
                if (std::binary_search(groupesCours.begin(), groupesCours.end(), g))
                    groupes.push_back(g);
        }
        AjouterEleve(e, periode, groupes);
    }
    std::stable_sort(FLignes.begin(), FLignes.end(), AvantDansFeuilleAppel);
}

void TAffichageFeuilleAppel::AjouterEleve(uint32_t AEleve, const TypeIntervalSemaineEtPlace& APeriode,
                                          const std::vector<uint32_t>& AGroupes)
{
    TBaseXiOV& base = FContexte.Base;
    TypeEleve eleve;
    // A number with no student record gives no row, so Count can be lower than the number of
    // students listed for the course.
    if (!base.XiEleve()->TryGet(AEleve, eleve))
        return;
    const TypeLibellesAffichage& libelles = FContexte.Parametres.LibellesAffichage();
    TypeAffichageFeuilleAppel ligne;
    ligne.NumeroEleve = AEleve;
    ligne.Etudiant = base.RequetesVisuEleve()->GetNomEtudiantSelonParametres(
        AEleve, LireChampsLibelleAffichage(libelles, TypeCategorieRessource::CR_Etudiants, TypeGenreAffichage::GA_Liste));
    if (!AGroupes.empty()) {
        const QString separateur = QStringLiteral(" - ");
        ligne.Etudiant += separateur + base.RequetesVisuClasse()->StrPromotionsTDOptsSelonParams(
                                           AGroupes,
                                           LireChampsLibelleAffichage(libelles, TypeCategorieRessource::CR_Diplomes,
                                                                      TypeGenreAffichage::GA_Liste),
                                           DonnerChampsTri(FContexte.Parametres.ChampsTri(),
                                                           TypeCategorieRessource::CR_Diplomes,
                                                           TypeGenreAffichage::GA_Liste),
                                           TypeGenreAffichage::GA_Liste, separateur);
    }
    // The sort keys are kept apart from Etudiant, whose text depends on the user's display
    // settings and may carry group names.
    ligne.NomEtudiant = eleve.Nom;
    ligne.PrenomEtudiant = eleve.Prenom;
    ligne.DateNaissance = eleve.InfoNaissance.Date;
    TXiAbsenceEleve& absences = *base.XiAbsenceEleve();
    for (uint32_t a : absences.NumerosAbsenceEleveParEleveEtPeriode(AEleve, APeriode.Du.Semaine, APeriode.Du.Place,
                                                                   APeriode.Au.Semaine, APeriode.Au.Place)) {
        const TypeAbsenceEleve absence = absences.Get(a);
        TypeAffichageIntervalAbsence intervalle;
        // The bounds are copied whole, not cut to the day: an absence from Monday place 5 to
        // Tuesday place 23 still starts at 5 in Tuesday's row.
        intervalle.Interval.Du.Semaine = absence.SemaineDebut;
        intervalle.Interval.Du.Place = absence.PlaceDebut;
        intervalle.Interval.Au.Semaine = absence.SemaineFin;
        intervalle.Interval.Au.Place = absence.PlaceFin;
        intervalle.Reglee = absence.Reglee;
        ligne.ArrayIntervalsAbsence.push_back(intervalle);
    }
    FLignes.push_back(std::move(ligne));
}

// The pointer refers into FLignes and is valid only until the next Initialiser; GetElementDeRang
// gives a copy that outlasts it.
const TypeAffichageFeuilleAppel* TAffichageFeuilleAppel::Ligne(int32_t ARang) const
{
    // Zero and negative ranks are refused before the cast to size_t, which would turn them into
    // huge indexes.
    if (ARang < 1 || ARang > Count())
        return nullptr;
    return &FLignes[size_t(ARang - 1)];
}

bool TAffichageFeuilleAppel::GetElementDeRang(int32_t ARang, TypeAffichageFeuilleAppel& AResultat) const
{
    const TypeAffichageFeuilleAppel* ligne = Ligne(ARang);
    if (!ligne)
        return false;
    AResultat = *ligne;
    return true;
}

uint32_t TAffichageFeuilleAppel::NumeroDuRang(int32_t ARang) const
{
    const TypeAffichageFeuilleAppel* ligne = Ligne(ARang);
    return ligne ? ligne->NumeroEleve : 0;
}

bool TAffichageFeuilleAppel::TrouverPremiereAbsenceSurInterval(int32_t ARang,
                                                               const TypeIntervalSemaineEtPlace& AInterval,
                                                               TypeAffichageIntervalAbsence& AAbsence) const
{
    const TypeAffichageFeuilleAppel* ligne = Ligne(ARang);
    if (!ligne)
        return false;
    for (const TypeAffichageIntervalAbsence& a : ligne->ArrayIntervalsAbsence)
        if (TypeIntervalSemaineEtPlace::Chevauche(a.Interval, AInterval)) {
            // AAbsence is written only on a match, so it keeps its former value when the result is
            // false.
            AAbsence = a;
            return true;
        }
    return false;
}

void TAffichageFeuilleAppel::GetHint(QStringView ANomColonne, int32_t ALigne, QString& AHint) const
{
    if (ANomColonne != NomColonneEtudiant())
        return;
    if (const TypeAffichageFeuilleAppel* ligne = Ligne(ALigne))
        AHint = ligne->Etudiant;
}

// ALigne counts from 0 here, unlike the ranks of the other lookups, hence the + 1.
bool TAffichageFeuilleAppel::EstAbsentSurCours(int32_t ALigne, bool AReglee) const
{
    const TypeAffichageFeuilleAppel* ligne = Ligne(ALigne + 1);
    if (!ligne)
        return false;
    return std::any_of(ligne->ArrayIntervalsAbsence.begin(), ligne->ArrayIntervalsAbsence.end(),
                       [&](const TypeAffichageIntervalAbsence& a) {
                           // Both tests must hold for the same absence. For a course on places 22
                           // to 25, an absence on 20 to 21 does not count, while one on 25 alone
                           // does.
                           return a.Reglee == AReglee && TypeIntervalSemaineEtPlace::Chevauche(a.Interval, FIntervalCours);
                       });
}

std::vector<uint32_t> TAffichageFeuilleAppel::ElevesAbsents(bool AReglee) const
{
    std::vector<uint32_t> eleves;
    for (int32_t i = 0; i < Count(); ++i)
        if (EstAbsentSurCours(i, AReglee))
            eleves.push_back(FLignes[size_t(i)].NumeroEleve);
    // The order is needed twice: unique removes only neighbouring duplicates, and
    // TexteEtudiantsAbsents runs a binary search on the result.
    std::sort(eleves.begin(), eleves.end());
    eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
    return eleves;
}

} // namespace orv

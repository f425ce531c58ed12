#pragma once
// TAffichageFeuilleAppel: the students of one course on one day, for the call sheet. Rows are
// ordered by surname, first name (both without regard to case) and date of birth, then in the
// order they were made (ascending student number); ranks count from 1. Each row holds the
// student's absences that meet the chosen day, so that the list colours them and the screen
// knows who is absent during the course.
//
//   TAffichageFeuilleAppel t({base, parametres, {}});
//   t.Initialiser(cours, base.FactoryTypeSemaineEtPlace()->GetSemaineEtPlace(semaine, premierePlace), false);
//   for (int32_t r = 1; r <= t.Count(); ++r) ... t.Ligne(r)->Etudiant ...
//
// Threads: the user-interface thread only.
//
// Calls: the call sheet and the calls not made:
// `screens/appels/tables` holds what the two displays of calls do without widgets. The call sheet's
// attendance list (`TAffichageFeuilleAppel`) holds the students of one course on one day (surname,
// first name and birth date without regard to case, then making order), each with its absences that
// meet the day; `TModeleFeuilleAppel` is the call sheet's behaviour over its world
// (`TMondeFeuilleAppel`): the chosen date's week and week-day, the brush, the row boxes, the drag
// across places, the call-done box and the count of absent students. The calls not made
// (`TAffichageAppelsNonFaits`) are the occurrences of compulsory-attendance courses over a period
// without a call, grouped by teacher ("Sans enseignant" first) or by day under foldable head lines.

#include "domain/cours/Cours.h"
#include "screens/appels/tables/FeuilleAppel.h"

#include <QStringView>

#include <functional>

namespace orv {

class TBaseXiOV;
struct IParametresUtilisateurClient;

// What the table reads: the open base, the user's labels and data filter, and whether the user
// may see a student (empty: every student) when the data filter is on.
struct TContexteFeuilleAppel
{
    TBaseXiOV& Base;
    const IParametresUtilisateurClient& Parametres;
    std::function<bool(uint32_t AEleve)> EleveVisible;
};

class TAffichageFeuilleAppel
{
public:
    explicit TAffichageFeuilleAppel(TContexteFeuilleAppel AContexte);

    // Rebuilds the rows for the course (0: no course, no row) on the day whose first place in
    // its week is AJour. With AAvecNomDesClasses each student's classes, TD and options that
    // belong to the course follow the name.
    void Initialiser(uint32_t ANumeroCours, const TypeSemaineEtPlace& AJour, bool AAvecNomDesClasses);

    int32_t Count() const { return int32_t(FLignes.size()); }
    // The row of that rank (from 1), nullptr when none.
    const TypeAffichageFeuilleAppel* Ligne(int32_t ARang) const;
    // A copy of the row of that rank; AResultat untouched when none.
    bool GetElementDeRang(int32_t ARang, TypeAffichageFeuilleAppel& AResultat) const;
    // The student of that rank, 0 when none.
    uint32_t NumeroDuRang(int32_t ARang) const;
    // The first absence of the row (its order) meeting the interval.
    bool TrouverPremiereAbsenceSurInterval(int32_t ARang, const TypeIntervalSemaineEtPlace& AInterval,
                                           TypeAffichageIntervalAbsence& AAbsence) const;
    // The hint of the student column's cell of that row (ALigne from 1); AHint untouched for any
    // other column or row.
    void GetHint(QStringView ANomColonne, int32_t ALigne, QString& AHint) const;
    // Whether the row of rank ALigne + 1 has an absence of that kind meeting the course.
    bool EstAbsentSurCours(int32_t ALigne, bool AReglee) const;

    // The students absent during the course with an unjustified, or a justified, absence:
    // sorted, each once; a student absent both ways is in both.
    std::vector<uint32_t> ElevesAbsentsCoursNonJustif() const { return ElevesAbsents(false); }
    std::vector<uint32_t> ElevesAbsentsCoursJustif() const { return ElevesAbsents(true); }

    const TypeSemaineEtPlace& Jour() const { return FJour; }
    void SetJour(const TypeSemaineEtPlace& AJour) { FJour = AJour; }
    const TypeCours& Cours() const { return FCours; }
    uint32_t NumeroCours() const { return FNumeroCours; }
    // The course's occurrence on the day: from its place in the day's week for its duration.
    const TypeIntervalSemaineEtPlace& IntervalCours() const { return FIntervalCours; }

    // The student column's name, the only column with a hint.
    static QStringView NomColonneEtudiant() { return u"ColEtudiant"; }

private:
    void AjouterEleve(uint32_t AEleve, const TypeIntervalSemaineEtPlace& APeriode,
                      const std::vector<uint32_t>& AGroupes);
    std::vector<uint32_t> ElevesAbsents(bool AReglee) const;

    TContexteFeuilleAppel FContexte;
    TypeSemaineEtPlace FJour;
    TypeCours FCours;
    TypeIntervalSemaineEtPlace FIntervalCours;
    uint32_t FNumeroCours = 0;
    std::vector<TypeAffichageFeuilleAppel> FLignes;
};

} // namespace orv

#pragma once
// TModeleFeuilleAppel: what the call sheet does, apart from its widgets. For the chosen date and
// the course selected on the day's grid it keeps the attendance list, the brush (unjustified or
// justified absence), the drag across the place cells of a row, and records the call of the
// course for the week. Absences and calls change only through the absence and call services; a
// change the service refuses leaves the list as the base holds it and its reason goes to the
// world's message box, while a locked week refuses every change silently.
//
//   TModeleFeuilleAppel m(monde);
//   m.ChoisirDate(date);
//   m.SelectionnerCours(cours);            // the list is built
//   m.CliquerCase(0, true);                // the first student absent for the whole course
//   m.Appuyer(3, 1); m.Deplacer(5); m.Relacher();   // places 2 to 4 of the first row
//   m.CocherAppelTermine(true);
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "domain/temps/JourOV.h"
#include "screens/appels/tables/AffichageFeuilleAppel.h"
#include "values/temps/Domaine.h"

#include <functional>

namespace orv {

struct IServiceAbsenceEleve;
struct IServiceAppel;

// What the call sheet is handed.
struct TMondeFeuilleAppel
{
    TBaseXiOV& Base;
    const IParametresUtilisateurClient& Parametres;
    // Whether the user may see a student while the data filter is on; empty: every student.
    std::function<bool(uint32_t AEleve)> EleveVisible;
    // The connection only consults the data; empty: it does not.
    std::function<bool()> Consultation;
    // The services; empty: those of the base's service list.
    std::function<IPtr<IServiceAbsenceEleve>()> ServiceAbsences;
    std::function<IPtr<IServiceAppel>()> ServiceAppels;
    // The one message box that tells why a service refused a change; empty: nothing is told.
    std::function<void(const QString& AMessage)> Signaler;
};

// What a drag does over the places it covers.
enum class TypeOpFeuilleAppel : uint8_t { toCreation, toSuppresion };

// A cell of the attendance list: column 0 is the student, column c the place c - 1 of the day;
// row 0 is the title row, row r the student of rank r. (-1, -1): none.
struct TCelluleFeuilleAppel
{
    int32_t Colonne = -1;
    int32_t Ligne = -1;
    friend bool operator==(const TCelluleFeuilleAppel&, const TCelluleFeuilleAppel&) = default;
};

class TModeleFeuilleAppel
{
public:
    // The cursors of the list: a locked week, the justified brush, the unjustified brush.
    static constexpr int CurseurSemaineVerrouillee = 31;
    static constexpr int CurseurPinceauJustifie = 23;
    static constexpr int CurseurPinceauInjustifie = 22;

    explicit TModeleFeuilleAppel(TMondeFeuilleAppel& AMonde);

    TMondeFeuilleAppel& Monde() const { return FMonde; }

    // ---- the day
    // The chosen date: its week (whole weeks since the year's first date, plus one; no week
    // above 55) and its week-day. Clears the selected course.
    void ChoisirDate(TDateTime ADate);
    TDateTime Date() const { return FDate; }
    const TypeDomaine& Domaine() const { return FDomaine; }
    TypeJourOV JourOV() const { return FJourOV; }
    // The first place of the chosen week-day in its week (the places of the working days before it).
    uint32_t PremierePlaceDuJour() const;
    // The first place of the day in the chosen week.
    TypeSemaineEtPlace PositionDuJour() const;
    bool SemaineVerrouillee() const;
    bool Consultation() const;

    // ---- the course and its list
    // The placed courses of the resource on the chosen day (no parent course), by place.
    std::vector<uint32_t> CoursDuJour(uint32_t ARessource) const;
    // 0: no course; the list is emptied. Otherwise the list is built for it.
    void SelectionnerCours(uint32_t ACours);
    uint32_t CoursSelectionne() const { return FNumeroCoursSelec; }
    // Rebuilds the list from the base (after every change and on demand).
    void AfficherFeuilleAppel();
    const TAffichageFeuilleAppel& Table() const { return FTable; }
    bool AvecNomsDesClasses() const { return FAvecNomsDesClasses; }
    // Rebuilds the list when the value changes and a course is selected.
    void SetAvecNomsDesClasses(bool AValeur);

    // ---- the brush and the row boxes
    bool AbsenceCreeJustif() const { return FAbsenceCreeJustif; }
    void ChoisirPinceau(bool AJustifie) { FAbsenceCreeJustif = AJustifie; }
    // The box of row ALigne (from 0): the student is absent during the course with an absence of
    // the brush's kind.
    bool CaseCochee(int32_t ALigne) const { return FTable.EstAbsentSurCours(ALigne, FAbsenceCreeJustif); }
    // The box of row ALigne was set to ACochee by the user: the student is marked absent for the
    // whole course, or no longer. False when the week is locked or the connection only consults
    // (the box goes back); otherwise the list is rebuilt, refused or not.
    bool CliquerCase(int32_t ALigne, bool ACochee);

    // ---- the drag across places
    void Appuyer(TCelluleFeuilleAppel ACellule);
    // The mouse over column AColonne while the button is down.
    void Deplacer(int32_t AColonne);
    void Relacher();
    // The mouse left the list: a drag in progress is committed as by a release.
    void Quitter();
    TCelluleFeuilleAppel DebutGlissement() const { return FDebut; }
    TCelluleFeuilleAppel FinGlissement() const { return FFin; }
    TypeOpFeuilleAppel TypeOp() const { return FTypeOp; }
    // The cell lies in the dragged range of the drag's row.
    bool DansGlissement(int32_t AColonne, int32_t ALigne) const;
    int Curseur() const;

    // ---- the call
    // A call of the course is recorded for the week.
    bool AppelFait() const;
    // The call-done box was set to ACoche: the call is made or removed. Answers the state the box
    // must show: its previous state in a locked week, else whether the call is recorded.
    bool CocherAppelTermine(bool ACoche);
    // "Aucun étudiant absent", "1 étudiant absent (1 injustifié)", "3 étudiants absents (3
    // injustifiées)"…: each absent student once, as unjustified when absent both ways.
    QString TexteEtudiantsAbsents() const;
    static QString TexteEtudiantsAbsents(size_t AInjustifies, size_t AJustifiesSeulement);

private:
    void ReinitialiserGlissement();
    // The position of place AColonne - 1 of the day.
    TypeSemaineEtPlace PositionDeColonne(int32_t AColonne) const;
    IPtr<IServiceAbsenceEleve> ServiceAbsences() const;
    IPtr<IServiceAppel> ServiceAppels() const;
    // Runs a service call; its refusal is told and answers false.
    bool Appeler(const std::function<void()>& AAppel) const;

    TMondeFeuilleAppel& FMonde;
    TAffichageFeuilleAppel FTable;
    TDateTime FDate;
    TypeDomaine FDomaine;
    TypeJourOV FJourOV = 1;
    uint32_t FNumeroCoursSelec = 0;
    bool FAvecNomsDesClasses = false;
    bool FAbsenceCreeJustif = false;
    TCelluleFeuilleAppel FDebut, FFin, FPrec;
    TypeOpFeuilleAppel FTypeOp = TypeOpFeuilleAppel::toCreation;
    // A drag is being committed: the repaints and refreshes it causes start nothing.
    bool FCreationAbsence = false;
};

} // namespace orv

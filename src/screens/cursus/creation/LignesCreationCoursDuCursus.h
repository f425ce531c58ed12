#pragma once
// The lines of the course creation from a cursus: for the promotion, TD or option current in
// the base, one heading per followed cursus (resource-cursus article), one subject line per
// personalised contribution (subject and course type) and the course lines that propose what
// is left to create to meet the contribution's hours. The dialog shows and edits them; the
// creation run (CreationCoursDuCursus.h) reads them. Nothing here changes the base.
//
// Durations are in centi-hours (100 an hour); courses and course types count places of the
// time grid, converted with the grid's places per hour and integer division.
//
//   TLignesCreationCoursDuCursus l(contexte);
//   l.ConstruireLignes();
//   l.Liste().AccederAuIemeElement(1)->NbSeance;   // 20 sessions of 1 h 30 for 30 h
//
// Threads: the user-interface thread only.
//
// Course creation from a cursus:
// For the promotion, TD or option current in the base, the dialog
// `TFicheListeCreationCoursDuCursus` proposes the courses still to create to meet the hours of its
// cursus and creates those the planner keeps. Decisions:
//
// - **The lines are plain classes** (`TLignesCreationCoursDuCursus` over `TListeAffichage` of
//   `TAffichageCreationCoursDuCursus`): building, gap, checks, order, adding and removing lines, the
//   period text, the number of sessions typed for a line, the placement rules and the week edits
//   over several lines are there and tested without a widget; the dialog only routes the user's
//   gestures to them. They read the base through a `TContexteCreationCoursDuCursus` (the cursus
//   context with the user's labels, the resource, the ident of the user's current course template).
//
// - **Read once per build**: the resource's courses are walked once per `ConstruireLignes` and
//   summed by (subject, type), each counted for its own subject and for the personal subject the
//   resource shows instead; the cursus hours are summed by (subject, type) the same way. A line
//   added later reads the same sums (the base does not change while the dialog is open).
//
// - **A course type without duration** (0, or unreadable) gives a line of 0 sessions, unchecked,
//   that creates nothing, instead of a division by zero.
//
// - **The run tells what it did**: `CreerLesCours` answers a `TypeBilanCreationCoursDuCursus`
//   (copies asked, courses made, courses left without their type, template or cursus); a copy the
//   service refuses is skipped and the others are made, each through the course wrappers in its own
//   transaction; the dialog shows one message when the account is not complete ("2 cours créés sur
//   les 3 demandés.", then the incomplete courses by subject and type).
//
// - **The dialog is handed its world** (`IMondeCreationCoursDuCursus`: session access, the user's
//   confirmation setting, the message box, the numeric input, the duration chooser, the
//   placement-properties dialog, the course-template choice, the waiting box and the selection of
//   the created courses). The program's answer is `TMondeCreationCoursDuCursusProgramme`;
//   `OuvrirCreationCoursDuCursus(ressource, selection)` opens the dialog over the open base. The
//   subject-contribution screen's world calls it with the selection the program hands it: the
//   created courses loaded into the course sheet through its operations context.
//
// - **Course-template choice** (`SupSelectionModeleCours`): a content of the shared selection box,
//   "none" first, then the templates the user copy may apply, those hidden by the data filtering
//   left out; it is handed the base, the user copy and the filter.
//
// - **The week editor** is bound by the world to the user's calendars (`LierCalendriers`: the
//   calendar list, the periods of the current calendar, the dates of a hovered week) and unbound
//   when the dialog goes; the tests' world leaves it unbound.
//
// - Simplified for now: the in-place editors of the sessions and copies cells are the list's integer
//   editor opened by the click; the pencils stand in the header by their column's position; the
//   calendar list selects the user's current calendar rather than the resource's.
//
// - Speed: `bench/CreationCoursCursus_bench.cpp` (5 cursus × 40 subjects × 3 types, all
//   personalised; 150 and 600 existing courses): the build and the recompute of every course line.

#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

struct TContexteCursus;

// Levels of a line.
inline constexpr uint32_t NiveauCursus = 1;
inline constexpr uint32_t NiveauMatiere = 2;
inline constexpr uint32_t NiveauCours = 3;
// Mobility of the courses of a line (the values of TypeMobiliteCours).
inline constexpr int32_t MobiliteDetermine = 0;
inline constexpr int32_t MobiliteMobile = 1;
inline constexpr int32_t MobiliteCumulable = 2;
// Weeks of a whole-year line, whatever the number of weeks of the school year.
inline constexpr int32_t NombreSemainesToutelAnnee = 52;

struct TAffichageCreationCoursDuCursus
{
    uint32_t Niveau = 0;
    bool EstCoche = false;
    // Subject lines: some but not all of their course lines are checked.
    bool EstGrise = false;
    uint32_t NumeroCursus = 0;
    // 0 the whole year, 1 to 5 a period of the resource's calendar.
    uint32_t NumeroPeriode = 0;
    uint32_t NumeroApportCursus = 0;
    uint32_t NumeroRessourceCursus = 0;
    uint32_t NumeroMatiereCursus = 0;
    uint32_t NumeroType = 0;
    uint32_t NumeroMatiere = 0;
    TypeDomaine DomainePot;
    int32_t NbSemaine = 0;
    int32_t NbSeance = 0;
    int32_t DureeSeance = 0;
    int32_t ExCours = 1;
    uint32_t NumeroModeleCours = 0;
    int32_t Total = 0;
    int32_t CoursExistant = 0;
    int32_t DureeCursus = 0;
    int32_t Ecart = 0;
    // 0 fixed place, 1 variable.
    int32_t SP = 0;
    int32_t MB = MobiliteDetermine;
    QString StrPeriodeEtCursus;
    // Sort keys, at most 255 characters each.
    QString Tri1;
    QString Tri2;

    bool EstLigneDeCours() const { return Niveau == NiveauCours; }
    bool EstLigneDeMatiere() const { return Niveau == NiveauMatiere; }
};

// The ordered lines; owns them.
class TListeAffichage
{
public:
    TListeAffichage() = default;
    ~TListeAffichage();
    TListeAffichage(const TListeAffichage&) = delete;
    TListeAffichage& operator=(const TListeAffichage&) = delete;

    void Vider();
    int32_t NbElement() const { return int32_t(FListe.size()); }
    // 0-based; null outside the list.
    TAffichageCreationCoursDuCursus* AccederAuIemeElement(int32_t AIndice) const;
    // 1-based; 0 when the line is not in the list.
    int32_t RangDeLElement(const TAffichageCreationCoursDuCursus* AElement) const;
    TAffichageCreationCoursDuCursus* AjouterUnElement(Possede<TAffichageCreationCoursDuCursus> AElement);
    void EnleverUnElement(const TAffichageCreationCoursDuCursus* AElement);
    void IlYAUnElementDeNiveau2() { FLigneN2 = true; }
    bool AuMoinsUneLigneDeNiveau2AEteCreee() const { return FLigneN2; }
    // Stable sort by ComparerLignesCreation.
    void Trier();

private:
    std::vector<Possede<TAffichageCreationCoursDuCursus>> FListe;
    bool FLigneN2 = false;
};

// By period, then Tri1, then Tri2, both as texts without case.
int ComparerLignesCreation(const TAffichageCreationCoursDuCursus& A, const TAffichageCreationCoursDuCursus& B);

// The number of sessions of a proposal: the smaller of the contribution's hours and the hours
// still missing, divided by a session's duration times the copies, truncated toward zero. Below
// one whole session the answer is 1 and AExCours becomes 0 (the line is then left unchecked). A
// session of no duration (a course type of duration 0 or unreadable) answers 0 sessions and
// AExCours 0 rather than dividing by zero.
int32_t CalculerNbSeance(int32_t AQuotite, int32_t ADureeCursus, int32_t ACoursExistant, int32_t& AExCours,
                         int32_t ADureeSeance);

// What the lines read besides the base and the user's labels.
struct TContexteCreationCoursDuCursus
{
    const TContexteCursus& Cursus;
    // The promotion, TD or option.
    uint32_t Ressource = 0;
    // The ident of the user's current course template (0: none).
    uint32_t IdentModeleCoursCourant = 0;
};

// What a week edit over selected lines ends on (Part of the dialog's week editor).
struct TypeBilanSemaines
{
    // A Mobile line kept its weeks for lack of enough weeks.
    bool MobileGarde = false;
    // A line kept its weeks because none were left.
    bool SemainesVides = false;
};

class TLignesCreationCoursDuCursus
{
public:
    explicit TLignesCreationCoursDuCursus(const TContexteCreationCoursDuCursus& AContexte);
    ~TLignesCreationCoursDuCursus();
    TLignesCreationCoursDuCursus(const TLignesCreationCoursDuCursus&) = delete;
    TLignesCreationCoursDuCursus& operator=(const TLignesCreationCoursDuCursus&) = delete;

    TListeAffichage& Liste() { return FListe; }
    const TListeAffichage& Liste() const { return FListe; }
    uint32_t Ressource() const { return FContexte.Ressource; }

    // Every line for the resource, recomputed and sorted. The existing courses are read once.
    void ConstruireLignes();
    void AjouterLigneDeCursus(uint32_t ARessourceCursus);
    void AjouterLigneDeMatiere(uint32_t ARessourceCursus, uint32_t AApportCursus);
    // The new line's 0-based position (after the sort when ATrier), -1 when none was added.
    int32_t AjouterLigneDeCours(uint32_t ARessourceCursus, uint32_t AApportCursus, bool ATrier, bool& ACoche,
                                bool AForcer);

    int32_t NombreElementsDeMatiereEtType(uint32_t ANumeroMatiere, uint32_t ANumeroType) const;
    TAffichageCreationCoursDuCursus* GetElementDeNiveau2DeMatiereTypeEtPeriode(uint32_t ANumeroMatiere,
                                                                             uint32_t ANumeroType,
                                                                             uint32_t ANumeroPeriode) const;
    std::vector<int32_t> GetIndicesElementsDeNiveau3DeMatiereTypeEtPeriode(uint32_t ANumeroMatiere,
                                                                          uint32_t ANumeroType,
                                                                          uint32_t ANumeroPeriode) const;
    std::vector<int32_t> GetIndicesElementsDeNiveau2DeMatiereEtType(uint32_t ANumeroMatiere,
                                                                   uint32_t ANumeroType) const;
    int32_t TotalCocheDeMatiereEtType(uint32_t ANumeroMatiere, uint32_t ANumeroType) const;

    void CalculerLigne(TAffichageCreationCoursDuCursus& ALigne) const;
    void RecalculerLigneEtMatiere(TAffichageCreationCoursDuCursus& ALigne);
    void MettreAJourTri2(uint32_t ANumeroMatiere, uint32_t ANumeroType);

    // A click in the check column on the line at that position (headings ignored).
    void BasculerCoche(int32_t AIndice);
    // The list's two commands; AjouterCours answers the new line's position (-1 when none).
    int32_t AjouterCours(int32_t AIndice);
    void SupprimerLigneDeCours(int32_t AIndice);

    // The period column's text of the line at that position.
    QString StrPeriodeIemeElement(int32_t AIndice) const;
    TypeDomaine DomaineDePeriode(uint32_t APeriode) const;
    int32_t NombreSemainesDePeriode(uint32_t APeriode) const;

    // A number of sessions typed for a course line (in place, in the week editor's value box
    // or by the pencil): a Determine line is left and answers false (a message is due); a
    // Mobile line takes it only when it has that many weeks; a Cumulable one always; at least 1.
    bool AppliquerNbSeance(TAffichageCreationCoursDuCursus& ALigne, int32_t AValeur);
    // The placement rules after the placement-properties dialog; AEnPlace: the in-place form
    // (a line of 0 weeks may then take Determine). Answers whether the line ends on Determine.
    static bool AppliquerProprietesPlacement(TAffichageCreationCoursDuCursus& ALigne, bool AVariable,
                                             int32_t AMobilite, bool AEnPlace);
    // The weeks entered (S) in the week editor over the selected course lines, with the greyed
    // weeks shown (G): each line gets (S minus G) joined to its weeks within S.
    TypeBilanSemaines ModifierSemaines(const std::vector<TAffichageCreationCoursDuCursus*>& ALignes,
                                       const TypeDomaine& ASaisies, const TypeDomaine& AGrisees);

    // The subject's name under the user's labels; the course type's text.
    QString NomMatiere(uint32_t ANumeroMatiere) const;
    QString TexteType(uint32_t ANumeroType) const;

    // Conversions with the grid's places per hour (0 when the grid has no valid one).
    int32_t PlacesEnCentiemes(int32_t APlaces) const;
    int32_t CentiemesEnPlaces(int32_t ACentiemes) const;

private:
    int32_t DureeTypologieEnCentiemes(uint32_t ANumeroType) const;
    int32_t DureeCoursExistants(uint32_t ANumeroMatiere, uint32_t ANumeroType);
    int32_t DureeDuCursus(uint32_t ANumeroMatiere, uint32_t ANumeroType);
    uint32_t NumeroModeleCoursCourant() const;
    QString Tri1De(uint32_t ANumeroMatiere, uint32_t ANumeroType) const;
    Possede<TAffichageCreationCoursDuCursus> DupliquerLigneDeCours(const TAffichageCreationCoursDuCursus& A);
    int32_t TrierEtTrouver(const TAffichageCreationCoursDuCursus* ALigne);
    // The nearest line above that is not a course line; null when none.
    TAffichageCreationCoursDuCursus* LigneMatiereAuDessus(int32_t AIndice) const;

    TContexteCreationCoursDuCursus FContexte;
    TListeAffichage FListe;
    // Existing hours in places per (subject, type), read once per build of the lines.
    std::optional<std::map<std::pair<uint32_t, uint32_t>, int64_t>> FExistants;
    // Hours the cursus require per (subject, type), read once per build.
    std::optional<std::map<std::pair<uint32_t, uint32_t>, int64_t>> FDureesCursus;
};

} // namespace orv

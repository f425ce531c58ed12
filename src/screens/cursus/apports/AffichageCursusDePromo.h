#pragma once
// TAffichageCursusDePromo: the rows of the subject contributions of the promotions, TDs and
// options selected in the classes list (and of its printout). One heading per cursus followed
// in a calendar and a period; under it one row per subject of that cursus with, per course type,
// the hours the subject brings and whether the resources take them; the optional subjects of a
// choice label follow the label's row. Resources that follow the same cursus in the same
// calendar and period share the heading and the subject rows, which remember all of them; a
// contribution taken by some of them only is grey.
//
//   TAffichageCursusDePromo t(contexte);
//   t.Initialiser(true, {promoA, promoB});
//   t.GetElementDeLigne(1)->CursusEtPeriode;     // "Toute l'année : L1 - Licence 1"
//   t.PloyerOuDeployerLElementDeRang(1);          // folds the heading
//
// Rows are found again through hashes of their keys, so filling grows with resources × subjects;
// the shown order is sorted once after each change. Lines are 1-based.
// Threads: the user-interface thread only.
//
// The subject contributions of promotions:
// The frame of the display "APPMATIERE" (`TFicheAffichageApportMatiere`) shows, for the promotions,
// TDs and options the classes list publishes (`GL_Classe`, relations turned into their resources),
// the cursus they follow by period and, per subject, the hours of each course type with a check
// telling whether the resources take them (`TAffichageCursusDePromo`). Its world
// (`IMondeApportMatiere`) is answered over the open base by `TMondeApportMatiereProgramme`, made
// and registered by `TEcransApportMatiere`. Decisions:
//
// - **Merging through hashes**: a heading is keyed by (cursus, calendar, period), a subject row by
//   that and its subject-in-cursus, a label row by that and the label's text and credits; a resource
//   that follows the same cursus in the same calendar and period only joins the rows, so filling
//   grows with resources × subjects. A contribution taken by some of a row's resources only is grey.
//
// - **Label rows stay under their own cursus**: two cursus of one period using the same label text
//   each show the label above their own subjects.
//
// - **A heading names its resources in its hint** unless they are the selected ones, compared as
//   sets (the list publishes its selection in its own order).
//
// - **Course-type columns** show only when some subject row has hours of that type, whatever the
//   user's saved layout says; the layout (`AffichageTypesCursusDePromo`) keeps ranks and widths.
//
// - **Refusals told**: a cell's or a header's check refused by the service gives
//   "SupEditeModificationImpossible"; the per-type menu command and the removal of a cursus go on
//   after a refusal, rebuild the rows from the base and then tell in one message what was refused,
//   with the service's reason.
//
// - The check zone of a cell is its left 20 pixels; the screen reads where the mouse is through
//   `PositionSouris`, which tests replace.
//
// - The service outcome is read with `AppelerServiceCursus` of the cursus detail
//   (`screens/cursus/detail/IssueServiceCursus`).
//
// - **Its print** ("CLASSES.APPMATIERE", `TFicheImpDiplomeCursus`) is registered by
//   `TImpressionDiplomeCursus` over `TMondeImpressionDiplomeCursusProgramme`: the promotions of the
//   data choice in the promotions display's order, each printed from a throw-away
//   `TAffichageCursusDePromo` made for it alone with every heading unfolded, titled with its name by
//   the user's class labels and its calendar. The library sits after `app/mondes/impression`, whose
//   list builders give the promotions.

#include "domain/cursus/GenreApport.h"
#include "platform/rtl/Possede.h"
#include "timetable/visu/NomEtCouleur.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orv {

class TNomsRessources;
struct TContexteCursus;

struct TypeAffichageCursusDePromo
{
    // One course type's hours on a subject row, and whether the row's resources take them.
    struct TypeApportTypologie
    {
        uint32_t NumeroApportCursus = 0;
        QString Apport;             // the hours as a clock time
        bool EstCocheVerte = false; // every resource of the row takes it
        bool EstCocheGrise = false; // some take it, some not
        int32_t ValeurApport = 0;   // centi-hours
        uint32_t Typologie = 0;     // course type
    };

    uint32_t NiveauCumul = 0;                     // 1 heading, 2 subject or label row
    std::vector<uint32_t> NumerosRessourceCursus; // sorted: the resource-cursus links merged
    uint32_t NumeroMatiereCursus = 0;
    uint32_t NumeroLibelle = 0;
    uint32_t NumeroCursus = 0;
    uint32_t NumeroCalendrier = 0;
    std::vector<uint32_t> NumerosRessources;      // sorted: the resources merged
    uint32_t Periode = 0;                         // 0 the whole year
    QString CursusEtPeriode;
    QString Ressources;                           // headings: the names of the resources
    uint32_t NumeroMatiere = 0;
    TypeNomEtCouleur NomEtCouleurMatiere;         // a label row: its label
    QString NomMatiere, CodeMatiere, LibelleLongMatiere;
    TypeParametresAffichage ParamsAffMatiere;
    QString Nature;
    TypeNatureApport NatureApport = TypeNatureApport::NA_Obligatoire;
    bool EstLigneLibelleAuChoix = false;
    bool EstLigneCumulCursusPeriode = false;
    bool EstMatiereAuChoix = false;
    bool EstDansToutesRessourcesSelectionnees = false;
    QString LibelleMatiereCursus;
    QString ECTS;
    std::vector<TypeApportTypologie> Apports;
    bool EstDeploye = false;

    // The contribution of that course type (the last when several); null when none.
    const TypeApportTypologie* ApportDeType(uint32_t ATypologie) const;
    QString ApportDeTypeEnTexte(uint32_t ATypologie) const;
    int32_t ValeurApportDeType(uint32_t ATypologie) const;
    bool EstCocheVerteDeType(uint32_t ATypologie) const;
    bool EstCocheGriseDeType(uint32_t ATypologie) const;
    // The course types of the contributions, ascending.
    std::vector<uint32_t> TypesPresents() const;
    // A subject row (neither heading nor label row).
    bool EstLigneMatiere() const { return NiveauCumul == 2 && !EstLigneLibelleAuChoix; }
};

class TAffichageCursusDePromo
{
public:
    using T = TypeAffichageCursusDePromo;

    // AContexte outlives the table.
    explicit TAffichageCursusDePromo(const TContexteCursus& AContexte);
    ~TAffichageCursusDePromo();
    TAffichageCursusDePromo(const TAffichageCursusDePromo&) = delete;
    TAffichageCursusDePromo& operator=(const TAffichageCursusDePromo&) = delete;

    // Every row again for these resources, headings unfolded when asked; the selection emptied.
    void Initialiser(bool AListeEstDeployee, const std::vector<uint32_t>& ATabPromo);
    void MettreAJourAffichage() { Initialiser(FListeEstDeployee, FPromosSelectionnees); }

    // The row at that shown line; null outside.
    const T* GetElementDeLigne(int32_t ANumeroLigne) const;
    int32_t NombreArticlesVisibles() const { return int32_t(FOrdre.size()); }
    // A heading whose resources are not exactly the selected ones: their names; else empty.
    QString GetHint(int32_t ALigne) const;

    // A heading folds or unfolds (rows below it hidden or shown); other rows are left as they are.
    void PloyerOuDeployerLElementDeRang(int32_t ARang);
    void ToutDeployer(bool AEstDeploye);

    // The selected subject rows read again from the base (after their contributions changed);
    // they stay selected. Nothing when no row is selected.
    void MettreAJourAffichageSelection();

    int32_t NombreMatieresCursus() const;
    bool ContientDesElementsDeType(uint32_t ANumeroType) const;
    bool TousLesElementsDeTypeSontCoches(uint32_t ANumeroType) const;
    bool TousLesElementsDeTypeSontDecoches(uint32_t ANumeroType) const;
    bool AuMoinsUnEltSelectionneEstCoche(uint32_t ANumeroType) const;
    bool AuMoinsUnEltSelectionneEstDecoche(uint32_t ANumeroType) const;

    // Shown lines of the selected rows, ascending.
    std::vector<int32_t> GetSelection() const;
    void SetSelection(const std::vector<int32_t>& ALignesSelectionnees);
    // Selected rows of level 2 (label rows included).
    int32_t NombreLignesSelectionnees() const;
    // The selected rows in shown order.
    std::vector<const T*> LignesSelectionnees() const;

    const std::vector<uint32_t>& PromosSelectionnees() const { return FPromosSelectionnees; }
    bool MemeCalendrier() const { return FMemeCalendrier; }
    uint32_t NumeroCalendrier() const { return FNumeroCalendrier; }
    bool ListeEstDeployee() const { return FListeEstDeployee; }
    TypeParamChampTri ParamChampTri() const { return FParamChampTri; }

private:
    struct TLigne;
    class TConstruction;

    void Trier();
    int32_t Comparer(const TLigne& A, const TLigne& B) const;
    bool EstVisible(const TLigne& L) const;
    void CalculerRessources(T& AEntete) const;
    bool EstToutesLesRessources(const std::vector<uint32_t>& ARessources) const;

    const TContexteCursus& C;
    Possede<TNomsRessources> FNoms;
    std::vector<uint32_t> FPromosSelectionnees;
    // FPromosSelectionnees sorted and each once: what a row's resources are compared with.
    std::vector<uint32_t> FPromosTriees;
    bool FMemeCalendrier = false;
    TypeParamChampTri FParamChampTri = TypeParamChampTri::CT_Nom;
    uint32_t FNumeroCalendrier = 0;
    bool FListeEstDeployee = true;
    uint64_t FProchainOrdre = 0;
    std::vector<Possede<TLigne>> FLignes;
    // The shown rows in order.
    std::vector<TLigne*> FOrdre;
    std::vector<TLigne*> FSelection;
    // Rows found again by their keys.
    std::unordered_map<QString, TLigne*> FEntetes, FMatieres, FLibelles;
};

} // namespace orv

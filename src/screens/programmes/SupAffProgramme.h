#pragma once
// TXiAffichageProgramme: the rows of the programmes of some resources as the programmes screen
// and the programme choice dialog show them: one row per programme, one per content, and one
// no-programme row. The display order puts the shown rows first, then by resource, programme
// name (French collation, case ignored), programme, content order and content: a programme row
// precedes its contents, and the contents of a collapsed programme are not shown, so they sort
// after every shown row. The no-programme row is hidden until the choice dialog shows it.
//
//   TXiAffichageProgramme t;
//   t.Remplir(base, {durand});
//   for (int32_t r = 1; r <= t.NombreLignesAffichees(); ++r) t.Ligne(r)->NomProgramme;
//
// Ranks are 1-based in the display order. The table is a private copy: it is filled again from
// the base after every change.
// Threads: the user-interface thread only.
//
// The programmes display:
// The "PROGRAMME" display of the teachers tab (`TFicheAffichageProgramme`) shows the one selected
// teacher's programmes and contents on the left and his services and lessons on the right
// (`TFicheAffichageProgrammeService`). Both read private row tables rebuilt from the base after
// every change: `TXiAffichageProgramme` (programme, content and no-programme rows, shown rows
// first) and `TXiAffichageProgrammeService` (service rows and lesson rows, unique by teachers,
// subject, public, date, level, course and ordinal). They are plain sorted vectors owned by the
// screen, not unit-wide instances; the programme choice dialog (`TFicheSelectionProgramme`) works
// on the screen's programme rows and only ever changes what they show. Decisions:
//
// - **The world** (`IMondeProgrammes`): the selected teachers, the access, boxes and inputs, the
//   attached-documents dialog, the programme choice, the association and its removal (the program
//   goes through `AssocierService`/`DesassocierService` of `operations/cours`, which ask before
//   replacing an association and report on it), the course sheet and the saved splitter width. Until
//   the teachers list screen exists, the program answers the teachers list's published selection
//   (`InfosListes`); tests use `MondeProgrammesEssai.h` over the small base with the real programme
//   services (`screens/programmes/testing`).
//
// - **Lessons are walked only over weeks that exist**: a course whose domain holds no week (an
//   unplaced superposable course without potential weeks) gives no lesson row, so the walk round the
//   potential weeks always ends. Lessons are numbered service by service whatever is shown, so
//   hidden lessons keep their service's numbers when shown again.
//
// - **A drag of programme rows** is the list's deletion by dragging out; released over the services
//   list it associates the one dragged programme with the service row under the point and deletes
//   nothing. A new content's row is brought into view before its name input is opened by the
//   simulated double click, so the input always opens on that row. A failed deletion names the rows
//   left once, after the refresh.
//
// - **Not built yet**: keeping hints shown while the display is up (the program has no
//   application-wide hint pause to change), the skin's level colours (the list's own are used), and
//   reference pictures of the services frame and of the choice dialog (the programmes list has one,
//   `references/liste_programmes.png`).

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TypeAffichageProgramme
{
    // Shown: programme rows always, content rows when their programme is expanded.
    bool EstExtrait = false;
    bool EstDeploye = false;
    uint32_t NumeroProgramme = 0;
    uint32_t NumeroContenu = 0;
    uint32_t NumeroRessource = 0;
    QString NomProgramme;
    QString NomContenu;
    QString DescrContenu;
    int32_t NoOrdre = 0;
    int32_t NbSeance = 0;

    bool EstLigneProgramme() const { return NumeroProgramme != 0 && NumeroContenu == 0; }
    bool EstLigneContenu() const { return NumeroContenu != 0; }
    bool EstLigneSansProgramme() const { return NumeroProgramme == 0; }
};

// How subjects and resources are named in the services texts; empty: their stored names.
struct TNomsAffichageProgramme
{
    std::function<QString(uint32_t AMatiere)> NomMatiere;
    std::function<QString(uint32_t ARessource)> NomRessource;
};

class TXiAffichageProgramme
{
public:
    // The rows of the programmes of those resources, their contents and the hidden no-programme
    // row; what the table held before is dropped.
    void Remplir(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources);
    void Vider() { FLignes.clear(); }

    int32_t NombreLignes() const { return int32_t(FLignes.size()); }
    int32_t NombreLignesAffichees() const;
    // The row at that rank of the display order; nullptr out of range.
    const TypeAffichageProgramme* Ligne(int32_t ARang) const;
    uint32_t ProgrammeDuRang(int32_t ARang) const;
    uint32_t ContenuDuRang(int32_t ARang) const;
    uint32_t RessourceDuRang(int32_t ARang) const;
    int32_t OrdreDuRang(int32_t ARang) const;
    // The rank of the row of that programme and content (content 0: the programme's row); 0
    // when there is none.
    int32_t RangDe(uint32_t AProgramme, uint32_t AContenu) const;
    // The typed search: the first programme of the base at or after (the resource of the row
    // at ARangCourant, ATexte) by resource and name, else the base's last programme; the rank of
    // its row, 0 when it is not in the table.
    int32_t RangDuProgrammeSaisi(TBaseXiOV& ABase, const QString& ATexte, int32_t ARangCourant) const;

    // The choice dialog: the no-programme row shown; a programme expanded or collapsed here
    // only (its contents shown or hidden), nothing stored.
    void MontrerLigneSansProgramme();
    void BasculerDeploiementLocal(uint32_t AProgramme);

private:
    void Trier();

    std::vector<TypeAffichageProgramme> FLignes;
};

// The services the programme is associated with: none gives an empty text, one
// "[subject - publics]" (with teachers "[subject - publics - teachers]"), several "[n services
// associés]".
QString TexteServicesDuProgramme(TBaseXiOV& ABase, uint32_t AProgramme, bool AAvecProfesseurs,
                                 const TNomsAffichageProgramme& ANoms = {});
// "contents/lessons": the number of contents and the total of their lessons (the open base).
QString TexteContenusEtSeances(TBaseXiOV& ABase, uint32_t AProgramme);

} // namespace orv

#pragma once
// THoteEcranProgramme<IMondeX>: the host's part of a program world (IHoteEcran), answered once:
// the base and user's settings handed in, the session's access (read only when the connection
// may only consult), the beep, the skinned boxes (a confirmation answers yes at once when the
// user chose not to be asked), the in-place input over a cell, the refresh of the main window's
// current display and the user's settings of each kind of list. The world derives from it and writes only what its screen alone
// needs; a world whose screen asks otherwise overrides the member.
//
//   class TMondeListeCursusProgramme : public THoteEcranProgramme<IMondeListeCursus> { ... };
//   TMondeListeCursusProgramme(TBaseXiOV& B, TParametresUtilisateur& P) : THoteEcranProgramme(B, P) ...
//
// A world made for the program's life (a page of the settings window) is handed where the open
// base is read (TSourceBase, e.g. the application's families): Base() answers the base open at
// each call and raises between bases; BaseOuverte() answers null there.
//
// With AVirtuel the world is a virtual base of the program world, for a world that a wider one
// (IMondeElevesDePromotions : virtual IMondeFicheListeEtudiants) extends and one program world
// answers both.
//
// Threads: the user-interface thread only.
//
// The screens' host in detail: A screen's world derives from the host (`struct IMondeListeCursus :
// IHoteEcran`) and declares only what its own screen needs; a list's world reads its kind's
// settings under the list's own names through `TParametresListeHote<IMondeX,
// TypeGenreFamilles::GF_…>` (`AffichageParCumul`, `IdentFamillePourCumul`, `RangFamilleCourante`:
// the class, teacher, room, student, subject, cursus, module, course and students' absence lists),
// so no list world declares them again. The program answers the host once, in
// `THoteEcranProgramme<IMondeX>` (`app/mondes/hote`: a mixin the program world derives from, handed
// the base and the user's settings, or the base alone for a world made without them, whose
// questions are then always asked; its members call functions made once rather than once per
// world); a world whose screen was answered otherwise keeps its own member (the programmes screens'
// and the components' questions are always asked, whatever the user's setting; the
// families page's boxes are information boxes; the pick lists', parents' and schooling screens'
// questions read the connected user's setting when asked). The tests answer it once too, in
// `test::THoteEcranEssai<IMondeX>` (`screens/testing`): the base handed in, the access, the answers
// of the questions (one `ReponseConfirmation`, or a queue `Reponses`) and of the inputs (one
// `TexteSaisi`, null for a cancelled input, or a queue `Saisies`) scripted, and every call counted,
// listed and written in order in `Journal`; a world's fake derives from it and writes only its own
// members. Pages whose tests read the host's calls among their own in one journal, in short words
// ("Question …", "Message …", "Bip", "Rafraichir"), use `test::THoteEcranJournalEssai<IMondeX>`
// (the calendars and course-template pages); the persons' fakes keep their own journal and add the
// host's calls to it. A world fake that a bench or another library's test uses stands in a
// `testing/` library of its screen's folder. Two worlds ask nothing of the host and name their own
// member for what it does: the course creation's environment (`IMondeCreationCours`, on the
// operations floor below the host: `RafraichirListePrimaire`) and the grids' frames
// (`IMondeCadresGrille`, every answer optional: the configuration dialog shows the display again
// itself once accepted). `scripts/check-deps` refuses a world that declares one of the host's
// services again; no world is left aside.
//
// A screen reads the base its host or world answers (`Base()`), never the process-wide current base
// (`BaseOVCourante`): the list tables of `screens/listes` read it from their context
// (`TContexteListesRessources::Base`, set by `CompleterContexteListesRessources(contexte, base)`),
// the list helpers (`RequetesListesRessources`, the students' texts, extractions and checks, the
// cell painters, the civility picker, the subjects-of-resources dialog) and the attached-documents,
// subject-constraint and personal-subject tables are handed it; the owner dialog's world stands in
// front of the host of the screen that opens it (`THoteEcranRelais<IMondeFicheProprio>`) and asks
// it for the base.
//
// The parents world (`IMondeListeParents`) is on the screens' host now: its consultation is the
// host's, its sort columns are one pair `ColonneTri(niveau)` / `DefinirColonneTri(niveau, …)`; it
// keeps the row table's context, the catalogue and screen-size class, the deletion behind its
// question, the waiting box of a reload and the column dialog. Its program world is on
// `THoteEcranProgramme`, its fake on `THoteEcranEssai`. The hooks it brought, each a default that
// changes nothing for the kinds before it: `AvecLigneCreation` (true; the parents list has no
// creation row and one title row, whatever the access) and `CompteursALaMain` (false; the selection
// and extraction counters written by the screen alone — the students now say it there too). The
// rest are the kind's answers: no display identifier, no list handed out, no right (`Droit` answers
// yes), its two-level sort through `ChoisirTriParents` (`AppliquerColonnes`, `TrierSelonListe`),
// the rows made in the final class's constructor, the waiting box around `ActualiserListe`,
// deletion through the world's question and the rows read again whatever it answered, hints
// measured against their cell, the sort labels "Premier tri" / "Second tri" laid with the columns,
// `GroupesMenuGeneral` {3, 9}. Where the parents copy differed for no reason its screen gives, the
// shared screen keeps: a published selection is followed by the refresh of the rest of the current
// display, as every list does (the parents list refreshed nothing); a row whose parent has gone
// since is refused with "L'article n'existe plus." when clicked and the display refreshed (the
// parents list let it be selected); a click after the selection's parents were deleted elsewhere
// reads their rows again; the list repainted when it scrolls and hidden while its columns are laid;
// widths and moves reported to the catalogue only when the user makes them; the drag caption off in
// consultation. Its tests are unchanged in what they assert (they call the shared handler names,
// and consultation is the host's access), and the typed suite runs its cases over the parents too:
// no creation row, no cell edited and no input asked, Delete asking the world once.
//
// The row tables' folds: the heading rows of the lists grouped under a student family
// (`etudiants/RubriquesLignesEleves.h`: a student's rubrics, a new heading, what an existing
// heading becomes when rows come under it, the level-rubric-number index, its lookups) serve the
// student rows and the absence rows; the selection of the resource tables
// (`ressources/SelectionLignesRessources.h`: the selected rows' relations each once, the first row
// of each resource, the resource of the one selected row read again) serves the teacher, promotion
// and room tables (the teacher table dropped a heading's relation 0 already in practice: headings
// are never kept selected). The print dialogs' control makers are one: the attendance-sheet dialog
// and the grid print dialogs' `ControlesFicheGrille.h` lay their controls through
// `controls/mobilier/ControlesFiche.h` (`Controle`, `Case`, `Groupe`, `EntreBlancs`).

#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

namespace orv {

class TParametresUtilisateur;

// Where a world made for the program's life reads the open base: null between bases.
using TSourceBase = std::function<TBaseXiOV*()>;

// What the template's members call, made once (no code per world).
namespace hote {
TypeAcces AccesSession();
// Raised by Base() of a world that follows the open base when none is open.
[[noreturn]] void AucuneBaseOuverte();
void Bip();
void Message(const QString& AMessage, const QString& ATitre);
// Without the user's settings (null) the question is always asked.
bool Confirmer(const TParametresUtilisateur* AParametres, const QString& AQuestion);
bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax, bool AObligatoire,
                 TypeToucheDeValidation& AToucheFinale, QString& ATexte);
void RafraichirAffichageCourant(bool AAvecListePrimaire);
// The user's list settings; without them (null) nothing is kept and the list shows no cumulation.
bool CumulListe(const TParametresUtilisateur* AParametres, TypeGenreFamilles AGenre);
void DefinirCumulListe(TParametresUtilisateur* AParametres, TypeGenreFamilles AGenre, bool ACumul);
uint32_t FamilleCumulListe(const TParametresUtilisateur* AParametres, TypeGenreFamilles AGenre);
void DefinirFamilleCumulListe(TParametresUtilisateur* AParametres, TypeGenreFamilles AGenre, uint32_t AIdent);
uint32_t RangFamilleListe(const TParametresUtilisateur* AParametres, TypeGenreFamilles AGenre);
// The eye over the user's settings, which opens the display preferences; none without them.
// Every eye of the program is made here (the worlds whose screens ask otherwise call it too);
// ASurFiltrageModifie runs once it followed a change of the filter.
void CreerBoutonOeilListe(TParametresUtilisateur* AParametres, Possede<TBoutonOeil>& AOeil, TSXSkinListe& AListe,
                          int32_t AAffichage, std::function<void()> ASurFiltrageModifie = {});
} // namespace hote

namespace hote {
template <class TMonde, bool AVirtuel>
struct TBaseMonde : TMonde
{
};
template <class TMonde>
struct TBaseMonde<TMonde, true> : virtual TMonde
{
};
} // namespace hote

template <class TMonde = IHoteEcran, bool AVirtuel = false>
class THoteEcranProgramme : public hote::TBaseMonde<TMonde, AVirtuel>
{
public:
    using TMonde::SaisirTexte;
    TBaseXiOV& Base() override
    {
        TBaseXiOV* base = BaseOuverte();
        if (!base)
            hote::AucuneBaseOuverte();
        return *base;
    }
    TypeAcces Acces() override { return hote::AccesSession(); }
    void Bip() override { hote::Bip(); }
    void Message(const QString& AMessage, const QString& ATitre) override { hote::Message(AMessage, ATitre); }
    bool Confirmer(const QString& AQuestion) override { return hote::Confirmer(FHoteParametres, AQuestion); }
    bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax, bool AObligatoire,
                     TypeToucheDeValidation& AToucheFinale, QString& ATexte) override
    {
        return hote::SaisirTexte(AListe, ACol, ARow, ALongueurMax, AObligatoire, AToucheFinale, ATexte);
    }
    void RafraichirAffichageCourant(bool AAvecListePrimaire) override { hote::RafraichirAffichageCourant(AAvecListePrimaire); }
    bool CumulListe(TypeGenreFamilles AGenre) override { return hote::CumulListe(FHoteParametres, AGenre); }
    void DefinirCumulListe(TypeGenreFamilles AGenre, bool ACumul) override
    {
        hote::DefinirCumulListe(FHoteParametres, AGenre, ACumul);
    }
    uint32_t FamilleCumulListe(TypeGenreFamilles AGenre) override { return hote::FamilleCumulListe(FHoteParametres, AGenre); }
    void DefinirFamilleCumulListe(TypeGenreFamilles AGenre, uint32_t AIdent) override
    {
        hote::DefinirFamilleCumulListe(FHoteParametres, AGenre, AIdent);
    }
    uint32_t RangFamilleListe(TypeGenreFamilles AGenre) override { return hote::RangFamilleListe(FHoteParametres, AGenre); }
    void CreerBoutonOeilListe(Possede<TBoutonOeil>& AOeil, TSXSkinListe& AListe, int32_t AAffichage) override
    {
        hote::CreerBoutonOeilListe(FHoteParametres, AOeil, AListe, AAffichage);
    }

protected:
    // Both outlive the world.
    THoteEcranProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
        : FHoteBase(&ABase), FHoteParametres(&AParametres)
    {
    }
    // A world made without the user's settings (a dialog of the open base, a page of the
    // settings window): its questions are always asked.
    explicit THoteEcranProgramme(TBaseXiOV& ABase) : FHoteBase(&ABase) {}
    // A world made for the program's life, following the base ASource answers; its questions are
    // always asked.
    explicit THoteEcranProgramme(TSourceBase ASource) : FHoteSource(std::move(ASource)) {}

    // The base open now: the one handed in, or the source's (null between bases).
    TBaseXiOV* BaseOuverte() const { return FHoteSource ? FHoteSource() : FHoteBase; }

private:
    TBaseXiOV* FHoteBase = nullptr;
    TSourceBase FHoteSource;
    TParametresUtilisateur* FHoteParametres = nullptr;
};

} // namespace orv

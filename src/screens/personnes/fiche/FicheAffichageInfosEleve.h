#pragma once
// TFicheAffichageInfosEleve: the record of the students selected in the students list, on three
// tabs: identity, schooling and parents. Only the active tab's frame exists: a tab change frees
// the previous one and makes the next. The title names the student, or counts the students;
// without a selection only a centred message shows. A click on another tab while an in-place
// input is open only ends that input.
//
//   TFicheAffichageInfosEleve::Enregistrer(registre, [&]() -> IMondeFicheEleve* { return monde; });
//
// The display "IDENTITE" of the students tabs shows it. A new screen starts on the identity tab.
// Threads: the user-interface thread only.
//
// The student record and a student's schooling:
// The student record screen (`TFicheAffichageInfosEleve`, class "TFicheAffichageInfosEleve", the
// "IDENTITE" display of the students tabs of the planning and absences work groups) shows the
// students the students list selected on three tabs: identity (`TFicheAffichageInfosEleveIdent`),
// schooling (`TFicheAffichageInfosEleveScola`) and parents. It asks everything of its world
// (`IMondeFicheEleve`), which hands the worlds of its tabs; the program answers it over the open
// base (`TMondeFicheEleveProgramme`, made and registered by its family, `CreerEcransFicheEleve`).
// Decisions:
//
// - **Only the active tab lives.** A tab change frees the frame shown and makes the next one; a new
//   screen starts on the identity tab. A click on a tab while an in-place input is open only ends
//   the input (an event filter on the tab bar), so the tab stays.
//
// - **The parents tab is handed in.** The world makes its frame (`CreerCadreParents`: the frame,
//   owned by the screen while the tab is active, and its refresh); the program's world takes a
//   creator at construction (`CreerEcransFicheEleve`'s second argument); without one the tab shows a
//   short message.
//
// - **A student's memberships as display tables** (`data/lignes`): the history
//   (`TAffichageHistorique`: one heading a date, most recent first, exits before entries, a part
//   under its promotion changed the same day or named with it after the promotions; a zero date is
//   the year's first date and an entry from the start of the year has no arrow) and the assignments
//   (`TAffichageListeAffectations`: a promotion followed by its parts, the parts without their
//   promotion under one heading row at the end, the rows of one resource together in date order).
//   Both read their rows through `IMondeAppartenancesEleve` (a relation with its resource's genre,
//   promotion, name, code, long label and its two texts, with and without its promotion), so a
//   printout can build them over the same world. Building links each part through a map of the rows
//   made (history) or an index by resource (assignments), so it stays linear in memberships.
//
// - **No row hides another.** The assignments' order is unique; two relations of one resource, or
//   two resources with the same texts, are told apart by their dates, then their numbers.
//
// - **Changes follow the base.** After a date change or a deletion the table reads the relations
//   concerned again (`MettreAJourLignes`): a vanished relation's row goes, the parts of a deleted
//   promotion come under the heading (their text then names their promotion), the heading goes with
//   its last part. A date outside the school year is refused before any call; a failed deletion is
//   told; a change of several dates names the assignments it left unchanged (the program reads the
//   dates back from the base).
//
// - **The schooling dialog has no cancel.** However it closes, its three values (previous training,
//   repeating, admission method) go to the student service once, each in its own operation; a
//   refusal tells the service's reason (`TEnveloppesEleve`'s variants with a reason keep the
//   exception's message). Nothing is saved in consultation.
//
// - **Tests**: the tables as tables of cases, the frames, the schooling tab, its dialog and the
//   record screen driven offscreen over recording worlds (`MondeScolariteEleveEssai.h`,
//   `MondeFicheEleveEssai.h`), reference pictures of the history and of the record's schooling tab
//   (`references/`), the program over the reference base
//   (`app/demarrage/FicheEleveBaseOuverte_test.cpp`: the display shows the selected student, an exit
//   date typed in the dialog is in the base) and the screen tours of both students tabs
//   (`TourEcransFicheEleve`, `TourEcransFicheEleveAbsences`). The bench `bench/FicheEleve_bench.cpp`
//   switches the three tabs 100 times for a student of 3 and 30 memberships and builds the history
//   and the assignments for both.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;

namespace orv {

class TFicheAffichageInfosEleveIdent;
class TFicheAffichageInfosEleveScola;
class TSXbsSkinPageControl;
class TSXSkinPanelTitre;
struct IMondeFicheEleve;

enum class TypeAffichageInfosEleveActif : uint8_t { TAA_Eleve, TAA_Scolarite, TAA_Responsable };

class TFicheAffichageInfosEleve : public TCadreLargeurParClasse, public TEcranSurMonde<TFicheAffichageInfosEleve, IMondeFicheEleve>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageInfosEleve";

    // AMonde outlives the frame.
    TFicheAffichageInfosEleve(QWidget* AProprietaire, IMondeFicheEleve& AMonde);
    ~TFicheAffichageInfosEleve() override;

    // Registers the class; AMonde answers the open base's world, or null between bases.

    bool EstAffichageEleveActif() const { return FAffichageInfosEleveActif == TypeAffichageInfosEleveActif::TAA_Eleve; }
    bool EstAffichageScolariteActif() const
    {
        return FAffichageInfosEleveActif == TypeAffichageInfosEleveActif::TAA_Scolarite;
    }
    bool EstAffichageResponsableActif() const
    {
        return FAffichageInfosEleveActif == TypeAffichageInfosEleveActif::TAA_Responsable;
    }

    // ---- what the controls' events run (public so that tests reach them)
    // The tab shown changed: the frames are made again.
    void OngletInfosEleveChange();
    // A click on a tab: false when it only ended an in-place input (the tab then stays).
    bool OngletInfosEleveChanging();

    TFicheAffichageInfosEleveIdent* InfosEleveIdent() const { return FInfosEleveIdent; }
    TFicheAffichageInfosEleveScola* InfosEleveScola() const { return FInfosEleveScola; }
    QWidget* InfosEleveResp() const { return FInfosEleveResp.get(); }

    QWidget* PanelInfosEleve = nullptr;
    QLabel* LabelMessageAucuneSelection = nullptr;
    TSXbsSkinPageControl* OngletInfosEleve = nullptr;
    QWidget* TabIdentite = nullptr;
    QWidget* PanelIdentiteEleve = nullptr;
    QWidget* TabScolarite = nullptr;
    QWidget* PanelScolariteEleve = nullptr;
    QWidget* PanelResponsablesEleve = nullptr;
    QLabel* LabelSansParents = nullptr;
    TSXSkinPanelTitre* PanelTitreEleveIdent = nullptr;

protected:
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void LibererCadres();
    void Disposer() override;

    IMondeFicheEleve& FMonde;
    TFicheAffichageInfosEleveIdent* FInfosEleveIdent = nullptr;
    TFicheAffichageInfosEleveScola* FInfosEleveScola = nullptr;
    Possede<QWidget> FInfosEleveResp;
    std::function<void(bool)> FActualiserParents;
    TypeAffichageInfosEleveActif FAffichageInfosEleveActif = TypeAffichageInfosEleveActif::TAA_Eleve;
    bool FChangementEnCours = false;
};

} // namespace orv

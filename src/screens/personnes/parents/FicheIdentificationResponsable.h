#pragma once
// TFicheIdentificationResponsable: the modal dialog that lists the stored parents a new parent's
// typed identity may stand for, each in a box with its address and up to two of its students,
// and asks to tick the one meant or "Nouveau parent". Three boxes fit; from four the vertical
// scroll bar shows and the boxes are narrower by its width.
//
//   uint32_t parent = IdentifierResponsable(monde, tape, autre);   // 0: none, new or cancelled
//
// Threads: the user-interface thread only.
//
// The parents of a student:
// A student has at most two parents, each a parent record tied to the student at level 1 or 2. The
// identification, the form, the view and the parents tab are handed one world, `IMondeParents` (the
// identity screens' shared answers plus the parents and their ties, the candidates of a name, the
// reference pickers, the parents' and ties' service operations with the service's reason of a
// refusal, the mail merges for one parent and the opening of the form and of the identification
// dialog, so that the tab and the view are tested without modal boxes). Decisions:
//
// - **The search walks the index.** `ChercherCandidatsResponsables` starts at the lower bound of the
//   parents' index by name, first names, first address line and civility and stops at the first
//   other name: its cost follows the parents of that name, not the table.
//
// - **Nothing typed is lost.** A refused save keeps the form open on the values typed and tells the
//   service's reason; a parent created before a refused tie is kept in the form, so the next
//   "Valider" links it instead of creating it again.
//
// - **The view's SMS switch stores.** It sets the parent's consent through the parents' service and
//   shows the stored value again; its envelope asks the letter mail merge for that parent.
//
// - **The tab shows the base after every change.** A refused detachment or consent change is told in
//   one message; the boxes of several students keep their lists until the next refresh, so a grey
//   box given back gives each parent the value it had.
//
// - The tests run the real frames over a world of small tables (`MondeParentsEssai.h`, over the
//   parents' tables of `timetable/testing`), which applies accepted changes and refuses, with a
//   reason, the operations a test names.
//
// - The program's world (`app/mondes/parents`, `TMondeParentsProgramme`) calls the parents' and
//   ties' services directly to keep the reason a service gives (the client wrappers only answer
//   success); the common identity answers are the teachers' world's.
//
// - Start-up makes `TEcransParents`, which registers the tab's frame class
//   "TFicheAffichageInfosEleveResp" over the open base's world, so the student record makes its
//   parents tab through the frame-class registry without knowing the world.

#include "controls/formes/SXSkinFormArrondie.h"
#include "timetable/tables/Responsable.h"

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TBoiteInfosResponsable;
class TSXbsSkinButton;
class TSXbsSkinScrollBox;
class TSXSkinRadioButton;
struct IMondeParents;

class TFicheIdentificationResponsable : public TSXSkinFormArrondie
{
public:
    // AMonde outlives the dialog; ATape: the civility, name and first names typed; AAutre: the
    // student's other parent, never proposed. The candidates are searched and their boxes made.
    TFicheIdentificationResponsable(IMondeParents& AMonde, const TypeResponsable& ATape, uint32_t AAutre,
                                    QWidget* AParent = nullptr);
    ~TFicheIdentificationResponsable() override;

    // Shows the dialog modally; the parent ticked on "Valider", else 0.
    uint32_t Executer();

    // ---- what the controls' events run (public so that tests reach them)
    void Cocher(uint32_t AResponsable);
    void BtnValiderClick();
    void BtnAnnulerClick();

    uint32_t NumeroResponsable() const { return FNumeroResponsable; }
    const std::vector<uint32_t>& Candidats() const { return FTableResponsables; }
    const std::vector<TBoiteInfosResponsable*>& Boites() const { return ListeBoitesInfos; }
    bool AvecBarreVerticale() const;

    QLabel* PanelHaut = nullptr;
    TSXbsSkinScrollBox* ScrollBoxInfos = nullptr;
    TSXSkinRadioButton* RdNouveauResponsable = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;

private:
    void CreerBoites();
    void Disposer();

    IMondeParents& FMonde;
    TypeResponsable FResponsable;
    uint32_t FNumeroAutreResponsable = 0;
    uint32_t FNumeroResponsable = 0;
    std::vector<uint32_t> FTableResponsables;
    // Owned by the scroll box's content, as children.
    std::vector<TBoiteInfosResponsable*> ListeBoitesInfos;
    QWidget* FContenu = nullptr;
    bool FCochage = false;
    bool FValide = false;
};

// The entry point: 0 without showing anything when no stored parent matches.
uint32_t IdentifierResponsable(IMondeParents& AMonde, const TypeResponsable& ATape, uint32_t AAutre);

} // namespace orv

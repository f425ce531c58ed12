#pragma once
// TFrameEnsembleGrilleSelecteur: the grid-frame set of the timetable displays with, at its
// bottom, the choice of one to four grids. The first grid follows the list; each position keeps
// a default resource, the one the user last dropped on that grid, which a grid made again for
// that position shows. The defaults and the number of grids live in the user's settings between
// two showings of a display (the display reads and writes them).
//
//   auto* ensemble = new TFrameEnsembleGrilleSelecteur(panneau, TypeGenreElementGrille::geg_Professeur,
//                                                      fabrique, &parametres, base, std::move(commune), cadres);
//   ensemble->SetListeRessourceSupplementaireParDefaut(defauts);
//   ensemble->SetNombreGrille(3);
//
// Threads: the user-interface thread only.
//
// The timetable displays:
// `TFicheAffichageGrilleOZM` is the "GRILLEOZMNG" display beside the teacher, class, student,
// group, room and course lists; `TFicheAffichageGrilleOZMDemandeReservation` the same display
// beside the booking requests. Both lay out a `TFrameEnsembleGrilleSelecteur` (the landed
// grid-frame set with the one-to-four choice at its bottom) of `TFrameGrilleOZMRessource` (or
// `TFrameGrilleOZMDemandeReservation`) frames, built on `TFrameGrilleCustomOZM` (the day grid of
// the working days, hints on, the configuration button), whose view `TSXGrilleCoursOZM` gives the
// holiday hint and whose menus are `TFournisseurPopupGrilleOZMCours`. Decisions:
//
// - **A world handed in.** The displays ask everything outside their grids of `IMondeEmploiDuTemps`:
//   the base, the user's settings, the frame context of their grids (`IMondeCadresGrille`), the
//   grids' subscribers (`TOperationsCoursDemarrage::AbonnesGrilles`: the course sheet, then the
//   week-set panel), the course sheet's model and window, the main menu's grid commands (the set is
//   handed as `IEnsembleGrilleMenus` through `TMenusEnsembleGrille` for the display's life), the
//   secondary student list, the first selected student and the preferred resource kind of the course
//   displays. Their family (`CreerEcransEmploiDuTemps`) registers both classes, makes
//   `TMondeEmploiDuTempsProgramme` when a base has opened and frees it before it closes; the tests
//   and the bench use `MondeEmploiDuTempsEssai.h`.
//
// - **The menus come after the program's.** The program's frame context gives every course view the
//   course grid menus when it is made; a timetable frame replaces them right after with its own
//   (`TFrameGrilleOZM::CreerGrille`), so the two questions of a cell ("which placed / unplaced
//   courses could go here") go before the menu's last two items, and the booking grid has none.
//
// - **Each position's resource is kept as two numbers** (kind, number) in the user's
//   `ListeRessourceGrilleOZM`, four positions, read back leniently (a short list, a kind out of
//   range or a number 0 give an empty position). A grid made again for a position shows its default;
//   a drop on a grid makes the dropped resource that position's default.
//
// - **Holds are given back, even on failure.** The selection notifications of the grids are held for
//   an adjustment of the grid count and for a refresh through `TInhibitionNotificationsGrilles`,
//   which restores the state it found (a hold within a hold does not end the outer one). It holds
//   the set's own shared information as well as the multi-grid's: the multi-grid knows that
//   information only once a grid was made, and the first grids' selection pass, told to the course
//   sheet's subscriber as a complete deselection, emptied the sheet the display was about to show.
//
// - **A vanished article is passed over.** A resource list's current article that is no longer a
//   resource gives the empty grid (its message), not a grid of a number that names nothing; beside
//   the course list it gives way to the sheet's proposal.
//
// - **The requests are read through `ILectureDemandesGrille`** (`TLectureDemandesBase` over the open
//   base's booking-request and course queries), so the resource of a request and the message of an
//   empty grid are pure functions tested case by case.
//
// - **Not built yet**: the program's answers for the secondary student list of the class and group
//   displays and for the synchronisation of the resource lists with the course sheet (their screens
//   are not landed: the defaults answer "no student list" and do nothing). The screen tour cannot
//   reach the booking-request display: the reference base shows its guest no request tab.
//
// - **Seen by the tour at two sizes**: `TourEcrans` walks every display at 1280 × 1024 and fails
//   unless the timetable display shows for real; `TourEcrans1024` walks the courses tab again at
//   1024 × 768 (`--taille`). `GrilleOZM_test` compares one teacher's week with
//   `references/semaine_enseignant.png`.
//
// - **Build cost**: `FicheAffichageGrilleOZM.h` includes no grid header (the set and its frames are
//   forward-declared); `MondeEmploiDuTemps.h` and `EcransEmploiDuTemps.h` include no Qt Widgets
//   header, so start-up includes the latter alone.

#include "screens/planning/cadres/FrameEnsembleGrille.h"

#include "domain/enums/GenreElementGrille.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/RessourceEx.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace orv {

class TSXbsSkinComboBox;

class TFrameEnsembleGrilleSelecteur : public TFrameEnsembleGrille
{
public:
    static constexpr int32_t NombreGrillesMaximum = 4;
    // Makes one grid frame of the set (the frame adds itself to the set).
    using TClasseFrame = std::function<TFrameGrille*(TFrameEnsembleGrilleSelecteur* AEnsemble,
                                                     TypeGenreElementGrille AGenre)>;

    // Starts with one grid showing the default of the first position (empty).
    TFrameEnsembleGrilleSelecteur(QWidget* AOwner, TypeGenreElementGrille AGenreElementGrille, TClasseFrame AClassFrame,
                                  TParametresUtilisateur* AParametresUtilisateur, TBaseXiOV* ABaseXiOV,
                                  Possede<TInfoCommuneGrilleCours> AInfoCommune, IMondeCadresGrille& AContexte);
    ~TFrameEnsembleGrilleSelecteur() override;

    TypeGenreElementGrille GenreElementGrille() const { return FGenreElementGrille; }
    // Shows AValeur grids (brought within 1 to 4) and selects the matching choice.
    void SetNombreGrille(int32_t AValeur);
    // For each grid in order, its resource when it shows exactly one, else the empty resource.
    std::vector<TypeRessourceEx> GetRessourceParGrille() const;
    const std::array<TypeRessourceEx, NombreGrillesMaximum>& ListeRessourceSupplementaireParDefaut() const
    {
        return FListeRessourceSupplementaireParDefaut;
    }
    // Copied position by position; positions beyond the list keep theirs.
    void SetListeRessourceSupplementaireParDefaut(const std::vector<TypeRessourceEx>& AValeur);
    TSXbsSkinComboBox* ComboBoxNombreGrille() const { return FComboBoxNombreGrille; }
    QWidget* PanelComboBoxNombreGrille() const { return FPanelComboBoxNombreGrille; }

    // The set's zone less the choice's panel at the bottom.
    QRect GetRectangleGrilles() const override;
    // The dropped resource becomes the default of that grid's position.
    void ApresDragAndDrop(TFrameGrille* AFrame, const TypeRessourceEx& ARessource, const TypeDomaine& ADomaine) override;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    // Missing grids made one by one with their position's default and the display weeks, surplus
    // ones removed from the last; the selection notifications are held meanwhile.
    void AjusterNombreGrilles(int32_t ANombre);
    void DisposerPanel();

    TypeGenreElementGrille FGenreElementGrille;
    TClasseFrame FClassFrame;
    QWidget* FPanelComboBoxNombreGrille = nullptr;
    TSXbsSkinComboBox* FComboBoxNombreGrille = nullptr;
    std::array<TypeRessourceEx, NombreGrillesMaximum> FListeRessourceSupplementaireParDefaut;
};

// The per-position resources as the user's settings keep them: two numbers a position, the kind
// and the article number; and back (a list too short or a kind out of range gives empty
// positions).
std::vector<uint32_t> RessourcesGrillesEnNombres(const std::array<TypeRessourceEx, TFrameEnsembleGrilleSelecteur::NombreGrillesMaximum>& ARessources);
std::vector<TypeRessourceEx> RessourcesGrillesDeNombres(const std::vector<uint32_t>& ANombres);

// Holds the selection notifications of the set's grids for its life and gives back the state it
// found, whatever happens meanwhile (so that a hold within a hold does not end the outer one).
class TInhibitionNotificationsGrilles
{
public:
    explicit TInhibitionNotificationsGrilles(TFrameEnsembleGrille& AEnsemble);
    ~TInhibitionNotificationsGrilles();
    TInhibitionNotificationsGrilles(const TInhibitionNotificationsGrilles&) = delete;
    TInhibitionNotificationsGrilles& operator=(const TInhibitionNotificationsGrilles&) = delete;

private:
    TFrameEnsembleGrille& FEnsemble;
    bool FAvant;
};

} // namespace orv

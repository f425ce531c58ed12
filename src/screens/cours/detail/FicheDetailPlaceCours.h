#pragma once
// The window of the detail of the occurrences of courses: a skinned list of one row per course
// and week, its columns chosen through the list's key button and kept with the window's size in
// the user's settings, and the edits of one occurrence (duration, type, memo, attached
// documents). An edit that adds or removes occurrences, or a course that vanished, turns the
// window into its closing message for the rest of its life.
//
// Threads: the user-interface thread only.
//
// Column choice, attached documents and the detail of occurrences:
// `TFicheDetailPlaceCours` (`screens/cours/detail`) shows one row per course and week. The rows and
// their order are built without widgets (`TConstructionDetailPlaceCours`), so tests and the bench
// reach them; the window is handed a `TContexteDetailPlaceCours` (base, label settings, the user's
// saved layout, the per-week changes and their dialogs, holidays). The program answers it over its
// course operations (`app/commandesmenus/DetailPlaceCoursProgramme.h`) for "Détail du cours", and
// the occupancy displays open it on several courses, each over its weeks (with the filter of the
// places the user's occupation counts as available). The content column shows each lesson's
// programme contents with the paperclip, and a double click there opens the documents dialog.
// `app/demarrage/DetailCoursBaseOuverte_test.cpp` runs "Détail du cours" in the program over a copy
// of the reference base (the weeks listed, a memo typed in the memo form stored for its one week).
// A test pilot (`controls/testing/BoitesModalesEssai.h`) does not fire again while its own action
// runs: a box opened from inside an action needs a pilot of its own. Not built yet: the detail of
// several courses from the service screens.
//
// - **Build cost**: `ColonnesListe.h`, `ChoixColonnesListe.h`, `ContexteDocumentsJoints.h`,
//   `ContexteDetailPlaceCours.h` and `DetailPlaceCours.h` include no Qt Widgets header; the forms'
//   headers are included by their sources, their tests and the bench.

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/detail/ContexteDetailPlaceCours.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;

namespace orv {

class TAffichageDetailPlaceCours;
class TColonnes;
class TSXSkinListe;
class TSXbsSkinButton;

// The columns' names, titles' keys, default widths and whether they are edited.
struct TDefinitionColonneDetail
{
    const char* Nom;
    int32_t Largeur;
    bool Editable;
};
const std::vector<TDefinitionColonneDetail>& ColonnesDetailPlaceCours();

class TFicheDetailPlaceCours : public TSXSkinFormArrondie
{
public:
    explicit TFicheDetailPlaceCours(const TContexteDetailPlaceCours& AContexte, QWidget* AParent = nullptr);
    ~TFicheDetailPlaceCours() override;

    // The courses asked for, each with its weeks, and the two filters.
    void Definir(const std::vector<uint32_t>& ACours, const std::vector<TypeDomaine>& ADomaines,
                 bool AAvecCoursSurFerie, bool AAvecCoursNonPlaces);
    // Columns, then rows; the list shown when the rows could be built and their count is
    // AAttendu (any with -1), else the closing message.
    void Construire(int32_t AAttendu);
    int32_t Executer();
    // The column layout and the window's size written into the user's settings.
    void EnregistrerReglages();

    // The edit of line ALigne's cell in the column of that name.
    void Editer(const QString& ANomColonne, uint32_t ALigne);
    // The key button: the column-choice dialog.
    void ChoisirColonnes();
    // The columns' entries applied to the list.
    void AppliquerColonnes();
    QString Hint(const QString& ANomColonne, uint32_t ALigne);
    bool MessageFermerAffiche() const;

    TAffichageDetailPlaceCours& Table() const { return *FTableAffichage; }
    TColonnes& Colonnes() const { return *FListeColonnes; }
    const TContexteDetailPlaceCours& Contexte() const { return FContexte; }
    uint32_t LigneDeRangee(int32_t ARow) const;

    TSXSkinListe* ListeDetail = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;
    QLabel* LabelMessageFermer = nullptr;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    // Escape and the window's own close keep the layout as the close button does.
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void ConstruireColonnes();
    void RetaillerClient(int ALargeur, int AHauteur);
    void Fermer();

    const TContexteDetailPlaceCours& FContexte;
    std::vector<uint32_t> FTableauCoursInitial;
    std::vector<TypeDomaine> FTableauDomaineInitial;
    bool FAvecCoursSurFerie = true;
    bool FAvecCoursNonPlaces = true;
    Possede<TAffichageDetailPlaceCours> FTableAffichage;
    Possede<TColonnes> FListeColonnes;
    uint32_t FLigneSelectionne = 0;
    int32_t FAncienNombreLignes = -1;
    bool FFerme = false;
};

} // namespace orv

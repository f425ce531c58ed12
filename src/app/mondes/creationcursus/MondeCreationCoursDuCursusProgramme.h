#pragma once
// TMondeCreationCoursDuCursusProgramme: the course creation dialog's world over the open base:
// the user's settings (current course template, confirmation of messages), the program's
// information box, numeric input, duration choice, placement-properties dialog,
// course-template choice and waiting box, and the selection of the created courses handed in
// by the caller.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/creation/MondeCreationCoursDuCursus.h"

#include <functional>
#include <memory>
#include <vector>

namespace orv {

struct ICalendriersUtilisateur;

// Loads the created courses into the course sheet and selects them; empty: nothing.
using TSelectionCoursCrees = std::function<void(const std::vector<uint32_t>& ACours)>;

class TFicheSelection;

class TMondeCreationCoursDuCursusProgramme : public THoteEcranProgramme<IMondeCreationCoursDuCursus>
{
public:
    // ABase and ACursus outlive the world.
    TMondeCreationCoursDuCursusProgramme(TBaseXiOV& ABase, const TContexteCursus& ACursus,
                                         TSelectionCoursCrees ASelection, TFicheSelection& ADialogue);
    ~TMondeCreationCoursDuCursusProgramme() override;

    const TContexteCursus& Cursus() override { return FCursus; }
    uint32_t IdentModeleCoursCourant() override;
    bool ConfirmerMessages() override;
    void Information(const QString& AMessage, const QString& ATitre) override;
    bool QuestionOuiNonAnnuler(const QString& AMessage) override;
    std::optional<int32_t> SaisirNombre(const QString& ATitre, const QString& ALibelle, int32_t AMin,
                                        int32_t AMax) override;
    std::optional<int32_t> ChoisirDuree(QWidget* AControle) override;
    bool ChoisirProprietesPlacement(bool& AVariable, int32_t& AMobilite) override;
    bool ChoisirModeleCours(uint32_t& ANumeroModele) override;
    void ExecuterAvecAttente(const std::function<void()>& ATravail) override;
    void SelectionnerCours(const std::vector<uint32_t>& ACours) override;
    void LierCalendriers(TSXSkinObjetDomaine& AEditeur, bool ALier) override;

private:
    TBaseXiOV& FBase;
    TFicheSelection& FFicheSelection;
    const TContexteCursus& FCursus;
    TSelectionCoursCrees FSelection;
    // The connected user's calendars, when his visibilities and settings are loaded.
    Possede<ICalendriersUtilisateur> FCalendriers;
};

// Opens the course creation dialog for the promotion, TD or option over ABase, with the
// caption "Créer les cours du cursus" and the resource's name; its modal result (cancel when
// no user is connected or the resource has no subject line).
int32_t OuvrirCreationCoursDuCursus(TBaseXiOV& ABase, TFicheSelection& ADialogue, uint32_t ARessource,
                                    const TSelectionCoursCrees& ASelection = {});

} // namespace orv

#pragma once
// IMondeDetailModule: what the module detail screen and its columns ask outside themselves,
// handed to the screen's constructor: the open base with the user's settings, the module list's
// published selection, the session access and the right to change cursus, the user's setting of
// the used course types and the saved choice of columns with its dialog, the subject-in-cursus
// service, the removal
// of subjects after confirmation, the in-place inputs, the duration and credits dialogs, the
// choices of subjects, the boxes and the refreshes of the display and of the module list. The
// program answers it over the open base (app/mondes/modules); tests over a small base and
// recording fakes.
//
// Threads: the user-interface thread only.

#include "business/relations/AccesUtilisateur.h"
#include "controls/listes/SaisieDynamique.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TColonnes;
class TOzMCustomAbstractList;
class TProprietes;
struct IServiceMatiereCursus;
struct TContexteCursus;

struct IMondeDetailModule : IHoteEcran
{
    virtual const TContexteCursus& Cursus() = 0;
    // The module list's published selection (GL_Module), ascending.
    virtual std::vector<uint32_t> ModulesSelectionnes() = 0;
    // The count text of the module list for that many selected modules ("2 modules").
    virtual QString TexteNombreModules(int32_t ANombre) = 0;

    // Read at each set-up, edit request and context menu.
    virtual bool DroitModificationCursus() = 0;

    // The user's setting that hides the columns of course types no line uses.
    virtual bool AfficherUniquementTypesUtilises() = 0;
    virtual void DefinirAfficherUniquementTypesUtilises(bool AValeur) = 0;
    // Where the user's choice of the detail's columns is kept (ranks, visibility, widths); null
    // when it is not kept.
    virtual TProprietes* ReglagesColonnes() = 0;
    // The column dialog of the key button over AColonnes; true when validated, with
    // ALargeursParDefaut telling whether the default widths were asked for.
    virtual bool ChoisirColonnes(TColonnes& AColonnes, bool& ALargeursParDefaut) = 0;

    // The subject-in-cursus service of the open base; null when it cannot be reached.
    virtual IServiceMatiereCursus* ServiceMatiereCursus() = 0;
    // The removal of these subject entries and labels after the user's confirmation; whether it
    // was confirmed.
    virtual bool SupprimerApportsMatieres(const std::vector<uint32_t>& AMatieresCursus,
                                          const std::vector<uint32_t>& ALibelles) = 0;

    // The module list updates the rows of these modules.
    virtual void MettreAJourLignesModules(const std::vector<uint32_t>& AModules) = 0;

    // The in-place inputs over a cell (scripted by tests); true when validated.
    // Credits: unsigned, one decimal, from 0 to 99.
    virtual bool SaisirECTS(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                            TypeToucheDeValidation& AToucheFinale, double& AValeur) = 0;
    // A duration in minutes.
    virtual bool SaisirDuree(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                             TypeToucheDeValidation& AToucheFinale, int32_t& AMinutes) = 0;

    // The dialogs of the context menu: a course type and a duration (centi-hours), credits.
    virtual bool SaisirDureeMatiere(uint32_t& ATypologie, uint32_t& ADuree) = 0;
    virtual bool SaisirECTSMatiere(double& AECTS) = 0;
    // The choice of the subjects added to the modules (creation row), and of the optional
    // subjects of labels of the modules; each changes the base itself.
    virtual void ChoisirMatieresDuModule(const std::vector<uint32_t>& AModules) = 0;
    virtual void ChoisirMatieresDesLibelles(const std::vector<uint32_t>& AModules,
                                            const std::vector<uint32_t>& ALibelles) = 0;
};

} // namespace orv

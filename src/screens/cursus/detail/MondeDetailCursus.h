#pragma once
// IMondeDetailCursus: what the cursus detail screen and its columns ask outside themselves,
// handed to the screen's constructor: the open base with the user's settings, the published
// cursus selection, the session access and the right to change cursus, the user's setting of
// the used course types, the subject-in-cursus service, the removal from cursus after
// confirmation, the in-place inputs, the duration and credits dialogs, the choices of subjects
// and modules, the boxes and the refreshes of the display and of the cursus list. The program
// answers it over the open base (app/mondes/cursus); tests over a small base and recording
// fakes.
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

struct IMondeDetailCursus : IHoteEcran
{
    virtual const TContexteCursus& Cursus() = 0;
    // The cursus list's published selection (GL_Cursus), ascending.
    virtual std::vector<uint32_t> CursusSelectionnes() = 0;
    // The count text of the cursus list for that many selected cursus ("2 cursus").
    virtual QString TexteNombreCursus(int32_t ANombre) = 0;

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
    // The removal of these items from the cursus after the user's confirmation; whether it
    // was asked for.
    virtual bool EnleverDuCursus(const std::vector<uint32_t>& ACursus, const std::vector<uint32_t>& AModules,
                                 const std::vector<uint32_t>& AMatieresCursus, const std::vector<uint32_t>& ALibelles) = 0;

    // The cursus list updates the rows of these cursus.
    virtual void MettreAJourLignesCursus(const std::vector<uint32_t>& ACursus) = 0;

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
    // The choice of the modules or subjects added to the cursus (creation row), and of the
    // optional subjects of labels of the cursus; each changes the base itself.
    virtual void ChoisirElementsDuCursus(const std::vector<uint32_t>& ACursus) = 0;
    virtual void ChoisirMatieresDesLibelles(const std::vector<uint32_t>& ACursus,
                                            const std::vector<uint32_t>& ALibelles) = 0;
};

} // namespace orv

#pragma once
// IMondeDetailCursusModules: what the cursus detail and the module detail both ask outside
// themselves over the subjects they show: the open base with the user's settings, the right to
// change cursus, the user's setting of the used course types and the saved choice of columns
// with its dialog, the subject-in-cursus service, the in-place inputs, the duration and credits
// dialogs and the choice of the optional subjects of labels. The session access, the boxes and
// the refresh of the current display are the host's (IHoteEcran). IMondeDetailCursus and
// IMondeDetailModule add what their kind alone needs: its published selection and count text,
// its removal, the refresh of its list's rows and the choice of what the creation row adds.
//
// Threads: the user-interface thread only.

#include "business/relations/AccesUtilisateur.h"
#include "controls/listes/SaisieDynamique.h"
#include "screens/hote/HoteEcran.h"

#include <cstdint>
#include <vector>

namespace orv {

class TColonnes;
class TOzMCustomAbstractList;
class TProprietes;
struct IServiceMatiereCursus;
struct TContexteCursus;

struct IMondeDetailCursusModules : IHoteEcran
{
    virtual const TContexteCursus& Cursus() = 0;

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
    // The choice of the optional subjects of labels of the shown records (cursus or modules);
    // it changes the base itself.
    virtual void ChoisirMatieresDesLibelles(const std::vector<uint32_t>& AElements,
                                            const std::vector<uint32_t>& ALibelles) = 0;
};

} // namespace orv

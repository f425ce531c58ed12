#pragma once
// The link between the lists and the in-place editor that is running: one registered editor at
// a time, a replaceable test of whether an input is in progress, the flags that tell the
// editor's modal loop to stop, and TerminerSaisieDynamique, with which a list ends that input.

#include "controls/listes/TypesListe.h"

#include <cstdint>
#include <functional>

#include <QtCore/qnamespace.h>



namespace orv {

// An in-place editor while its input runs.
class IControleDynamiqueSaisie
{
public:
    virtual ~IControleDynamiqueSaisie() = default;
    // Ends the input: AValider as by a click elsewhere (what was typed is kept), else cancelled.
    virtual void TerminerSaisie(bool AValider) = 0;
    virtual bool EstVisible() = 0;
};

// The flags read by the editors' modal loops.
inline constexpr uint32_t SaisieTerminee = 1;
inline constexpr uint32_t SaisieAnnulee = 2;
inline constexpr uint32_t SaisieErreurAffichee = 4;
inline constexpr uint32_t SaisieParToucheValidation = 8;
inline constexpr uint32_t SaisieParSortie = 16;

// The editors' key tests: the key ends the input and gives its ending key.
using TypeFctTestToucheDeValidation = std::function<bool(int ATouche, Qt::KeyboardModifiers AShift, bool AEstAGauche,
                                                         bool AEstADroite, TypeToucheDeValidation& AToucheFinale)>;

// Registers the running editor (nullptr: none). The caller keeps it alive while registered.
void DefinirControleDynamiqueSaisie(IControleDynamiqueSaisie* AControle);
IControleDynamiqueSaisie* ControleDynamiqueSaisie();

// Whether an input is in progress: by default, an editor is registered and visible. A test or a
// screen may replace the test; an empty function puts the default back.
using TFctSaisieDynamiqueEnCours = std::function<bool()>;
void DefinirSaisieDynamiqueEnCours(TFctSaisieDynamiqueEnCours AFonction);
bool SaisieDynamiqueEnCours();

uint32_t& IndicateursSaisieDynamique();

// When an input is in progress, sets the flags that end it (cancelled, or validated by leaving
// the editor) and answers true; otherwise changes nothing and answers false.
bool TerminerSaisieDynamique(bool AAnnuler);

} // namespace orv

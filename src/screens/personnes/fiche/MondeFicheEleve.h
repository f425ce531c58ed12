#pragma once
// What the student record screen asks outside itself, handed to its constructor: the selection
// the students list published and the names, the end of an in-place input, the worlds of its
// identity and schooling tabs, and the frame of its parents tab. The program answers it over the
// open base (app/mondes/scolarite); tests with a recording fake.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace orv {

struct IMondeIdentiteEleve;
struct IMondeScolariteEleve;

// The parents tab's frame as the record screen drives it: the frame, owned by the screen while
// the tab is active, and its refresh (the flag: the secondary list too).
struct TCadreParentsEleve
{
    Possede<QWidget> Cadre;
    std::function<void(bool)> Actualiser;
};

struct IMondeFicheEleve
{
    virtual ~IMondeFicheEleve() = default;

    // The students selected in the students list, the first shown first.
    virtual std::vector<uint32_t> ElevesSelectionnes() = 0;
    // The name as the user's display settings write it.
    virtual QString NomEleve(uint32_t AEleve) = 0;
    // Ends an in-place input that is open; true when one was.
    virtual bool TerminerSaisieDynamique() = 0;

    virtual IMondeIdentiteEleve& Identite() = 0;
    virtual IMondeScolariteEleve& Scolarite() = 0;
    // The parents tab's frame made inside AParent; no frame when the program has none (the tab
    // then shows a short message).
    virtual TCadreParentsEleve CreerCadreParents(QWidget* AParent) = 0;
};

} // namespace orv

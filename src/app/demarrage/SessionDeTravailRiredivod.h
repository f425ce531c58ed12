#pragma once
// Whether a base's work session may become modified (the flag that makes closing ask to save):
//   - TSupSessionDeTravail: not while the connected user only consults;
//   - TSupSessionDeTravailRiredivod: besides, not for a base that writes every committed change
//     to its file at once (nothing is then left unsaved).

#include "data/reseau/SessionDeTravail.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TSupSessionDeTravail : public TNetSessionDeTravail
{
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;
    bool GererSessionModifiee() override;
};

class TSupSessionDeTravailRiredivod : public TSupSessionDeTravail
{
public:
    using TSupSessionDeTravail::TSupSessionDeTravail;
    bool GererSessionModifiee() override;
};

// The session maker the edition's base objects are given.
Possede<TNetSessionDeTravail> CreerSessionDeTravailRiredivod(TMulticastEventsManager* AGestionnaire,
                                                             IControleBase* AControleBase, IInterface* AConteneur);

} // namespace orv

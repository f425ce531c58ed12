#pragma once
// The outcome of one call of a cursus service made by the cursus detail: whether it went
// through, how many articles failed and the reason the service gave. A call that raises, or
// answers an error or failed articles, has not gone through.
//
//   const TIssueServiceCursus issue = AppelerServiceCursus([&] { return service->ModifierECTSPourTableau(...); });
//   if (!issue.Reussi) monde.Message(issue.Raison, titre);
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

struct IResultat;

struct TIssueServiceCursus
{
    bool Reussi = true;
    bool Exception = false;
    int32_t Echecs = 0;
    // The service's own words (the exception's message, or the first message of the result).
    QString Raison;
};

TIssueServiceCursus AppelerServiceCursus(const std::function<IPtr<IResultat>()>& AAppel);

} // namespace orv

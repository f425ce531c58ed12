#pragma once
// The values of a booking request's tags in the e-mails written about it, read over the open base
// with the request display queries: its subject by name, its requester (a teacher's civility, name
// and first name, or the name of the user's copy), its groups and promotions by name and its
// rooms asked for, each list joined with ", ", its calendar period, its slot and its duration.
//
//   ValeurBaliseDemande(base, TypeImpBalise::BaliseMelCreneau, demande);   // "Lun. de 08h00 à 09h00"
//
// Empty for a number that is no request, for a tag no request fills, and for the course-drawn
// parts of a pending request whose course is gone (as the request list shows them).
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;
enum class TypeImpBalise : uint8_t;

QString ValeurBaliseDemande(TBaseXiOV& ABase, TypeImpBalise AType, uint32_t ADemande);

} // namespace orv

#pragma once
// TraiterCours: one operation applied to a batch of courses, the courses of the main course
// sheet, the selection of the course list or every course of the base, with an optional refusal
// when every course concerned is protected, an optional progress box, and the course sheet and
// the current display refreshed afterwards.
//
//   TOptionsTraiterCours o;
//   o.DepuisFiche = o.AvecBilan = true;
//   o.Options = KTraiterCoursRefusProteges;
//   TraiterCours(base, ctx, [&](uint32_t c) { return ChangerQuelqueChose(c); }, {}, o);
//
// The courses are those of the base handed in (the operations' base). The operation runs with
// its course made current in the course table and answers true when it
// changed the course; it must not reorder the course table. Pending events are let through
// before each course. Threads: the user-interface thread only.

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TContexteOperationsCours;

// The bits of TOptionsTraiterCours::Options.
// Refuse the batch when every course concerned is protected for the connected user.
inline constexpr uint32_t KTraiterCoursRefusProteges = 2;
// With the refusal, a course with a protected resource over the processing weeks counts too.
inline constexpr uint32_t KTraiterCoursRessourcesProtegees = 8;

struct TOptionsTraiterCours
{
    // Take the courses of the main course sheet.
    bool DepuisFiche = false;
    // Take the courses selected in the course list (ignored with DepuisFiche).
    bool DepuisListe = false;
    // Reload only the changed courses into the course sheet.
    bool SeulementModifies = false;
    bool AvecProgression = false;
    // Tell how many courses were changed instead of reloading the sheet.
    bool AvecBilan = false;
    // An endless waiting box while the sheet and the displays are refreshed.
    bool AvecPatienceFinale = false;
    uint32_t Options = 0;
};

// Applied to one course; true when it changed the course.
using TOperationTraiterCours = std::function<bool(uint32_t ANumeroCours)>;

// False when the batch was refused for protection (its message shown, nothing done).
bool TraiterCours(TBaseXiOV& ABase, TContexteOperationsCours& AContexte, const TOperationTraiterCours& AOperation,
                  const std::function<void()>& AApresOperation, const TOptionsTraiterCours& AOptions);

// With the refusal asked: true, after its message, when the batch must not run because every
// course concerned is protected, or because no course is concerned at all.
bool CoursConcernesTousProteges(TBaseXiOV& ABase, TContexteOperationsCours& AContexte,
                                const TOptionsTraiterCours& AOptions);

} // namespace orv

#pragma once
// The typed text of a type-ahead search on a duration column (maximum hours per day or per
// week) made into the column's own hours-and-minutes text, so that the search compares like
// with like: "9" and "9h" become "9h00". A text that is no time counts as the cap (99999
// minutes by default, 1666h39). AFormatHeures pads the hours to two places ("#0") as the
// columns write them; without it the hours are written as they are ("0").
// Shared by the teacher, promotion and subject searches.

#include <QString>

#include <cstdint>

namespace orv {

QString FormaterHeuresMinutesSaisies(const QString& ATexte, bool AFormatHeures, int32_t AMinutesMaximum = 99999);

} // namespace orv

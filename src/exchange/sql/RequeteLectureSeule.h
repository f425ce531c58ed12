#pragma once
// Whether an SQL text is one statement that only reads: a SELECT, or a WITH whose common table
// expressions and main statement all read. A saved import format may come from elsewhere and
// its queries run as soon as the dialog opens it, so anything else is refused before it reaches
// the server (the connection is also opened read-only where the driver allows it).
//
//   RequeteLectureSeule("SELECT nom FROM eleves;")            // true
//   RequeteLectureSeule("SELECT 1; DROP TABLE eleves")        // false: two statements
//   RequeteLectureSeule("WITH d AS (DELETE FROM t RETURNING *) SELECT * FROM d")   // false
//
// Comments, string literals and quoted names are passed over; a final ';' is allowed.

#include <QString>

namespace orv {

bool RequeteLectureSeule(const QString& ARequete);

} // namespace orv

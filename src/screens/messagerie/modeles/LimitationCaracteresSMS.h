#pragma once
// The notice under an SMS text: the 160-character limit, then the characters left or in excess;
// a text holding a known merge tag shows the limit alone (its merged length is not known here).
//
//   bool tropLong = false;
//   label->setText(InfosLimitationCaracteresSMS(memo->toPlainText(), balises, tropLong));
//
// Threads: the user-interface thread only (reads the translations).

#include <QString>

#include <cstdint>

namespace orv {

class TBaliseIgnore;

inline constexpr int32_t LongueurMaxSMS = 160;

// ABalises: the known tags (none: no text holds a tag). ATropLong: the text is longer than 160.
QString InfosLimitationCaracteresSMS(const QString& ATexte, const TBaliseIgnore* ABalises, bool& ATropLong);
// The text holds at least one of the known tags.
bool ContientBaliseSMS(const QString& ATexte, const TBaliseIgnore& ABalises);

} // namespace orv

#pragma once
// The keys the export and import options of the timetable share, read and written at the top of
// a format's settings tree: the engine's options (format of the values, durations in decimal
// hours, layout of list values, list separator, closing of the dialog), and how an enumeration
// is read back (its first value unless the integer stored lies within its range).

#include <QString>

#include <cstdint>

namespace orv {

class TOptionsFormatImportExport;
class TProprietes;

namespace options_ov {

// The stored integer when it lies within 0 .. AMax, else 0, the enumeration's first value
// (also for an absent key).
int32_t LireOrdinal(const TProprietes& AProprietes, const QString& ACle, int32_t AMax);
void EcrireEntier(TProprietes& AProprietes, const QString& ACle, int32_t AValeur);
void EcrireBooleen(TProprietes& AProprietes, const QString& ACle, bool AValeur);

// "FORMATCIBLE", "DUREEENDECIMAL", "MODEDEPLOIEMENTLISTE", "SEPARATEURLISTE" (a character code;
// 44, the comma, when absent or when it names no character) and "FERMERAPRESACTION".
void LireOptionsMoteur(TOptionsFormatImportExport& AOptions, const TProprietes& AProprietes);
// The first four of them; "FERMERAPRESACTION", which the tables give later, apart.
void EcrireOptionsMoteur(const TOptionsFormatImportExport& AOptions, TProprietes& AProprietes);
void EcrireFermerApresAction(const TOptionsFormatImportExport& AOptions, TProprietes& AProprietes);

} // namespace options_ov

} // namespace orv

#pragma once
// Course memo texts and grouping names. A course's memo (NumeroMemo, 0 for none) is a free text
// of several lines, shown in one of several forms:
//   1  the whole text, each line break (CR LF, LF CR, LF or CR alone) replaced by a separator;
//   2  the first line (AbTronque tells whether anything was cut);
//   3  one line chosen by its 0-based number (the whole text when there is no such line);
//   any other value: the text as stored.
// Operations on the current course or grouping read the cursor; those given a number put the
// cursors they move back.
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

// The name of the current course grouping; of a grouping by number (empty when absent).
QString NomRegroupementCourant(TBaseXiOV& ABase);
QString NomRegroupementCours(TBaseXiOV& ABase, uint32_t ANumeroRegroupement);

// Applies a memo form to a text.
QString TexteMemoSelonForme(const QString& ATexte, int32_t AForme, bool& AbTronque, const QString& ASeparateur,
                            int32_t ALigne);

// The memo of the current course in a form; empty when it has none or the memo is absent.
QString MemoCoursCourant(TBaseXiOV& ABase, int32_t AForme, bool& AbTronque, int32_t ALigne, const QString& ASeparateur);
// Shorter forms, a blank as separator unless one is given.
QString DonnerMemoCoursCourant(TBaseXiOV& ABase, int32_t AForme);
QString DonnerMemoCoursCourant(TBaseXiOV& ABase, int32_t AForme, bool& AbTronque);
QString DonnerMemoCoursCourantLigne(TBaseXiOV& ABase, int32_t AForme, int32_t ALigne);
QString DonnerMemoCoursCourantSeparateur(TBaseXiOV& ABase, int32_t AForme, const QString& ASeparateur);
// On a course by number.
QString DonnerMemoCours(TBaseXiOV& ABase, uint32_t ANumeroCours, int32_t AForme);
QString DonnerMemoCours(TBaseXiOV& ABase, uint32_t ANumeroCours, int32_t AForme, bool& AbTronque);
QString DonnerMemoCoursSeparateur(TBaseXiOV& ABase, uint32_t ANumeroCours, int32_t AForme, const QString& ASeparateur);

} // namespace orv

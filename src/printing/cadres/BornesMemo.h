#pragma once
// The bounds of the memos of the print frames: at most so many lines of so many characters;
// what is typed beyond them is dropped as it comes.
//
//   BornerMemo(SXMemoPied, 13, 150);

class QPlainTextEdit;

namespace orv {

void BornerMemo(QPlainTextEdit* AMemo, int ALignesMax, int ACaracteresParLigne);

} // namespace orv

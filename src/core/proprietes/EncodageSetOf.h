#pragma once
// Text forms of byte sets and line breaks, used to show and edit settings.
//
//   QString t;
//   TEncodageSetOf::EncoderSetOfEnCHaine(t, TypeByteSet::De({1, 2, 3, 7}));   // "[1..3,7]"
//   TypeByteSet s;
//   TEncodageSetOf::DecoderChaineEnSetOf(" [1..3, 7] ", s);                    // true

#include "core/proprietes/Proprietes.h"

#include <QString>

namespace orv {

class TEncodageSetOf
{
public:
    TEncodageSetOf() = delete;

    // Maximal runs of members, "[1..3,7]"; always true.
    static bool EncoderSetOfEnCHaine(QString& AChaine, const TypeSetOfByte& ASetOf);
    // False for a malformed text, including a member outside 0..255; members of the pieces
    // decoded before the fault stay in ASetOf.
    [[nodiscard]] static bool DecoderChaineEnSetOf(const QString& AChaine, TypeSetOfByte& ASetOf);
};

// Line-break kinds: 0 carriage return and line feed, 1 line feed, 2 carriage return.
QString ChaineFinDeLigne(int AType);
// Every line break (CR LF, lone CR, lone LF) becomes the kind's string; another kind changes
// nothing.
QString NormaliserFinsDeLigne(const QString& ATexte, int AType);
// Wraps a text at AMaxLargeur characters, cutting after the last blank where there is one.
QString CouperTexte(const QString& ATexte, const QString& ASeparateur, int AMaxLargeur);
QString CouperTexteFinDeLigne(const QString& ATexte, int AMaxLargeur, int AType);

} // namespace orv

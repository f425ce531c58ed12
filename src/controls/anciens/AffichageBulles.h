#pragma once
// Whether a control of the bevelled set shows its hints: the control's own ShowHint when it
// states one, else that of its nearest ancestor that does (the window, as a form states it for
// all its controls), else none. The forms of the older versions stored the value under
// "ShowHints"; it is read into ShowHint as the newer "ShowHint" is.

class QString;
class QVariant;
class QWidget;

namespace orv {

void DefinirShowHint(QWidget& AControle, bool AValeur);
// The control follows its ancestors again.
void OublierShowHint(QWidget& AControle);
bool ShowHintEffectif(const QWidget& AControle);

// A stored property of a form read into the control: "ShowHint" or "ShowHints" (letter case
// ignored) with a Boolean. False, and nothing changed, for any other name or value.
bool LireProprieteStockee(QWidget& AControle, const QString& ANom, const QVariant& AValeur);

} // namespace orv

#pragma once
// The masks of the platform's masked edits, read as that control reads them, and their
// translation into Qt's input masks. A mask is up to three fields separated by ";":
//   the mask itself: "0" a required digit, "9" an optional digit, "#" an optional digit or sign,
//     "L"/"l" a required/optional letter, "A"/"a" a required/optional letter or digit, "C"/"c" a
//     required/optional character, ":" and "/" the time and date separators, "_" a space, "\"
//     makes the next character a literal, ">" "<" "<>" upper case, lower case, no conversion, and
//     "!" keeps the blanks of the optional characters in front of the text instead of after it;
//     any other character is a literal shown in the field;
//   "0" when the literals are left out of the value, anything else (or nothing) keeps them;
//   the character shown for a position not typed yet ("_" when absent).
// Qt reads "9" and "0" the other way round and knows neither "!" nor the second field, so a mask
// is never given to Qt as it stands: the field shows what the user types (Qt's input mask, from
// MasqueQt) and the value is read from and written to it through the rules of the platform.
//
//   TEditMask m(QStringLiteral("!99 99 99 99 99 99;0;-"));
//   m.MasqueQt();                          // "00 00 00 00 00 00;-"
//   m.Texte(QStringLiteral("06 12 34 56 78 --"));   // "0612345678  "
//   FormatMaskText(QStringLiteral("999;0; "), QStringLiteral("33"));   // "33 "

#include <QChar>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

enum class TypeElementMasque : uint8_t
{
    Litteral,
    Obligatoire,
    Facultatif,
    // ">", "<" or "<>": only Qt's translation keeps them.
    Casse,
};

struct TElementMasque
{
    TypeElementMasque Genre = TypeElementMasque::Litteral;
    // The mask character (or the literal shown, or the case directive: '>', '<', '!' for none).
    QChar Caractere;
};

class TEditMask
{
public:
    TEditMask() = default;
    explicit TEditMask(const QString& AEditMask);

    const QString& Masque() const { return FMasque; }
    // No position to type: the field is not masked.
    bool EstVide() const { return FNombrePositions == 0; }
    // "!": the blanks of optional characters go in front of the text.
    bool SensInverse() const { return FSensInverse; }
    // The literals are kept in the value (second field other than "0").
    bool SauverLitteraux() const { return FSauverLitteraux; }
    QChar Blanc() const { return FBlanc; }
    const std::vector<TElementMasque>& Elements() const { return FElements; }

    // Qt's input mask that lets the same characters be typed at the same positions, with the
    // same blank character; empty when the field is not masked.
    QString MasqueQt() const;
    // The value held by the field showing AEditText (one character a position, literals
    // included): the literals taken out unless kept, the blanks on the side of the text that
    // "!" names dropped, the others made spaces.
    QString Texte(const QString& AEditText) const;
    // What the field shows for the value: the value laid into the positions (after the
    // literals it holds when they are kept), the rest shown blank.
    QString EditText(const QString& ATexte) const;
    // The value laid into the mask with its literals, untyped positions as spaces.
    QString FormatMaskText(const QString& AValeur) const;

private:
    // The value laid into the positions from the start (or from the end with "!"), the
    // literals inserted and AVide standing for the positions left.
    QString Formater(const QString& AValeur, QChar AVide) const;
    // The same for a value that already holds its literals: a literal found in place is taken,
    // a missing one inserted.
    QString CompleterLitteraux(const QString& AValeur, QChar AVide) const;

    QString FMasque;
    std::vector<TElementMasque> FElements;
    int FNombrePositions = 0;
    bool FSensInverse = false;
    bool FSauverLitteraux = true;
    QChar FBlanc = QLatin1Char('_');
};

// The value laid into the platform's mask with its literals (spaces for the positions the value
// does not fill), as a masked edit shows a value that is not being typed.
QString FormatMaskText(const QString& AEditMask, const QString& AValeur);

} // namespace orv

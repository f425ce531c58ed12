#pragma once
// What the integer and real edits share: the text right-aligned, the keys Tab, Enter, Escape and
// the arrows kept by the field (an in-place editor over a list cell reads them), a change
// handler fired after every change of the text, and the marker text that stands for several
// different values (a multiple selection whose values differ), "XXX" unless changed.
//
// The edit writes its own text under a guard, so that its change check does not judge the text
// it wrote itself.

#include <QLineEdit>

#include <functional>

namespace orv {

struct TFormatSettings;

class TSXEditNumerique : public QLineEdit
{
public:
    // AFormat: the number format of the text; the program's French format when none is given.
    explicit TSXEditNumerique(QWidget* AParent = nullptr, const TFormatSettings* AFormat = nullptr);

    // Fired after every change of the text, accepted or rewritten.
    std::function<void()> OnChange;

    // The displayed text is the marker, compared without regard to case.
    bool ValeurMultiple() const;
    // A non-empty argument becomes the marker; the value becomes 0 and the marker is shown.
    void SpecifieValeurMultiple(const QString& AChaineValeurMultiple = QString());
    QString ChaineValeurMultiple() const { return FChaineValeurMultiple; }

protected:
    // The text of the current value.
    virtual QString TexteValeur() const = 0;
    virtual void ZeroValeur() = 0;
    // Whether the typed character may go in (the character may be changed, "." to ",").
    virtual bool AccepterCaractere(QChar& ACaractere) const = 0;
    // Checks a whole text; when it passes and converts, takes its value.
    virtual bool VerifierTexte(const QString& ATexte) = 0;

    const TFormatSettings& Format() const { return *FFormat; }
    // Writes the text under the guard.
    void EcrireTexte(const QString& ATexte);
    void EcrireValeur() { EcrireTexte(TexteValeur()); }
    // The text without its selection, and the text the character would make at the caret.
    QString TexteSansSelection() const;
    QString TexteResultant(QChar ACaractere) const;
    static bool EstChiffre(QChar ACaractere) { return ACaractere >= QLatin1Char('0') && ACaractere <= QLatin1Char('9'); }
    // The minus sign, if any, stands first and only once.
    static bool SigneBienPlace(const QString& ATexte);
    // The number of characters the digits may take: those of the reference bound, chosen from
    // the bounds and the sign of the value being typed.
    static int LongueurReference(double AMin, double AMax, bool AValeurPositive);

    bool event(QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;

private:
    void TexteChange();

    const TFormatSettings* FFormat;
    QString FChaineValeurMultiple = QStringLiteral("XXX");
    bool FStopCheck = false;
};

} // namespace orv

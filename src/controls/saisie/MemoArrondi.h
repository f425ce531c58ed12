#pragma once
// The frameless memo inside the memo with skinned scroll bars. It can limit the number of lines
// and the characters of each line, and refuse pasting: refused keys are dropped, with a message
// when the memo is full, when Delete would join two lines too long, or when a paste does not
// fit on the caret's line. Lines are the text's paragraphs.

#include <QPlainTextEdit>

#include <functional>

namespace orv {

class TMemoArrondi : public QPlainTextEdit
{
public:
    explicit TMemoArrondi(QWidget* AParent = nullptr);

    // 0: no limit.
    int NombreMaxLignes() const { return FNbMaxLignes; }
    void SetNombreMaxLignes(int AValeur) { FNbMaxLignes = AValeur; }
    int NombreMaxCaracteresParLigne() const { return FNbMaxCharParLigne; }
    void SetNombreMaxCaracteresParLigne(int AValeur) { FNbMaxCharParLigne = AValeur; }
    bool InterdireEvenementColler() const { return FInterdireEvtColler; }
    void SetInterdireEvenementColler(bool AValeur) { FInterdireEvtColler = AValeur; }
    // Enter adds a line; without it Enter is left to the form.
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool AValeur) { FWantReturns = AValeur; }

    // The characters of a line (0 beyond the last).
    int LongueurLigne(int ALigne) const;
    int LigneCaret() const;

    // The texts of the messages the limits show.
    static QString MessageLignesMaximum(int ANombre);
    static QString MessageCaracteresMaximum(int ANombre);
    static QString MessageCollageImpossible();

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    bool canInsertFromMimeData(const QMimeData* ASource) const override;
    void insertFromMimeData(const QMimeData* ASource) override;

private:
    // Deletes the lines beyond the limit.
    void AppliquerLimiteLignes();
    static void Informer(const QString& AMessage);

    int FNbMaxLignes = 0;
    int FNbMaxCharParLigne = 0;
    bool FInterdireEvtColler = false;
    bool FWantReturns = true;
    bool FDansLimite = false;
};

} // namespace orv

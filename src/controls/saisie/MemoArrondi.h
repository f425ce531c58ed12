#pragma once
// The frameless memo inside the memo with skinned scroll bars. It can limit the number of lines
// and the characters of each line, and refuse pasting: refused keys are dropped, with a message
// when the memo is full, when Delete would join two lines too long, or when a paste does not
// fit on the caret's line. Lines are the text's paragraphs.

#include "platform/rtl/Possede.h"

#include <QPlainTextEdit>

#include <functional>
#include <memory>

class QMenu;

namespace orv {

class TSXSkinPopupMenu;

class TMemoArrondi : public QPlainTextEdit
{
public:
    explicit TMemoArrondi(QWidget* AParent = nullptr);
    ~TMemoArrondi() override;

    // The menu a right click shows instead of the memo's own, when set (it stays the caller's).
    QMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu* AMenu) { FPopupMenu = AMenu; }
    // The memo's own menu, made anew at each opening: Annuler, Couper, Copier, Coller (through
    // the paste rules), Supprimer and Sélectionner tout, each enabled when it can act.
    TSXSkinPopupMenu* ConstruireMenuContextuel();
    TSXSkinPopupMenu* MenuSysteme() const { return FSysPopupMenu.get(); }
    // Fired with the memo's own menu once it is built, before it opens, so that the owner can
    // add entries.
    std::function<void(TSXSkinPopupMenu*)> OnPopup;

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
    void contextMenuEvent(QContextMenuEvent* AEvent) override;
    bool canInsertFromMimeData(const QMimeData* ASource) const override;
    void insertFromMimeData(const QMimeData* ASource) override;

private:
    // Deletes the lines beyond the limit.
    void AppliquerLimiteLignes();
    static void Informer(const QString& AMessage);

    QMenu* FPopupMenu = nullptr;
    Possede<TSXSkinPopupMenu> FSysPopupMenu;
    int FNbMaxLignes = 0;
    int FNbMaxCharParLigne = 0;
    bool FInterdireEvtColler = false;
    bool FWantReturns = true;
    bool FDansLimite = false;
};

} // namespace orv

#pragma once
// The multi-line text field of the skinned screens: a rounded panel with a thin grey border
// holding a frameless memo and two skinned scroll bars that replace the memo's own and follow
// its scrolling. A bar is shown while the text overflows in its direction, or, when the bars are
// always visible, stays shown and is disabled while the text fits. The memo fills the panel
// less a 1-pixel margin and the shown bars.

#include "controls/formes/SXPanelArrondi.h"
#include "controls/socle/ScrollStyle.h"

#include <QStringList>

#include <functional>

class QScrollBar;

namespace orv {

class TMemoArrondi;
class TSXbsSkinScrollBar;
class TSXSkinPopupMenu;

class TSXSkinMemoScrollBars : public TSXCustomPanelArrondi
{
public:
    explicit TSXSkinMemoScrollBars(QWidget* AParent = nullptr);
    ~TSXSkinMemoScrollBars() override;

    TMemoArrondi* Memo() const { return FMemo; }
    TSXbsSkinScrollBar* HScrollBar() const { return FHScrollBar; }
    TSXbsSkinScrollBar* VScrollBar() const { return FVScrollBar; }

    // Fired after every change of the text, with the panel.
    std::function<void(TSXSkinMemoScrollBars*)> OnChange;
    // Fired with the memo's own context menu once built, before it opens.
    std::function<void(TSXSkinPopupMenu*)> OnPopup;

    int NombreMaxLignes() const;
    void SetNombreMaxLignes(int AValeur);
    int NombreMaxCaracteresParLigne() const;
    void SetNombreMaxCaracteresParLigne(int AValeur);
    bool InterdireEvenementColler() const;
    void SetInterdireEvenementColler(bool AValeur);
    bool WantReturns() const;
    void SetWantReturns(bool AValeur);
    bool WordWrap() const;
    void SetWordWrap(bool AValeur);
    bool ReadOnly() const;
    void SetReadOnly(bool AValeur);

    // The bars the memo may show, none at creation.
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle AStyle);
    bool ScrollBarsTjsVisible() const { return FToujoursVisibles; }
    void SetScrollBarsTjsVisible(bool AValeur);

    QString Text() const;
    void SetText(const QString& ATexte);
    QStringList Lines() const;
    void Clear();
    void AjouterLigne(const QString& ALigne);

    // Brings the bars in step with the memo and lays the children out.
    void MettreAJourAscenseurs();

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    bool AvecVerticale() const;
    bool AvecHorizontale() const;
    void AppliquerVisibiliteAscenseurs();
    void DisposerControles();
    // One bar in step with the memo's own bar of the same direction.
    void Suivre(TSXbsSkinScrollBar* ABarre, const QScrollBar* ASource, bool AAvec);

    TMemoArrondi* FMemo;
    TSXbsSkinScrollBar* FHScrollBar;
    TSXbsSkinScrollBar* FVScrollBar;
    TScrollStyle FScrollBars = TScrollStyle::ssNone;
    bool FToujoursVisibles = false;
    bool FMiseAJour = false;
};

} // namespace orv

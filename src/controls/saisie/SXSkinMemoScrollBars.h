#pragma once
// The multi-line text field of the skinned screens: a rounded panel with a thin grey border
// holding a frameless memo and two skinned scroll bars that replace the memo's own and follow
// its scrolling. A bar is shown while the text overflows in its direction, or, when the bars are
// always visible, stays shown and is disabled while the text fits. The memo fills the panel
// less a 1-pixel margin and the shown bars.
//
// The owner drives it like a memo: the memo's focus, key and mouse events come out as the
// panel's, with the panel as sender. The panel takes its colour from its skin (CouleurMoyen1).

#include "controls/formes/SXPanelArrondi.h"
#include "controls/skin/Skinnable.h"
#include "controls/socle/ScrollStyle.h"

#include <QPoint>
#include <QStringList>

#include <functional>

class QScrollBar;

namespace orv {

class TMemoArrondi;
class TSXbsSkinData;
class TSXbsSkinScrollBar;
class TSXSkinPopupMenu;

class TSXSkinMemoScrollBars : public TSXCustomPanelArrondi, public TSkinnableParLien
{
public:
    using TEvenement = std::function<void(TSXSkinMemoScrollBars& ASender)>;
    // AKey set to 0 by the handler drops the key.
    using TEvenementTouche = std::function<void(TSXSkinMemoScrollBars& ASender, int& AKey, Qt::KeyboardModifiers AShift)>;
    // The point in the memo's coordinates.
    using TEvenementSouris = std::function<void(TSXSkinMemoScrollBars& ASender, Qt::MouseButton AButton,
                                                Qt::KeyboardModifiers AShift, QPoint APoint)>;
    using TEvenementDeplacement =
        std::function<void(TSXSkinMemoScrollBars& ASender, Qt::KeyboardModifiers AShift, QPoint APoint)>;

    explicit TSXSkinMemoScrollBars(QWidget* AParent = nullptr);
    ~TSXSkinMemoScrollBars() override;

    TLienSkin& SXSkinInformations() override { return FSXSkinnable; }
    const TLienSkin& SXSkinInformations() const override { return FSXSkinnable; }

    TMemoArrondi* Memo() const { return FMemo; }
    TSXbsSkinScrollBar* HScrollBar() const { return FHScrollBar; }
    TSXbsSkinScrollBar* VScrollBar() const { return FVScrollBar; }

    // Fired after every change of the text.
    TEvenement OnChange;
    // A left click released on the memo, and a double click.
    TEvenement OnClick;
    TEvenement OnDblClick;
    // The memo takes and loses the focus.
    TEvenement OnEnter;
    TEvenement OnExit;
    // Before the memo handles the key.
    TEvenementTouche OnKeyDown;
    TEvenementTouche OnKeyUp;
    TEvenementSouris OnMouseDown;
    TEvenementSouris OnMouseUp;
    TEvenement OnMouseEnter;
    TEvenement OnMouseLeave;
    TEvenementDeplacement OnMouseMove;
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
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    // The memo's event, passed on as the panel's; true when the memo must not see it.
    bool Transmettre(QEvent* AEvent);
    void InitialiserSkin(TSXbsSkinData* ASkinData);
    bool AvecVerticale() const;
    bool AvecHorizontale() const;
    void AppliquerVisibiliteAscenseurs();
    void DisposerControles();
    // One bar in step with the memo's own bar of the same direction.
    void Suivre(TSXbsSkinScrollBar* ABarre, const QScrollBar* ASource, bool AAvec);

    TSXCustomSkinnable FSXSkinnable;
    TMemoArrondi* FMemo;
    TSXbsSkinScrollBar* FHScrollBar;
    TSXbsSkinScrollBar* FVScrollBar;
    TScrollStyle FScrollBars = TScrollStyle::ssNone;
    bool FToujoursVisibles = false;
    bool FMiseAJour = false;
    // A left press on the memo that a release there makes a click.
    bool FPresseGauche = false;
};

} // namespace orv

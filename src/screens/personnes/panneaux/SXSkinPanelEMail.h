#pragma once
// The e-mail address of a person on the record screens, with two requests to the host: a double
// click asks to edit the address, the button (or the context-menu item) asks to write an e-mail.
// When the host does not handle the second request, the panel hands the link "mailto:" + address
// + "?subject= &body=" to the system's opener; when nothing answers it, the user is told so
// instead of waiting for a message window that never opens.

#include "controls/mobilier/SXSkinPanel.h"
#include "screens/personnes/panneaux/BullesVisualisation.h"

#include <QImage>
#include <QString>

#include <functional>

class QAction;
class QUrl;

namespace orv {

class TSXFlatBoutonImage;
class TSXLabel;
class TSXPopupMenu;

class TSXSkinPanelEMail : public TSXCustomSkinPanel, public TBullesVisualisation
{
public:
    using TEvenementEMail = std::function<void(TSXSkinPanelEMail&)>;
    // Opens a link with the system's program for it; false when none took it.
    using TOuvreurLien = std::function<bool(const QUrl& ALien)>;

    explicit TSXSkinPanelEMail(QWidget* AParent = nullptr);
    ~TSXSkinPanelEMail() override;

    const QString& Mail() const { return FMail; }
    // Stored trimmed of the characters below 33.
    void SetMail(const QString& AValeur);
    bool AvecBtnEMail() const { return FAvecBtnEMail; }
    void SetAvecBtnEMail(bool AValeur);
    bool AvecMenuContextuel() const { return FAvecMenuContextuel; }
    void SetAvecMenuContextuel(bool AValeur);
    bool AccepteEMail() const { return FAccepteEMail; }
    void SetAccepteEMail(bool AValeur);
    void SetGraphiqueEMail(const QImage& AImage);
    const QString& HintBtnEMail() const { return FHintBtnEMail; }
    void SetHintBtnEMail(const QString& AValeur);
    // A number of the program's cursor set (1: the double-click cursor).
    int CurseurEdition() const { return FCurseurEdition; }
    void SetCurseurEdition(int AValeur);
    // The point size of the panel's own font; the address keeps its own.
    int FontSize() const;
    void SetFontSize(int AValeur);

    TEvenementEMail SurEditition;
    TEvenementEMail SurEnvoieEMail;
    // QDesktopServices::openUrl unless replaced.
    TOuvreurLien OuvreurLien;

    // The e-mail request, as the button and the menu item make it.
    void EnvoyerEMail();
    // The link's text for a plain address: "mailto:" + address + "?subject= &body=".
    QString LienMailTo() const;

    TSXLabel* LabelMail() const { return FLabelMail; }
    TSXFlatBoutonImage* BtnEMail() const { return FBtnEMail; }
    TSXPopupMenu* PopupMenuEnvoieEMail() const { return FPopupMenuEnvoieEMail; }
    QAction* ItemEnvoieEMail() const { return FItemEnvoieEMail; }

protected:
    void changeEvent(QEvent* AEvenement) override;
    void contextMenuEvent(QContextMenuEvent* AEvenement) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void ActualiserBouton();
    void ActualiserBulles() override;
    void ActualiserActivation();
    void Disposer();

    TSXLabel* FLabelMail = nullptr;
    TSXFlatBoutonImage* FBtnEMail = nullptr;
    QImage FGraphicEMail;
    QString FHintBtnEMail;
    int FCurseurEdition = 1;
    bool FAvecBtnEMail = true;
    QString FMail;
    bool FAvecMenuContextuel = false;
    bool FAccepteEMail = true;
    TSXPopupMenu* FPopupMenuEnvoieEMail = nullptr;
    QAction* FItemEnvoieEMail = nullptr;
};

} // namespace orv

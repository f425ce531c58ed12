#pragma once
// The small window that checks the screens' layout at the smallest supported screen size: it
// shows the main window's size ("1280 * 1024") and its button brings the main window to
// 1024 * 768. A size is the window's outer size, frame included, as on a screen of that size.
//
// The window opened last is kept in a process-wide variable while it exists; the main window
// hands each of its resizes to SignalerRetaillageFichePrincipale, which writes the new size into
// that window only. Closing the window only hides it, so a hidden window still follows.
//
// Threads: the user-interface thread only.

#include <QPointer>
#include <QWidget>

class QLabel;

namespace orv {

class TSXPanelArrondi;

class TFicheDebugAffichage : public QWidget
{
public:
    // AFichePrincipale: the main window (nothing when there is none), whose size the window
    // shows and changes; the debug window belongs to it.
    explicit TFicheDebugAffichage(QWidget* AFichePrincipale);
    ~TFicheDebugAffichage() override;

    QLabel& LabelEtatServeur() const { return *FLabelEtatServeur; }
    QLabel& LabelResolution() const { return *FLabelResolution; }
    QLabel& LabelDeconnexionAuto() const { return *FLabelDeconnexionAuto; }
    TSXPanelArrondi& Btn1024() const { return *FBtn1024; }
    TSXPanelArrondi& PanelDelaiAvantDeconnexion() const { return *FPanelDelaiAvantDeconnexion; }

    // Brings the main window to 1024 * 768.
    void Btn1024Click();
    // Writes a window's outer size as "<width> * <height>".
    void AfficherTaille(const QWidget& AFenetre);

    // The outer size of a window, frame included (its own size while it has no frame).
    static QSize TailleFenetre(const QWidget& AFenetre);

private:
    QPointer<QWidget> FFichePrincipale;
    QLabel* FLabelEtatServeur;
    QLabel* FLabelResolution;
    QLabel* FLabelDeconnexionAuto;
    TSXPanelArrondi* FBtn1024;
    TSXPanelArrondi* FPanelDelaiAvantDeconnexion;
};

// Opens a further debug window over the main window and makes it the one that follows.
TFicheDebugAffichage* AfficherFicheDebugAffichage(QWidget* AFichePrincipale);
// The window opened last, while it exists.
TFicheDebugAffichage* FicheDebugAffichage();
// Called by the main window at each of its resizes.
void SignalerRetaillageFichePrincipale(const QWidget& AFichePrincipale);

} // namespace orv

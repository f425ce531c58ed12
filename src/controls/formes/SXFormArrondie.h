#pragma once
// The borderless rounded form: the window is masked to its rounded outline with a border framed
// along it; instead of the system's caption a title band lies in a top band above the client
// zone, with the form's own title buttons. The text of the band drags the form, its edges size
// it when it is resizeable (through the window system when it can, by hand otherwise), Escape
// closes it, and a form larger than the work area of its screen is scaled down when shown.
//
// Window coordinates: the border (BorderWidth) surrounds the client zone; with the title, the
// band lies at (4, 4), W - 8 wide, and the client zone starts title height + 4 lower.

#include "controls/formes/SXArrondi.h"
#include "platform/rtl/Possede.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>

namespace orv {

class TSXCustomPanelTitre;

// What lies under a point of the form.
enum class EnumZoneForme
{
    Client,
    BoutonTitre, // a title button: it takes the click itself
    Titre,       // the rest of the title band: it drags the form
    Gauche,
    Droite,
    Haut,
    Bas,
    BasDroite,
};

class TSXCustomFormArrondie : public QWidget, public IArrondissable
{
public:
    explicit TSXCustomFormArrondie(QWidget* AParent = nullptr);
    ~TSXCustomFormArrondie() override;

    TSXCustomArrondi& Arrondi() override { return FArrondi; }
    const TSXCustomArrondi& Arrondi() const override { return FArrondi; }

    // The zone the form's content goes into.
    QWidget* Client() const { return FClient; }
    // The client zone takes that size and the form the size around it; the zone is placed at
    // once (a hidden form gets its resize events only when shown), so that the content can be
    // laid out from the zone's size right after, then DisposerClient runs.
    void SetTailleClient(int ALargeur, int AHauteur);
    QSize TailleClient() const;
    // The size the form takes before it shows (see setVisible), taken now: for a form that
    // places itself from its own size (beside a list, centred) before it shows.
    void AjusterALaTailleDuClient();
    TSXCustomPanelTitre* Titre() const { return FTitre; }
    bool AvecTitre() const { return FTitreVisible; }
    // Shows or hides the band, keeping the client zone's height.
    void SetAvecTitre(bool AValeur);
    bool Resizeable() const { return FResizeable; }
    void SetResizeable(bool AValeur);
    int BorderWidth() const { return FBorderWidth; }
    // Never thinner than the outline's border plus 0.3 of the radius.
    void SetBorderWidth(int AValeur);
    bool DblClickTitreMaximiser() const { return FDblClickTitreMaximiser; }
    void SetDblClickTitreMaximiser(bool AValeur) { FDblClickTitreMaximiser = AValeur; }
    QString Caption() const;
    void SetCaption(const QString& ATexte);

    std::function<void()> OnBoutonAideTitreClick;
    std::function<void()> OnBoutonMaximiserTitreClick;
    std::function<void()> OnBoutonFermerTitreClick;
    std::function<void()> OnBoutonConfigurationTitreClick;

    EnumZoneForme ZoneAuPoint(const QPoint& APoint) const;
    // Scales the form down when it is larger than the work area.
    void AdapterAEcran(const QRect& AZoneTravail);
    // Shows the form modally.
    void Afficher();
    void AjouterUnBoutonDansTitre(int APosition, const QString& ANomBouton);
    void SupprimerUnBoutonDansTitre(const QString& ANomBouton);
    void BoutonMaximiserTitreClick();
    // The nearest rounded form among a widget's ancestors.
    static TSXCustomFormArrondie* GetFormParent(const QWidget* AControle);

protected:
    // ATitre: the title band (a plain one when null).
    TSXCustomFormArrondie(Possede<TSXCustomPanelTitre> ATitre, QWidget* AParent);

    // Lays the content of the client zone out from the zone's size: after SetTailleClient,
    // before the form is shown (once it has its size) and after each resize. A form that places
    // its controls by hand does it here; nothing by default.
    virtual void DisposerClient() {}
    // Before the form shows, it takes the client size its content needs: the size given by
    // SetTailleClient (or the one it was resized to), grown to the size hint of the zone's layout
    // (its minimum size after SetTailleClient) and to the zone's minimum size, never above the
    // zone's maximum size (a fixed zone gives the form its exact size); then DisposerClient runs.
    void setVisible(bool AVisible) override;

    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    void Disposer();
    // What the form adds around its client zone: the borders and the title band.
    QSize MargesClient() const;
    // The form around a client zone of that size.
    void TaillePourClient(QSize AClient);
    void HauteurTitreChange(int AAncienne, int ANouvelle);
    void BoutonAideTitreClick();
    void BoutonFermerTitreClick();
    bool CommencerGlisser(EnumZoneForme AZone, const QPoint& AGlobal);
    void Glisser(const QPoint& AGlobal);
    void MettreAJourCurseur(const QPoint& APoint);

    TSXCustomArrondi FArrondi;
    TSXCustomPanelTitre* FTitre;
    QWidget* FClient;
    bool FTitreVisible = true;
    bool FResizeable = false;
    int FBorderWidth = 4;
    bool FDblClickTitreMaximiser = false;
    int FSizeGrip;
    // The client size given by SetTailleClient; invalid while none was given.
    QSize FTailleClientDonnee;
    // Moving or sizing by hand, where the window system does not do it.
    EnumZoneForme FGlissement = EnumZoneForme::Client;
    QPoint FDepartSouris;
    QRect FDepartGeometrie;
};

} // namespace orv

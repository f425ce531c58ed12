#pragma once
// TSXGaugeInfinie: the gauge of an operation of unknown length, a rounded strip across which a
// group of small pictures (or rounded squares without picture) slides from left to right,
// again and again, one pixel every 10 milliseconds.
//
// The frame is computed from the time elapsed since the last one and painted on the
// user-interface thread only: by a timer while the event loop runs, and by Animer(), which the
// waiting window calls on each progress report of a work that keeps the thread busy. The
// picture and the strip are therefore never read while they change.
//
//   TSXGaugeInfinie* jauge = CreerEnfant<TSXGaugeInfinie>(fenetre);
//   jauge->Start();

#include "platform/rtl/Possede.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

namespace orv {

class TSXCustomArrondi;

class TSXGaugeInfinie : public QWidget
{
public:
    // The clock in milliseconds; the default one counts from the gauge's creation.
    using THorloge = std::function<int64_t()>;

    explicit TSXGaugeInfinie(QWidget* AParent = nullptr, THorloge AHorloge = {});
    ~TSXGaugeInfinie() override;

    void Start();
    void Stop();
    bool Demarree() const { return FDemarree; }

    bool StartAuto() const { return FStartAuto; }
    void SetStartAuto(bool AValeur);
    int32_t CouleurFond() const { return FCouleurFond; }
    void SetCouleurFond(int32_t ACouleur);
    int NbImage() const { return FNbImage; }
    void SetNbImage(int ANombre);
    int32_t Couleur() const { return FCouleur; }
    void SetCouleur(int32_t ACouleur);
    bool ChangeCouleurPicture() const { return FChangeCouleurPicture; }
    void SetChangeCouleurPicture(bool AValeur);
    int32_t TransparentColor() const { return FTransparentColor; }
    const QImage& Glyph() const { return FGlyph; }
    // Copies the picture; an empty one makes the gauge draw rounded squares.
    void SetGlyph(const QImage& AImage);
    const QImage& Bande() const { return FBande; }

    // Brings the frame up to the clock and, when it moved, paints it at once (a busy thread's
    // progress call).
    void Animer();
    // Brings the frame up to the clock without painting.
    void Avancer();

    // The left of the sliding group, and the size of one square (the height minus 4).
    int Position() const { return FPosition; }
    int HauteurCarre() const { return FHauteurCarre; }
    int LargeurCarre() const { return FLargeurCarre; }
    // Where the group enters from the left.
    int PositionEntree() const;

    // One frame as painted inside the border: the width minus 4 by a square's height.
    QImage ImageFrame() const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;

private:
    void ChangementImage();
    void ReconstruireBande();
    void Recolorer();
    void UnPas();

    THorloge FHorloge;
    Possede<TSXCustomArrondi> FArrondi;
    QTimer* FMinuterie = nullptr; // child of the gauge
    QImage FGlyph;
    QImage FBande; // NbImage copies of the picture side by side; none without picture
    bool FStartAuto = true;
    bool FDemarree = false;
    bool FDejaDemarree = false; // a first start lets the group enter from the left
    int32_t FCouleur = 0x0000FF;
    int32_t FCouleurFond = 0xFFFFFF;
    int32_t FTransparentColor = 0xFF00FF;
    bool FChangeCouleurPicture = false;
    int FNbImage = 3;
    int FPosition = 2;
    int FHauteurCarre = 13;
    int FLargeurCarre = 13;
    int64_t FDernierPas = 0;
};

} // namespace orv

#pragma once
// The heading of a form's section: a small bullet, the title and a rule running from the end of
// the title to the far edge, all sitting on the bottom of the control. Right-to-left reading
// mirrors the three.

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace orv {

struct TDispositionPuceTitre
{
    QRect Puce;
    QRect Texte;
    QRect Trait;
};

class TSXCustomPuceTitre : public QWidget
{
public:
    explicit TSXCustomPuceTitre(QWidget* AParent = nullptr);

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& ACaption);
    bool VertAutoSize() const { return FVerticalAutoSize; }
    void SetVertAutoSize(bool AValeur);
    // Without it the control's colour fills the background; with it the parent shows through.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValeur);
    int32_t Color() const { return FColor; }
    void SetColor(int32_t ACouleur);
    int32_t CouleurPolice() const { return FCouleurPolice; }
    void SetCouleurPolice(int32_t ACouleur);

    // The height the control takes with VertAutoSize: the taller of the bullet and a text line,
    // plus 3.
    int HauteurAuto() const;
    // Where the bullet, the text and the rule go at the control's size.
    TDispositionPuceTitre Disposition() const;

    virtual int LargeurPuce() const { return FPicture.width(); }
    virtual int HauteurPuce() const { return FPicture.height(); }
    virtual QImage GraphiquePuce() { return FPicture; }

protected:
    int32_t CouleurTraitTitre() const { return FCouleurTraitTitre; }
    void SetCouleurTraitTitre(int32_t ACouleur);
    int LargeurTraitTitre() const { return FLargeurTraitTitre; }
    void SetLargeurTraitTitre(int ALargeur);
    const QImage& PictureTitre() const { return FPicture; }
    void SetPictureTitre(const QImage& AImage);

    void paintEvent(QPaintEvent* AEvenement) override;
    void changeEvent(QEvent* AEvenement) override;
    // Before the layout of a paint; the skinned title looks its bullet up here.
    virtual void AvantPeinture() {}

private:
    void AjusterHauteur();

    QString FCaption;
    bool FVerticalAutoSize = true;
    bool FTransparent = false;
    int32_t FColor;
    int32_t FCouleurPolice = 0;
    int32_t FCouleurTraitTitre;
    int FLargeurTraitTitre = 1;
    QImage FPicture;
};

class TSXPuceTitre : public TSXCustomPuceTitre
{
public:
    using TSXCustomPuceTitre::TSXCustomPuceTitre;

    int32_t CouleurTrait() const { return CouleurTraitTitre(); }
    void SetCouleurTrait(int32_t ACouleur) { SetCouleurTraitTitre(ACouleur); }
    int LargeurTrait() const { return LargeurTraitTitre(); }
    void SetLargeurTrait(int ALargeur) { SetLargeurTraitTitre(ALargeur); }
    const QImage& Picture() const { return PictureTitre(); }
    void SetPicture(const QImage& AImage) { SetPictureTitre(AImage); }
};

} // namespace orv

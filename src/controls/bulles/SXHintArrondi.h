#pragma once
// The rounded hint windows: a rounded rectangle (radius at most 8) with a black outline and
// the text centred in it; on white; and on white with a bold first line as a title, the rest
// of the text (after the first line break) below it in the regular font.

#include "controls/bulles/SXHint.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TCanevas;

class TSXHintArrondi : public TSXHintSansAnimation
{
public:
    // The text's rectangle within the width, grown by 2 × radius across.
    QRect CalcHintRect(int ALargeurMax, const QString& ATexte, const TSXHintData* AData) override;
    void ActivateHintData(const QRect& ARect, const QString& ATexte, Possede<TSXHintData> AData) override;
    int Rayon() const { return FRayon; }
    // Draws the text in the rectangle: centred, word wrap.
    virtual void DessinerTexte(TCanevas& ACanevas, const QRect& ARect);
    // The rectangle the text goes in: the window less the radius across, less 1 down and 2 from the top.
    QRect RectangleDuTexte() const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    virtual QColor CouleurFond() const;

    int FRayon = 8;
    bool FRegionAConstruire = false;
};

class TSXHintArrondiBlanc : public TSXHintArrondi
{
protected:
    QColor CouleurFond() const override;
};

class TSXHintArrondiBlancAvecTitre : public TSXHintArrondiBlanc
{
public:
    QRect CalcHintRect(int ALargeurMax, const QString& ATexte, const TSXHintData* AData) override;
    void DessinerTexte(TCanevas& ACanevas, const QRect& ARect) override;

    // The text before the first line break (CR LF, or LF), and the text after it.
    static QString Titre(const QString& ATexte);
    static QString Corps(const QString& ATexte);
};

} // namespace orv

#pragma once
// The program's hint windows: borderless tool-tip windows that show a text for a control. The
// base window keeps the settings of the hint it shows (whether keys close it) and decides which
// events close it; the variant without animation switches the tool-tip animation off while it
// shows. The balloon and the rounded windows derive from it.

#include "platform/rtl/Possede.h"

#include <QString>
#include <QWidget>

#include <memory>

class QEvent;

namespace orv {

// The settings of the hints of the program.
struct TSXHintProprietes
{
    // Keys close the hint.
    bool SensibleClavier = true;
};

// What comes with one hint: the settings (not owned) and the control that shows it.
struct TSXHintData
{
    const TSXHintProprietes* Proprietes = nullptr;
    QWidget* HintControl = nullptr;
};

class TSXHint : public QWidget
{
public:
    TSXHint();
    ~TSXHint() override;

    // The rectangle the text needs within that width, from (0, 0).
    virtual QRect CalcHintRect(int ALargeurMax, const QString& ATexte, const TSXHintData* AData);
    // Shows the text in that rectangle (screen coordinates).
    virtual void ActivateHint(const QRect& ARect, const QString& ATexte);
    // Shows it, then keeps the data's settings; the data is freed here.
    virtual void ActivateHintData(const QRect& ARect, const QString& ATexte, Possede<TSXHintData> AData);
    // Whether the event closes the hint: input that is not a mere move, activation changes;
    // keys only while the settings say so (or before any).
    virtual bool IsHintMsg(const QEvent& AEvent) const;
    // Whether the hint may be hidden now: only from the thread of the interface.
    virtual bool ShouldHideHint() const;

    const QString& Texte() const { return FTexte; }
    const TSXHintProprietes* Proprietes() const { return FProprietes; }

protected:
    // The rectangle of the text laid out with word wrap within the width, with the usual
    // margins (6 across, 2 down); the windows grow it to their shape.
    virtual QRect RectangleTexte(int ALargeurMax, const QString& ATexte) const;
    void paintEvent(QPaintEvent* AEvent) override;

    QString FTexte;
    const TSXHintProprietes* FProprietes = nullptr;
};

class TSXHintSansAnimation : public TSXHint
{
public:
    void ActivateHint(const QRect& ARect, const QString& ATexte) override;
};

} // namespace orv

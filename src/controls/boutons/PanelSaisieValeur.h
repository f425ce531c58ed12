#pragma once
// The skinned panel the small input dialogs show their value in: it draws its text (bold,
// aligned as asked) over the panel's skin, and a left click released inside it opens the
// dialog's in-place editor (OnClick). The dialogs post it a press and a release to open that
// editor as soon as they show.
//
// Threads: the user-interface thread only.

#include "controls/boutons/SXbsSkinPanel.h"

#include <QString>

#include <functional>

namespace orv {

class TPanelSaisieValeur : public TSXbsSkinPanelEdit
{
public:
    explicit TPanelSaisieValeur(QWidget* AParent = nullptr, Qt::Alignment AAlignement = Qt::AlignLeft);

    QString Texte() const { return FTexte; }
    void SetTexte(const QString& ATexte);
    // Posts a left press and release at that point (the panel's centre when none), so that the
    // editor opens once the events already queued have run.
    void PosterClic(const QPoint* APoint = nullptr);

    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
    QString FTexte;
    Qt::Alignment FAlignement;
    bool FEnfonce = false;
};

} // namespace orv

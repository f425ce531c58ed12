#pragma once
// A line field of the address edit panel: a skinned panel drawn as an edit field that shows its
// text and tells its panel when the left button is released over it (the panel then opens the
// in-place editor over its edit area). Its tag is the line number, 0 for the postcode.

#include "controls/boutons/SXbsSkinPanel.h"

#include <QString>

#include <functional>

namespace orv {

class TChampTexteAdresse : public TSXbsSkinPanelEdit
{
public:
    explicit TChampTexteAdresse(QWidget* AParent = nullptr);

    const QString& Texte() const { return FTexte; }
    void SetTexte(const QString& ATexte);
    int Tag = -1;

    std::function<void(TChampTexteAdresse&)> OnRelachement;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
    QString FTexte;
};

} // namespace orv

#pragma once
// The drop-down list of the skinned combo box: a white list with a skinned scroll bar, clipped
// to a rounded outline while its combo box has a skin.

#include <QListView>

namespace orv {

class TSXbsPopupListBox : public QListView
{
public:
    explicit TSXbsPopupListBox(QWidget* AParent = nullptr);
    // Clips the list to its rounded outline (corners of 5 by 5 pixels) or takes the outline off.
    void SetContourArrondi(bool AValeur);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    bool FContourArrondi = false;
};

} // namespace orv

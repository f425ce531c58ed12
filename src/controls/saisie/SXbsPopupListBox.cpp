#include "controls/saisie/SXbsPopupListBox.h"

#include "controls/boutons/ContourArrondi.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "platform/rtl/Possede.h"

#include <QPalette>

#include <memory>

namespace orv {

TSXbsPopupListBox::TSXbsPopupListBox(QWidget* AParent) : QListView(AParent)
{
    // The list takes ownership of its bar.
    setVerticalScrollBar(FairePossede<TSXbsSkinScrollBar>(Qt::Vertical).release());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    // Every item is one line of text: long lists are laid out without measuring each item.
    setUniformItemSizes(true);
}

void TSXbsPopupListBox::SetContourArrondi(bool AValeur)
{
    FContourArrondi = AValeur;
    AppliquerContourArrondi(*this, FContourArrondi);
}

void TSXbsPopupListBox::resizeEvent(QResizeEvent* AEvent)
{
    QListView::resizeEvent(AEvent);
    AppliquerContourArrondi(*this, FContourArrondi);
}

} // namespace orv

#include "controls/boutons/SXbsSkinListView.h"

namespace orv {

TSXbsSkinListView::TSXbsSkinListView(QWidget* AParent) : TControleSkinPack<QTreeWidget>(QStringLiteral("listview"), AParent)
{
    resize(width(), 17);
}

} // namespace orv

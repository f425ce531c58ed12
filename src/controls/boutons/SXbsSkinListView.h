#pragma once
// The skinned list view: the skin link, height 17.

#include "controls/boutons/ControleSkinPack.h"

#include <QTreeWidget>

namespace orv {

class TSXbsSkinListView : public TControleSkinPack<QTreeWidget>
{
public:
    explicit TSXbsSkinListView(QWidget* AParent = nullptr);
};

} // namespace orv

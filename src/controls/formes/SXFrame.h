#pragma once
// A frame: a panel built like a form and then placed inside a form, a dialog or the main
// window. A frame built by code without a size of its own is 320 x 240 pixels, without layout.

#include <QWidget>

namespace orv {

class TSXFrame : public QWidget
{
public:
    explicit TSXFrame(QWidget* AParent = nullptr);
};

} // namespace orv

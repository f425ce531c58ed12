#pragma once
// The nested loop of an in-place input. While it lives, its editor is the registered input
// (emptying the end-of-input flags), and a mouse press on any other control of the editor's
// window ends the input as a click elsewhere does (validated, as far as the editor allows) and is
// then ignored. Executer handles messages until the flags are not empty; an exception escaping a
// message ends the input unvalidated and is shown. The registration is cleared when it goes,
// also after an inner input took it over, whose flags end this one too.

#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

class QWidget;

namespace orv {

class IControleDynamiqueSaisie;

class TBoucleSaisie
{
public:
    TBoucleSaisie(QWidget* AEditeur, IControleDynamiqueSaisie* AControle);
    ~TBoucleSaisie();
    TBoucleSaisie(const TBoucleSaisie&) = delete;
    TBoucleSaisie& operator=(const TBoucleSaisie&) = delete;

    // AApresMessage runs after each handled message while the flags are not empty, and may empty
    // them to keep the input open.
    void Executer(const std::function<void()>& AApresMessage = {});

private:
    class TFiltre;
    Possede<TFiltre> FFiltre;
};

} // namespace orv

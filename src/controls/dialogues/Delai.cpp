/*
 * Closes a dialog when a QTimer runs out; the timer exists only while a delay is set, and each
 * non-zero setting restarts it.
 */
#include "controls/dialogues/Delai.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "platform/rtl/Possede.h"

#include <QDialog>
#include <QTimer>

#include <memory>
#include <utility>

namespace orv {

TSXCustomDelai::~TSXCustomDelai()
{
    // Runs while the box still exists, so the timer leaves its parent's children and is not
    // deleted twice.
    Possede<QTimer>(FTimer).reset();
}

uint32_t TSXCustomDelai::GetDelai() const
{
    return FTimer ? static_cast<uint32_t>(FTimer->interval()) : 0;
}

void TSXCustomDelai::SetDelai(uint32_t ADelaiMs)
{
    if (!FParent)
        return;
    if (ADelaiMs == 0) {
        Possede<QTimer>(std::exchange(FTimer, nullptr)).reset();
        return;
    }
    if (!FTimer) {
        FTimer = FairePossede<QTimer>(FParent).release();
        QObject::connect(FTimer, &QTimer::timeout, FParent, [this] { FermerSurDelai(); });
    }
    FTimer->stop();
    // The interval is an int: 3000000000 is capped to 2147483647 instead of turning negative.
    FTimer->setInterval(static_cast<int>(std::min<uint32_t>(ADelaiMs, INT32_MAX)));
    FTimer->start();
}

void TSXCustomDelai::FermerSurDelai()
{
    FParent->setResult(mrOk);
    // Closes without any button: the last clicked button stays none.
    if (FParent->isVisible() && FParent->isModal())
        FParent->done(mrOk);
}

} // namespace orv

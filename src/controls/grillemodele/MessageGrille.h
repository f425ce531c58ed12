#pragma once
// The message a grid controller posts to its view: a program event carrying a message number and
// two parameters. Posted, it reaches the target after the handler that posted it has returned,
// so that no control is freed inside its own handler.
//
//   QCoreApplication::postEvent(vue, new TEvenementMessageGrille(2035, 0, 0));
//   bool TVue::event(QEvent* e) { if (e->type() == TEvenementMessageGrille::Type()) ... }

#include <QEvent>

#include <cstdint>

namespace orv {

class TEvenementMessageGrille : public QEvent
{
public:
    TEvenementMessageGrille(uint32_t AMsg, intptr_t AWParam, intptr_t ALParam);
    // The program event type, registered once.
    static QEvent::Type Type();

    uint32_t Msg() const { return FMsg; }
    intptr_t WParam() const { return FWParam; }
    intptr_t LParam() const { return FLParam; }

private:
    uint32_t FMsg;
    intptr_t FWParam;
    intptr_t FLParam;
};

} // namespace orv

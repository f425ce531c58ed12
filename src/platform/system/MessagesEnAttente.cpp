/*
 * Runs one pass over pending Qt events between two optional hooks, held as a pair in a
 * function-local static that the whole process shares. Installing hooks replaces both at once.
 */
#include "platform/system/MessagesEnAttente.h"

#include <QCoreApplication>

#include <utility>

namespace orv {

namespace {

struct TypeCrochetsMessages
{
    TCrochetMessagesEnAttente Avant;
    TCrochetMessagesEnAttente Apres;
};

TypeCrochetsMessages& CrochetsMessages()
{
    static TypeCrochetsMessages c;
    return c;
}

} // namespace

void DefinirCrochetsMessagesEnAttente(TCrochetMessagesEnAttente AAvant, TCrochetMessagesEnAttente AApres)
{
    CrochetsMessages() = {std::move(AAvant), std::move(AApres)};
}

void TraiterMessagesEnAttente()
{
    // Copies: an event handler may install other hooks while events are processed.
    const TypeCrochetsMessages c = CrochetsMessages();
    // Calling an empty std::function throws std::bad_function_call, so a hook is tested before its
    // call.
    if (c.Avant)
        c.Avant();
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (c.Apres)
        c.Apres();
}

} // namespace orv

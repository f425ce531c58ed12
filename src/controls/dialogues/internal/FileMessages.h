#pragma once
// The message boxes being shown (most recent last) and the queue of stackable boxes waiting to
// be shown, first in first out. Neither owns its boxes; a box freed meanwhile is skipped.

#include <QList>
#include <QPointer>

namespace orv {

class TSXCustomBoiteDeDialogue;

struct TFileMessages
{
    QList<QPointer<TSXCustomBoiteDeDialogue>> Affichees;
    QList<QPointer<TSXCustomBoiteDeDialogue>> EnAttente;
};

TFileMessages& FileMessages();

} // namespace orv

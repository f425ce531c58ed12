#pragma once
// Test helper: collects the messages the program logs (categories "orv.…") while it lives, and
// puts the previous message handler back when it goes.
//
//   TCaptureMessages capture;
//   ... the code under test ...
//   EXPECT_EQ(capture.Nombre(QStringLiteral("ligne 3")), 1);

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QtGlobal>

#include <cstring>

namespace orv::test {

class TCaptureMessages
{
public:
    TCaptureMessages()
    {
        Etat().Messages.clear();
        Etat().Precedent = qInstallMessageHandler(&Recevoir);
    }
    ~TCaptureMessages() { qInstallMessageHandler(Etat().Precedent); }
    TCaptureMessages(const TCaptureMessages&) = delete;
    TCaptureMessages& operator=(const TCaptureMessages&) = delete;

    QList<QString> Messages() const
    {
        QMutexLocker verrou(&Etat().Verrou);
        return Etat().Messages;
    }
    // How many messages hold the text.
    int Nombre(const QString& ATexte) const
    {
        int n = 0;
        for (const QString& m : Messages())
            n += m.contains(ATexte) ? 1 : 0;
        return n;
    }

private:
    struct TEtat
    {
        QMutex Verrou;
        QList<QString> Messages;
        QtMessageHandler Precedent = nullptr;
    };
    static TEtat& Etat()
    {
        static TEtat etat;
        return etat;
    }
    static void Recevoir(QtMsgType, const QMessageLogContext& AContexte, const QString& AMessage)
    {
        if (!AContexte.category || std::strncmp(AContexte.category, "orv.", 4) != 0)
            return;
        QMutexLocker verrou(&Etat().Verrou);
        Etat().Messages.append(AMessage);
    }
};

} // namespace orv::test

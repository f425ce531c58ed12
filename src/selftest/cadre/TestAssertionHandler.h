#pragma once
// TTestAssertionHandler: the assertion handler every program test case owns, the hooks through
// which a test starts and stops capturing assertion messages. Capturing does nothing yet: the
// queue stays empty.
//
// Threads: the thread that runs the tests.

#include <QStringList>

namespace orv {

class TTestAssertionHandler
{
public:
    TTestAssertionHandler() = default;

    void StartCapture() {}
    void StopCapture() {}
    const QStringList& Queue() const { return FQueue; }

private:
    QStringList FQueue;
};

} // namespace orv

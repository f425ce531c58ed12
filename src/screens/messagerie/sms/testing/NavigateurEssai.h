#pragma once
// For tests only: what the embedded browser (Qt WebEngine) needs to run in a test, and a wait on
// it. Its sandbox cannot start as root (as CI runs), so the tests turn it off before the first
// browser is made (the pages they load come from a server of their own on the loopback); and
// the address sanitizer's check of the sizes given to delete is off for a process that runs the
// browser (Chromium's own objects fail it): ASAN_OPTIONS of the tests of this folder, and
// EnvironnementNavigateurEssai for a process a test starts.
//
//   test::PreparerNavigateurEssai();                      // before the first TVuePageSMS loads
//   ASSERT_TRUE(test::Attendre([&] { return ...; }));     // the event loop runs meanwhile

#include <QProcessEnvironment>
#include <QTest>

#include <functional>

namespace orv::test {

inline void PreparerNavigateurEssai()
{
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// The environment of a child process that runs the browser (a test of this executable, run
// whole: the parent's shard says nothing of it).
inline QProcessEnvironment EnvironnementNavigateurEssai()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("new_delete_type_mismatch=0"));
    return env;
}

// True once ACondition holds, within ADelai milliseconds, the events handled meanwhile.
inline bool Attendre(const std::function<bool()>& ACondition, int ADelai = 30000)
{
    return QTest::qWaitFor(ACondition, ADelai);
}

} // namespace orv::test

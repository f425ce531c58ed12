/*
 * Checks the order of hooks and events by letting each lambda append one character to a trace. The
 * pending events are zero-delay timers tied to the application object, so one must exist before
 * these tests run.
 */
#include "platform/system/MessagesEnAttente.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

using namespace orv;

namespace {

class MessagesEnAttente : public ::testing::Test
{
protected:
    // The hooks outlive the test and hold references to its locals; clearing them keeps later
    // calls off a destroyed trace.
    void TearDown() override { DefinirCrochetsMessagesEnAttente({}, {}); }
};

TEST_F(MessagesEnAttente, LesEvenementsEnAttenteSontTraitesEntreLesDeuxCrochets)
{
    std::string trace;
    QTimer::singleShot(0, QCoreApplication::instance(), [&] { trace += "e"; });
    DefinirCrochetsMessagesEnAttente([&] { trace += "<"; }, [&] { trace += ">"; });

    TraiterMessagesEnAttente();

    EXPECT_EQ(trace, "<e>");
}

TEST_F(MessagesEnAttente, UnGestionnaireQuiChangeLesCrochetsNeLesDetruitPasEnCoursDAppel)
{
    std::string trace;
    QTimer::singleShot(0, QCoreApplication::instance(), [&] {
        trace += "e";
        DefinirCrochetsMessagesEnAttente({}, {});
    });
    DefinirCrochetsMessagesEnAttente([&] { trace += "<"; }, [&] { trace += ">"; });

    TraiterMessagesEnAttente();
    // The first pass finished with its copied pair, giving "<e>"; this one finds no hooks and a
    // timer already spent, so the trace stays as it was.
    TraiterMessagesEnAttente();

    EXPECT_EQ(trace, "<e>");
}

TEST_F(MessagesEnAttente, SansCrochetSeulsLesEvenementsSontTraites)
{
    bool traite = false;
    QTimer::singleShot(0, QCoreApplication::instance(), [&] { traite = true; });

    TraiterMessagesEnAttente();

    EXPECT_TRUE(traite);
}

} // namespace

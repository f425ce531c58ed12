#pragma once
// For the tests of the timetable print dialogs: the texts of the message boxes shown while it
// lives, kept in order in the list it is instead of shown, each box answered OK; the message hook
// is left empty when it goes, so that a test leaves no hook behind. TTextes is the list the test
// reads them in (QStringList, std::vector<QString>).
//
//   test::TMessagesRetenus<QStringList> Messages;   // a fixture's member
//   EXPECT_EQ(Messages, QStringList{QStringLiteral("Options suspendues :\r\n  - CCCA")});
//
// Threads: the user-interface thread only.

#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"

#include <QString>

#include <cstdint>

namespace orv::test {

template <class TTextes>
class TMessagesRetenus : public TTextes
{
public:
    TMessagesRetenus()
    {
        HookOzmMessage() = [this](bool, const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons, QWidget*,
                                  const TOzmFinMessage&, int32_t, bool, bool) {
            this->push_back(AMessage);
            return mrOk;
        };
    }
    ~TMessagesRetenus() { HookOzmMessage() = nullptr; }
    TMessagesRetenus(const TMessagesRetenus&) = delete;
    TMessagesRetenus& operator=(const TMessagesRetenus&) = delete;
};

} // namespace orv::test

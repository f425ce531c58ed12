#pragma once
// Test support: the process-wide state of the timetable base and of the layers around it (see
// RemiseAZeroEtatProcessus.h) put back when the test starts and when it ends, so that tests
// sharing it pass in any order and twice:
//
//   class MonEssai : public ::testing::Test
//   {
//       test::TGlobalesBaseOVEssai FGlobales;   // reset when the test starts and when it ends
//   };

#include "timetable/base/RemiseAZeroEtatProcessus.h"

namespace orv::test {

class TGlobalesBaseOVEssai
{
public:
    TGlobalesBaseOVEssai() { RemettreAZeroEtatProcessus(); }
    ~TGlobalesBaseOVEssai() { RemettreAZeroEtatProcessus(); }
    TGlobalesBaseOVEssai(const TGlobalesBaseOVEssai&) = delete;
    TGlobalesBaseOVEssai& operator=(const TGlobalesBaseOVEssai&) = delete;
};

} // namespace orv::test

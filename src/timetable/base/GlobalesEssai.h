#pragma once
// Test support: the process-wide state that the timetable base and the layers around it keep,
// put back as the program starts with it, so that tests sharing it pass in any order and twice:
//   - the list of open bases (its bases, its globals manager, its instantiator, the current
//     rank) and the current base (DonnerBaseXiOVCourante, BaseXiOV());
//   - the sites object (its factory stays installed);
//   - the former grid of a conversion to another time grid and the suspension of the stamping
//     of course changes;
//   - the extension registry, and the news service's factory;
//   - the state the layers above registered with AjouterReinitialisationGlobalesBaseOV (the
//     compacting lock of the business rules…).
//
//   class MonEssai : public ::testing::Test
//   {
//       test::TGlobalesBaseOVEssai FGlobales;   // reset when the test starts and when it ends
//   };

namespace orv {

void ReinitialiserGlobalesBaseOV();

// Layers above the timetable base that keep process-wide state of their own register its reset
// here (from their module initialiser, once); ReinitialiserGlobalesBaseOV then calls it too.
void AjouterReinitialisationGlobalesBaseOV(void (*AReinitialiser)());

namespace test {

class TGlobalesBaseOVEssai
{
public:
    TGlobalesBaseOVEssai() { ReinitialiserGlobalesBaseOV(); }
    ~TGlobalesBaseOVEssai() { ReinitialiserGlobalesBaseOV(); }
    TGlobalesBaseOVEssai(const TGlobalesBaseOVEssai&) = delete;
    TGlobalesBaseOVEssai& operator=(const TGlobalesBaseOVEssai&) = delete;
};

} // namespace test

} // namespace orv

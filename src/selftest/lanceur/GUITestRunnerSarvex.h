#pragma once
// TGUITestRunnerSarvex: the test runner window of the program's own tests. A test raising
// ETestNonImplemente (not written yet) is no error here: its failure entry and its node show the
// not-implemented picture (a purple square, picture 6), the score keeps its colour and its suites
// their pictures, and the status counts it apart; each failure entry is captioned with the full
// path of its test in the tree ("Racine.Sous.Test"), the nodes on the way opened;
// "Sélectionner les échecs" leaves the tests not written yet unticked.
//
//   RunTestGUI(*suite);                 // modal; the window is freed once closed
//
// Threads: the user-interface thread only.

#include "selftest/lanceur/GUITestRunner.h"

namespace orv {

class TGUITestRunnerSarvex : public TGUITestRunner
{
public:
    enum : int { imgNONIMPLEMENTE = 6 };

    explicit TGUITestRunnerSarvex(QWidget* AParent = nullptr, TSXbsSkinData* ASkinData = nullptr);

    void AddError(TTestFailure& AError) override;
    void SelectFailedActionExecute() override;

    // The not-implemented picture: a purple square 4 pixels inside a fuchsia (transparent) image.
    static QImage ImageNonImplemente(int ATaille = 16);

protected:
    Possede<TTestResult> CreerResultat() override;
    QTreeWidgetItem* AddFailureItem(TTestFailure& AFailure) override;
    int32_t NombreNonImplementes() const override;
};

// Shows the runner over ASuite (kept by the caller), modal, in the program's default skin, and
// frees it once it is closed.
void RunTestGUI(TTest& ASuite);

} // namespace orv

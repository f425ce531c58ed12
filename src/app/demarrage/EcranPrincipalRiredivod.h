#pragma once
// The program's main window until the display engine's own lands: titled by the application
// information (version, connected user, open base), holding the composition of its client zone
// (whose separator positions come from the connected user's settings), and closing through the
// base-file manager: a close the user cancels (or whose save fails) keeps the window and the base
// open; an accepted one ends the main loop.

#include <QWidget>

#include <functional>
#include <memory>

namespace orv {

class TCompositionAffichage;

class TEcranPrincipalRiredivod : public QWidget
{
public:
    explicit TEcranPrincipalRiredivod(QWidget* AParent = nullptr);
    ~TEcranPrincipalRiredivod() override;

    // The title from the registered application information.
    void ActualiserTitre();
    TCompositionAffichage& Composition() const { return *FComposition; }
    QWidget* ZoneClient() const { return FZoneClient; }

    // Told once the window accepted to close (the application ends its loop).
    std::function<void()> SurFermetureAcceptee;

protected:
    void closeEvent(QCloseEvent* AEvenement) override;

private:
    std::unique_ptr<TCompositionAffichage> FComposition;
    QWidget* FZoneClient;
};

} // namespace orv

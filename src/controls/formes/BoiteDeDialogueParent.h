#pragma once
// What a frame asks of the program's dialog box it lies in: to fit its client zone to the
// frame's content. The dialog boxes answer it; a frame finds the nearest one among its
// ancestors, so that nothing has to be registered.

class QWidget;

namespace orv {

class IBoiteDeDialogueParent
{
public:
    // The client zone fitted to a content of that height (then width), the box's own bands added.
    virtual void SetClientHeight(int AHauteurContenu) = 0;
    virtual void SetClientWidth(int ALargeurContenu) = 0;

    // The nearest ancestor of the control (parent, parent's parent...) that is a dialog box, or
    // nothing.
    static IBoiteDeDialogueParent* GetBoiteDeDialogueParent(const QWidget* AControle);

protected:
    ~IBoiteDeDialogueParent() = default;
};

} // namespace orv

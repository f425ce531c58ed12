#pragma once
// Disables every other top-level window of the application for as long as it lives, so that a
// modal edit inside one window keeps the others from taking input; the windows it disabled are
// enabled again when it goes, even when a handler throws on the way out.

#include <QPointer>
#include <QWidget>

#include <vector>

namespace orv {

class TGardeFenetresDesactivees
{
public:
    // AFenetre stays enabled: the window the edit runs in.
    explicit TGardeFenetresDesactivees(QWidget* AFenetre);
    ~TGardeFenetresDesactivees();
    TGardeFenetresDesactivees(const TGardeFenetresDesactivees&) = delete;
    TGardeFenetresDesactivees& operator=(const TGardeFenetresDesactivees&) = delete;

    const std::vector<QPointer<QWidget>>& Fenetres() const { return FFenetres; }

private:
    std::vector<QPointer<QWidget>> FFenetres;
};

} // namespace orv

#pragma once
// TMimeObjetGrille: the data of a drag that carries an object of the program onto a grid (a
// resource or a course dragged from a list). The object travels as a pointer inside this
// in-process data, never written into the drag's text formats; the drag's source keeps it alive
// until the drop has been handled (a Qt drag runs to its end before QDrag::exec returns).

#include <QMimeData>

namespace orv {

class TObject;

class TMimeObjetGrille : public QMimeData
{
public:
    explicit TMimeObjetGrille(TObject* AObjet) : FObjet(AObjet) {}
    ~TMimeObjetGrille() override;
    TObject* Objet() const { return FObjet; }

private:
    TObject* FObjet;
};

} // namespace orv

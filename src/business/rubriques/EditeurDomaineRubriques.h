#pragma once
// What a rubric knows of the week-set editor shown on its line: only that it holds one and when
// to free it. The editor itself is a widget of the controls floor, which this layer does not
// reach; the screen that lays the course sheet out hands each rubric an object of its own that
// carries the real editor behind this interface. A rubric owns its editor unless it is the
// sheet's shared editor, which no rubric ever frees.

namespace orv {

class IEditeurDomaineRubrique
{
public:
    virtual ~IEditeurDomaineRubrique() = default;
};

// The editor the rubrics share (not owned), none by default; nullptr removes it.
void DefinirEditeurDomainePartage(IEditeurDomaineRubrique* AEditeur);
IEditeurDomaineRubrique* EditeurDomainePartage();

} // namespace orv

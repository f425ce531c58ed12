#pragma once
// The week-set editor control shown on a line of the course sheet. The timetable grid control
// layer implements it; a rubric owns its editor unless it is the sheet's shared editor, which no
// rubric ever frees.

namespace orv {

class TSXSkinCustomDomaine
{
public:
    virtual ~TSXSkinCustomDomaine() = default;
};

// The editor the rubrics share (not owned), none by default; nullptr removes it.
void DefinirEditeurDomainePartage(TSXSkinCustomDomaine* AEditeur);
TSXSkinCustomDomaine* EditeurDomainePartage();

} // namespace orv

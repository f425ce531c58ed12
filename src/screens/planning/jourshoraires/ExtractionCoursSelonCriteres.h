#pragma once
// The extraction the course extraction dialog runs once its criteria are filled: it replaces,
// adds to or removes from the extracted courses as the state's mode says. The program answers
// it over the open base (the extraction by criteria of the rules); tests answer it with a spy.

namespace orv {

struct TCriteresExtractionCours;
struct TEtatExtraction;

struct IExtractionCoursSelonCriteres
{
    virtual ~IExtractionCoursSelonCriteres() = default;
    // AEtat: the mode of the pressed button and the limit to the courses already extracted.
    virtual void ExtraireCoursSelonCriteres(const TEtatExtraction& AEtat, TCriteresExtractionCours& ACriteres) = 0;
};

} // namespace orv

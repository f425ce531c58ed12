#pragma once
// TTestServiceCoursRegrouperCours: the service tests of grouping two courses under a new parent
// (IServiceCours::RegrouperSimpleOuFilsDansPere): fixed, mobile and cumulable overlapping courses
// group; the service refuses (raises) when the courses differ in parentage, parent, placement
// properties, non-cumulable overlapping weeks, grouping label, access rights, export status,
// availabilities of their own or an associated booking request. A child suite of the course
// service tests.
//
// Threads: the user-interface thread only.

#include "selftest/cours/TestServiceOVGarde.h"

#include <functional>

namespace orv {

class TTestServiceCoursRegrouperCours : public TTestServiceOVGarde
{
    ORV_TESTS_PUBLIES(TTestServiceCoursRegrouperCours, TesterRegrouperCoursSimpleNonMobile, TesterRegrouperCoursSimpleMobile,
                      TesterRegrouperCoursSimpleCumulable, TesterEchecRegrouperCoursProblemeParente,
                      TesterEchecRegrouperCoursProblemePereDifferent, TesterEchecRegrouperCoursProblemeProprietesPlacement,
                      TesterEchecRegrouperCoursProblemeDomaineNonCumulable, TesterEchecRegrouperCoursProblemeEtiquette,
                      TesterEchecRegrouperCoursProblemeDroitsAcces, TesterEchecRegrouperCoursProblemeStatusExportLumerel,
                      TesterEchecRegrouperCoursProblemeVoeuxIndispo, TesterEchecRegrouperCoursProblemeDemandeAssocie)

    void TesterRegrouperCoursSimpleNonMobile();
    void TesterRegrouperCoursSimpleMobile();
    void TesterRegrouperCoursSimpleCumulable();
    void TesterEchecRegrouperCoursProblemeParente();
    void TesterEchecRegrouperCoursProblemePereDifferent();
    void TesterEchecRegrouperCoursProblemeProprietesPlacement();
    void TesterEchecRegrouperCoursProblemeDomaineNonCumulable();
    void TesterEchecRegrouperCoursProblemeEtiquette();
    void TesterEchecRegrouperCoursProblemeDroitsAcces();
    void TesterEchecRegrouperCoursProblemeStatusExportLumerel();
    void TesterEchecRegrouperCoursProblemeVoeuxIndispo();
    void TesterEchecRegrouperCoursProblemeDemandeAssocie();

private:
    using TCreation = uint32_t (TTestServiceOV::*)(const TypeDomaine&);
    // A made by ACreationA on weeks 12 to 25, B by ACreationB on AB (weeks 42 to 51 by
    // default); grouped: a parent that exists and passes the consistency check.
    void ReussirRegroupement(TCreation ACreationA, TCreation ACreationB, const TypeDomaine& AB);
    // APreparer changes the courses and answers the two grouped; the grouping must raise.
    void EchouerRegroupement(const std::function<std::pair<uint32_t, uint32_t>()>& APreparer);
    // The child of the course split by retyping ACours on ADomaine: the first out course when it
    // is a child, its first child when it is a parent; a simple course fails the test.
    uint32_t FilsApresRetypage(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ATypologie);
    uint32_t TypologieDeTest();
    QString Probleme() const;
};

} // namespace orv

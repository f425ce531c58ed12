#pragma once
// TTestServiceDocumentJoint: the service tests of teachers' attached documents
// (IServiceDocumentJoint, and IServiceDocumentJointServeur for the content sent back): creation
// and its duplicate, the file replaced and fetched back byte for byte, the name kept unique among
// the teacher's documents, deletion, and a document attached to a programme content and taken
// back.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceDocumentJoint : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceDocumentJoint, TesterCreer, TesterModifierDocumentJoint, TesterModifierNom,
                      TesterRecupererDocumentJointClient, TesterSupprimerTableau, TesterAjouterAuProgrammeContenu,
                      TesterEnleverAuProgrammeContenu)

    void TesterCreer();
    void TesterModifierDocumentJoint();
    void TesterModifierNom();
    void TesterRecupererDocumentJointClient();
    void TesterSupprimerTableau();
    void TesterAjouterAuProgrammeContenu();
    void TesterEnleverAuProgrammeContenu();

protected:
    // A new teacher.
    void SetUp() override;

    uint32_t FNumeroProf1 = 0;

private:
    // The document's content as the server side sends it back.
    QByteArray ContenuRecupere(uint32_t ADocument);
    // A document created by the service for AProfesseur; a refusal answered as a result raises.
    uint32_t Creer(uint32_t AProfesseur, const QString& ANom, const QString& AChemin, const QByteArray& AContenu);
    // D's teacher's new programme content, D attached to it: its number.
    uint32_t ContenuAvecDocument(uint32_t ADocument);
};

} // namespace orv

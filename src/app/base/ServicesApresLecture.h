#pragma once
// The services of the open base that the processing after reading calls for its repairs and
// conversions: the verification of the base, the students' passwords, the deletion of family
// relations, the removal of empty cursus contributions. The program hands in the base's own
// services; tests a recorder.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

struct IServicesApresLecture
{
    virtual ~IServicesApresLecture() = default;

    // Verifies the base without a waiting box; ANumeros receives the numbers of the courses
    // found wrong. False when the verification could not run.
    virtual bool VerifierBase(std::vector<uint32_t>& ANumeros) = 0;
    // Records that the base was verified.
    virtual void EcrireInfosVerificationsBase() = 0;

    // The length of the students' passwords of the publication space (0: not set).
    virtual int32_t LongueurMotDePasse() = 0;
    virtual void ModifierMotDePasseEleve(uint32_t AEleve, const QString& AMotDePasse) = 0;

    virtual void SupprimerRelationsFamille(const std::vector<uint32_t>& ARelations) = 0;

    // Removes an empty cursus contribution: first every personalisation of it, then the
    // contribution. By default through the cursus services of the base's own service list
    // (nothing when the list has none).
    virtual void EnleverApportCursusVide(TBaseXiOV& ABase, uint32_t AApport);
};

} // namespace orv

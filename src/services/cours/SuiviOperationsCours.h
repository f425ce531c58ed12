#pragma once
// ISuiviOperationsCours: the tracking extension told of every course operation that went
// through (operation code, success, course), and of what became of a course in an operation on
// several ("Succès de la suppression", "Echec de la suppression"). A service without one tells
// nobody.

#include "core/objet/Interface.h"
#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>

namespace orv {

struct ISuiviOperationsCours : virtual IInterface
{
    ORV_INTERFACE("{5E0C2B7A-93D4-4F1E-A8B6-1C7D2E3F4A59}")
    virtual void SignalerOperationCours(TypeOperationUtilisateur AOperation, bool ASucces, uint32_t ANumeroCours) = 0;
    // A tracking that keeps no messages leaves this one as it is.
    virtual void SignalerMessageOperationCours(const QString& AMessage, bool ASucces, uint32_t ANumeroCours) {}
};

} // namespace orv

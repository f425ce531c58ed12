#pragma once
// What the dialog of the cursus of promotions asks of the program: the cursus routines' context
// over the open base, the access mode, the window width the user last left, the resource-cursus
// service the choices go to, the pick list of one cursus and the alert of the promotions whose
// cursus were refused. The program answers it over the open base and the connected user's
// settings; the tests answer it with a spy of the service and scripted choices.
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"

#include <QString>

#include <cstdint>

namespace orv {

struct IServiceRessourceCursus;
struct TContexteCursus;

struct IMondeChoixCursusDePromo
{
    virtual ~IMondeChoixCursusDePromo() = default;

    virtual const TContexteCursus& Cursus() = 0;
    // The connection only reads: the dialog shows the cursus but edits none.
    virtual bool ModeConsultation() = 0;
    // The client width the dialog had when last closed; 0 when never.
    virtual int32_t LargeurFenetre() = 0;
    virtual void DefinirLargeurFenetre(int32_t ALargeur) = 0;
    // The service the cursus of each promotion are sent to; none leaves the base as it is.
    virtual IPtr<IServiceRessourceCursus> ServiceRessourceCursus() = 0;
    // The pick list of one cursus: true with the choice (0 for none) when validated.
    virtual bool ChoisirUnCursus(uint32_t& ANumeroCursus) = 0;
    // The promotion as lists name it.
    virtual QString NomPromotion(uint32_t ANumero) = 0;
    // An alert with an OK button.
    virtual void Alerte(const QString& AMessage) = 0;
};

} // namespace orv

#pragma once
// An option (element "Option") and a tutorial group (element "TD") of an XML test base on the
// base side: created in their partition through the option and tutorial-group services; the
// maxima and part links follow once every resource is written.

#include "selftest/basexml/ConteneurGroupeOptionTD.h"

namespace orv {

class TConteneurOptionOV : public TConteneurGroupeOptionTD
{
public:
    using TConteneurGroupeOptionTD::TConteneurGroupeOptionTD;

    uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix) override;
    static QString NomNoeudXML();
};

class TConteneurTDOV : public TConteneurGroupeOptionTD
{
public:
    using TConteneurGroupeOptionTD::TConteneurGroupeOptionTD;

    uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix) override;
    static QString NomNoeudXML();
};

} // namespace orv

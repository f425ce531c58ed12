#pragma once
// The main window offscreen over a generated test base, loaded and on the courses' grid: what
// the screen tour and its benchmark walk.
//
//   test::TMondeTourEcrans monde(500);
//   fiche->SetMoteurAFfichage(&monde.Ecran->Moteur());

#include "display/principal/onglets/MondeArbreFactice.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orv {
class TEcranPrincipalRiredivod;
class TFicheGlobales;
}

namespace orv::test {

class TBaseEssaiGeneree;

struct TMondeTourEcrans
{
    explicit TMondeTourEcrans(uint32_t ACours);
    ~TMondeTourEcrans();

    static QString NomBase() { return QStringLiteral("BaseGeneree.orv"); }

    TBaseEssaiGeneree& Base;
    TMondeArbreFactice MondeArbre;
    Possede<TFicheGlobales> Globales;
    Possede<TEcranPrincipalRiredivod> Ecran;
};

} // namespace orv::test

#pragma once
// The program's answer to the exports of what the displays show: taken when the export dialog
// opens (the display does not change while it shows), the students' absences, calls-not-made or missed-courses screen the user is on
// with the connected user's settings, the services display when it is shown, with its model,
// cell texts, key-column order and the columns its list shows, and the table of the
// courses-of-a-resource display.
//
// Threads: the user-interface thread only.

#include "exchange/genres/affichages/AffichagesExportes.h"
#include "platform/rtl/Possede.h"

#include <optional>

namespace orv {

class TParametresUtilisateur;

class TAffichagesExportesProgramme : public IAffichagesExportes
{
public:
    // AParametres: the connected user's, none without one.
    explicit TAffichagesExportesProgramme(TParametresUtilisateur* AParametres);
    ~TAffichagesExportesProgramme() override;

    IAffichageInfosAbsenceEleve* AbsencesEcran() const override { return FAbsencesEcran; }
    IMondeListeAbsenceEleve* ListeAbsences() const override { return FListeAbsences; }
    IFicheAppelsNonFaits* AppelsNonFaits() const override { return FAppels; }
    IFicheListeCoursManques* CoursManques() const override { return FCoursManques; }
    const IParametresUtilisateurClient* ParametresClient() const override { return FClient.get(); }
    const TAffichageServicesExporte* Services() const override { return FServices ? &*FServices : nullptr; }
    ICoursDeRessource* CoursDeRessource() const override { return FCours; }
    const TParametresUtilisateur* Parametres() const override { return FParametres; }

private:
    const TParametresUtilisateur* FParametres = nullptr;
    ICoursDeRessource* FCours = nullptr;
    IAffichageInfosAbsenceEleve* FAbsencesEcran = nullptr;
    IMondeListeAbsenceEleve* FListeAbsences = nullptr;
    IFicheAppelsNonFaits* FAppels = nullptr;
    IFicheListeCoursManques* FCoursManques = nullptr;
    Possede<IParametresUtilisateurClient> FClient;
    std::optional<TAffichageServicesExporte> FServices;
};

} // namespace orv

#pragma once
// What the display the user is on hands the exports of what the displays show, answered by the
// export dialog's world (put in the kinds' context as the current display, and handed to the kind
// about to run): the lists of students' absences, of calls not made and of missed courses with the user's settings their tables are
// built with,
// the services display with its computed rows, the table of the courses-of-a-resource display.
// Each answers none away from its display.
//
//   if (auto* a = dynamic_cast<IAffichagesExportes*>(contexte.Affichage))
//       if (const TAffichageServicesExporte* s = a->Services()) ...

#include "exchange/ov/vues/ContexteTypesOV.h"

#include <QStringList>

namespace orv {

class ICoursDeRessource;
class TBaseXiOV;
class TModeleServices;
class TOrdreColonnesServices;
class TParametresUtilisateur;
class TTextesServices;
struct IAffichageInfosAbsenceEleve;
struct IFicheAppelsNonFaits;
struct IMondeListeAbsenceEleve;
struct IFicheListeCoursManques;
struct IParametresUtilisateurClient;

// The services display as its hour-count export reads it: the model computed for the display's
// genre (GenreServiceCourant), the cell texts over it, its key-column order, the user's settings
// and the names of the columns its list shows, in their order.
struct TAffichageServicesExporte
{
    TBaseXiOV& Base;
    TModeleServices& Modele;
    const TTextesServices& Textes;
    const TOrdreColonnesServices& Ordre;
    const TParametresUtilisateur& Parametres;
    QStringList Colonnes;
};

class IAffichagesExportes : public IAffichageCourantOV
{
public:
    // The list of students' absences (its period) and its rows' world.
    virtual IAffichageInfosAbsenceEleve* AbsencesEcran() const = 0;
    virtual IMondeListeAbsenceEleve* ListeAbsences() const = 0;
    virtual IFicheAppelsNonFaits* AppelsNonFaits() const = 0;
    virtual IFicheListeCoursManques* CoursManques() const = 0;
    // The settings the display tables are built with; none without a connected user.
    virtual const IParametresUtilisateurClient* ParametresClient() const = 0;
    virtual const TAffichageServicesExporte* Services() const = 0;
    // The table of the courses-of-a-resource display; none away from it.
    virtual ICoursDeRessource* CoursDeRessource() const = 0;
    // The connected user's settings (the course summaries' columns and order); none without one.
    virtual const TParametresUtilisateur* Parametres() const = 0;
};

} // namespace orv

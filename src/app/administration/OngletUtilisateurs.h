#pragma once
// TOngletUtilisateurs: the single tab of the user administration window, with its four
// displays: the users list, the user profiles, the assignments of users to profiles and the
// users of the open base. The last is shown and active only while a timetable base is open.
// Every activation is first asked of the window (an in-place input in progress refuses it).

#include "display/arbre/SXArbreAffichage.h"

#include <functional>

namespace orv {

class TAffichageOV;

class TOngletUtilisateurs : public TSXOnglet
{
public:
    using TDemandeActivation = std::function<void(TObjetAffichage& AObjet, bool AFromUserInterface, bool& AActivate)>;

    // ADemandeActivation: the query of the tab and its displays; AAvecGestionConflitsBase:
    // whether the display of the base's users is available.
    TOngletUtilisateurs(TOnglets* ACollection, const QString& AID, TDemandeActivation ADemandeActivation,
                        std::function<bool()> AAvecGestionConflitsBase);

    static inline const QString IDListeUtilisateurs = QStringLiteral("LST_UTIL");
    static inline const QString IDProfils = QStringLiteral("LST_PRF_UTIL");
    static inline const QString IDAffectations = QStringLiteral("AFF_UTL");
    static inline const QString IDGestionConflitsBase = QStringLiteral("GST_CONFLITBASE");

    TAffichageOV* AjouterAffichageListeUtilisateurs();
    TAffichageOV* AjouterAffichageProfilsUtilisateurs();
    TAffichageOV* AjouterAffichageAffectations();
    TAffichageOV* AjouterAffichageGestionConflitsBase();

private:
    TAffichageOV* AjouterAffichage(const QString& AID, const char16_t* ANom, const QString& AImage,
                                   const char16_t* ADescription, const QString& AClasseFrame);
    void SurMiseAJourGestionConflitsBase(TObjetAffichage& AObjet);

    TDemandeActivation FDemandeActivation;
    std::function<bool()> FAvecGestionConflitsBase;
};

} // namespace orv

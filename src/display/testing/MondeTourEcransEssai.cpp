/*
 * Builds a complete main window over a generated base and takes it down again in a fixed order.
 * The constructor stores the user's settings in the base, creates the globals, then the window
 * that points to them, and lastly announces the loaded base. The destructor goes the other way,
 * because the window borrows the globals and the tree.
 */
#include "display/testing/MondeTourEcransEssai.h"

#include "business/testing/GenerateurBaseEssai.h"
#include "display/composition/CompositionAffichage.h"
#include "display/moteur/GroupesDeTravailClientGraphiqueOV.h"
#include "display/moteur/MoteurAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "display/principal/FicheGlobales.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QApplication>

namespace orv::test {

// The product is taken before the integer division: 500 courses ask for 1750, and 3 ask for 10.
TMondeTourEcrans::TMondeTourEcrans(uint32_t ACours) : Base(BaseGenereeUnique(ACours * 7 / 2))
{
    TParametresUtilisateur& p =
        RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*Base.Base));
    // The current group, list and display are chosen before the window exists, so it can open on
    // them.
    p.SetGroupeDeTravailCourant(QStringLiteral("PLANNINGS"));
    p.SetListeCourante(QStringLiteral("COURS"));
    p.SetAffichageCourant(QStringLiteral("GRILLEOZMNG"));
    TContexteFicheGlobales contexte;
    contexte.Session = [] { return nullptr; };
    contexte.EvenementsSession = [] { return nullptr; };
    // The callbacks capture this, so the object must stay at its address while the globals and the
    // window live.
    contexte.Base = [this] { return Base.Base; };
    Globales = FairePossede<TFicheGlobales>(std::move(contexte));
    TEnvironnementEcranPrincipal e;
    e.Moteur = IPtr<IMoteurAffichage>(CreerPartage<TMoteurAffichage>(
                                          FairePossede<TGroupesDeTravailClientGraphiqueOV>(), QString(), nullptr,
                                          FairePossede<TCompositionAffichage>())
                                          .get());
    e.Globales = Globales.get();
    e.MondeArbre = &MondeArbre;
    e.Base = [this] { return Base.Base; };
    e.BaseEnregistree = [] { return true; };
    e.BaseChargee = [] { return true; };
    e.BaseModifiee = [] { return false; };
    e.NomFichierBase = [] { return NomBase(); };
    e.TitreFenetre = [] { return QStringLiteral("Orvanel"); };
    e.Version = [] { return QStringLiteral("Orvanel"); };
    e.Droit = [](TypeDroitRapide) { return true; };
    e.Disponible = [](TypeDisponibiliteAffichage) { return true; };
    Ecran = FairePossede<TEcranPrincipalRiredivod>(std::move(e));
    Ecran->resize(1280, 1024);
    Ecran->show();
    QApplication::processEvents();
    Globales->FichierOzMCharge(true);
    QApplication::processEvents();
}

TMondeTourEcrans::~TMondeTourEcrans()
{
    // The window holds a plain pointer to the globals, so it goes first; the settings are released
    // last.
    Ecran.reset();
    Globales.reset();
    ReinitialiserInfosListes();
    LibererParametresUtilisateurDeLaBase(Base.Base);
}

} // namespace orv::test

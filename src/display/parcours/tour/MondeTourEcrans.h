/*
 * The constructor assembles a complete main window in a fixed order: the user's settings first,
 * then the global module, then an environment of canned answers, then the window. The window is
 * shown before the load is signalled, because showing it is what registers its load handler on the
 * global module. That handler reads the display to open from the settings stored at the start. The
 * destructor undoes this from the window down, then clears the list table and settings kept
 * outside the object.
 */
#pragma once
// The main window offscreen over a generated test base, loaded and on the courses' grid: what
// the screen tour and its benchmark walk. Header-only, for those two programs.

#include "display/principal/EcranPrincipalRiredivod.h"
#include "display/principal/FicheGlobales.h"
#include "display/principal/onglets/ContexteArbreFactice.h"

#include "business/testing/GenerateurBaseEssai.h"
#include "display/composition/CompositionAffichage.h"
#include "display/moteur/GroupesDeTravailClientGraphiqueOV.h"
#include "display/moteur/MoteurAffichage.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QApplication>

#include <memory>

namespace orv::test {

struct TMondeTourEcrans
{
    // The count handed to the generator is an unsigned integer product: 100 courses give 350, and
    // 3 give 10 because the half is dropped.
    explicit TMondeTourEcrans(uint32_t ACours) : Base(BaseGenereeUnique(ACours * 7 / 2))
    {
        // Registered before the window exists, since the window looks its settings up by base and
        // finds none otherwise.
        TParametresUtilisateur& p =
            RangerParametresUtilisateurDansLaBase(std::make_unique<TParametresUtilisateur>(*Base.Base));
        // The window joins these three identifiers with dots into the address it opens after the
        // load, PLANNINGS.COURS.GRILLEOZMNG.
        p.SetGroupeDeTravailCourant(QStringLiteral("PLANNINGS"));
        p.SetListeCourante(QStringLiteral("COURS"));
        p.SetAffichageCourant(QStringLiteral("GRILLEOZMNG"));
        TContexteFicheGlobales contexte;
        contexte.Session = [] { return nullptr; };
        contexte.EvenementsSession = [] { return nullptr; };
        Globales = std::make_unique<TFicheGlobales>(std::move(contexte));
        TEnvironnementEcranPrincipal e;
        e.Moteur = IPtr<IMoteurAffichage>(CreerPartage<TMoteurAffichage>(
                                              std::make_unique<TGroupesDeTravailClientGraphiqueOV>(), QString(), nullptr,
                                              std::make_unique<TCompositionAffichage>())
                                              .get());
        // A plain pointer: the global module has to outlive the window, whose destructor still
        // clears its handlers there.
        e.Globales = Globales.get();
        e.ContexteArbre = &Contexte;
        e.BaseEnregistree = [] { return true; };
        e.BaseChargee = [] { return true; };
        // Never modified, so the save button stays disabled during a walk.
        e.BaseModifiee = [] { return false; };
        e.NomFichierBase = [] { return NomBase(); };
        e.TitreFenetre = [] { return QStringLiteral("Orvanel"); };
        e.Version = [] { return QStringLiteral("Orvanel"); };
        e.Droit = [](TypeDroitRapide) { return true; };
        e.Disponible = [](TypeDisponibiliteAffichage) { return true; };
        Ecran = std::make_unique<TEcranPrincipalRiredivod>(std::move(e));
        Ecran->resize(1280, 1024);
        // The show event installs the load handler; signalling the load earlier would leave the
        // window on its home picture.
        Ecran->show();
        QApplication::processEvents();
        Globales->FichierOzMCharge(true);
        QApplication::processEvents();
    }
    ~TMondeTourEcrans()
    {
        // The window goes first because its destructor still uses the global module and the
        // engine.
        Ecran.reset();
        Globales.reset();
        // The load filled this shared table with default lists, which must not reach the next
        // world built in the same process.
        ReinitialiserInfosListes();
        LibererParametresUtilisateurDeLaBase(Base.Base);
    }

    static QString NomBase() { return QStringLiteral("BaseGeneree.orv"); }

    TBaseEssaiGeneree& Base;
    TContexteArbreFactice Contexte;
    std::unique_ptr<TFicheGlobales> Globales;
    std::unique_ptr<TEcranPrincipalRiredivod> Ecran;
};

} // namespace orv::test

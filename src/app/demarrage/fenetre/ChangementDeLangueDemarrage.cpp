/*
 * Fills the callbacks through which the language switch acts on the running program: reading the
 * language, finding and loading its module, refreshing texts, storing the choice and showing
 * messages. The module's file name and its loading both go through LocaleDeLaLangue, so they
 * concern the same locale. The current base, user settings, menu and skin are looked up at the
 * time of each call, and a missing one is skipped.
 */
#include "app/demarrage/fenetre/ChangementDeLangueDemarrage.h"

#include "app/mondes/personnalisation/EtapeLibelles.h"
#include "controls/listeskinnee/MenuContextuelGeneral.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "runtime/application/Dialogues.h"
#include "runtime/patience/PatienceSkinnee.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "screens/parametres/traduction/ModificationTraductionOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/parametres/ParametresModificationTraduction.h"
#include "users/parametres/ChoixLangue.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QFileInfo>

#include <memory>

namespace orv {

QLocale LocaleDeLaLangue(TypeChoixLangue ALangue)
{
    switch (ALangue) {
    case TypeChoixLangue::CL_LangueItalien:
        return QLocale(QLocale::Italian, QLocale::Italy);
    case TypeChoixLangue::CL_LangueAnglais:
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    // French leaves the switch for the final return, which also gives a defined locale for a value
    // outside the enumerators.
    case TypeChoixLangue::CL_LangueFrancais:
        break;
    }
    return QLocale(QLocale::French, QLocale::France);
}

TContexteChangementDeLangue ContexteChangementDeLangueProgramme(TEtapeLibelles& APersonnalisation,
                                                                TSourceObjetDomainePrincipal AObjetDomaine)
{
    TContexteChangementDeLangue c;
    c.LangueEnCours = [] { return TChoixLangue::TypeChoixLangueEnCours(); };
    c.AvecPersonnalisations = [] {
        const TBaseXiOV* base = DonnerBaseXiOVCourante();
        const TParametresModificationTraduction* mots = base ? base->ParametresModificationTraduc() : nullptr;
        // No open base and no word settings both count as having no personalised words.
        return mots && !mots->Traductions().empty();
    };
    c.FichierModule = [](TypeChoixLangue ALangue) {
        return TChangementDeLangue::NomModulePourLaLocale(LocaleDeLaLangue(ALangue), false);
    };
    c.FichierExiste = [](const QString& AFichier) { return QFileInfo::exists(AFichier); };
    c.EnleverTousLesTags = [] { TModificationTraductionOV::EnleverTousLesTags(TContexteModificationTraduction()); };
    // The loading is passed as a callback, so the label step decides when it runs in relation to
    // its own work on the words.
    c.AppliquerModificationTraduction = [&APersonnalisation](TypeChoixLangue ALangue) {
        return APersonnalisation.ChangerDeLangue(
            [ALangue] { return TChangementDeLangue::ChargerModuleDeRessources(LocaleDeLaLangue(ALangue)); });
    };
    // The menus, displays, column titles and quick buttons took their texts with the words.
    c.RafraichirTextes = {
        [] {
            if (TSingletonMenuContextuelOV* menu = MenuContextuelGeneral())
                menu->LibererListeItemsMenuGeneral();
        },
        [AObjetDomaine] {
            // The source is asked at each refresh and not once here, so the panel object of that
            // moment is the one updated.
            if (TObjetDomainePrincipal* objet = AObjetDomaine ? AObjetDomaine() : nullptr)
                objet->ReinitialiserLibellesTitres();
        },
        [] {
            if (const IPtr<IGestionSkin> skin = DonnerGestionSkin())
                skin->RechargerImagesSkinnees();
        },
    };
    c.StockerLangue = [](TypeChoixLangue ALangue) {
        if (TParametresUtilisateur* parametres = DonnerParametresUtilisateur())
            parametres->SetChoixLangue(ALangue);
    };
    // The showing and hiding callbacks each hold this shared pointer, so both see the same box,
    // even when the context is copied.
    auto attente = std::make_shared<IPtr<IProgression>>();
    c.AfficherAttente = [attente](const QString& ALegende) {
        *attente = CreerPatienceSkinnee(ALegende, OptionsExecutionPatience(false, false));
        if (*attente)
            (*attente)->Afficher();
    };
    // Emptying the pointer afterwards makes a second call harmless, as is a call with no box
    // shown.
    c.MasquerAttente = [attente] {
        if (*attente)
            (*attente)->Masquer();
        *attente = IPtr<IProgression>();
    };
    c.Alerter = [](const QString& AMessage) {
        (void)DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    };
    return c;
}

} // namespace orv

/*
 * Turns a description of menu entries into Qt actions, and builds that description for the absence
 * lists. PoserMenuAbsences hooks both steps to the moment before the menu opens, so rights and
 * selection are read afresh each time. The entries are temporary, and the actions keep copies of
 * the functions they run.
 */
#include "screens/absences/MenuAbsences.h"

#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "domain/messages/EnumerationsMessages.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/absences/Messages.h"
#include "screens/absences/MondeListeAbsenceEleve.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace orv {

void RemplirMenuAbsences(QMenu& AMenu, const std::vector<TypeEntreeMenuAbsences>& AEntrees)
{
    for (const TypeEntreeMenuAbsences& e : AEntrees) {
        if (!e.Visible)
            continue;
        if (e.Separateur) {
            AMenu.addSeparator();
            continue;
        }
        // An entry with a submenu is filled by recursion and its own Action is not connected; an
        // empty SousMenu makes it a plain action.
        if (!e.SousMenu.empty()) {
            QMenu* sous = AMenu.addMenu(e.Libelle);
            sous->setEnabled(e.Actif);
            RemplirMenuAbsences(*sous, e.SousMenu);
            continue;
        }
        QAction* a = AMenu.addAction(e.Libelle);
        a->setEnabled(e.Actif);
        // The function is copied into the connection because the entries may be gone by the time
        // of the click. An entry without one does nothing.
        QObject::connect(a, &QAction::triggered, &AMenu, [action = e.Action] {
            if (action)
                action();
        });
    }
}

std::vector<TypeEntreeMenuAbsences> EntreesMenuAbsences(IMondeListeAbsenceEleve& AMonde, const TCommandesMenuAbsences& C)
{
    // In consultation the changing entries are still shown, but disabled.
    const bool modif = !AMonde.Consultation();
    std::vector<TypeEntreeMenuAbsences> r;
    r.push_back({C.LibelleToutSelectionner, true, C.ToutSelectionnerActif, C.ToutSelectionner, {}});
    TypeEntreeMenuAbsences justifier{Txt_(u"EcrAffReleveAbsenceJustifier"), true, modif, {}, {}};
    // Yes needs an unjustified absence in the selection and No a justified one, so a mixed
    // selection enables both.
    justifier.SousMenu.push_back({Txt_(u"SupConstOui"), true, modif && C.SelectionNonJustifiee,
                                  [j = C.Justifier] { j(true); }, {}});
    justifier.SousMenu.push_back({Txt_(u"SupConstNon"), true, modif && C.SelectionJustifiee,
                                  [j = C.Justifier] { j(false); }, {}});
    r.push_back(std::move(justifier));
    if (C.Supprimer)
        r.push_back({Txt_(u"SupConstSupprimer_la_sélection4"), true, modif, C.Supprimer, {}});
    TypeEntreeMenuAbsences separateur;
    separateur.Separateur = true;
    r.push_back(separateur);
    // C is captured by reference only for the length of this call; the lambdas returned hold
    // copies. These wrappers are not empty themselves, so ChoisirModeles and Envoyer must be set,
    // as must Justifier.
    const auto choisir = [&C](TypeMediaMessage AMedia) { return [f = C.ChoisirModeles, AMedia] { f(AMedia); }; };
    const auto envoyer = [&C](TypeMediaMessage AMedia) { return [f = C.Envoyer, AMedia] { f(AMedia); }; };
    r.push_back({absences::MsgChoisirLettreType(), true, modif, choisir(TypeMediaMessage::MM_Lettre), {}});
    r.push_back({absences::MsgChoisirSMSType(), true, modif, choisir(TypeMediaMessage::MM_SMS), {}});
    // For the sends the user's right decides whether the entry is shown, and modif plays no part.
    // SMS is also disabled while the service is not available.
    r.push_back({absences::MsgEnvoiCourriers(), AMonde.Droit(TypeDroitAbsences::ImpressionsOuMails), true, envoyer(TypeMediaMessage::MM_Lettre), {}});
    r.push_back({absences::MsgEnvoiSMS(), AMonde.Droit(TypeDroitAbsences::EmissionSMS), AMonde.EnvoiSMSDisponible(), envoyer(TypeMediaMessage::MM_SMS), {}});
    return r;
}

void PoserMenuAbsences(TSXSkinListe& AListe, std::function<std::vector<TypeEntreeMenuAbsences>()> AEntrees)
{
    AListe.PopupContextuel()->OnInitBeforePopup = [entrees = std::move(AEntrees)](TSXPopupMenu* AMenu) {
        // Without clearing, each opening would add the entries again below the earlier ones.
        AMenu->clear();
        RemplirMenuAbsences(*AMenu, entrees());
        AMenu->MenuAdded();
    };
}

} // namespace orv

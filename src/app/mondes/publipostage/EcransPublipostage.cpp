/*
 * Turns the class names and options in a list display's description into mailing actions, and runs
 * the course sheet's SMS. An action keeps the family of worlds rather than a world; each question
 * or run fetches the current world, builds a short-lived mail-merge action over it and drops it.
 * Label actions take their options from a letters action made here. With no open world, actions
 * are inactive and the other entry points do nothing or answer null.
 */
#include "app/mondes/publipostage/EcransPublipostage.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/publipostage/MondePublipostageProgramme.h"
#include "display/principal/onglets/ListeEtAffichageOV.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/messagerie/publipostage/ActionsPublipostageOV.h"
#include "screens/messagerie/publipostage/InfosPublipostageOVCours.h"
#include "screens/messagerie/publipostage/InfosPublipostageOVListe.h"

#include <utility>

namespace orv {

namespace {

enum class TGenreActionAffichage : uint8_t { Courrier, SMS, Etiquette };

QString MsgSMSIndisponible()
{
    return QStringLiteral("L'envoi de SMS n'est pas encore disponible dans cette version d'Orvanel.");
}

// A display's mailing action: the mail-merge action is made over the world of the open base
// each time it is asked or run.
class TActionAffichage : public IActionPublipostage
{
public:
    TActionAffichage(TMondeDeBase<TMondePublipostageProgramme>& AFamille, TGenreActionAffichage AGenre,
                     std::vector<uint32_t> AOptions, TEcransPublipostage::TDialogueSMS ADialogueSMS)
        : FFamille(AFamille), FGenre(AGenre), FOptions(std::move(AOptions)), FDialogueSMS(std::move(ADialogueSMS))
    {
    }

    // The action built to answer is destroyed on return, so nothing learnt here is carried over to
    // Traitement.
    bool Active() const override
    {
        const Possede<TSXActionPublipostage> action = Creer();
        return action && action->IsEnabled();
    }
    bool Traitement() override
    {
        const Possede<TSXActionPublipostage> action = Creer();
        // The state is tested again because it may have changed since Active last answered.
        // Passing nullptr as the run leaves the action to its factory, whereas Traiter below
        // supplies a run and no factory.
        return action && action->IsEnabled() && action->Traitement(nullptr);
    }
    const std::vector<uint32_t>& Options() const { return FOptions; }

private:
    Possede<TSXActionPublipostage> Creer() const
    {
        TMondePublipostageProgramme* monde = FFamille.Monde();
        if (!monde)
            return nullptr;
        // The factory holds the raw world pointer, which works because the action carrying it is
        // destroyed before Active or Traitement returns.
        auto fabrique = [monde] { return Possede<TInfosPublipostage>(FairePossede<TInfosPublipostageOVListe>(*monde)); };
        switch (FGenre) {
        case TGenreActionAffichage::Courrier:
            return FairePossede<TSXActionPublipostageCourrierOV>(*monde, fabrique, FOptions, &monde->DialogueCourrier());
        case TGenreActionAffichage::SMS:
            // The SMS dialog is looked up at each creation, so one that becomes available later is
            // picked up without remaking the display's action.
            return FairePossede<TSXActionPublipostageSMSOV>(*monde, fabrique, FOptions, FDialogueSMS ? FDialogueSMS() : nullptr);
        case TGenreActionAffichage::Etiquette:
            return FairePossede<TSXActionPublipostageEtiquette>(*monde, fabrique, FOptions);
        }
        return nullptr;
    }

    TMondeDeBase<TMondePublipostageProgramme>& FFamille;
    TGenreActionAffichage FGenre;
    std::vector<uint32_t> FOptions;
    TEcransPublipostage::TDialogueSMS FDialogueSMS;
};

// An absent option list and an empty one both give an empty vector, so the actions cannot tell
// them apart.
std::vector<uint32_t> Options(const std::optional<QList<int>>& AOptions)
{
    std::vector<uint32_t> options;
    if (AOptions)
        for (const int o : *AOptions)
            options.push_back(uint32_t(o));
    return options;
}

// The display of a list that names the program's list run, nullptr otherwise.
const TListeEtAffichageOV* AffichageListe(const TSXAffichage& AAffichage)
{
    const auto* a = dynamic_cast<const TListeEtAffichageOV*>(&AAffichage);
    // The class name is compared exactly, as text; a display naming another run class gets neither
    // a letters nor an SMS action.
    return a && a->ClassInfosPublipostage == u"TInfosPublipostageOVListe" ? a : nullptr;
}

} // namespace

// No world is built here: the function given to the family builds it once a base is supplied.
// Without user settings it yields null, which is why users of Monde() test the result.
Possede<TMondeDeBase<TMondePublipostageProgramme>> CreerMondePublipostage(IPtr<IDefinitionImpressionOV> ACatalogue)
{
    return FairePossede<TMondePartage<TMondePublipostageProgramme>>(
        QStringLiteral("envoi de courriers"),
        [ACatalogue](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) -> Possede<TMondePublipostageProgramme> {
            return AParametres ? FairePossede<TMondePublipostageProgramme>(ABase, *AParametres, ACatalogue)
                               : Possede<TMondePublipostageProgramme>();
        });
}

TEcransPublipostage::TEcransPublipostage(TMondeDeBase<TMondePublipostageProgramme>& AFamille, TDialogueSMS ADialogueSMS)
    : FFamille(AFamille), FDialogueSMS(std::move(ADialogueSMS))
{
}

TEcransPublipostage::~TEcransPublipostage() = default;

Possede<IActionPublipostage> TEcransPublipostage::CreerActionCourrier(const TSXAffichage& AAffichage)
{
    const TListeEtAffichageOV* a = AffichageListe(AAffichage);
    if (!a || a->ClasseActionPublipostageCourrier != u"TSXActionPublipostageCourrierOV")
        return nullptr;
    return FairePossede<TActionAffichage>(FFamille, TGenreActionAffichage::Courrier, Options(a->OptionsPublipostageCourrier),
                                          FDialogueSMS);
}

Possede<IActionPublipostage> TEcransPublipostage::CreerActionSMS(const TSXAffichage& AAffichage)
{
    const TListeEtAffichageOV* a = AffichageListe(AAffichage);
    if (!a || a->ClasseActionPublipostageSMS != u"TSXActionPublipostageSMSOV")
        return nullptr;
    return FairePossede<TActionAffichage>(FFamille, TGenreActionAffichage::SMS, Options(a->OptionsPublipostageSMS), FDialogueSMS);
}

Possede<IActionPublipostage> TEcransPublipostage::CreerActionEtiquette(const IActionPublipostage& ACourrier)
{
    // The cast recognises letters actions made by this class, whose options can be read; an action
    // of another implementation gets no label counterpart.
    const auto* courrier = dynamic_cast<const TActionAffichage*>(&ACourrier);
    if (!courrier)
        return nullptr;
    return FairePossede<TActionAffichage>(FFamille, TGenreActionAffichage::Etiquette, courrier->Options(), FDialogueSMS);
}

void TEcransPublipostage::Traiter(const std::vector<uint32_t>& ACours)
{
    // The world comes before the dialog because even the message about a missing dialog is shown
    // through it.
    TMondePublipostageProgramme* monde = FFamille.Monde();
    if (!monde)
        return;
    IDialoguePublipostage* dialogue = FDialogueSMS ? FDialogueSMS() : nullptr;
    if (!dialogue) {
        monde->Message(MsgSMSIndisponible(), QString());
        return;
    }
    // The run is declared before the action that uses it, so it is destroyed after it.
    TInfosPublipostageOVCours run(*monde);
    run.Init(ACours);
    TSXActionPublipostageSMSOV action(*monde, nullptr, {}, dialogue);
    if (action.IsEnabled())
        (void)action.Traitement(&run);
}

TDialoguesMessagesProgramme TEcransPublipostage::AvecDialogueCourrier(TDialoguesMessagesProgramme ADialogues)
{
    // The previous function is moved into the closure before the member is overwritten, so other
    // media still reach it and the closure does not call itself. It also captures this object,
    // which must outlive the returned dialogs.
    ADialogues.DialoguePublipostage = [this, autre = std::move(ADialogues.DialoguePublipostage)](
                                          TypeMediaMessage AMedia) -> IDialoguePublipostage* {
        if (AMedia == TypeMediaMessage::MM_Lettre) {
            TMondePublipostageProgramme* monde = FFamille.Monde();
            return monde ? &monde->DialogueCourrier() : nullptr;
        }
        return autre ? autre(AMedia) : nullptr;
    };
    return ADialogues;
}

} // namespace orv

#include "data/acces/FonctionsModules.h"

#include "data/acces/Enveloppes.h"
#include "data/acces/InterfacesClient.h"
#include "data/acces/ServicesCursus.h"
#include "platform/rtl/StatutException.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"

#include <exception>

namespace orv {

namespace {

QString TexteDeCle(const char16_t* ACle)
{
    return Txt_(QStringView(ACle));
}

// An alert with OK through the dialogues the caller hands in.
void AlerteModules(IDialoguesApplication& ADialogues, const QString& ATexte, const QString& ATitre = QString())
{
    (void)ADialogues.OzmMessage(ATexte, ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
}

// The alert of a failure that was raised: the function's text, the reason on its own line.
void AlerteEchecModules(IDialoguesApplication& ADialogues, const QString& ATexte, const QString& ATitre = QString())
{
    const TStatut s = StatutDeException(std::current_exception(), QString());
    AlerteModules(ADialogues, s.Message().isEmpty() ? ATexte : ATexte + QLatin1Char('\n') + s.Message(), ATitre);
}

// A question with Yes and No; true for Yes.
bool QuestionModules(IDialoguesApplication& ADialogues, const QString& ATexte)
{
    return ADialogues.OzmMessage(ATexte, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) == mrYes;
}

} // namespace

std::vector<uint32_t> DupliquerModules(TBaseXi& ABase, IDialoguesApplication& ADialogues, const std::vector<uint32_t>& AModules)
{
    std::vector<uint32_t> crees;
    if (AModules.empty())
        return crees;
    try {
        const IPtr<IResultat> r =
            enveloppes::ServiceDe<IServiceModule>(ABase)->DupliquerTableau(AModules, crees, enveloppes::KOptionTableau);
        if (r)
            AlerteModules(ADialogues, TexteDeCle(u"SupAffModuleErreurSurDuplication"));
    } catch (...) {
        AlerteEchecModules(ADialogues, TexteDeCle(u"SupAffModuleErreurSurDuplication"));
    }
    if (crees.empty())
        return crees;
    try {
        if (const IPtr<IModulesExtraitsUtilisateur> extraits = DonnerModulesExtraitsUtilisateur())
            for (uint32_t n : crees)
                extraits->AjouterModuleExtrait(n);
        if (const IPtr<IAffichageCourantClient> affichage = DonnerAffichageCourantClient())
            if (affichage->NomAffichageCourant() == NomAffichageModulesCursus())
                affichage->AjouterALaSelectionDesListes(crees);
    } catch (...) {
        // The modules are created: what the display shows of them is not worth a failure.
    }
    return crees;
}

bool SupprimerModules(TBaseXi& ABase, IDialoguesApplication& ADialogues, const std::vector<uint32_t>& AModules)
{
    if (AModules.empty())
        return false;
    const IPtr<IRequetesModulesClient> requetes = DonnerRequetesModulesClient();
    int32_t absents = 0;
    int32_t utilises = 0;
    std::vector<uint32_t> gardes;
    try {
        for (uint32_t n : AModules) {
            if (requetes && !requetes->ModuleExiste(n))
                ++absents;
            else if (requetes && requetes->ModuleUtiliseParUnCursus(n))
                ++utilises;
            else
                gardes.push_back(n);
        }
    } catch (...) {
        // The modules could not be read: told with the reason, nothing deleted.
        AlerteModules(ADialogues, StatutDeException(std::current_exception(), MsgEchecSansRaison()).Message());
        return false;
    }
    const int32_t total = static_cast<int32_t>(AModules.size());
    if (absents == total) {
        AlerteModules(ADialogues, TexteDeCle(total == 1 ? u"SupConstArticleNExistePlus" : u"SupConstArticlesNExistentPlus"));
        try {
            if (const IPtr<IAffichageCourantClient> affichage = DonnerAffichageCourantClient())
                affichage->RafraichirAffichageCourant(true);
        } catch (...) {
        }
        return false;
    }
    if (utilises == total) {
        AlerteModules(ADialogues, TexteDeCle(u"SupAffModuleSuppressionImpossible"));
        return false;
    }
    // Only modules still used are worth a count: those gone meanwhile are just left out.
    QString question;
    if (utilises > 0) {
        question = utilises == 1 ? TexteDeCle(u"SupAffModuleUnModuleSur")
                                 : QString::number(utilises) + QLatin1Char(' ') + TexteDeCle(u"SupAffModuleModulesSur");
        question += QLatin1Char(' ') + QString::number(total) + QLatin1Char(' ')
                    + TexteDeCle(utilises == 1 ? u"SupConstEst_utilisé_!4" : u"SupConstSont_utilisés_!4")
                    + QLatin1Char('\n') + TexteDeCle(u"SupConstVoulez-vous_supprimer_les_autres_?7");
    } else {
        question = TexteDeCle(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ')
                   + TexteDeCle(total == 1 ? u"SupAffModuleVoulezVousSupprimerLeModuleSelec"
                                           : u"SupAffModuleVoulezVousSupprimerLesModulesSelec");
    }
    if (!QuestionModules(ADialogues, question))
        return false;
    if (gardes.empty())
        return true;
    try {
        const IPtr<IResultat> r =
            enveloppes::ServiceDe<IServiceModule>(ABase)->SupprimerTableau(gardes, enveloppes::KOptionTableau);
        if (Supports<IResultatOperationTableau>(r.get()))
            AlerteModules(ADialogues, TexteDeCle(gardes.size() == 1 ? u"SupAffModuleErreurSuppressionSimple"
                                                        : u"SupAffModuleErreurSuppressionMultiple"));
    } catch (...) {
        AlerteEchecModules(ADialogues, TexteDeCle(u"SupAffModuleErreurSuppressionMultiple"));
    }
    return true;
}

bool SupprimerApportsMatieres(TBaseXi& ABase, IDialoguesApplication& ADialogues, const std::vector<uint32_t>& AMatieresCursus,
                              const std::vector<uint32_t>& ALibelles)
{
    const bool un = AMatieresCursus.size() == 1 && ALibelles.empty();
    const QString question = TexteDeCle(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ')
                             + TexteDeCle(un ? u"SupAffModuleLApportMatiereSelec" : u"SupAffModuleLesApportsMatieresSelec");
    if (!QuestionModules(ADialogues, question))
        return false;
    const QString titre = TexteDeCle(u"SupConstSuppression_impossible_:4");
    try {
        uint32_t echecs = 0;
        enveloppes::ServiceDe<IServiceMatiereCursus>(ABase)->SupprimerMatieresPourTableau(
            AMatieresCursus, ALibelles, echecs, enveloppes::KOptionTableau);
        if (echecs == 1)
            AlerteModules(ADialogues, TexteDeCle(u"SupAffModuleSuppressionEchouePour1"), titre);
        else if (echecs > 1)
            AlerteModules(ADialogues, TexteDeCle(u"SupAffModuleSuppressionEchouePourPlusieurs"), titre);
    } catch (...) {
        AlerteEchecModules(ADialogues, TexteDeCle(u"SupAffModuleSuppressionMatiereDuModuleImpossible"), titre);
    }
    return true;
}

QString NomProfilProprietaireModule(uint32_t ANumeroModule)
{
    try {
        const IPtr<IRequetesModulesClient> requetes = DonnerRequetesModulesClient();
        if (!requetes || !requetes->ModuleExiste(ANumeroModule))
            return QString();
        const uint32_t copie = requetes->CopieUtilisateurProprietaireModule(ANumeroModule);
        return copie == 0 ? QString() : requetes->NomCopieGroupeDeCopieUtilisateur(copie);
    } catch (...) {
        return QString();
    }
}

QString TitreColonneApport(const QString& ANomColonne)
{
    if (ANomColonne == QLatin1String("Matiere"))
        return TexteDeCle(u"SupConstMatière2");
    if (ANomColonne == QLatin1String("Nature"))
        return TexteDeCle(u"SupConstNature");
    if (ANomColonne == QLatin1String("ECTS"))
        return TexteDeCle(u"SupConstECTS");
    bool entier = false;
    const uint32_t ident = ANomColonne.toUInt(&entier, 10);
    if (!entier)
        return QString();
    try {
        const IPtr<IRequetesModulesClient> requetes = DonnerRequetesModulesClient();
        return requetes ? requetes->LibelleTypologieCoursDIdent(ident) : QString();
    } catch (...) {
        return QString();
    }
}

bool ModuleVisiblePourUtilisateur(uint32_t ANumeroModule)
{
    try {
        const IPtr<IVisibiliteUtilisateurClient> visibilite = DonnerVisibiliteUtilisateurClient();
        return !visibilite || visibilite->ModuleVisible(ANumeroModule);
    } catch (...) {
        return false;
    }
}

} // namespace orv

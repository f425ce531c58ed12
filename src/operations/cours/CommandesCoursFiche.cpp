/*
 * Runs the sheet's menu commands in a common order: collect the courses, ask for the value,
 * confirm, hand the list to a Modifier… worker, then refresh the screens. Input, questions and
 * redraws go through the context's interfaces, and a refused input or question ends the command
 * before a worker is called. Some commands replace parent courses by their children first, while
 * others send the sheet's list as it stands. Creation per resource goes through the service one
 * course at a time and gathers the refusals for a single message.
 */
#include "operations/cours/CommandesCoursFiche.h"

#include "business/parcours/BaseCourante.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "business/services/EnveloppesCours.h"
#include "data/acces/Enveloppes.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/cours/BilanOperationsCours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/cours/TravailleursCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/Statut.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtFormat.h"
#include "timetable/base/BaseXiOV.h"

#include <QStringList>

namespace orv {

namespace {

// The longest memo the course table keeps.
constexpr qsizetype KLongueurMaxMemo = 255;

QString MemoSurUneLigne(const QString& AMemo)
{
    QString m = AMemo;
    // The pair has to go first: replaced singly, "a\r\nb" would get two spaces and no longer equal
    // the form of "a\nb".
    m.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    m.replace(QLatin1Char('\n'), QLatin1Char(' '));
    m.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return m;
}

// The sheet's courses, parents as their children; none without a sheet.
TListeCours CoursFicheAvecFils(const TContexteOperationsCours& AContexte)
{
    // The sheet is tested before Base() is called, since Base() raises without one.
    return AContexte.Fiche ? RemplacerCoursPeresParLeursFils(AContexte.Base(), ListeCoursFiche(AContexte)) : TListeCours{};
}

} // namespace

// The sheet's courses are read only after the duration is picked and the question answered, so a
// refusal at either step returns false with nothing sent.
bool ModifierDureeCoursFiche(TContexteOperationsCours& AContexte, QWidget* AControle, bool ASansConfirmation)
{
    uint32_t duree = 0;
    if (!AContexte.Ecrans.ChoisirDuree(AControle, duree))
        return false;
    if (!ASansConfirmation) {
        QString question = Txt_(u"SupAffCoursConfirmationChangerDuree");
        CompleterTexteDomaineFicheCours(AContexte, question);
        // 6 is yes; another answer, such as 2 for cancel, stops here.
        if (AContexte.Dialogues.ConfirmationAvecCase(question) != 6)
            return false;
    }
    TListeCours cours = CoursFicheAvecFils(AContexte);
    return ModifierDureeCours(AContexte, false, cours, duree, false, AContexte.Parametres.DomaineTraitement());
}

// Proposes the memo the courses share, or an empty box when they differ, then writes the accepted
// text to all the courses listed.
bool AffecterMemoCoursFiche(TContexteOperationsCours& AContexte, bool ASansConfirmation)
{
    const TListeCours cours = CoursFicheAvecFils(AContexte);
    // Guards two things below: front() needs a first course, and Base() raises without a sheet, a
    // case that also gives an empty list.
    if (cours.empty())
        return false;
    const TXiCours& xi = *AContexte.Base().XiCours();
    QString memo = MemoSurUneLigne(xi.GetTexteMemo(cours.front()));
    QString libelle = Txt_(u"SupAffCoursModificationMemoLabel");
    // One differing memo is enough to empty the proposal and lengthen the label. The one-line
    // forms are compared, so memos that differ only in their kind of line break count as equal.
    for (uint32_t c : cours)
        if (MemoSurUneLigne(xi.GetTexteMemo(c)) != memo) {
            libelle += QLatin1Char(' ') + Txt_(u"SupAffCoursModificationMemoLabelAffichageImpossible");
            memo.clear();
            break;
        }
    // memo goes in as the proposal and comes back as the text typed; the right to modify decides
    // whether the box is editable.
    if (!AContexte.Ecrans.SaisirMemo(libelle, AContexte.Parametres.DroitModificationCours(), memo))
        return false;
    // A text of 300 characters keeps its first 255, a shorter one is unchanged. The length is
    // counted in QString's UTF-16 units.
    memo.truncate(KLongueurMaxMemo);
    if (!ASansConfirmation &&
        AContexte.Dialogues.ConfirmationAvecCase(Txt_(u"SupAffCoursConfirmationChangerMemo") + QStringLiteral("?")) != 6)
        return false;
    const bool resultat = ModifierMemoCours(AContexte, cours, memo, AContexte.Parametres.DomaineTraitement());
    // ASansConfirmation skips this refresh as well as the question. Without it the refresh runs
    // even when the change returned false.
    if (!ASansConfirmation) {
        AContexte.Ecrans.AfficherFicheCours(true);
        AContexte.Ecrans.RafraichirAffichageCourant(1, 1, 1, 0);
    }
    return resultat;
}

// An empty name means ungroup and travels as number 0. The sheet's list is sent as it stands,
// parents not replaced by their children.
bool GrouperCoursFiche(TContexteOperationsCours& AContexte)
{
    QString nom;
    if (!AContexte.Ecrans.SaisirNomRegroupement(nom))
        return false;
    const QString question = nom.isEmpty() ? Txt_(u"EcrCoursConfirmerEnleverRegroupement")
                                           : TxtFormat_(u"EcrCoursConfirmerChangerRegroupement", {nom});
    // The setting is tested here because Confirmation is always shown, unlike
    // ConfirmationAvecCase, which applies the user's setting itself.
    if (AContexte.Parametres.ConfirmerMessages() && AContexte.Dialogues.Confirmation(question) != 6)
        return false;
    uint32_t regroupement = 0;
    if (!nom.isEmpty()) {
        // Asked for after the confirmation because this call may create the grouping, and a
        // cancelled command must not leave a new one behind.
        regroupement = AContexte.Ecrans.RegroupementDeNom(nom);
        // 0 is also the number that ungroups, so a failure has to stop here or the courses would
        // lose their grouping.
        if (regroupement == 0)
            return false;
    }
    const bool resultat = ModifierRegroupementCours(AContexte, ListeCoursFiche(AContexte), regroupement);
    AContexte.Ecrans.RafraichirAffichageCourant(1, 1, 1, 0);
    return resultat;
}

// No question is asked at this level; it comes from the worker. The list shows its selection again
// whatever the result.
bool CommandeAppelObligatoireCours(TContexteOperationsCours& AContexte, bool AAppelOblig)
{
    const TListeCours cours = CoursFicheAvecFils(AContexte);
    const bool resultat = ModifierAppelObligatoireCours(AContexte, cours, AAppelOblig, true);
    AContexte.Ecrans.ReafficherSelectionListe();
    return resultat;
}

// Unlike the mandatory call, this sends the sheet's list without replacing parents by their
// children.
bool CommandeRespecterPausesCours(TContexteOperationsCours& AContexte, bool ARespecter)
{
    const bool resultat = ModifierRespecterPausesCours(AContexte, ListeCoursFiche(AContexte), ARespecter);
    AContexte.Ecrans.ReafficherSelectionListe();
    return resultat;
}

// The values are already chosen by the caller and no question is asked here: ASansConfirmation
// decides only whether the display and the sheet are refreshed.
bool ModifierProprietesPlacementFiche(TContexteOperationsCours& AContexte, bool ASansConfirmation,
                                      bool AFractionnable, TypeMobiliteCours AMobilite)
{
    const bool resultat = ModifierProprietesPlacementCours(AContexte, ListeCoursFiche(AContexte), AFractionnable,
                                                           AMobilite);
    if (!ASansConfirmation) {
        AContexte.Ecrans.RafraichirAffichageCourant(1, 1, 1, 0);
        AContexte.Ecrans.AfficherFicheCours(true);
    }
    return resultat;
}

// Works on the one course given, whatever the sheet holds, and checks that it exists before
// reading its properties.
bool ModifierProprietesPlacementUnCours(TContexteOperationsCours& AContexte, uint32_t ACours,
                                        bool ASansConfirmation)
{
    const IParametresOperationsCours& p = AContexte.Parametres;
    if (!AContexte.Base().XiCours()->Existe(ACours))
        return false;
    // Both variables start from the course's present values and receive the dialog's choice, so a
    // property left alone there is sent back unchanged.
    bool fractionnable = p.CoursEstFractionnable(ACours);
    TypeMobiliteCours mobilite = p.DonnerMobiliteCours(ACours);
    const bool fractionnementModifiable = p.FractionnementModifiable(ACours);
    const bool mobiliteModifiable = p.MobiliteModifiable(ACours);
    // One changeable property is enough to open the dialog, which gets both flags; the refusal
    // needs both to be false.
    if (!fractionnementModifiable && !mobiliteModifiable) {
        AContexte.Dialogues.Information(Txt_(u"SupAffCoursModificationPorprietesPlacementImpossible"));
        return false;
    }
    if (!AContexte.Ecrans.ChoisirProprietesPlacement(fractionnementModifiable, mobiliteModifiable, fractionnable,
                                                     mobilite))
        return false;
    if (!ASansConfirmation &&
        AContexte.Dialogues.ConfirmationAvecCase(Txt_(u"SupAffCoursConfirmationChangerProprietesPlacement")) != 6)
        return false;
    const bool resultat = ModifierProprietesPlacementCours(AContexte, {ACours}, fractionnable, mobilite);
    if (!ASansConfirmation)
        AContexte.Ecrans.AfficherFicheCours(true);
    return resultat;
}

// Fails in two ways, each with its own reason: the service refuses, or it returns a number that
// the course table does not hold.
TStatutOu<uint32_t> CreerCoursExtrait(TBaseXiOV& ABase, uint32_t AMatiere, uint32_t ADuree,
                                      const TListeCours& ARessources, const TypeDomaine& ADomaine)
{
    const TStatutOu<uint32_t> cree = CreerCoursAvecRessourcesViaService(ABase, AMatiere, ADuree, ARessources, ADomaine,
                                                                        false);
    if (!cree)
        return cree.Statut();
    // The number is checked before the mark is set, so the relation is not changed for a course
    // absent from the table.
    if (const TStatutOu<uint32_t> trouve = enveloppes::NumeroCreeDansTable(*ABase.XiCours(), cree.Valeur()); !trouve)
        return trouve;
    const uint32_t cours = cree.Valeur();
    TRelationParenteCours::ModifierEstExtraitFamilleCours(ABase, cours, true, false);
    return cours;
}

// Creates the courses one by one and goes on after a refusal, so the returned list can be shorter
// than the set asked for. An empty set or a refused question returns an empty list.
TListeCours CreerCoursParRessource(TContexteOperationsCours& AContexte, const std::set<uint32_t>& ARessources)
{
    if (ARessources.empty())
        return {};
    // The box starts checked, and the dialog writes its final state here.
    bool selectionner = true;
    const QString question =
        QStringLiteral("Confirmez-vous la création d'un cours pour chaque ressource sélectionnée (") +
        QString::number(ARessources.size()) + QStringLiteral(") ?");
    if (AContexte.Dialogues.ConfirmationAvecCaseCochee(question, QStringLiteral("Sélectionner les cours créés"),
                                                       selectionner) != 6)
        return {};
    const TParametresTemps* temps = AContexte.Base().ParametresTemps();
    // Integer division rounds down: 20 places over 10 hours give 2, while 8 over 10 would give 0
    // and is raised to 1. Without time parameters, or with 0 hours, the result is 1.
    const uint32_t placesParHeure =
        temps && temps->HeuresParJour() > 0 ? std::max<uint32_t>(1, temps->PlacesParJour() / temps->HeuresParJour()) : 1;
    const TypeDomaine traitement = AContexte.Parametres.DomaineTraitement();
    TListeCours crees;
    QStringList raisons; // the distinct reasons of the refused creations, in the order met
    // The set yields each resource once, in ascending order, which is also the order of the
    // courses returned.
    for (uint32_t r : ARessources) {
        const TStatutOu<uint32_t> c =
            CreerCoursExtrait(AContexte.Base(), AContexte.Ecrans.MatierePourRessource(r), placesParHeure, {r}, traitement);
        if (c)
            crees.push_back(c.Valeur());
        else
            AjouterRaisonDistincte(raisons, c.Message());
    }
    // Two different reasons make two lines; the same reason met twice makes one.
    const QString raison = raisons.join(QStringLiteral("\r\n"));
    if (crees.empty()) {
        AContexte.Dialogues.Information(TexteAvecRaison(Txt_(u"EcrCoursAucunCoursCree"), raison));
        return crees;
    }
    // Some resources got no course: the count, then why, told once.
    if (crees.size() < ARessources.size())
        AContexte.Dialogues.Information(TexteAvecRaison(Txt_(u"EcrCoursCoursCrees") + QStringLiteral(" (") +
                                                            QString::number(crees.size()) + QStringLiteral(" / ") +
                                                            QString::number(ARessources.size()) + QStringLiteral(")."),
                                                        raison));
    // Reached after a partial creation too. With the box unchecked the courses exist all the same,
    // but display and sheet stay as they were.
    if (selectionner) {
        AContexte.Ecrans.RendreAffichageCourant(QStringLiteral("PLANNINGS"), QStringLiteral("COURS"),
                                                QStringLiteral("LISTE"));
        SelectionnerCoursDansFicheCours(AContexte, crees, true, true);
        AContexte.Ecrans.AfficherFicheCours(true);
    }
    return crees;
}

} // namespace orv

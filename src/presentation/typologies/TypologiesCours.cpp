/*
 * Gives the screens one entry point for changing, reading and describing course types. Changes run
 * through the enveloppes helpers, which turn the service's outcome into a status; reads go
 * straight to the tables and display queries of ABase. Two tasks take several calls. For a
 * deletion, MessageSuppressionTypologiesCours sorts out the deletable types, and that list is what
 * SupprimerTypologiesCours is meant to receive. For the compulsory presence,
 * ModifierAppelObligatoireAvecReport stores the value and returns a report with the courses
 * concerned, which ReporterAppelObligatoireSurCours then applies. Functions named for the current
 * type or course depend on the table's cursor being placed beforehand.
 */
#include "presentation/typologies/TypologiesCours.h"

#include "business/parcours/GardeCurseur.h"
#include "business/services/EnveloppesCours.h"
#include "business/services/ModelesEnveloppes.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesOV.h"
#include "data/acces/StatutRefus.h"
#include "domain/cours/Cours.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/TypologieCours.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/StatutException.h"
#include "presentation/typologies/Messages.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesTypologieCours.h"
#include "timetable/visu/RequetesVisuTypologieCours.h"
#include "values/conteneurs/ResultatOperationTableau.h"
#include "values/conteneurs/StatutTableau.h"

#include <QStringList>

#include <algorithm>
#include <exception>
#include <utility>

namespace orv {

namespace {

using A = TypeAppelObligTypologieCours;

bool Contient(const TNumerosTypologie& ANumeros, uint32_t ANumero)
{
    return std::find(ANumeros.begin(), ANumeros.end(), ANumero) != ANumeros.end();
}

// A check that raises counts as a no, so a type whose state can't be established stays out of the
// list to delete.
bool EstSupprimable(TBaseXiOV& ABase, uint32_t ATypologie)
{
    try {
        return ABase.RequetesTypologieCours()->EstSupprimable(ATypologie);
    } catch (const Exception&) {
        return false;
    }
}

} // namespace

// ---- service wrappers

namespace {

// The current type of ABase's table; raises without a table.
template <class F>
TStatut SurTypologieCourante(TBaseXiOV& ABase, F AModifier)
{
    // The current number is read inside the call, so that an exception from the cursor becomes a
    // failed status just like one from the change itself.
    return StatutDeAppel(MsgEchecSansRaison(),
                         [&] { return AModifier(ABase.XiTypologieCours()->_Courant()->Numero()); });
}

} // namespace

TTypologieCreee CreerTypologieCours(TBaseXiOV& ABase, const QString& ANom)
{
    // The flag lives outside the lambda because the status that comes back doesn't carry the kind
    // of refusal; it is read only once the call has failed.
    bool doublon = false;
    TStatutOu<uint32_t> cree = enveloppes::Creer<IServiceTypologieCours>(ABase,
        [&](IServiceTypologieCours& AService, uint32_t& n) { AppelNotantDoublon(doublon, [&] { AService.Creer(ANom, n); }); });
    if (!cree)
        return TStatutRefus(std::move(cree).Statut(), doublon ? TypeRefus::Doublon : TypeRefus::Aucun);
    return cree.Valeur();
}

TStatutRefus ModifierNomTypologieCours(TBaseXiOV& ABase, uint32_t ATypologie, const QString& ANom)
{
    bool doublon = false;
    TStatut s = enveloppes::Modifier<IServiceTypologieCours>(ABase,
        [&](IServiceTypologieCours& AService) { AppelNotantDoublon(doublon, [&] { AService.ModifierNom(ATypologie, ANom); }); });
    return TStatutRefus(std::move(s), doublon ? TypeRefus::Doublon : TypeRefus::Aucun);
}

TStatut ModifierNomTypologieCoursCourante(TBaseXiOV& ABase, const QString& ANom)
{
    // The answer narrows to a TStatut here, so the caller gets the reason but no longer the
    // duplicate kind.
    return SurTypologieCourante(ABase, [&](uint32_t t) { return ModifierNomTypologieCours(ABase, t, ANom); });
}

TStatut ModifierDureeTypologieCours(TBaseXiOV& ABase, uint32_t ATypologie, int32_t ADuree)
{
    return enveloppes::Modifier<IServiceTypologieCours>(ABase,
        [&](IServiceTypologieCours& s) { s.ModifierDuree(ATypologie, ADuree); });
}

TStatut ModifierCouleurTypologieCours(TBaseXiOV& ABase, uint32_t ATypologie, TColor ACouleur)
{
    return enveloppes::Modifier<IServiceTypologieCours>(ABase,
        [&](IServiceTypologieCours& s) { s.ModifierCouleur(ATypologie, ACouleur); });
}

TStatut ModifierCouleurTypologieCoursCourante(TBaseXiOV& ABase, TColor ACouleur)
{
    return SurTypologieCourante(ABase, [&](uint32_t t) { return ModifierCouleurTypologieCours(ABase, t, ACouleur); });
}

TStatut ModifierAppelObligatoireTypologieCours(TBaseXiOV& ABase, uint32_t ATypologie, TypeAppelObligTypologieCours AValeur)
{
    return enveloppes::Modifier<IServiceTypologieCours>(ABase,
        [&](IServiceTypologieCours& s) { s.ModifierAppelObligatoire(ATypologie, AValeur); });
}

TStatut ModifierDureeTypologiesCours(TBaseXiOV& ABase, const TNumerosTypologie& ATypologies, int32_t ADuree)
{
    QStringList raisons;
    int32_t refuses = 0;
    // A refusal doesn't stop the loop, and types already changed keep their new duration. With 5
    // types of which 2 are refused for one same reason, the message starts with "2/5" and gives
    // that reason once. An empty list is a success.
    for (uint32_t t : ATypologies)
        if (const TStatut s = ModifierDureeTypologieCours(ABase, t, ADuree); !s) {
            ++refuses;
            AjouterRaisonDistincte(raisons, s.Message());
        }
    if (refuses == 0)
        return TStatut::Succes();
    return TStatut::Echec(Format(LoadResString(TypologiesCours_RS_TypesNonModifies), {refuses, int32_t(ATypologies.size())})
                          + QLatin1Char('\n') + raisons.join(QLatin1Char('\n')));
}

TStatut ModifierAppelObligatoireTypologiesCours(TBaseXiOV& ABase, const TNumerosTypologie& ATypologies, TypeAppelObligTypologieCours AValeur,
                                                TNumerosTypologie& AModifies)
{
    // Cleared before ATypologies is read, so the two arguments must not be the same vector.
    AModifies.clear();
    if (ATypologies.empty())
        return TStatut::Succes();
    // Filled locally and handed over after the call: if the service raises, this is still empty
    // and the caller sees no type as modified.
    TNumerosTypologie modifies;
    const TStatut statut = StatutDeAppel(MsgEchecSansRaison(), [&] {
        const IPtr<IServiceTypologieCours> service = enveloppes::ServiceDe<IServiceTypologieCours>(ABase);
        const IPtr<IResultat> r = service->ModifierAppelObligatoireTableau(ATypologies, AValeur, enveloppes::KOptionTableau);
        const TStatut s = StatutDeTableau(r.get(), MsgEchecSansRaison());
        // The per-type detail is an optional interface of the result, and the result itself may be
        // null; both cases take the branch below, where the overall status decides for all types
        // together.
        const IPtr<IResultatOperationTableau> tableau = r ? Supports<IResultatOperationTableau>(r.get()) : nullptr;
        if (!tableau) {
            // Without the detail of the articles, an error leaves nothing known to be done.
            if (s)
                modifies = ATypologies;
            return s;
        }
        const std::vector<uint32_t> echecs = tableau->Echecs();
        const std::vector<uint32_t> annulations = tableau->Annulations();
        // Keeps the caller's order. For types 4, 7 and 9 with 7 failed and 9 cancelled, only 4 is
        // reported as modified.
        for (uint32_t t : ATypologies)
            if (!Contient(echecs, t) && !Contient(annulations, t))
                modifies.push_back(t);
        // A status without error can still hide cancelled types: with 3 given and 1 cancelled, 2
        // is less than 3 and the answer becomes a failure, while the 2 stay in the modified list.
        if (s && modifies.size() < ATypologies.size())
            return TStatut::Echec(MsgEchecSansRaison()); // cancelled without a reason of their own
        return s;
    });
    AModifies = std::move(modifies);
    return statut;
}

TStatut SupprimerTypologiesCours(TBaseXiOV& ABase, const TNumerosTypologie& ATypologies)
{
    return enveloppes::Tableau<IServiceTypologieCours>(ABase,
        ATypologies, [&](IServiceTypologieCours& s, TypeOptionOperationTableau o) { return s.SupprimerTableau(ATypologies, o); });
}

// ---- the table

bool EstTypologieCoursParDefaut(TBaseXiOV& ABase, uint32_t ATypologie)
{
    TXiTypologieCours* table = ABase.XiTypologieCours();
    // Zero is ruled out first, so "no type" never passes for the default type, whatever number the
    // table holds for it.
    return ATypologie != 0 && (ATypologie == table->FNumeroTypologieAucun || table->EstTypologieAucun(ATypologie));
}

bool TypologieCoursModifiable(TBaseXiOV& ABase, uint32_t ATypologie)
{
    TXiTypologieCours* table = ABase.XiTypologieCours();
    // EstModifiable is asked only about a type that exists and isn't the default one; if it
    // raises, the type is treated as not modifiable.
    if (ATypologie == 0 || !table->GetArticle(ATypologie) || EstTypologieCoursParDefaut(ABase, ATypologie))
        return false;
    try {
        return table->EstModifiable(ATypologie);
    } catch (const Exception&) {
        return false;
    }
}

TNumerosTypologie TypologiesCoursTriees(TBaseXiOV& ABase)
{
    TXiTypologieCours* table = ABase.XiTypologieCours();
    TNumerosTypologie r;
    const uint32_t nombre = uint32_t(table->NombreArticles());
    r.reserve(nombre);
    // Ranks run from 1 to the article count inclusive. A rank that yields no number is skipped, so
    // the result can be shorter than the count.
    for (uint32_t rang = 1; rang <= nombre; ++rang)
        if (const uint32_t n = table->FIndexParNom->NumeroDuRang(rang); n != 0)
            r.push_back(n);
    return r;
}

std::vector<uint32_t> CoursDesTypologies(TBaseXiOV& ABase, const TNumerosTypologie& ATypologies)
{
    TXiCours* cours = ABase.XiCours();
    std::vector<uint32_t> r;
    for (uint32_t t : ATypologies) {
        // The article serves as a search key with only its type number set. Courses come out
        // grouped in the order of the types given, and a type listed twice brings its courses
        // twice.
        TypeCours masque;
        masque.NumeroTypologie = t;
        const std::vector<uint32_t> c = cours->FIndexParTypologie->TrouverNumeros(masque);
        r.insert(r.end(), c.begin(), c.end());
    }
    return r;
}

// ---- texts

QString NomTypologieCours(TBaseXiOV& ABase, uint32_t ATypologie, bool AVideSiAucun)
{
    return ABase.RequetesVisuTypologieCours()->StrTypologieNumero(ATypologie, AVideSiAucun);
}

TColor CouleurTypologieCours(TBaseXiOV& ABase, uint32_t ATypologie)
{
    return ABase.RequetesVisuTypologieCours()->CouleurTypologieNumero(ATypologie);
}

void DonnerTexteTypologieCoursCourant(TBaseXiOV& ABase, QString& ATexte)
{
    // Reads wherever the course cursor stands; TexteTypologieCoursDuCours places it first.
    ATexte = NomTypologieCours(ABase, ABase.XiCours()->_Courant()->Contenu.NumeroTypologie, true);
}

void TexteTypologieCoursDuCours(TBaseXiOV& ABase, uint32_t ACours, QString& ATexte)
{
    ATexte.clear();
    TXiCours* cours = ABase.XiCours();
    // Must be taken before Acceder moves the cursor, and must live until the text is read: it puts
    // the cursor back on every way out, including the early return.
    TGardeCurseur garde(cours->_Courant());
    if (ACours == 0 || !cours->_Courant()->Acceder(ACours))
        return;
    DonnerTexteTypologieCoursCourant(ABase, ATexte);
}

void DureeTypologieCoursEnChaine(TBaseXiOV& ABase, uint32_t ATypologie, QString& ATexte)
{
    ATexte.clear();
    TypeTypologieCours t;
    if (ATypologie == 0 || !ABase.XiTypologieCours()->TryGet(ATypologie, t))
        return;
    // A negative duration is raised to 0 before the cast; -1 would otherwise become 4294967295 and
    // show as a huge duration.
    ABase.RequetesVisuParametresTemps()->DureeEnChaine(uint32_t(std::max(t.Duree, 0)) * 2, ATexte, QString());
}

void DureeTypologieCoursCouranteEnChaine(TBaseXiOV& ABase, QString& ATexte)
{
    DureeTypologieCoursEnChaine(ABase, ABase.XiTypologieCours()->_Courant()->Numero(), ATexte);
}

QString StrOuiNon(bool AValeur)
{
    return LoadResString(AValeur ? TypologiesCours_RS_Oui : TypologiesCours_RS_Non);
}

QString TexteAppelObligatoire(TypeAppelObligTypologieCours AValeur)
{
    // With no default label, a compiler can point out an enumerator added later. A value outside
    // the three falls through to the "not filled in" text.
    switch (AValeur) {
    case A::aotcOui:
        return StrOuiNon(true);
    case A::aotcNon:
        return StrOuiNon(false);
    case A::aotcNonRenseignee:
        break;
    }
    return LoadResString(TypologiesCours_RS_NonRenseigne);
}

// ---- confirmed deletion

TypeMessageSuppressionTypologiesCours MessageSuppressionTypologiesCours(TBaseXiOV& ABase,
                                                                        const TNumerosTypologie& ATypologies)
{
    TypeMessageSuppressionTypologiesCours m;
    // The deletable types are collected whatever the outcome, so in the mixed case the list
    // already holds just those the question is about.
    for (uint32_t t : ATypologies)
        if (EstSupprimable(ABase, t))
            m.ASupprimer.push_back(t);
    const size_t n = ATypologies.size(), d = m.ASupprimer.size();
    const QChar blanc = QLatin1Char(' ');
    // Nothing selected: no text, no question and an empty list, so the caller has nothing to show.
    if (n == 0)
        return m;
    if (d == n) {
        m.Texte = Txt_(u"SupConstVoulez-vous_supprimer3") + blanc
                  + Txt_(d == 1 ? u"SupAffTypologieCoursSelectionnee" : u"SupAffTypologieCoursSelectionnees");
        m.Question = true;
    } else if (d == 0) {
        m.Titre = Txt_(u"SupEditeSuppressionImpossible");
        // Only the first selected type is looked at for the default-type wording; in any other
        // order the wording for types in use is chosen by the size of the selection.
        if (EstTypologieCoursParDefaut(ABase, ATypologies.front()))
            m.Texte = Txt_(u"SupAffTypologieCoursSuppressionImpossibleDefaut");
        else
            m.Texte = Txt_(n == 1 ? u"SupAffTypologieCoursTypoUtilisee" : u"SupAffTypologieCoursTyposUtilisees");
    } else {
        // With 5 selected and 3 deletable, k is 2 and the text opens with "2", then names the 5.
        // When k is 1 the number is part of the translated wording, and the verb turns singular. A
        // default type in the selection counts among the k.
        const size_t k = n - d;
        m.Texte = (k == 1 ? Txt_(u"SupAffTypologieCoursUnTypoSur")
                          : QString::number(k) + blanc + Txt_(u"SupAffTypologieCoursTyposSur"))
                  + blanc + QString::number(n) + blanc
                  + Txt_(k == 1 ? u"SupConstEst_utilisée_!4" : u"SupConstSont_utilisées_!4") + QStringLiteral("\r\n")
                  + Txt_(u"SupConstVoulez-vous_supprimer_les_autres_?7");
        m.Question = true;
    }
    return m;
}

// ---- compulsory presence

QString QuestionReportAppelObligatoire(TypeAppelObligTypologieCours AValeur, bool APlusieursTypes)
{
    // Any value but aotcOui gets the "non obligatoire" wording; PreparerQuestion lets only yes and
    // no through to here.
    const QString statut = LoadResString(AValeur == A::aotcOui ? TypologiesCours_RS_PresenceObligatoire
                                                               : TypologiesCours_RS_PresenceNonObligatoire);
    return Format(LoadResString(APlusieursTypes ? TypologiesCours_RS_ReporterSurCoursDesTypes
                                                : TypologiesCours_RS_ReporterSurCoursDuType),
                  {statut});
}

TypeAppelObligTypologieCours AppelObligatoireInitial(TBaseXiOV& ABase, const TNumerosTypologie& ATypologies)
{
    TypeTypologieCours premier;
    if (ATypologies.empty() || !ABase.XiTypologieCours()->TryGet(ATypologies.front(), premier))
        return A::aotcNonRenseignee;
    return premier.AppelObligatoire;
}

namespace {

// The question for the courses of the stored types, when there are some and the value is yes or no.
void PreparerQuestion(TBaseXiOV& ABase, TypeReportAppelObligatoire& AReport, bool APlusieursTypes)
{
    // A value that isn't filled in has nothing to carry over, so Cours and Question stay empty
    // although the types were changed.
    if (AReport.Modifies.empty() || (AReport.Valeur != A::aotcOui && AReport.Valeur != A::aotcNon))
        return;
    try {
        AReport.Cours = CoursDesTypologies(ABase, AReport.Modifies);
    } catch (const Exception&) {
        // The courses could not be listed: the value stays on the types, nothing is carried over.
        AReport.Cours.clear();
    }
    if (!AReport.Cours.empty())
        AReport.Question = QuestionReportAppelObligatoire(AReport.Valeur, APlusieursTypes);
}

} // namespace

TypeReportAppelObligatoire ModifierAppelObligatoireAvecReport(TBaseXiOV& ABase, uint32_t ATypologie,
                                                              TypeAppelObligTypologieCours AValeur)
{
    TypeReportAppelObligatoire r;
    r.Valeur = AValeur;
    // Leaves without a message: the empty Modifies is what shows that nothing was stored.
    if (!TypologieCoursModifiable(ABase, ATypologie))
        return r;
    // The first part stores the status in the report, the second tests it, so the reason is kept
    // for the caller when this returns early.
    if (r.Refus = ModifierAppelObligatoireTypologieCours(ABase, ATypologie, AValeur); !r.Refus)
        return r;
    r.Modifies = {ATypologie};
    PreparerQuestion(ABase, r, false);
    return r;
}

TypeReportAppelObligatoire ModifierAppelObligatoireAvecReport(TBaseXiOV& ABase, const TNumerosTypologie& ATypologies,
                                                              TypeAppelObligTypologieCours AValeur)
{
    TypeReportAppelObligatoire r;
    r.Valeur = AValeur;
    // Unlike the single-type overload, there is no prior check of each type; the service's account
    // alone decides which ones end up in Modifies.
    r.Refus = ModifierAppelObligatoireTypologiesCours(ABase, ATypologies, AValeur, r.Modifies);
    if (r.Modifies.size() < ATypologies.size())
        r.Information = Format(LoadResString(TypologiesCours_RS_TypesNonModifies),
                               {int32_t(ATypologies.size() - r.Modifies.size()), int32_t(ATypologies.size())});
    // Runs even after a partial refusal: with 3 of 5 types stored, the information says "2/5" and
    // the question covers the courses of the 3. The plural wording is used even for a list of one.
    PreparerQuestion(ABase, r, true);
    return r;
}

TStatut ReporterAppelObligatoireSurCours(TBaseXiOV& ABase, const TypeReportAppelObligatoire& AReport)
{
    // Checked again here because the report comes from the caller, who may pass one for which no
    // question was prepared.
    if (AReport.Cours.empty() || (AReport.Valeur != A::aotcOui && AReport.Valeur != A::aotcNon))
        return TStatut::Succes();
    using namespace famillesservices;
    // Starts at 0, so a call that fails before giving a count is told as all courses unchanged.
    int32_t modifies = 0;
    const TStatut s = StatutCompte(ABase, &AReport.Cours, TypeCompte::Succes, &modifies,
                                   &IServiceCours::ModifierAppelObligTableau, AReport.Cours,
                                   AppelObligEnBooleen(AReport.Valeur), KRetourSucces);
    if (s)
        return s;
    const int32_t total = int32_t(AReport.Cours.size());
    // The count is capped at the total to keep the difference from going negative: 7 changed of 10
    // gives "3/10", and a count of 12 would give "0/10".
    return TStatut::Echec(Format(LoadResString(TypologiesCours_RS_CoursNonModifies),
                                 {total - std::min(modifies, total), total})
                          + QLatin1Char('\n') + s.Message());
}

} // namespace orv

/*
 * Changes teacher statuses through the status service and answers questions about them, their
 * teachers, quotas and diplomas from the base's tables. The changes share one pattern: the service
 * call runs inside a wrapper that turns a failure into a status. Deletion has a preparation step
 * that keeps only the statuses free to go, and the screen then passes that list on. Functions on
 * the "current" status depend on the status table's cursor; those that move a cursor as a side
 * effect hold a guard, while the two positioning functions move it on purpose.
 */
#include "rules/ressources/StatutsProfesseur.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/Locale.h"
#include "rules/ressources/AppelClientService.h"
#include "runtime/traduction/Dictionnaire.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "values/temps/CustomTime.h"

#include <algorithm>

namespace orv {

namespace {

TXiStatutProfesseur* TableStatuts(TBaseXiOV& ABase)
{
    return ABase.XiStatutProfesseur();
}

IPtr<IServiceStatutProfesseur> ServiceStatuts(TBaseXiOV& ABase)
{
    return DonnerServiceStatutProfesseur(ABase.ListeProxies());
}

// The number under the status table's cursor; the caller must have positioned it beforehand.
uint32_t StatutCourant(TBaseXiOV& ABase)
{
    return TableStatuts(ABase)->_Courant()->Numero();
}

// Sorting comes first because std::unique removes only neighbouring duplicates: {5, 3, 5} becomes
// {3, 5, 5}, then {3, 5}. Despite its name it also serves for teacher numbers.
std::vector<uint32_t> DiplomesTriesSansDoublons(std::vector<uint32_t> ANumeros)
{
    std::sort(ANumeros.begin(), ANumeros.end());
    ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
    return ANumeros;
}

} // namespace

TStatutOu<uint32_t> CreerStatut(TBaseXiOV& ABase, const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3)
{
    return AppelerServiceCreation(*TableStatuts(ABase),
                                  [&](uint32_t& ANumero) { ServiceStatuts(ABase)->Creer(ANom, AQuotite, AT1, AT3, ANumero); });
}

TStatut ModifierChampStatut(TBaseXiOV& ABase, uint32_t AStatut, TypeChampStatut AChamp, int32_t AValeur)
{
    return AppelerService([&] {
        // Fetched inside the callable, so a failure to obtain the service becomes a status too.
        IPtr<IServiceStatutProfesseur> s = ServiceStatuts(ABase);
        // Each field has its own service method. There is no default label, which lets a compiler
        // warn when a new enumerator has no case here; TexteChampStatut needs the matching case as
        // well.
        switch (AChamp) {
        case TypeChampStatut::Quotite:
            s->ModifierQuotite(AStatut, AValeur);
            break;
        case TypeChampStatut::T1:
            s->ModifierT1(AStatut, AValeur);
            break;
        case TypeChampStatut::T2Forfait:
            s->ModifierT2Forfait(AStatut, AValeur);
            break;
        case TypeChampStatut::T3:
            s->ModifierT3(AStatut, AValeur);
            break;
        case TypeChampStatut::MaxT1ParSemaine:
            s->ModifierMaxT1ParSemaine(AStatut, AValeur);
            break;
        case TypeChampStatut::MaxT1ParCycle:
            s->ModifierMaxT1ParCycle(AStatut, AValeur);
            break;
        case TypeChampStatut::QuotiteHebdo:
            s->ModifierQuotiteHebdo(AStatut, AValeur);
            break;
        }
    });
}

TStatut ModifierChampStatutCourant(TBaseXiOV& ABase, TypeChampStatut AChamp, int32_t AValeur)
{
    // The cursor is read once, before the call, so the change applies to the status that was
    // current on entry.
    return ModifierChampStatut(ABase, StatutCourant(ABase), AChamp, AValeur);
}

TStatut ModifierNomStatut(TBaseXiOV& ABase, uint32_t AStatut, const QString& ANom)
{
    return AppelerService([&] { ServiceStatuts(ABase)->ModifierNom(AStatut, ANom); });
}

TStatut ModifierDefautStatut(TBaseXiOV& ABase, uint32_t AStatut, bool ADefaut)
{
    return AppelerService([&] { ServiceStatuts(ABase)->ModifierDefaut(AStatut, ADefaut); });
}

TStatut ModifierDomaineApplicationStatuts(TBaseXiOV& ABase, const TNumerosStatuts& AStatuts, const TypeDomaine& AAjouter,
                                          const TypeDomaine& AEnlever)
{
    // The same array goes to the wrapper and to the service: the wrapper needs it to judge the
    // call, the service to carry it out.
    return AppelerServiceTableau(AStatuts, [&] {
        return ServiceStatuts(ABase)->ModifierDomaineApplicationTableau(AStatuts, AAjouter, AEnlever,
                                                            TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    });
}

TStatut SupprimerStatuts(TBaseXiOV& ABase, const TNumerosStatuts& AStatuts)
{
    return AppelerServiceTableau(AStatuts, [&] {
        return ServiceStatuts(ABase)->SupprimerTableau(AStatuts, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    });
}

bool AccederStatutParDefaut(TBaseXiOV& ABase)
{
    TXiStatutProfesseur* t = TableStatuts(ABase);
    TypeStatutProfesseur masque;
    // The mask carries the key to look for; the index on the default flag gives the numbers of the
    // matching records.
    masque.Defaut = true;
    const std::vector<uint32_t> trouves = t->FIndexParDefaut->TrouverNumeros(masque);
    // With no default, or with several, the size test fails first and the cursor does not move.
    return trouves.size() == 1 && t->_Courant()->Acceder(trouves.front());
}

TStatut DefinirStatutParDefaut(TBaseXiOV& ABase, uint32_t AStatut)
{
    // Refused before anything is read or changed, so a failed search that gave 0 cannot clear the
    // present default.
    if (AStatut == 0)
        return TStatut::Echec(QStringLiteral("Aucun statut n'est désigné."));
    // Taken before AccederStatutParDefaut, which moves the cursor to the former default; the
    // caller's position comes back on each way out.
    TGardeCurseur garde{TableStatuts(ABase)->_Courant()};
    // StatutCourant works here only because the access just placed the cursor on the former
    // default. If clearing it is refused, the function stops there, so the new default is not set
    // beside the old one.
    if (AccederStatutParDefaut(ABase))
        if (TStatut s = ModifierDefautStatut(ABase, StatutCourant(ABase), false); !s)
            return s;
    return ModifierDefautStatut(ABase, AStatut, true);
}

TStatut DefinirStatutParDefautSelonCoefficient(TBaseXiOV& ABase, double ACoefficient)
{
    // A 0 from the search ends as the failure for no designated status.
    return DefinirStatutParDefaut(ABase, TableStatuts(ABase)->NumeroPourLeCoefficient(ACoefficient));
}

std::vector<uint32_t> ProfesseursDuStatut(TBaseXiOV& ABase, uint32_t AStatut)
{
    std::vector<uint32_t> r;
    TXiRessource* ressources = ABase.XiRessource();
    for (uint32_t n : ressources->NumerosArticles()) {
        TypeRessource p;
        // The kind is tested as well as the status number, because the table also holds resources
        // other than teachers. A number whose record cannot be read is skipped.
        if (ressources->TryGet(n, p) && p.Genre == TypeGenreRessource::Professeur && p.NumeroStatut == AStatut)
            r.push_back(n);
    }
    return r;
}

bool ParcourirProfesseursDuStatut(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    // Read once before the walk, so the filter stays the same even if AMethode moves the status
    // table's cursor.
    const uint32_t statut = TableStatuts(ABase)->_Courant()->Numero();
    TXiRessource* ressources = ABase.XiRessource();
    TGardeCurseur garde{ressources->_Courant()};
    for (uint32_t n : ressources->FIndexParGenreEtNomEtPrenomEtCode->NumerosArticles()) {
        TypeRessource p;
        if (!ressources->TryGet(n, p) || p.Genre != TypeGenreRessource::Professeur || p.NumeroStatut != statut)
            continue;
        // AMethode gets only AParametre, so it finds its teacher through the cursor, which must be
        // placed before the call. The guard above restores the position, also when the walk stops
        // early.
        ressources->_Courant()->Acceder(n);
        if (AMethode(AParametre))
            return true;
    }
    return false;
}

bool StatutNonSupprimable(TBaseXiOV& ABase, uint32_t AStatut)
{
    TXiStatutProfesseur* t = TableStatuts(ABase);
    TypeStatutProfesseur s;
    // An unknown number counts as not deletable, so it never enters a list to delete.
    if (!t->TryGet(AStatut, s))
        return true;
    // The cheap tests come first: the search for teachers goes through the whole resource table
    // and runs only when the others allow the deletion.
    return s.Defaut || !t->EstSupprimable(AStatut) || !ProfesseursDuStatut(ABase, AStatut).empty();
}

TypeMessageSuppressionStatuts MessageSuppressionStatuts(TBaseXiOV& ABase, const TNumerosStatuts& AStatuts)
{
    TypeMessageSuppressionStatuts m;
    for (uint32_t s : AStatuts)
        if (!StatutNonSupprimable(ABase, s))
            m.ASupprimer.push_back(s);
    // Gives the ascending order promised for the list, whatever the order of the selection.
    std::sort(m.ASupprimer.begin(), m.ASupprimer.end());
    const size_t n = AStatuts.size();
    const size_t d = m.ASupprimer.size();
    const QString blanc = QStringLiteral(" ");
    const QString ligne = QStringLiteral("\r\n");
    // An empty selection gives an empty message: no text, no question. It must be handled before
    // the next test, where 0 == 0 would pass for "all free".
    if (n == 0)
        return m;
    if (d == n) {
        m.Texte = Txt_(u"SupConstVoulez-vous_supprimer3") + blanc
                  + (n == 1 ? Txt_(u"SupAffStatutVoulezVousSupprimerStatutSelectionne")
                            : Txt_(u"SupAffStatutVoulezVousSupprimerStatutsSelectionnes"));
        m.Question = true;
    } else if (d > 0) {
        // u counts the statuses that must stay. With 4 selected and 3 free, u is 1 and the
        // singular wording is used, followed by the total 4; with 2 free, the text starts with the
        // number 2 and takes the plural.
        const size_t u = n - d;
        m.Texte = (u == 1 ? Txt_(u"SupAffStatut1StatutSur")
                          : QString::number(u) + blanc + Txt_(u"SupAffStatutStatutsSur"))
                  + blanc + QString::number(n) + blanc
                  + (u == 1 ? Txt_(u"SupConstEst_utilisé_!4") : Txt_(u"SupConstSont_utilisés_!4")) + ligne
                  + Txt_(u"SupConstVoulez-vous_supprimer_les_autres_?7");
        m.Question = true;
    } else {
        // Nothing can be deleted, so Question stays false. Several statuses share one general
        // reason; a single one gets a reason chosen by whether the table itself would allow its
        // deletion.
        QString raison;
        if (n > 1)
            raison = Txt_(u"SupAffStatutsUtilises");
        else
            raison = TableStatuts(ABase)->EstSupprimable(AStatuts.front()) ? Txt_(u"SupAffStatututilise")
                                                                     : Txt_(u"SupAffStatutDefaut");
        m.Texte = Txt_(u"SupConstSuppression_impossible_:4") + blanc + ligne + raison;
    }
    return m;
}

uint32_t NumeroStatutDeNom(TBaseXiOV& ABase, const QString& ANom)
{
    TXiStatutProfesseur* t = TableStatuts(ABase);
    // Goes through the name index and compares each name, stopping at the first equal one. An
    // unreadable record is skipped.
    for (uint32_t n : t->FIndexParNom->NumerosArticles()) {
        TypeStatutProfesseur s;
        if (t->TryGet(n, s) && CompareTextFr(s.Nom.EnChaine(), ANom) == 0)
            return n;
    }
    return 0;
}

QString NomStatut(TBaseXiOV& ABase, uint32_t AStatut)
{
    TypeStatutProfesseur s;
    return TableStatuts(ABase)->TryGet(AStatut, s) ? s.Nom.EnChaine() : QString();
}

QString TexteChampStatut(TBaseXiOV& ABase, uint32_t AStatut, TypeChampStatut AChamp)
{
    TypeStatutProfesseur s;
    // An unknown status gives an empty text, which differs from the text of a field worth 0.
    if (!TableStatuts(ABase)->TryGet(AStatut, s))
        return {};
    int32_t v = 0;
    switch (AChamp) {
    case TypeChampStatut::Quotite:
        v = s.Quotite;
        break;
    case TypeChampStatut::T1:
        v = s.T1;
        break;
    case TypeChampStatut::T2Forfait:
        v = s.T2Forfait;
        break;
    case TypeChampStatut::T3:
        v = s.T3;
        break;
    case TypeChampStatut::MaxT1ParSemaine:
        v = s.MaxT1ParSemaine;
        break;
    case TypeChampStatut::MaxT1ParCycle:
        v = s.MaxT1ParCycle;
        break;
    case TypeChampStatut::QuotiteHebdo:
        v = s.QuotiteHebdomadaire;
        break;
    }
    return TCustomTime::HeureEnChaine(v, true, false);
}

QString TexteCoefficientStatut(TBaseXiOV& ABase, uint32_t AStatut)
{
    // Checked before the coefficient is asked for, so a missing status shows as blank and not as a
    // number.
    if (AStatut == 0 || !TableStatuts(ABase)->Existe(AStatut))
        return {};
    return TexteCoefficient(TableStatuts(ABase)->ValeurCoefficient(AStatut));
}

QString TexteCoefficient(double ACoefficient)
{
    // Fixed point on the program's settings: decimals rounded half away from zero and no
    // grouping of thousands, which a plain locale text would add from 1000 on.
    return FloatToStrF(ACoefficient * 100.0, TFloatFormat::ffFixed, 15, 2, FormatSettingsFrancais());
}

bool AccederQuotitesProfesseur(TBaseXiOV& ABase, uint32_t AProfesseur)
{
    TXiQuotitesProfesseur* t = ABase.XiQuotitesProfesseur();
    const std::vector<uint32_t> r = t->NumerosArticlesDeProfesseurNumero(AProfesseur);
    // As for the default status, the cursor moves only for a single match; none or several answer
    // false and leave it in place.
    return r.size() == 1 && t->_Courant()->Acceder(r.front());
}

uint32_t NumeroQuotitesProfesseur(TBaseXiOV& ABase, uint32_t AProfesseur)
{
    return ABase.XiQuotitesProfesseur()->NumeroArticleDeProfesseurNumero(AProfesseur);
}

std::vector<uint32_t> DiplomesDuProfesseur(TBaseXiOV& ABase, uint32_t AProfesseur)
{
    // The relations may name a diploma more than once; the helper reduces them to one sorted entry
    // each.
    return DiplomesTriesSansDoublons(ABase.XiRelationProfesseurDiplome()->NumerosDiplomesDeProfesseurNumero(AProfesseur));
}

std::vector<uint32_t> ProfesseursDuDiplome(TBaseXiOV& ABase, uint32_t ADiplome)
{
    return DiplomesTriesSansDoublons(ABase.XiRelationProfesseurDiplome()->NumerosProfesseursDeDiplomeNumero(ADiplome));
}

uint32_t NumeroRelationProfesseurDiplome(TBaseXiOV& ABase, uint32_t AProfesseur, uint32_t ADiplome)
{
    return ABase.XiRelationProfesseurDiplome()->NumeroArticleDeProfesseurDiplome(AProfesseur, ADiplome);
}

} // namespace orv

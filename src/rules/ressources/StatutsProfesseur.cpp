#include "rules/ressources/StatutsProfesseur.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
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

TXiStatutProfesseur* TableStatuts()
{
    return BaseOVCourante().XiStatutProfesseur();
}

IPtr<IServiceStatutProfesseur> ServiceStatuts()
{
    return DonnerServiceStatutProfesseur(BaseOVCourante().ListeProxies());
}

uint32_t StatutCourant()
{
    return TableStatuts()->_Courant()->Numero();
}

std::vector<uint32_t> DiplomesTriesSansDoublons(std::vector<uint32_t> ANumeros)
{
    std::sort(ANumeros.begin(), ANumeros.end());
    ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
    return ANumeros;
}

} // namespace

TStatut CreerStatut(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3)
{
    return AppelerServiceCreation(TableStatuts()->_Courant(),
                                  [&](uint32_t& ANumero) { ServiceStatuts()->Creer(ANom, AQuotite, AT1, AT3, ANumero); });
}

TStatut ModifierChampStatut(uint32_t AStatut, TypeChampStatut AChamp, int32_t AValeur)
{
    return AppelerService([&] {
        IPtr<IServiceStatutProfesseur> s = ServiceStatuts();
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

TStatut ModifierChampStatutCourant(TypeChampStatut AChamp, int32_t AValeur)
{
    return ModifierChampStatut(StatutCourant(), AChamp, AValeur);
}

TStatut ModifierNomStatut(uint32_t AStatut, const QString& ANom)
{
    return AppelerService([&] { ServiceStatuts()->ModifierNom(AStatut, ANom); });
}

TStatut ModifierDefautStatut(uint32_t AStatut, bool ADefaut)
{
    return AppelerService([&] { ServiceStatuts()->ModifierDefaut(AStatut, ADefaut); });
}

TStatut ModifierDomaineApplicationStatuts(const TNumerosStatuts& AStatuts, const TypeDomaine& AAjouter,
                                          const TypeDomaine& AEnlever)
{
    return AppelerServiceTableau(AStatuts, [&] {
        return ServiceStatuts()->ModifierDomaineApplicationTableau(AStatuts, AAjouter, AEnlever,
                                                            TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    });
}

TStatut SupprimerStatuts(const TNumerosStatuts& AStatuts)
{
    return AppelerServiceTableau(AStatuts, [&] {
        return ServiceStatuts()->SupprimerTableau(AStatuts, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    });
}

bool AccederStatutParDefaut()
{
    TXiStatutProfesseur* t = TableStatuts();
    TypeStatutProfesseur masque;
    masque.Defaut = true;
    const std::vector<uint32_t> trouves = t->FIndexParDefaut->TrouverNumeros(masque);
    return trouves.size() == 1 && t->_Courant()->Acceder(trouves.front());
}

TStatut DefinirStatutParDefaut(uint32_t AStatut)
{
    if (AStatut == 0)
        return TStatut::Echec(QStringLiteral("Aucun statut n'est désigné."));
    TGardeCurseur garde{TableStatuts()->_Courant()};
    if (AccederStatutParDefaut())
        if (TStatut s = ModifierDefautStatut(StatutCourant(), false); !s)
            return s;
    return ModifierDefautStatut(AStatut, true);
}

TStatut DefinirStatutParDefautSelonCoefficient(double ACoefficient)
{
    return DefinirStatutParDefaut(TableStatuts()->NumeroPourLeCoefficient(ACoefficient));
}

std::vector<uint32_t> ProfesseursDuStatut(uint32_t AStatut)
{
    std::vector<uint32_t> r;
    TXiRessource* ressources = BaseOVCourante().XiRessource();
    for (uint32_t n : ressources->NumerosArticles()) {
        TypeRessource p;
        if (ressources->TryGet(n, p) && p.Genre == TypeGenreRessource::Professeur && p.NumeroStatut == AStatut)
            r.push_back(n);
    }
    return r;
}

bool ParcourirProfesseursDuStatut(const TMethodeParcours& AMethode, void* AParametre)
{
    TBaseXiOV& base = BaseOVCourante();
    const uint32_t statut = TableStatuts()->_Courant()->Numero();
    TXiRessource* ressources = base.XiRessource();
    TGardeCurseur garde{ressources->_Courant()};
    for (uint32_t n : ressources->FIndexParGenreEtNomEtPrenomEtCode->NumerosArticles()) {
        TypeRessource p;
        if (!ressources->TryGet(n, p) || p.Genre != TypeGenreRessource::Professeur || p.NumeroStatut != statut)
            continue;
        ressources->_Courant()->Acceder(n);
        if (AMethode(AParametre))
            return true;
    }
    return false;
}

bool StatutNonSupprimable(uint32_t AStatut)
{
    TXiStatutProfesseur* t = TableStatuts();
    TypeStatutProfesseur s;
    if (!t->TryGet(AStatut, s))
        return true;
    return s.Defaut || !t->EstSupprimable(AStatut) || !ProfesseursDuStatut(AStatut).empty();
}

TypeMessageSuppressionStatuts MessageSuppressionStatuts(const TNumerosStatuts& AStatuts)
{
    TypeMessageSuppressionStatuts m;
    for (uint32_t s : AStatuts)
        if (!StatutNonSupprimable(s))
            m.ASupprimer.push_back(s);
    std::sort(m.ASupprimer.begin(), m.ASupprimer.end());
    const size_t n = AStatuts.size();
    const size_t d = m.ASupprimer.size();
    const QString blanc = QStringLiteral(" ");
    const QString ligne = QStringLiteral("\r\n");
    if (n == 0)
        return m;
    if (d == n) {
        m.Texte = Txt_(u"SupConstVoulez-vous_supprimer3") + blanc
                  + (n == 1 ? Txt_(u"SupAffStatutVoulezVousSupprimerStatutSelectionne")
                            : Txt_(u"SupAffStatutVoulezVousSupprimerStatutsSelectionnes"));
        m.Question = true;
    } else if (d > 0) {
        const size_t u = n - d;
        m.Texte = (u == 1 ? Txt_(u"SupAffStatut1StatutSur")
                          : QString::number(u) + blanc + Txt_(u"SupAffStatutStatutsSur"))
                  + blanc + QString::number(n) + blanc
                  + (u == 1 ? Txt_(u"SupConstEst_utilisé_!4") : Txt_(u"SupConstSont_utilisés_!4")) + ligne
                  + Txt_(u"SupConstVoulez-vous_supprimer_les_autres_?7");
        m.Question = true;
    } else {
        QString raison;
        if (n > 1)
            raison = Txt_(u"SupAffStatutsUtilises");
        else
            raison = TableStatuts()->EstSupprimable(AStatuts.front()) ? Txt_(u"SupAffStatututilise")
                                                                     : Txt_(u"SupAffStatutDefaut");
        m.Texte = Txt_(u"SupConstSuppression_impossible_:4") + blanc + ligne + raison;
    }
    return m;
}

uint32_t NumeroStatutDeNom(const QString& ANom)
{
    TXiStatutProfesseur* t = TableStatuts();
    for (uint32_t n : t->FIndexParNom->NumerosArticles()) {
        TypeStatutProfesseur s;
        if (t->TryGet(n, s) && CompareTextFr(s.Nom.EnChaine(), ANom) == 0)
            return n;
    }
    return 0;
}

QString NomStatut(uint32_t AStatut)
{
    TypeStatutProfesseur s;
    return TableStatuts()->TryGet(AStatut, s) ? s.Nom.EnChaine() : QString();
}

QString TexteChampStatut(uint32_t AStatut, TypeChampStatut AChamp)
{
    TypeStatutProfesseur s;
    if (!TableStatuts()->TryGet(AStatut, s))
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

QString TexteCoefficientStatut(uint32_t AStatut)
{
    if (AStatut == 0 || !TableStatuts()->Existe(AStatut))
        return {};
    return LocaleFrancaise().toString(TableStatuts()->ValeurCoefficient(AStatut) * 100.0, 'f', 2);
}

bool AccederQuotitesProfesseur(uint32_t AProfesseur)
{
    TXiQuotitesProfesseur* t = BaseOVCourante().XiQuotitesProfesseur();
    const std::vector<uint32_t> r = t->NumerosArticlesDeProfesseurNumero(AProfesseur);
    return r.size() == 1 && t->_Courant()->Acceder(r.front());
}

uint32_t NumeroQuotitesProfesseur(uint32_t AProfesseur)
{
    return BaseOVCourante().XiQuotitesProfesseur()->NumeroArticleDeProfesseurNumero(AProfesseur);
}

std::vector<uint32_t> DiplomesDuProfesseur(uint32_t AProfesseur)
{
    return DiplomesTriesSansDoublons(BaseOVCourante().XiRelationProfesseurDiplome()->NumerosDiplomesDeProfesseurNumero(AProfesseur));
}

std::vector<uint32_t> ProfesseursDuDiplome(uint32_t ADiplome)
{
    return DiplomesTriesSansDoublons(BaseOVCourante().XiRelationProfesseurDiplome()->NumerosProfesseursDeDiplomeNumero(ADiplome));
}

uint32_t NumeroRelationProfesseurDiplome(uint32_t AProfesseur, uint32_t ADiplome)
{
    return BaseOVCourante().XiRelationProfesseurDiplome()->NumeroArticleDeProfesseurDiplome(AProfesseur, ADiplome);
}

} // namespace orv

#include "business/effectifs/EffectifCalcule.h"

#include "business/effectifs/Messages.h"
#include "business/effectifs/OuvertureFermetureBase.h"
#include "core/objet/Immortel.h"
#include "core/trace/PublisherStd.h"
#include "data/basexi/PublisherBaseXi.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "values/types/DescripteurType.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace orv {

using G = TypeGenreRessource;

namespace {

bool EstClasseOuPartie(G AGenre)
{
    return AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option;
}

} // namespace

// What a head-count is asked for: a date or a week set.
struct TXiEffectifCalcule::TypeRequete
{
    bool ParDate = true;
    double Date = 0;
    TypeDomaine Domaine;
};

const TTypeInfo* TypeEffectifCalculeDuJour::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeEffectifCalculeDuJour, 24, ORV_CHAMP(TypeEffectifCalculeDuJour, NumeroRessource, TypeInfoCardinal()),
                   ORV_CHAMP(TypeEffectifCalculeDuJour, DateEntree, TypeInfoTDateTime()),
                   ORV_CHAMP(TypeEffectifCalculeDuJour, DateSortie, TypeInfoTDateTime()),
                   ORV_CHAMP(TypeEffectifCalculeDuJour, EffectifCalcule, TypeInfoCardinal()));
    return &ti;
}

TXiEffectifCalcule::TXiEffectifCalcule()
    : FIndexParNoRessource(CreerIndex(false, {QStringLiteral("NumeroRessource"), QStringLiteral("DateEntree")}))
{
}

bool TXiEffectifCalcule::GestionParEleves() const
{
    return FXiB && FXiB->ParametresConfiguration()->FGestionParEleves;
}

void TXiEffectifCalcule::Vider()
{
    TXiC<TypeEffectifCalculeDuJour>::Vider();
    FNoRessSuppr = 0;
}

void TXiEffectifCalcule::Supprimer(uint32_t ANumeroRessource)
{
    TypeEffectifCalculeDuJour masque;
    masque.NumeroRessource = ANumeroRessource;
    for (uint32_t n : FIndexParNoRessource->TrouverNumeros(masque, 1))
        DetruireArticle(n);
}

void TXiEffectifCalcule::Initialiser(TBaseXiOV* ABaseXi, const std::vector<uint32_t>& ANumeroRelations,
                                     const TAvecPatience& APatience)
{
    FXiB = ABaseXi;
    Vider();
    if (!GestionParEleves())
        return;
    ExecuterSousPatience(APatience, LoadResString(SupEffectifCalcule_RS_CalculEffectifEnCours),
                         [&] { CalculerIntervalles(ANumeroRelations); });
}

void TXiEffectifCalcule::Actualiser(uint32_t ANumeroRessource)
{
    // The intervals go first whatever the mode, so that a recomputation never doubles them.
    Supprimer(ANumeroRessource);
    if (!GestionParEleves() || ANumeroRessource == 0)
        return;
    const TArticle<TypeRessource>* r = FXiB->XiRessource()->GetArticle(ANumeroRessource);
    if (!r || !EstClasseOuPartie(r->Contenu.Genre))
        return;
    CalculerIntervalles(FXiB->XiRelationRessourceEleve()->NumerosArticlesDeRessourceNumero(ANumeroRessource));
}

void TXiEffectifCalcule::CalculerIntervalles(const std::vector<uint32_t>& ANumeroRelations)
{
    TXiRelationRessourceEleve* relations = FXiB->XiRelationRessourceEleve();
    // In the order of genre, resource and student: one resource's relations follow one another;
    // the numbers that no longer exist are left out.
    const std::vector<uint32_t> triees = relations->IndexParGenreRessourceEtEleve()->TrierNumeros(ANumeroRelations);
    uint32_t ressource = 0;
    std::vector<double> coupures;
    std::vector<uint32_t> relationsRessource;
    for (uint32_t n : triees) {
        const TypeRelationRessourceEleve& r = relations->GetArticle(n)->Contenu;
        if (r.NumeroRessource != ressource && !relationsRessource.empty()) {
            CreerIntervalles(ressource, coupures, relationsRessource);
            coupures.clear();
            relationsRessource.clear();
        }
        ressource = r.NumeroRessource;
        if (r.DateEntree.Valeur() > 0)
            coupures.push_back(r.DateEntree.Valeur());
        if (r.DateSortie.Valeur() > 0)
            coupures.push_back(r.DateSortie.Valeur() + 1);
        relationsRessource.push_back(n);
    }
    if (!relationsRessource.empty())
        CreerIntervalles(ressource, coupures, relationsRessource);
}

void TXiEffectifCalcule::CreerIntervalles(uint32_t ANumeroRessource, std::vector<double>& ACoupures,
                                          const std::vector<uint32_t>& ARelations)
{
    const TParametresTemps& temps = *FXiB->ParametresTemps();
    ACoupures.push_back(temps.DerniereDateCorrecte().Valeur() + 1);
    std::sort(ACoupures.begin(), ACoupures.end());
    ACoupures.erase(std::unique(ACoupures.begin(), ACoupures.end()), ACoupures.end());
    TXiRelationRessourceEleve* relations = FXiB->XiRelationRessourceEleve();
    // A resource whose relations were given twice is computed once.
    Supprimer(ANumeroRessource);
    double debut = temps.PremiereDate().Valeur();
    for (double coupure : ACoupures) {
        TypeEffectifCalculeDuJour i;
        i.NumeroRessource = ANumeroRessource;
        i.DateEntree = debut;
        i.DateSortie = coupure - 1;
        for (uint32_t n : ARelations) {
            const TypeRelationRessourceEleve& r = relations->GetArticle(n)->Contenu;
            const double entree = r.DateEntree.Valeur(), sortie = r.DateSortie.Valeur();
            if ((entree == 0 || entree <= coupure - 1) && (sortie == 0 || sortie >= debut))
                ++i.EffectifCalcule;
        }
        CreerArticle(i);
        debut = coupure;
    }
}

uint32_t TXiEffectifCalcule::Effectif(uint32_t ANumeroRessource, const TypeRequete& ARequete, std::vector<uint32_t>& AVus)
{
    if (!GestionParEleves())
        return 0;
    const TArticle<TypeRessource>* r = FXiB->XiRessource()->GetArticle(ANumeroRessource);
    if (r && r->Contenu.Genre == G::Groupe)
        return EffectifDeGroupe(ANumeroRessource, ARequete, AVus);
    if (!ARequete.ParDate) {
        uint32_t max = 0;
        for (const TypeEffectifCalculeDuJour& i : Intervalles(ANumeroRessource)) {
            const TypeDomaine semaines =
                FXiB->RequetesEleves()->ConvertirDatesEntreeEtSortieEnDomaine(i.DateEntree, i.DateSortie);
            if (!(semaines & ARequete.Domaine).EstVide())
                max = std::max(max, i.EffectifCalcule);
        }
        return max;
    }
    const double jour = std::floor(ARequete.Date);
    TypeEffectifCalculeDuJour masque;
    masque.NumeroRessource = ANumeroRessource;
    for (int essai = 0; essai < 2; ++essai) {
        for (auto it = FIndexParNoRessource->InitSearch(masque, 1); it.Avancer() && it.FArticle;) {
            const TypeEffectifCalculeDuJour& i = it.FArticle->Contenu;
            if (i.NumeroRessource != ANumeroRessource)
                break;
            if ((i.DateEntree.Valeur() == 0 || i.DateEntree.Valeur() <= jour) &&
                (i.DateSortie.Valeur() == 0 || i.DateSortie.Valeur() >= jour))
                return i.EffectifCalcule;
        }
        if (essai == 0)
            Actualiser(ANumeroRessource);
    }
    return 0;
}

uint32_t TXiEffectifCalcule::EffectifDeGroupe(uint32_t ANumeroGroupe, const TypeRequete& ARequete,
                                              std::vector<uint32_t>& AVus)
{
    // Each group is expanded once and each component counted once, so that a group reaching
    // itself through other groups ends.
    const auto dejaVu = [&AVus](uint32_t n) {
        if (std::find(AVus.begin(), AVus.end(), n) != AVus.end())
            return true;
        AVus.push_back(n);
        return false;
    };
    if (dejaVu(ANumeroGroupe) || !FXiB->XiRessource()->Existe(ANumeroGroupe))
        return 0;
    const bool gestionEffectif = FXiB->ParametresConfiguration()->FGestionEffectifSaisi;
    uint32_t somme = 0;
    for (uint32_t c : FXiB->RequetesRessources()->ListeComposantesDuGroupe(ANumeroGroupe)) {
        const TArticle<TypeRessource>* r = FXiB->XiRessource()->GetArticle(c);
        if (!r)
            continue;
        const bool groupe = r->Contenu.Genre == G::Groupe;
        // A group component marks itself when it is expanded.
        if (!groupe && dejaVu(c))
            continue;
        if (groupe && std::find(AVus.begin(), AVus.end(), c) != AVus.end())
            continue;
        if (!gestionEffectif && r->Contenu.EffectifSaisi != 0) {
            if (groupe)
                AVus.push_back(c);
            somme += r->Contenu.EffectifSaisi;
        } else {
            somme += Effectif(c, ARequete, AVus);
        }
    }
    return somme;
}

uint32_t TXiEffectifCalcule::SelonGestion(uint32_t ANumeroRessource, const TypeRequete& ARequete)
{
    if (!FXiB)
        return 0;
    const TArticle<TypeRessource>* a = FXiB->XiRessource()->GetArticle(ANumeroRessource);
    if (!a)
        return 0;
    const TypeRessource& r = a->Contenu;
    if (r.Genre == G::Professeur || r.Genre == G::Salle)
        return r.EffectifSaisi;
    if (EstClasseOuPartie(r.Genre) && !GestionParEleves())
        return r.EffectifSaisi;
    if (FXiB->ParametresConfiguration()->FGestionEffectifSaisi || r.EffectifSaisi == 0) {
        std::vector<uint32_t> vus;
        return Effectif(ANumeroRessource, ARequete, vus);
    }
    return r.EffectifSaisi;
}

uint32_t TXiEffectifCalcule::GetEffectifCalcule(uint32_t ANumeroRessource, TDateTime ADate)
{
    std::vector<uint32_t> vus;
    return Effectif(ANumeroRessource, {true, ADate.Valeur(), TypeDomaine()}, vus);
}

uint32_t TXiEffectifCalcule::GetEffectifCalcule(uint32_t ANumeroRessource, const TypeDomaine& ADomaine)
{
    std::vector<uint32_t> vus;
    return Effectif(ANumeroRessource, {false, 0, ADomaine}, vus);
}

uint32_t TXiEffectifCalcule::EffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource, TDateTime ADate)
{
    return SelonGestion(ANumeroRessource, {true, ADate.Valeur(), TypeDomaine()});
}

uint32_t TXiEffectifCalcule::EffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource, const TypeDomaine& ADomaine)
{
    return SelonGestion(ANumeroRessource, {false, 0, ADomaine});
}

std::vector<TypeEffectifCalculeDuJour> TXiEffectifCalcule::Intervalles(uint32_t ANumeroRessource)
{
    std::vector<TypeEffectifCalculeDuJour> intervalles;
    TypeEffectifCalculeDuJour masque;
    masque.NumeroRessource = ANumeroRessource;
    for (auto it = FIndexParNoRessource->InitSearch(masque, 1); it.Avancer() && it.FArticle;) {
        if (it.FArticle->Contenu.NumeroRessource != ANumeroRessource)
            break;
        intervalles.push_back(it.FArticle->Contenu);
    }
    return intervalles;
}

// ---- the process-wide table and its subscriptions

namespace {

class TEtatCacheEffectif
{
public:
    TXiEffectifCalcule Table;
    TBaseXiOV* Base = nullptr;
    // The waiting box of the full computations, handed in by who initialised the table.
    TAvecPatience Patience;
    bool Initialise = false;
    bool Abonne = false;

    void Abonner(bool AAbonner)
    {
        if (!Base || !Base->Publisher() || Abonne == AAbonner)
            return;
        TPublisherBaseXi* p = Base->Publisher();
        const auto relations = TypeCallbackNotification::De<&TEtatCacheEffectif::SurRelationEleve>(this);
        const auto ressources = TypeCallbackNotification::De<&TEtatCacheEffectif::SurRessource>(this);
        const auto parametre = TypeCallbackNotification::De<&TEtatCacheEffectif::SurParametre>(this);
        if (AAbonner) {
            p->AbonnerXiCS(relations, Base->XiRelationRessourceEleve(), TypeOperation::cNotifGenerique, 0);
            p->AbonnerXiCS(ressources, Base->XiRessource(), TypeOperation::cNotifGenerique, 0);
        } else {
            p->DesabonnerXiCS(relations, Base->XiRelationRessourceEleve(), TypeOperation::cNotifGenerique, 0);
            p->DesabonnerXiCS(ressources, Base->XiRessource(), TypeOperation::cNotifGenerique, 0);
        }
        p->GestionAbonnementParametreBase(AAbonner, parametre, Base->ParametresConfiguration(),
                                          TParametresConfiguration::CleGestionParEleves(),
                                          TypeOperation::cNotifApresModification);
        p->GestionAbonnementParametreBase(AAbonner, parametre, Base->ParametresTemps(), TParametresTemps::ClePremiereDate(),
                                          TypeOperation::cNotifApresModification);
        Abonne = AAbonner;
    }

    void ToutCalculer()
    {
        if (Base)
            Table.Initialiser(Base, Base->XiRelationRessourceEleve()->NumerosArticles(), Patience);
    }

    // A change of a table: ARessourceDe gives the resource an article of it concerns.
    template <class F>
    void SurChangement(const QStringList& AEvenement, F ARessourceDe)
    {
        if (!Base)
            return;
        uint32_t article = 0;
        const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, article);
        switch (operation) {
        case TypeOperation::cNotifGenerique:
            // A rollback restored the table: everything again.
            if (article == 0)
                ToutCalculer();
            break;
        case TypeOperation::cNotifAvantModification:
        case TypeOperation::cNotifAvantSuppression:
            Table.FNoRessSuppr = ARessourceDe(article);
            break;
        case TypeOperation::cNotifApresCreation:
        case TypeOperation::cNotifApresModification:
        case TypeOperation::cNotifApresSuppression: {
            const uint32_t actuelle = operation == TypeOperation::cNotifApresSuppression ? 0 : ARessourceDe(article);
            const uint32_t retenue = Table.FNoRessSuppr;
            Table.FNoRessSuppr = 0;
            if (actuelle != 0)
                Table.Actualiser(actuelle);
            // A relation moved to another resource, or gone: the former resource too.
            if (retenue != 0 && retenue != actuelle)
                Table.Actualiser(retenue);
            break;
        }
        default:
            break;
        }
    }

    void SurRelationEleve(TPublisher*, const QStringList& AEvenement, void*)
    {
        SurChangement(AEvenement, [this](uint32_t n) -> uint32_t {
            const TArticle<TypeRelationRessourceEleve>* r = Base->XiRelationRessourceEleve()->GetArticle(n);
            return r ? r->Contenu.NumeroRessource : 0;
        });
    }

    void SurRessource(TPublisher*, const QStringList& AEvenement, void*)
    {
        SurChangement(AEvenement, [this](uint32_t n) -> uint32_t { return Base->XiRessource()->Existe(n) ? n : 0; });
    }

    void SurParametre(TPublisher*, const QStringList&, void*) { ToutCalculer(); }

    void SurBase(TBaseXi* ABase, TypeOperationOuverture AOperation)
    {
        TBaseXiOV* base = dynamic_cast<TBaseXiOV*>(ABase);
        if (!base)
            return;
        if (AOperation == TypeOperationOuverture::cNotifApresOuverture) {
            Table.Vider();
            Abonner(false);
            Base = base;
            ToutCalculer();
            Abonner(true);
        } else if (AOperation == TypeOperationOuverture::cNotifAvantFermeture && base == Base) {
            Table.Vider();
            Abonner(false);
            Base = nullptr;
        }
    }
};

// Built at first use and never destroyed: the table must stay usable while the program exits.
TEtatCacheEffectif& EtatCache()
{
    static TImmortel<TEtatCacheEffectif> etat;
    return *etat;
}

} // namespace

void TCacheEffectifCalcule::Initialiser(TBaseXiOV* ABaseXiOV, TAvecPatience APatience)
{
    TEtatCacheEffectif& etat = EtatCache();
    if (etat.Initialise)
        return;
    etat.Base = ABaseXiOV;
    etat.Patience = std::move(APatience);
    etat.Abonner(true);
    DonnerEvenementOuvertureFermetureBase().Add(TNotifOpenCloseBaseXi::De<&TEtatCacheEffectif::SurBase>(&etat));
    etat.Initialise = true;
}

void TCacheEffectifCalcule::SurOuvertureFermetureBase(TBaseXi* ABase, TypeOperationOuverture AOperation)
{
    EtatCache().SurBase(ABase, AOperation);
}

uint32_t TCacheEffectifCalcule::Get(uint32_t ANumeroRessource, TDateTime ADate)
{
    return EtatCache().Table.GetEffectifCalcule(ANumeroRessource, ADate);
}

uint32_t TCacheEffectifCalcule::Get(uint32_t ANumeroRessource, const TypeDomaine& ADomaine)
{
    return EtatCache().Table.GetEffectifCalcule(ANumeroRessource, ADomaine);
}

uint32_t TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource, TDateTime ADate)
{
    return EtatCache().Table.EffectifRessourceSelonGestionEffectif(ANumeroRessource, ADate);
}

uint32_t TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource,
                                                                     const TypeDomaine& ADomaine)
{
    return EtatCache().Table.EffectifRessourceSelonGestionEffectif(ANumeroRessource, ADomaine);
}

namespace {
QString TexteEffectif(uint32_t AValeur)
{
    return AValeur == 0 ? QString() : QString::number(AValeur);
}
} // namespace

QString TCacheEffectifCalcule::StrEffectifCalcule(uint32_t ANumeroRessource, TDateTime ADate)
{
    return TexteEffectif(Get(ANumeroRessource, ADate));
}

QString TCacheEffectifCalcule::StrEffectifCalcule(uint32_t ANumeroRessource, const TypeDomaine& ADomaine)
{
    return TexteEffectif(Get(ANumeroRessource, ADomaine));
}

QString TCacheEffectifCalcule::StrEffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource, TDateTime ADate)
{
    return TexteEffectif(EffectifRessourceSelonGestionEffectif(ANumeroRessource, ADate));
}

QString TCacheEffectifCalcule::StrEffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource,
                                                                        const TypeDomaine& ADomaine)
{
    return TexteEffectif(EffectifRessourceSelonGestionEffectif(ANumeroRessource, ADomaine));
}

TXiEffectifCalcule& TCacheEffectifCalcule::Table()
{
    return EtatCache().Table;
}

void TCacheEffectifCalcule::Reinitialiser()
{
    TEtatCacheEffectif& etat = EtatCache();
    // The base's publisher goes with the base (freed before this reset): nothing to unsubscribe.
    DonnerEvenementOuvertureFermetureBase().Remove(TNotifOpenCloseBaseXi::De<&TEtatCacheEffectif::SurBase>(&etat));
    etat.Table.Vider();
    etat.Table.Initialiser(nullptr, {}, {});
    etat.Base = nullptr;
    etat.Patience = nullptr;
    etat.Abonne = false;
    etat.Initialise = false;
}

} // namespace orv

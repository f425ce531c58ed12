#include "business/familles/Familles.h"

#include "business/familles/Messages.h"
#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "core/objet/TypeVersion.h"
#include "core/serialisation/StatutResultat.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/tables/RelationDemandeReservationSousFamille.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <algorithm>

namespace orv {

namespace {

TXiFamille* TableFamilles()
{
    return BaseOVCourante().XiFamille();
}
TXiSousFamille* TableSousFamilles()
{
    return BaseOVCourante().XiSousFamille();
}
TXiRelationFamille* TableRelationsFamille()
{
    return BaseOVCourante().XiRelationFamille();
}

IPtr<IServiceFamille> ServiceFamilleOuvert()
{
    return DonnerServiceFamille(BaseOVCourante().ListeProxies());
}

// The families of the kind in name order.
std::vector<uint32_t> FamillesDuGenreParNom(TypeGenreFamilles AGenre)
{
    TXiFamille* t = TableFamilles();
    std::vector<uint32_t> r;
    for (uint32_t n : t->FIndexParNom->NumerosArticles())
        if (t->EstUneFamilleDuGenre(n, AGenre))
            r.push_back(n);
    return r;
}

// The family of exactly that name (case counted), 0 when none.
uint32_t FamilleDeNomExact(const QString& ANom)
{
    TXiFamille* t = TableFamilles();
    for (uint32_t n : t->FIndexParNom->NumerosArticles()) {
        TypeFamille f;
        if (t->TryGet(n, f) && f.Nom == ANom)
            return n;
    }
    return 0;
}

// Calls the walk's method on each article of the list with the cursor on it; the list is made
// before the first call, so the method may move the cursor.
bool ParcourirNumeros(TGestionCourant_* ACurseur, const std::vector<uint32_t>& ANumeros,
                      const TMethodeParcours& AMethode, void* AParametre)
{
    bool r = false;
    for (uint32_t n : ANumeros) {
        if (!ACurseur->Acceder(n))
            continue;
        r = AppelerParcours(AMethode, AParametre);
        if (r)
            break;
    }
    return r;
}

uint32_t NombreDePositifs(const std::vector<uint32_t>& ANumeros)
{
    return uint32_t(ANumeros.size());
}

// The relations of a family in the order of (family, sub-family).
std::vector<uint32_t> RelationsDeFamille(uint32_t ANumeroFamille)
{
    return TableRelationsFamille()->NumerosArticlesDeFamilleNumero(ANumeroFamille);
}

bool SousFamilleRefereeParDemande(uint32_t ANumeroSousFamille)
{
    return !BaseOVCourante()
                .XiRelationDemandeReservationSousFamille()
                ->NumerosArticlesDeSousFamilleNumero(ANumeroSousFamille)
                .empty();
}

bool SousFamilleNonSupprimableParTable(uint32_t ANumeroSousFamille)
{
    try {
        return !TableSousFamilles()->EstSupprimable(ANumeroSousFamille);
    } catch (const Exception&) {
        return true;
    }
}

bool FamilleNonSupprimableParTable(uint32_t ANumeroFamille)
{
    try {
        return !TableFamilles()->EstSupprimable(ANumeroFamille);
    } catch (const Exception&) {
        return true;
    }
}

} // namespace

// ---- kinds

TypeGenreFamilles GenreFamillesDeGenreRessource(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return TypeGenreFamilles::GF_Professeurs;
    case TypeGenreRessource::Salle:
        return TypeGenreFamilles::GF_Salles;
    default:
        return TypeGenreFamilles::GF_Classes;
    }
}

QString LibelleGenreFamilles(TypeGenreFamilles AGenre)
{
    switch (AGenre) {
    case TypeGenreFamilles::GF_Matieres:
        return Txt_(u"SupConstMatieres1");
    case TypeGenreFamilles::GF_Professeurs:
        return Txt_(u"SupConstEnseignants1");
    case TypeGenreFamilles::GF_Classes:
        return Txt_(u"SupConstDiplomes2");
    case TypeGenreFamilles::GF_Eleves:
        return Txt_(u"EcrOngletDonneeEleves");
    case TypeGenreFamilles::GF_Salles:
        return Txt_(u"SupConstSalles1");
    case TypeGenreFamilles::GF_Cursus:
        return Txt_(u"SupConstCursus1");
    case TypeGenreFamilles::GF_Modules:
        return Txt_(u"SupConstModules");
    case TypeGenreFamilles::GF_Cours:
        return Txt_(u"SupConstCours1");
    }
    return QString();
}

// ---- service wrappers

namespace {

QString MsgServiceFamillesSansRaison()
{
    return QStringLiteral("Le service des familles a échoué sans donner de raison.");
}
// The service created the article but the table does not hold it.
QString MsgFamilleCreeeIntrouvable() { return QStringLiteral("L'article créé est introuvable."); }

} // namespace

TStatut CreerFamille(TypeGenreFamilles AGenre, const QString& ANom)
{
    return StatutDeAppel(MsgServiceFamillesSansRaison(), [&] {
        uint32_t numero = 0;
        ServiceFamilleOuvert()->Creer(TypeGenresFamilles{AGenre}, ANom, numero);
        return TableFamilles()->_Courant()->Acceder(numero) ? TStatut::Succes()
                                                            : TStatut::Echec(MsgFamilleCreeeIntrouvable());
    });
}

TStatut FamilleAjouterSousFamilleAElement(uint32_t ANumeroSousFamille, uint32_t ANumeroElement,
                                          TypeGenreFamilles AGenre)
{
    return StatutDeAppel(MsgServiceFamillesSansRaison(), [&] {
        uint32_t numero = 0;
        ServiceFamilleOuvert()->AjouterSousFamilleAElement(ANumeroSousFamille, AGenre, ANumeroElement, numero);
        return TableRelationsFamille()->_Courant()->Acceder(numero) ? TStatut::Succes()
                                                                    : TStatut::Echec(MsgFamilleCreeeIntrouvable());
    });
}

TStatut FamilleAffecterSousFamillesElements(const TNumerosFamille& AElements, const TNumerosFamille& AVertes,
                                            const TNumerosFamille& AGrises, TypeGenreFamilles AGenre)
{
    return StatutDeAppel(MsgServiceFamillesSansRaison(), [&] {
        const IPtr<IResultat> r = ServiceFamilleOuvert()->AffecterSousFamillesElements(
            AGenre, AElements, AVertes, AGrises, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        return StatutDeResultat(r.get(), MsgServiceFamillesSansRaison());
    });
}

TStatut FamilleSupprimerRelations(const TNumerosFamille& ARelations)
{
    if (ARelations.empty())
        return TStatut::Succes();
    return StatutDeAppel(MsgServiceFamillesSansRaison(), [&] {
        const IPtr<IResultat> r = ServiceFamilleOuvert()->SupprimerTableauRelationsFamille(
            ARelations, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        return StatutDeResultat(r.get(), MsgServiceFamillesSansRaison());
    });
}

TStatut ModifierPublicationFamille(uint32_t ANumeroFamille, bool AValeur)
{
    return StatutDeAppel(MsgServiceFamillesSansRaison(), [&] {
        ServiceFamilleOuvert()->ModifierPublication(ANumeroFamille, AValeur);
        return TStatut::Succes();
    });
}

TStatut SupprimerFamilles(const TNumerosFamille& AFamilles, TNumerosFamille* ANonSupprimees)
{
    if (AFamilles.empty())
        return TStatut::Succes();
    const QString sansRaison = MsgServiceFamillesSansRaison();
    return StatutDeAppel(sansRaison, [&] {
        const IPtr<IResultat> r =
            ServiceFamilleOuvert()->SupprimerTableau(AFamilles, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        if (ANonSupprimees && r && r->GetEstUneErreur())
            if (IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r.get()))
                *ANonSupprimees = t->Echecs();
        return StatutDeResultat(r.get(), sansRaison);
    });
}

// ---- families

bool AccederFamilleParNom(const QString& ANom, TypeGenreFamilles AGenre)
{
    const uint32_t n = FamilleDeNomExact(ANom);
    if (n == 0 || !TableFamilles()->EstUneFamilleDuGenre(n, AGenre))
        return false;
    return TableFamilles()->_Courant()->Acceder(n);
}

uint32_t NumeroFamilleParNom(const QString& ANom)
{
    return FamilleDeNomExact(ANom);
}

uint32_t NumeroFamilleParNomEtGenre(const QString& ANom, TypeGenreFamilles AGenre)
{
    const uint32_t n = FamilleDeNomExact(ANom);
    return n != 0 && TableFamilles()->EstUneFamilleDuGenre(n, AGenre) ? n : 0;
}

bool ExisteFamilleDeGenre(TypeGenreFamilles AGenre)
{
    return PremiereFamilleDeGenre(AGenre) != 0;
}

uint32_t PremiereFamilleDeGenre(TypeGenreFamilles AGenre)
{
    const std::vector<uint32_t> f = FamillesDuGenreParNom(AGenre);
    return f.empty() ? 0 : f.front();
}

void PositionnerSurFamilleDeRang(uint32_t ARang, TypeGenreFamilles AGenre)
{
    const std::vector<uint32_t> f = FamillesDuGenreParNom(AGenre);
    if (f.empty())
        return;
    const size_t i = ARang == 0 ? 0 : std::min<size_t>(ARang, f.size()) - 1;
    TableFamilles()->_Courant()->Acceder(f[i]);
}

bool AccederFamilleDeRangPourGenre(uint32_t ARang, TypeGenreFamilles AGenre)
{
    const std::vector<uint32_t> f = FamillesDuGenreParNom(AGenre);
    if (ARang == 0 || ARang > f.size())
        return false;
    TGestionCourant<TypeFamille>* c = TableFamilles()->_Courant();
    return c->Acceder(f[ARang - 1]) && !c->Contenu.Nom.isEmpty();
}

uint32_t RangFamilleCouranteDansGenre(TypeGenreFamilles AGenre)
{
    const uint32_t courante = TableFamilles()->_Courant()->Numero();
    const std::vector<uint32_t> f = FamillesDuGenreParNom(AGenre);
    const auto it = std::find(f.begin(), f.end(), courante);
    return courante == 0 || it == f.end() ? 0 : uint32_t(it - f.begin()) + 1;
}

bool ParcourirFamillesDeGenre(TypeGenreFamilles AGenre, const TMethodeParcours& AMethode, void* AParametre,
                              bool AbSauver)
{
    TGestionCourant_* c = TableFamilles()->_Courant();
    const std::vector<uint32_t> f = FamillesDuGenreParNom(AGenre);
    if (!AbSauver)
        return ParcourirNumeros(c, f, AMethode, AParametre);
    TGardeCurseur garde(c);
    return ParcourirNumeros(c, f, AMethode, AParametre);
}

uint32_t ListerFamillesDeGenre(TypeGenreFamilles AGenre, TNumerosFamille& AFamilles)
{
    AFamilles.clear();
    TXiFamille* t = TableFamilles();
    for (uint32_t n : t->IndexCreation()->NumerosArticles())
        if (t->EstUneFamilleDuGenre(n, AGenre))
            AFamilles.push_back(n);
    return NombreDePositifs(AFamilles);
}

QString NomFamille(uint32_t ANumeroFamille)
{
    TypeFamille f;
    return ANumeroFamille != 0 && TableFamilles()->TryGet(ANumeroFamille, f) ? f.Nom : QString();
}

QString NomFamilleCourante()
{
    TGestionCourant<TypeFamille>* c = TableFamilles()->_Courant();
    return c->Numero() != 0 ? c->Contenu.Nom : QString();
}

QString NomFamilleDeNumero(uint32_t ANumeroFamille)
{
    TGestionCourant<TypeFamille>* c = TableFamilles()->_Courant();
    TGardeCurseur garde(c);
    return ANumeroFamille != 0 && c->Acceder(ANumeroFamille) ? c->Contenu.Nom : QString();
}

TypeGenresFamilles GenresFamille(uint32_t ANumeroFamille)
{
    TypeFamille f;
    return ANumeroFamille != 0 && TableFamilles()->TryGet(ANumeroFamille, f) ? f.Genres : TypeGenresFamilles{};
}

// ---- relations

uint32_t NumeroRelationFamille(uint32_t ANumeroSousFamille, uint32_t ANumeroElement, TypeGenreFamilles AGenre)
{
    const uint32_t famille = NumeroFamilleDeSousFamille(ANumeroSousFamille);
    if (famille == 0)
        return 0;
    return TableRelationsFamille()->NumeroArticleDElementFamilleGenreEtSousFamille(ANumeroElement, famille, AGenre,
                                                                                  ANumeroSousFamille);
}

void ListerRelationsFamilleDeGenre(TypeGenreFamilles AGenre, TNumerosFamille& ARelations)
{
    ARelations.clear();
    TXiRelationFamille* t = TableRelationsFamille();
    TXiFamille* familles = TableFamilles();
    for (uint32_t n : t->IndexCreation()->NumerosArticles()) {
        TypeRelationFamille r;
        if (t->TryGet(n, r) && familles->EstUneFamilleDuGenre(r.NumeroFamille, AGenre))
            ARelations.push_back(n);
    }
}

bool ParcourirRelationsDeFamille(uint32_t ANumeroFamille, const TMethodeParcours& AMethode, void* AParametre)
{
    TGestionCourant_* c = TableRelationsFamille()->_Courant();
    TGardeCurseur garde(c);
    return ParcourirNumeros(c, RelationsDeFamille(ANumeroFamille), AMethode, AParametre);
}

bool ParcourirRelationsDeFamilleCourante(const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirRelationsDeFamille(TableFamilles()->_Courant()->Numero(), AMethode, AParametre);
}

bool ParcourirRelationsDeSousFamilleCourante(const TMethodeParcours& AMethode, void* AParametre)
{
    const uint32_t sf = TableSousFamilles()->_Courant()->Numero();
    if (sf == 0)
        return false;
    TGestionCourant_* c = TableRelationsFamille()->_Courant();
    TGardeCurseur garde(c);
    return ParcourirNumeros(c, TableRelationsFamille()->NumerosArticlesDeSousFamilleNumero(sf), AMethode, AParametre);
}

// ---- sub-families

uint32_t NumeroSousFamilleParNom(const QString& ANom, uint32_t ANumeroFamille)
{
    if (ANumeroFamille == 0)
        return 0;
    TXiSousFamille* t = TableSousFamilles();
    for (uint32_t n : t->NumerosArticlesDeFamilleNumero(ANumeroFamille)) {
        TypeSousFamille s;
        if (t->TryGet(n, s) && s.Nom == ANom)
            return n;
    }
    return 0;
}

bool AccederSousFamilleParNom(const QString& ANom, uint32_t ANumeroFamille)
{
    const uint32_t n = NumeroSousFamilleParNom(ANom, ANumeroFamille);
    return n != 0 && TableSousFamilles()->_Courant()->Acceder(n);
}

bool PositionnerSurSousFamilleDeRang(uint32_t ARang, uint32_t ANumeroFamille)
{
    const std::vector<uint32_t> s = TableSousFamilles()->NumerosArticlesDeFamilleNumero(ANumeroFamille);
    if (ARang == 0 || ARang > s.size())
        return false;
    return TableSousFamilles()->_Courant()->Acceder(s[ARang - 1]);
}

uint32_t SousFamilleDeRang(uint32_t ARang, uint32_t ANumeroFamille)
{
    const std::vector<uint32_t> s = TableSousFamilles()->NumerosArticlesDeFamilleNumero(ANumeroFamille);
    if (s.empty())
        return 0;
    if (ARang == 0 || ARang > s.size())
        return s.back();
    return s[ARang - 1];
}

bool ParcourirSousFamillesDeFamille(uint32_t ANumeroFamille, const TMethodeParcours& AMethode, void* AParametre,
                                    bool AbSauver)
{
    TGestionCourant_* c = TableSousFamilles()->_Courant();
    const std::vector<uint32_t> s = TableSousFamilles()->NumerosArticlesDeFamilleNumero(ANumeroFamille);
    if (!AbSauver)
        return ParcourirNumeros(c, s, AMethode, AParametre);
    TGardeCurseur garde(c);
    return ParcourirNumeros(c, s, AMethode, AParametre);
}

bool ParcourirSousFamillesDeFamilleCourante(const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirSousFamillesDeFamille(TableFamilles()->_Courant()->Numero(), AMethode, AParametre, true);
}

uint32_t NombreSousFamillesDeFamille(uint32_t ANumeroFamille)
{
    if (ANumeroFamille == 0 || !TableFamilles()->Existe(ANumeroFamille))
        return 0;
    return uint32_t(TableSousFamilles()->NumerosArticlesDeFamilleNumero(ANumeroFamille).size());
}

uint32_t NombreSousFamillesDeFamilleCourante()
{
    return NombreSousFamillesDeFamille(TableFamilles()->_Courant()->Numero());
}

uint32_t NombreTotalSousFamillesDeGenre(TypeGenreFamilles AGenre)
{
    uint32_t total = 0;
    for (uint32_t f : FamillesDuGenreParNom(AGenre))
        total += NombreSousFamillesDeFamille(f);
    return total;
}

uint32_t NombreMaxSousFamillesDeGenre(TypeGenreFamilles AGenre)
{
    uint32_t m = 0;
    for (uint32_t f : FamillesDuGenreParNom(AGenre))
        m = std::max(m, NombreSousFamillesDeFamille(f));
    return m;
}

uint32_t RangSousFamille(uint32_t ANumeroSousFamille)
{
    const uint32_t famille = NumeroFamilleDeSousFamille(ANumeroSousFamille);
    if (famille == 0)
        return 0;
    const std::vector<uint32_t> s = TableSousFamilles()->NumerosArticlesDeFamilleNumero(famille);
    const auto it = std::find(s.begin(), s.end(), ANumeroSousFamille);
    return it == s.end() ? 0 : uint32_t(it - s.begin()) + 1;
}

uint32_t NumeroFamilleDeSousFamille(uint32_t ANumeroSousFamille)
{
    TypeSousFamille s;
    return ANumeroSousFamille != 0 && TableSousFamilles()->TryGet(ANumeroSousFamille, s) ? s.NumeroFamille : 0;
}

QString NomSousFamilleDeNumero(uint32_t ANumeroSousFamille)
{
    TypeSousFamille s;
    return ANumeroSousFamille != 0 && TableSousFamilles()->TryGet(ANumeroSousFamille, s) ? s.Nom : QString();
}

bool SousFamillesCorrespondent(const TNumerosFamille& ADetenues, const TNumerosFamille& AVoulues, bool AbToutes)
{
    if (AVoulues.empty())
        return true;
    if (ADetenues.empty())
        return false;
    const auto detenue = [&](uint32_t s) { return std::find(ADetenues.begin(), ADetenues.end(), s) != ADetenues.end(); };
    return AbToutes ? std::all_of(AVoulues.begin(), AVoulues.end(), detenue)
                    : std::any_of(AVoulues.begin(), AVoulues.end(), detenue);
}

bool RessourceCorrespondAuxSousFamilles(uint32_t ANumeroRessource, const TNumerosFamille& AVoulues, bool AbToutes)
{
    if (AVoulues.empty())
        return true;
    TypeRessource r;
    if (!BaseOVCourante().XiRessource()->TryGet(ANumeroRessource, r))
        return false;
    const std::vector<uint32_t> detenues = TableRelationsFamille()->NumerosSousFamillesDElementNumeroEtGenre(
        ANumeroRessource, GenreFamillesDeGenreRessource(r.Genre));
    return SousFamillesCorrespondent(detenues, AVoulues, AbToutes);
}

// ---- usage

bool SousFamilleEstUtilisee(uint32_t ANumeroSousFamille)
{
    return SousFamilleNonSupprimableParTable(ANumeroSousFamille)
           || !TableRelationsFamille()->NumerosArticlesDeSousFamilleNumero(ANumeroSousFamille).empty()
           || SousFamilleRefereeParDemande(ANumeroSousFamille);
}

bool SousFamilleCouranteEstUtilisee()
{
    return SousFamilleEstUtilisee(TableSousFamilles()->_Courant()->Numero());
}

bool SousFamilleNonSupprimable(uint32_t ANumeroSousFamille)
{
    return SousFamilleNonSupprimableParTable(ANumeroSousFamille) || SousFamilleRefereeParDemande(ANumeroSousFamille);
}

bool FamilleEstUtilisee(uint32_t ANumeroFamille)
{
    if (FamilleNonSupprimableParTable(ANumeroFamille))
        return true;
    for (uint32_t s : TableSousFamilles()->NumerosArticlesDeFamilleNumero(ANumeroFamille))
        if (SousFamilleEstUtilisee(s))
            return true;
    return !RelationsDeFamille(ANumeroFamille).empty();
}

bool FamilleNonSupprimable(uint32_t ANumeroFamille)
{
    if (FamilleNonSupprimableParTable(ANumeroFamille))
        return true;
    for (uint32_t s : TableSousFamilles()->NumerosArticlesDeFamilleNumero(ANumeroFamille))
        if (SousFamilleNonSupprimable(s))
            return true;
    return false;
}

bool FamilleCouranteEstUtilisee()
{
    return FamilleEstUtilisee(TableFamilles()->_Courant()->Numero());
}

bool FamilleCouranteNonSupprimable()
{
    return FamilleNonSupprimable(TableFamilles()->_Courant()->Numero());
}

// ---- operations

TypeMessageSuppressionFamilles MessageSuppressionFamilles(const TNumerosFamille& AFamilles)
{
    TypeMessageSuppressionFamilles m;
    uint32_t nonSupprimables = 0, utilisees = 0;
    for (uint32_t f : AFamilles) {
        if (FamilleNonSupprimable(f)) {
            ++nonSupprimables;
            continue;
        }
        m.ASupprimer.push_back(f);
        if (FamilleEstUtilisee(f))
            ++utilisees;
    }
    const QString ligne = QStringLiteral("\r\n");
    if (nonSupprimables == 1)
        m.Texte = LoadResString(SupFamille_RS_UneFamilleNonSupprimable) + ligne;
    else if (nonSupprimables > 1)
        m.Texte = QString::number(nonSupprimables) + LoadResString(SupFamille_RS_FamillesNonSupprimables) + ligne;
    const size_t d = m.ASupprimer.size();
    if (utilisees == 0) {
        if (d == 0)
            return m;
        m.Texte += Txt_(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ')
                   + (d == 1 ? Txt_(u"SupAffFamilleLaFamilleSelectionnee")
                             : Txt_(u"SupAffFamilleLesFamillesSelectionnees"));
    } else {
        if (utilisees == d) {
            m.Texte += (d == 1 ? Txt_(u"SupAffFamilleCetteFamilleEstUtilisee")
                               : Txt_(u"SupAffFamilleCesFamillesSontUtilisees"));
        } else {
            m.Texte += (utilisees == 1 ? Txt_(u"SupAffFamilleUneFamilleSur")
                                       : QString::number(utilisees) + QLatin1Char(' ') + Txt_(u"SupAffFamilleFamillesSur"));
            m.Texte += QLatin1Char(' ') + QString::number(d) + QLatin1Char(' ')
                       + (utilisees == 1 ? Txt_(u"SupConstEst_utilisée_!4") : Txt_(u"SupConstSont_utilisées_!4"));
        }
        m.Texte += ligne
                   + (utilisees == 1 ? Txt_(u"SupAffFamilleSupprimerReference") : Txt_(u"SupAffFamilleSupprimerReferences"));
    }
    m.Question = true;
    return m;
}

bool VersionAvantRecopieFamillesParties(const TypeVersion& AVersion)
{
    return AVersion.EstInferieureANumeros(6, 0, 6, 0, 3);
}

TStatut RecopierFamillesDesClassesSurLeursParties()
{
    int32_t refusees = 0;
    TStatut premierRefus;
    TBaseXiOV& b = BaseOVCourante();
    TXiRelationFamille* relations = b.XiRelationFamille();
    TXiRessource* ressources = b.XiRessource();
    TGardeCurseur garde{relations->_Courant()};
    for (uint32_t n : relations->IndexCreation()->NumerosArticles()) {
        TypeRelationFamille r;
        TypeRessource classe;
        if (!relations->TryGet(n, r) || r.GenreFamille != TypeGenreFamilles::GF_Classes
            || !b.XiFamille()->EstUneFamilleDuGenre(r.NumeroFamille, TypeGenreFamilles::GF_Classes)
            || !ressources->TryGet(r.NumeroElement, classe) || classe.Genre != TypeGenreRessource::Classe)
            continue;
        for (uint32_t partie : b.RequetesClasses()->ListeTdsOptionsDeClasseNumero(r.NumeroElement))
            if (relations->NumeroArticleDElementFamilleGenreEtSousFamille(partie, r.NumeroFamille,
                                                                           TypeGenreFamilles::GF_Classes,
                                                                           r.NumeroSousFamille)
                == 0)
                if (TStatut s = FamilleAjouterSousFamilleAElement(r.NumeroSousFamille, partie,
                                                                  TypeGenreFamilles::GF_Classes);
                    !s) {
                    // The copy goes on for the other parts; the refusals are told once at the end.
                    if (refusees++ == 0)
                        premierRefus = std::move(s);
                }
    }
    if (refusees == 0)
        return TStatut::Succes();
    return TStatut::Echec(QStringLiteral("%1 relation(s) de famille non recopiée(s) sur les parties des classes.\n%2")
                              .arg(refusees)
                              .arg(premierRefus.Message()));
}

} // namespace orv
